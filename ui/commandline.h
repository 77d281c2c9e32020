// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line. Help and the version need no display, so they are read before
// the window system starts; Qt then takes its own options out of the arguments, and what is
// left must be empty.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, ShowHelp, ShowVersion };
    Action action = Action::Run;
    // The value of Qt's -style option when it is given: the user's style wins over the one the
    // program chooses otherwise.
    QString style;
};

// arguments: the whole command line, the program's name first, before Qt has seen it.
// Everything that is not the program's own is left for Qt and for leftoverProblem.
CommandLine readCommandLine(const QStringList& arguments);

// The help and the version with the licence, for standard output, each ending in a newline and
// in the language of the translators installed, Qt's for its part of the help.
QString helpText();
QString versionText();

// arguments: what Qt has left of the command line. Empty when nothing is left but the
// program's own options; otherwise the one-line error for standard error, ending in a newline.
QString leftoverProblem(const QStringList& arguments);

// The one line for standard error when the help or the version cannot be written.
QString unwritableOutputMessage(const QString& reason);
