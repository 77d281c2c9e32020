// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line.
#include "ui/commandline.h"

#include "ui/translations.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The angles as the command line takes them, in the window's order: the captions of its
// panels, never translated.
struct AngleName {
    const char* caption;
    std::int32_t code;
};
constexpr std::array<AngleName, 4> AngleNames{
    {{"45", Angle45}, {"30", Angle30}, {"19.47", Angle19_47}, {"14.48", Angle14_48}}};

QString usageProblem(const QString& problem) {
    return QStringLiteral("zorvelat: %1 %2\n")
        .arg(problem, CommandLine::tr("Try 'zorvelat --help' for more information."));
}

struct OwnOptions {
    OwnOptions() {
        // Qt's options are words after one dash, as in -platform offscreen; so may ours be.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            CommandLine::tr("Watch a walker bounce like a light ray between four mirror walls."));
        for (const QCommandLineOption* option :
             {&help, &version, &render, &figures, &angle, &view, &steps, &scale, &json}) {
            parser.addOption(*option);
        }
    }

    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit.")};
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        CommandLine::tr("Show the version and the licence, and exit.")};
    // The names of the values are translated, the values themselves never: they are the same
    // in every language, as are the options.
    const QCommandLineOption render{
        QStringLiteral("render"),
        CommandLine::tr("Write the grid to FILE, a .png, .svg or .pdf picture, or a PNG to "
                        "standard output for -, and open no window."),
        CommandLine::tr("FILE")};
    const QCommandLineOption figures{
        QStringLiteral("figures"),
        CommandLine::tr("Print the walk's figures, and open no window.")};
    const QCommandLineOption angle{
        QStringLiteral("angle"),
        CommandLine::tr("The angle, 45, 30, 19.47 or 14.48; 45 if not given."),
        CommandLine::tr("ANGLE")};
    const QCommandLineOption view{
        QStringLiteral("view"),
        CommandLine::tr("The view, one-cell or history; one-cell if not given."),
        CommandLine::tr("VIEW")};
    const QCommandLineOption steps{
        QStringLiteral("steps"),
        CommandLine::tr("The steps taken from the start, 0 to 2147483647; 1 if not given."),
        QStringLiteral("N")};
    const QCommandLineOption scale{
        QStringLiteral("scale"),
        CommandLine::tr("Pixels of the picture per pixel of the window, 0.5 to 10; 1 if not "
                        "given."),
        QStringLiteral("R")};
    const QCommandLineOption json{QStringLiteral("json"),
                                  CommandLine::tr("Print the figures as JSON.")};
};

// The option of the walk among the given ones that goes with neither --render nor --figures
// or with the one given, if any: --json draws no picture, --view and --scale count nothing.
const QCommandLineOption* misplacedOption(const OwnOptions& own) {
    const bool render = own.parser.isSet(own.render);
    const bool figures = own.parser.isSet(own.figures);
    if (render && figures) {
        return &own.figures;
    }
    for (const QCommandLineOption* option :
         {&own.angle, &own.steps, &own.view, &own.scale, &own.json}) {
        const bool picture = option != &own.json;
        const bool counts = option != &own.view && option != &own.scale;
        if (own.parser.isSet(*option) && !((render && picture) || (figures && counts))) {
            return option;
        }
    }
    return nullptr;
}

// What the option with a value takes, in words around the values.
QString acceptedValues(const QString& option) {
    if (option == QLatin1String("render")) {
        return CommandLine::tr("a file name ending in %1, or - for standard output")
            .arg(QStringLiteral(".png, .svg, .pdf"));
    }
    if (option == QLatin1String("angle")) {
        QStringList captions;
        for (const AngleName& name : AngleNames) {
            captions << QLatin1String(name.caption);
        }
        return CommandLine::tr("one of %1").arg(captions.join(QLatin1String(", ")));
    }
    if (option == QLatin1String("view")) {
        return CommandLine::tr("one of %1").arg(QStringLiteral("one-cell, history"));
    }
    if (option == QLatin1String("steps")) {
        return CommandLine::tr("a whole number from %1 to %2").arg(0).arg(WalkRequest::MaxSteps);
    }
    return CommandLine::tr("a number from %1 to %2")
        .arg(WalkRequest::MinScale)
        .arg(WalkRequest::MaxScale);
}

QString wrongValue(const QString& option, const QString& value) {
    return usageProblem(
        CommandLine::tr("--%1 takes %2, not '%3'.").arg(option, acceptedValues(option), value));
}

// Whether the argument names the option, as -name or --name, with or without a value after
// '='.
bool names(const QString& argument, const QString& name) {
    QString option = argument;
    if (option.startsWith(QLatin1String("--"))) {
        option.remove(0, 1);
    }
    return option == u'-' + name || option.startsWith(u'-' + name + u'=');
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
    } else if (own.parser.isSet(own.version)) {
        commandLine.action = CommandLine::Action::ShowVersion;
    } else {
        for (const QCommandLineOption* option : {&own.render, &own.figures, &own.angle, &own.view,
                                                 &own.steps, &own.scale, &own.json}) {
            if (own.parser.isSet(*option)) {
                commandLine.action = CommandLine::Action::Walk;
            }
        }
    }
    commandLine.style = styleOption(arguments);
    return commandLine;
}

bool readWalkRequest(const QStringList& arguments, WalkRequest* request, QString* problem) {
    OwnOptions own;
    const bool parsed = own.parser.parse(arguments);
    const auto fail = [problem](const QString& line) {
        *problem = line;
        return false;
    };
    const QString mode =
        own.parser.isSet(own.render) ? QStringLiteral("render") : QStringLiteral("figures");
    if (!parsed) {
        // An option the program does not know: with two dashes a mistake, with one Qt's, which
        // only a window takes.
        for (const QString& name : own.parser.unknownOptionNames()) {
            for (const QString& argument : arguments.mid(1)) {
                if (names(argument, name)) {
                    return fail(
                        argument.startsWith(QLatin1String("--"))
                            ? usageProblem(
                                  CommandLine::tr("Unknown option '%1'.").arg(argument.mid(2)))
                            : usageProblem(CommandLine::tr("--%1 does not go with %2.")
                                               .arg(mode, argument)));
                }
            }
        }
        // Otherwise an option of ours stands last without its value.
        for (const QCommandLineOption* option :
             {&own.render, &own.angle, &own.view, &own.steps, &own.scale}) {
            const QString name = option->names().constFirst();
            if (names(arguments.constLast(), name)) {
                return fail(usageProblem(
                    CommandLine::tr("--%1 needs a value: %2.").arg(name, acceptedValues(name))));
            }
        }
        return fail(usageProblem(own.parser.errorText()));
    }
    if (const QCommandLineOption* option = misplacedOption(own)) {
        const QString name = option->names().constFirst();
        if (!own.parser.isSet(own.render) && !own.parser.isSet(own.figures)) {
            return fail(usageProblem(
                CommandLine::tr("--%1 goes only with --render or --figures.").arg(name)));
        }
        return fail(usageProblem(
            CommandLine::tr("--%1 does not go with %2.").arg(name, QLatin1String("--") + mode)));
    }
    if (!own.parser.positionalArguments().isEmpty()) {
        return fail(usageProblem(CommandLine::tr("Unexpected argument '%1'.")
                                     .arg(own.parser.positionalArguments().constFirst())));
    }

    WalkRequest read;
    read.output =
        own.parser.isSet(own.render) ? WalkRequest::Output::Picture : WalkRequest::Output::Figures;
    if (own.parser.isSet(own.render)) {
        read.file = own.parser.value(own.render);
        const QString suffix = QFileInfo(read.file).suffix().toLower();
        if (read.file != u'-' && suffix != QLatin1String("png") && suffix != QLatin1String("svg") &&
            suffix != QLatin1String("pdf")) {
            return fail(wrongValue(mode, read.file));
        }
    }
    if (own.parser.isSet(own.angle)) {
        read.angle = own.parser.value(own.angle);
        const auto* found =
            std::find_if(AngleNames.begin(), AngleNames.end(), [&read](const AngleName& name) {
                return read.angle == QLatin1String(name.caption);
            });
        if (found == AngleNames.end()) {
            return fail(wrongValue(QStringLiteral("angle"), read.angle));
        }
        read.angleCode = found->code;
    }
    if (own.parser.isSet(own.view)) {
        const QString view = own.parser.value(own.view);
        if (view != QLatin1String("one-cell") && view != QLatin1String("history")) {
            return fail(wrongValue(QStringLiteral("view"), view));
        }
        read.history = view == QLatin1String("history");
    }
    if (own.parser.isSet(own.steps)) {
        const QString steps = own.parser.value(own.steps);
        // Digits only: no sign, no blanks, no grouping, whatever the locale writes.
        const bool digits =
            !steps.isEmpty() &&
            std::all_of(steps.begin(), steps.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool isNumber = false;
        read.steps = steps.toLongLong(&isNumber);
        if (!digits || !isNumber || read.steps > WalkRequest::MaxSteps) {
            return fail(wrongValue(QStringLiteral("steps"), steps));
        }
    }
    if (own.parser.isSet(own.scale)) {
        const QString scale = own.parser.value(own.scale);
        bool isNumber = false;
        read.scale = QLocale::c().toDouble(scale, &isNumber);
        if (!isNumber || !std::isfinite(read.scale) || read.scale < WalkRequest::MinScale ||
            read.scale > WalkRequest::MaxScale) {
            return fail(wrongValue(QStringLiteral("scale"), scale));
        }
    }
    read.json = own.parser.isSet(own.json);
    *request = read;
    return true;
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

QString unknownOption(const QStringList& arguments) {
    // Qt's options, which Qt takes after two dashes as after one: its own, its widgets' and
    // those of its X11 platform; then the program's own that take no value.
    static const QStringList qtOptions{"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "reverse",
                                       "session",
                                       "qmljsdebugger",
                                       "style",
                                       "stylesheet",
                                       "widgetcount",
                                       "display",
                                       "geometry",
                                       "title",
                                       "name",
                                       "visual",
                                       "ncols",
                                       "cmap",
                                       "sync",
                                       "nograb",
                                       "dograb",
                                       "testability",
                                       "dialogs",
                                       "fontengine",
                                       "im",
                                       "inputstyle",
                                       "icon",
                                       "help",
                                       "version"};
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(2).section(u'=', 0, 0);
            if (!qtOptions.contains(name)) {
                return argument.mid(2);
            }
        }
    }
    return {};
}

QString unknownOptionProblem(const QString& option) {
    return usageProblem(CommandLine::tr("Unknown option '%1'.").arg(option));
}

QString leftoverProblem(const QStringList& arguments) {
    // Qt's options are words after one dash, and Qt passes over those it does not know, as
    // some of its documented options exist only in some builds (-sync); the program's own
    // are -h, -v, --help and --version.
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(QLatin1String("--")) && argument.size() > 2) {
            return unknownOptionProblem(argument.mid(2));
        }
        if (!argument.startsWith(u'-') || argument == QLatin1String("-")) {
            return usageProblem(CommandLine::tr("Unexpected argument '%1'.").arg(argument));
        }
    }
    return {};
}

QString unwritableOutputMessage(const QString& reason) {
    // Standard output may be found closed before there is an application to hold translators.
    return QStringLiteral("zorvelat: %1\n")
        .arg(translateBeforeStart(
                 "CommandLine",
                 QT_TRANSLATE_NOOP("CommandLine", "cannot write to standard output: %1"))
                 .arg(reason));
}
