// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line, read before any window system is touched, so that help, the
// version and mistakes need no display; and whether the display the program will use answers.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    // The help or the version for standard output, or for Refuse the one-line error for
    // standard error; each ends in a newline.
    QString message;
    // The values of Qt's -platform, -display and -style options when they are given, which
    // QApplication reads again from the same arguments.
    QString platform;
    QString display;
    QString style;
};

// arguments: the whole command line, the program's name first.
CommandLine parseCommandLine(const QStringList& arguments);

// Empty when the window system that Qt will choose for this command line and environment
// needs no display or has one that accepts a connection; otherwise the reason why not, for
// "cannot open a display (reason)". It connects to the display it checks and closes again.
QString displayProblem(const CommandLine& commandLine, const QProcessEnvironment& environment);
