// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Zorvelat: a walker bouncing between four mirror walls on a grid.
#include "ui/application.h"
#include "ui/commandline.h"
#include "ui/mainwindow.h"
#include "ui/scrollingwindow.h"
#include "ui/startupfailure.h"
#include "ui/translations.h"
#include "ui/walkexport.h"

#include <QApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
} // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine commandLine = readCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::ShowHelp ||
        commandLine.action == CommandLine::Action::ShowVersion) {
        const auto cannotWrite = [] {
            writeWhole(stderr,
                       unwritableOutputMessage(QString::fromLocal8Bit(std::strerror(errno))));
            return exitFailure;
        };
        // The application opens files of its own, one of which would take the place of a
        // closed standard output.
        if (fcntl(STDOUT_FILENO, F_GETFD) == -1) {
            return cannotWrite();
        }
        // Help and the version need no display: a core application is enough to hold the
        // translators, the program's and Qt's, which lays out the help.
        const QCoreApplication core(argc, argv);
        installTranslators();
        const QString message =
            commandLine.action == CommandLine::Action::ShowHelp ? helpText() : versionText();
        return writeWhole(stdout, message) ? 0 : cannotWrite();
    }
    // A file-size limit then makes a write fail with its reason, which a save reports, where
    // the signal would end the program and the walk with it.
    std::signal(SIGXFSZ, SIG_IGN);
    if (commandLine.action == CommandLine::Action::Walk) {
        // The picture and the figures need no display either, nor any window system: a core
        // application holds the translators and runs Qt's writers. Standard output is looked
        // at first, for the reason above.
        const bool outputOpen = fcntl(STDOUT_FILENO, F_GETFD) != -1;
        const QCoreApplication core(argc, argv);
        installTranslators();
        return runWalkRequest(arguments, outputOpen);
    }

    // A mistyped option is told without a display, as the help is.
    if (const QString unknown = unknownOption(arguments); !unknown.isEmpty()) {
        const QCoreApplication core(argc, argv);
        installTranslators();
        writeWhole(stderr, unknownOptionProblem(unknown));
        return exitUsage;
    }
    prepareWindowSystem();
    FontConfigurationReader fonts;
    std::unique_ptr<QApplication> application;
    {
        const WindowSystemStart start;
        application = std::make_unique<QApplication>(argc, argv);
        start.requireScreen();
    }
    fonts.wait();
    // The user's language from here on, for the command line's errors too.
    setUpApplication(commandLine.style);
    if (const QString problem = leftoverProblem(QCoreApplication::arguments());
        !problem.isEmpty()) {
        writeWhole(stderr, problem);
        return exitUsage;
    }

    std::unique_ptr<TForm1> form;
    try {
        form = makeMainWindow();
    } catch (const std::exception& error) {
        writeWhole(stderr, unusableScaleMessage(QString::fromLocal8Bit(error.what())));
        return exitFailure;
    }
    setApplicationIcon();
    quitWhenClosed(*form);
    const std::unique_ptr<QObject> shown = showWithinTheScreen(*form);
    return application->exec();
}
