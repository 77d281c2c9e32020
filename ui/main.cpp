// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Zorvelat: a walker bouncing between four mirror walls on a grid.
#include "ui/application.h"
#include "ui/commandline.h"
#include "ui/startupfailure.h"
#include "ui/unit1.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

namespace {
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
} // namespace

int main(int argc, char* argv[]) {
    // Help and the version need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine commandLine = readCommandLine(arguments);
    if (commandLine.action != CommandLine::Action::Run) {
        if (!writeWhole(stdout, commandLine.message)) {
            std::fprintf(stderr, "zorvelat: cannot write to standard output: %s\n",
                         std::strerror(errno));
            return exitFailure;
        }
        return 0;
    }
    // A file-size limit then makes a write fail with its reason, which a save reports, where
    // the signal would end the program and the walk with it.
    std::signal(SIGXFSZ, SIG_IGN);

    prepareWindowSystem();
    FontConfigurationReader fonts;
    std::unique_ptr<QApplication> application;
    {
        const WindowSystemStart start;
        application = std::make_unique<QApplication>(argc, argv);
        start.requireScreen();
    }
    fonts.wait();
    if (const QString problem = leftoverProblem(QCoreApplication::arguments());
        !problem.isEmpty()) {
        writeWhole(stderr, problem);
        return exitUsage;
    }
    setUpApplication(commandLine.style);

    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>();
    } catch (const std::exception& error) {
        writeWhole(stderr, unusableScaleMessage(QString::fromLocal8Bit(error.what())));
        return exitFailure;
    }
    setWindowIconOncePainted(*form);
    quitWhenClosed(*form);
    form->show();
    return application->exec();
}
