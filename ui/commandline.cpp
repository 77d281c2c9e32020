// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line.
#include "ui/commandline.h"

#include <QCommandLineParser>

namespace {

// The help's own lines; QCommandLineParser lists the options between them.
constexpr char usageLine[] = "Usage: zorvelat [options]";
constexpr char description[] = "Watch a walker bounce like a light ray between four mirror walls.";
constexpr char qtOptionsNote[] =
    "Qt's standard options work too, among them -platform NAME, -display DISPLAY\n"
    "and -style STYLE; see zorvelat(1).\n";

struct OwnOptions {
    OwnOptions() {
        // Qt's options are words after one dash, as in -platform offscreen; so may ours be.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QString::fromLatin1(description));
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit.")};
};

// Qt's help names the program after QCoreApplication's arguments, which do not exist yet when
// the help is shown, so the usage line is the program's own.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), QLatin1String(usageLine));
    return text + u'\n' + QLatin1String(qtOptionsNote);
}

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
        commandLine.message = helpText(own.parser);
    } else if (own.parser.isSet(own.version)) {
        commandLine.action = CommandLine::Action::ShowVersion;
        commandLine.message = QStringLiteral("zorvelat " ZORVELAT_VERSION "\n");
    }
    commandLine.style = styleOption(arguments);
    return commandLine;
}

QString leftoverProblem(const QStringList& arguments) {
    // Qt's options are words after one dash, and Qt passes over those it does not know, as
    // some of its documented options exist only in some builds (-sync); the program's own
    // are -h, -v, --help and --version.
    QString problem;
    for (qsizetype i = 1; i < arguments.size() && problem.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            problem = QStringLiteral("Unknown option '%1'.").arg(argument.mid(2));
        } else if (!argument.startsWith(u'-') || argument == QLatin1String("-")) {
            problem = QStringLiteral("Unexpected argument '%1'.").arg(argument);
        }
    }
    return problem.isEmpty()
               ? QString()
               : QStringLiteral("zorvelat: %1 Try 'zorvelat --help' for more information.\n")
                     .arg(problem);
}
