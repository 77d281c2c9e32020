// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line.
#include "ui/commandline.h"

#include "ui/translations.h"

#include <QCommandLineParser>

namespace {

struct OwnOptions {
    OwnOptions() {
        // Qt's options are words after one dash, as in -platform offscreen; so may ours be.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            CommandLine::tr("Watch a walker bounce like a light ray between four mirror walls."));
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit.")};
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        CommandLine::tr("Show the version and the licence, and exit.")};
};

// The value given to Qt's -style, as "-style NAME", "-style=NAME" or with two dashes; the last
// one counts, as in Qt.
QString styleOption(const QStringList& arguments) {
    QString style;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        if (argument.startsWith(QLatin1String("--"))) {
            argument.remove(0, 1);
        }
        if (argument == QLatin1String("-style") && i + 1 < arguments.size()) {
            style = arguments[++i];
        } else if (argument.startsWith(QLatin1String("-style="))) {
            style = argument.mid(qsizetype(sizeof "-style=") - 1);
        }
    }
    return style;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    OwnOptions own;
    // Qt's options are unknown here, and their values look like arguments: both are Qt's to
    // judge, and leftoverProblem() judges what Qt does not take.
    own.parser.parse(arguments);
    CommandLine commandLine;
    if (own.parser.isSet(own.help)) {
        commandLine.action = CommandLine::Action::ShowHelp;
    } else if (own.parser.isSet(own.version)) {
        commandLine.action = CommandLine::Action::ShowVersion;
    }
    commandLine.style = styleOption(arguments);
    return commandLine;
}

// Qt's help names the program after QCoreApplication's arguments, which are not the program's
// name when the help is shown, so the usage line is the program's own.
QString helpText() {
    const OwnOptions own;
    QString text = own.parser.helpText();
    text.replace(0, text.indexOf(u'\n'), CommandLine::tr("Usage: zorvelat [options]"));
    return text + u'\n' +
           CommandLine::tr("Qt's standard options work too, among them -platform NAME, -display "
                           "DISPLAY\nand -style STYLE; see zorvelat(1).") +
           u'\n';
}

QString versionText() {
    return QStringLiteral("zorvelat " ZORVELAT_VERSION "\n") +
           CommandLine::tr("Released under the MIT licence.") + u'\n';
}

QString leftoverProblem(const QStringList& arguments) {
    // Qt's options are words after one dash, and Qt passes over those it does not know, as
    // some of its documented options exist only in some builds (-sync); the program's own
    // are -h, -v, --help and --version.
    QString problem;
    for (qsizetype i = 1; i < arguments.size() && problem.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            problem = CommandLine::tr("Unknown option '%1'.").arg(argument.mid(2));
        } else if (!argument.startsWith(u'-') || argument == QLatin1String("-")) {
            problem = CommandLine::tr("Unexpected argument '%1'.").arg(argument);
        }
    }
    return problem.isEmpty()
               ? QString()
               : QStringLiteral("zorvelat: %1 %2\n")
                     .arg(problem, CommandLine::tr("Try 'zorvelat --help' for more information."));
}

QString unwritableOutputMessage(const QString& reason) {
    // Standard output may be found closed before there is an application to hold translators.
    return QStringLiteral("zorvelat: %1\n")
        .arg(translateBeforeStart(
                 "CommandLine",
                 QT_TRANSLATE_NOOP("CommandLine", "cannot write to standard output: %1"))
                 .arg(reason));
}
