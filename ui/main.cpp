// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Zorvelat: a walker bouncing between four mirror walls on a grid.
#include "ui/application.h"
#include "ui/commandline.h"
#include "ui/unit1.h"

#include <QApplication>

#include <cstdio>

namespace {
constexpr int exitNoDisplay = 1;
constexpr int exitUsage = 2;
} // namespace

int main(int argc, char* argv[]) {
    // Before QApplication: help, the version and mistakes need no display, and without one Qt
    // would abort with advice to reinstall.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
        std::fputs(commandLine.message.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Refuse:
        std::fputs(commandLine.message.toLocal8Bit().constData(), stderr);
        return exitUsage;
    case CommandLine::Action::Run:
        break;
    }
    const QString problem = displayProblem(commandLine, QProcessEnvironment::systemEnvironment());
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "zorvelat: cannot open a display (%s); it needs a graphical desktop\n",
                     problem.toLocal8Bit().constData());
        return exitNoDisplay;
    }

    prepareWindowSystem();
    FontConfigurationReader fonts;
    QApplication application(argc, argv);
    fonts.wait();
    setUpApplication(commandLine.style);

    TForm1 form;
    setWindowIconOncePainted(form);
    form.show();
    return application.exec();
}
