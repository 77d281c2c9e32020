// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line. Help and the version need no display, so they are read before
// Qt starts; Qt then takes its own options out of the arguments, and what is left must be
// empty.
#pragma once

#include <QString>
#include <QStringList>

struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // The help or the version for standard output, ending in a newline.
    QString message;
    // The value of Qt's -style option when it is given: the user's style wins over the one the
    // program chooses otherwise.
    QString style;
};

// arguments: the whole command line, the program's name first, before Qt has seen it.
// Everything that is not the program's own is left for Qt and for leftoverProblem.
CommandLine readCommandLine(const QStringList& arguments);

// arguments: what Qt has left of the command line. Empty when nothing is left but the
// program's own options; otherwise the one-line error for standard error, ending in a newline.
QString leftoverProblem(const QStringList& arguments);
