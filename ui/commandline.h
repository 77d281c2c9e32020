// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line. Help, the version, and the walk's picture and figures need no
// display, so they are read before the window system starts; for the window Qt then takes its
// own options out of the arguments, and what is left must be empty.
#pragma once

#include "walker/walkerengine.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Walk: the picture (--render) or the figures (--figures) of a walk, with no window, or an
    // option of theirs given without them, which readWalkRequest() refuses.
    enum class Action { Run, ShowHelp, ShowVersion, Walk };
    Action action = Action::Run;
    // The value of Qt's -style option when it is given: the user's style wins over the one the
    // program chooses otherwise.
    QString style;
};

// What --render or --figures asks for; the defaults are the window's start.
struct WalkRequest {
    enum class Output { Picture, Figures };
    Output output = Output::Picture;
    QString file;                         // --render's FILE, or "-" for standard output
    QString angle = QStringLiteral("45"); // as given, one of the angles' captions
    std::int32_t angleCode = Angle45;
    bool history = false;
    std::int64_t steps = 1;
    double scale = 1;
    bool json = false;

    static constexpr std::int64_t MaxSteps = 2147483647; // the walk's counters are 32-bit
    static constexpr double MinScale = 0.5;
    static constexpr double MaxScale = 10;
};

// arguments: the whole command line with the program's name first, when its action is Walk.
// False, with the one line for standard error in *problem, ending in a newline, when the
// command line is wrong: a value, an option, or a window-system option of Qt's, which no
// window takes here.
bool readWalkRequest(const QStringList& arguments, WalkRequest* request, QString* problem);

// arguments: the whole command line, the program's name first, before Qt has seen it.
// Everything that is not the program's own is left for Qt and for leftoverProblem.
CommandLine readCommandLine(const QStringList& arguments);

// The help and the version with the licence, for standard output, each ending in a newline and
// in the language of the translators installed, Qt's for its part of the help.
QString helpText();
QString versionText();

// arguments: the whole command line, the program's name first, before Qt has seen it. The
// first option after two dashes that neither the program nor Qt knows, without its dashes and
// any value; empty when there is none. It needs no display to be found.
QString unknownOption(const QStringList& arguments);
// The one-line error for that option, for standard error, ending in a newline.
QString unknownOptionProblem(const QString& option);

// arguments: what Qt has left of the command line. Empty when nothing is left but the
// program's own options; otherwise the one-line error for standard error, ending in a newline.
QString leftoverProblem(const QStringList& arguments);

// The one line for standard error when the help or the version cannot be written.
QString unwritableOutputMessage(const QString& reason);
