// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The command line before and after Qt has taken its own options: help and the version,
// the user's -style, and what is left over; and the help as Qt lays it out, without Qt's
// options. What the program prints and how it exits for each command line and environment is
// checked on the real program in tests/e2e.
#include "ui/commandline.h"
#include "ui/startupfailure.h"
#include "ui/translations.h"

#include <QRegularExpression>
#include <QTest>

// Calls the command-line functions directly with argument lists, and with complaints in Qt's
// wording, and compares what they return; no window is opened and no process started. Most tests
// come in pairs: a function ending in _data fills a table, and QtTest calls the function of the
// same name once for each row. Those tests share their names with the free functions they check,
// so the calls need a leading ::. No state passes from test to test; the last one installs French
// translations, which go away when it ends.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void readCommandLine_data();
    void readCommandLine();
    void noDisplayMessage_data();
    void noDisplayMessage();
    void unknownOption_data();
    void unknownOption();
    void leftoverProblem_data();
    void leftoverProblem();
    void helpListsTheProgramsOwnOptions();
    void textsInTheUsersLanguage();
};

void tst_CommandLine::readCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("style");

    using Action = CommandLine::Action;
    QTest::newRow("nothing") << QStringList{} << Action::Run << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << "";
    // Here xcb is the value of -platform, and has to be passed over for -h to be found behind it.
    QTest::newRow("-h among Qt's options")
        << QStringList{"-platform", "xcb", "-h"} << Action::ShowHelp << "";
    QTest::newRow("-version, as Qt writes options")
        << QStringList{"-version"} << Action::ShowVersion << "";
    // -v comes first and still loses, so the kind of option decides, not the order.
    QTest::newRow("help wins over the version")
        << QStringList{"-v", "--help"} << Action::ShowHelp << "";
    // Neither the unknown option nor the stray word changes the action; leftoverProblem(), tested
    // below, is what puts such mistakes into words.
    QTest::newRow("a mistake is left for later")
        << QStringList{"--frobnicate", "walk.txt"} << Action::Run << "";
    QTest::newRow("-style NAME") << QStringList{"-style", "Windows"} << Action::Run << "Windows";
    QTest::newRow("--style=NAME") << QStringList{"--style=Windows"} << Action::Run << "Windows";
    QTest::newRow("the last -style counts")
        << QStringList{"-style", "Fusion", "-style=Windows"} << Action::Run << "Windows";
    // A missing value leaves the style empty, just as if -style had not been given.
    QTest::newRow("-style without its value") << QStringList{"-style"} << Action::Run << "";
    // The style is read for a run without a window too, not only for Action::Run.
    QTest::newRow("--render, with no window")
        << QStringList{"--render", "walk.png", "-style", "Windows"} << Action::Walk << "Windows";
    QTest::newRow("an option of --figures alone")
        << QStringList{"--steps", "3"} << Action::Walk << "";
}

void tst_CommandLine::readCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, style);

    // The functions expect the list as argv has it, with the program's name first; the rows leave
    // it out.
    arguments.prepend(QStringLiteral("zorvelat"));
    const CommandLine read = ::readCommandLine(arguments);
    QCOMPARE(read.action, action);
    QCOMPARE(read.style, style);
}

void tst_CommandLine::noDisplayMessage_data() {
    QTest::addColumn<QString>("complaint"); // Qt's
    QTest::addColumn<QString>("line");

    // Puts a reason into the one sentence that all rows expect, final newline included, so the
    // rows differ in the reason alone.
    const auto line = [](const char* reason) {
        return QStringLiteral(
                   "zorvelat: cannot open a display (%1); it needs a graphical desktop\n")
            .arg(QLatin1String(reason));
    };
    // Nothing follows "display " here, so no display was named and the message says so in its own
    // terms. The next row differs only by ":5", and there Qt's text is passed on as it is.
    QTest::newRow("DISPLAY empty, in the program's words")
        << "could not connect to display " << line("DISPLAY is not set");
    QTest::newRow("a display nobody answers, in Qt's")
        << "could not connect to display :5" << line("could not connect to display :5");
    QTest::newRow("no Wayland platform names its package")
        << R"(Could not find the Qt platform plugin "wayland" in "")"
        << line("the package qt6-wayland, which Wayland needs, is not installed");
    QTest::newRow("nor does Wayland's EGL one")
        << R"(Could not find the Qt platform plugin "wayland-egl" in "")"
        << line("the package qt6-wayland, which Wayland needs, is not installed");
    // The package hint belongs to Wayland's platforms; another name must come through with Qt's
    // complaint unchanged, quotation marks included.
    QTest::newRow("another missing platform in Qt's words")
        << R"(Could not find the Qt platform plugin "bogus" in "")"
        << line(R"(Could not find the Qt platform plugin "bogus" in "")");
}

void tst_CommandLine::noDisplayMessage() {
    QFETCH(QString, complaint);
    QFETCH(QString, line);
    QCOMPARE(::noDisplayMessage(complaint), line);
}

void tst_CommandLine::unknownOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unknown");

    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("Qt's option after one dash") << QStringList{"-platform", "xcb"} << "";
    QTest::newRow("Qt's option after two dashes") << QStringList{"--platform", "xcb"} << "";
    QTest::newRow("Qt's option with its value") << QStringList{"--style=Windows"} << "";
    QTest::newRow("the program's own") << QStringList{"--help"} << "";
    QTest::newRow("a mistake") << QStringList{"--bogus"} << "bogus";
    // The result is what follows the dashes, with the value still attached: --speed=5 gives
    // speed=5, not speed.
    QTest::newRow("a mistake with a value") << QStringList{"--speed=5"} << "speed=5";
    // The search has to take :1 as the value of -display and pass over Qt's own options on both
    // sides of the mistake.
    QTest::newRow("after Qt's options")
        << QStringList{"-display", ":1", "--sync", "--frobnicate", "--nograb"} << "frobnicate";
}

void tst_CommandLine::unknownOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, unknown);

    arguments.prepend(QStringLiteral("zorvelat"));
    QCOMPARE(::unknownOption(arguments), unknown);
}

void tst_CommandLine::leftoverProblem_data() {
    QTest::addColumn<QStringList>("leftover");
    QTest::addColumn<QString>("problem");

    const QString hint = QStringLiteral(" Try 'zorvelat --help' for more information.\n");
    QTest::newRow("nothing left") << QStringList{} << "";
    // An option that Qt knows is not the user's mistake, so it gives no message even when left
    // over; in the next row the complaint is therefore about walk.txt, not about -sync.
    QTest::newRow("an option of Qt's that this Qt does not take") << QStringList{"-sync"} << "";
    QTest::newRow("a value left alone")
        << QStringList{"-sync", "walk.txt"} << "zorvelat: Unexpected argument 'walk.txt'." + hint;
    QTest::newRow("an unknown option")
        << QStringList{"--frobnicate"} << "zorvelat: Unknown option 'frobnicate'." + hint;
    QTest::newRow("an unknown option with a value")
        << QStringList{"--speed=5"} << "zorvelat: Unknown option 'speed=5'." + hint;
    // A lone dash has no option name after it, so it is reported as an argument, not as an unknown
    // option.
    QTest::newRow("standard input's dash")
        << QStringList{"-"} << "zorvelat: Unexpected argument '-'." + hint;
    QTest::newRow("the first mistake is named")
        << QStringList{"a", "b"} << "zorvelat: Unexpected argument 'a'." + hint;
}

void tst_CommandLine::leftoverProblem() {
    QFETCH(QStringList, leftover);
    QFETCH(QString, problem);

    leftover.prepend(QStringLiteral("zorvelat"));
    QCOMPARE(::leftoverProblem(leftover), problem);
}

void tst_CommandLine::helpListsTheProgramsOwnOptions() {
    // The whole text is compared, so the order of the options, the column widths and the line
    // breaks count too. A new option or a changed wording needs the same change here.
    QCOMPARE(helpText(),
             "Usage: zorvelat [options]\n"
             "Watch a walker bounce like a light ray between four mirror walls.\n"
             "\n"
             "Options:\n"
             "  -h, --help       Show this help and exit.\n"
             "  -v, --version    Show the version and the licence, and exit.\n"
             "  --render <FILE>  Write the grid to FILE, a .png, .svg or .pdf picture, or a\n"
             "                   PNG to standard output for -, and open no window.\n"
             "  --figures        Print the walk's figures, and open no window.\n"
             "  --angle <ANGLE>  The angle, 45, 30, 19.47 or 14.48; 45 if not given.\n"
             "  --view <VIEW>    The view, one-cell or history; one-cell if not given.\n"
             "  --steps <N>      The steps taken from the start, 0 to 2147483647; 1 if not\n"
             "                   given.\n"
             "  --scale <R>      Pixels of the picture per pixel of the window, 0.5 to 10; 1\n"
             "                   if not given.\n"
             "  --json           Print the figures as JSON.\n"
             "\n"
             "Qt's standard options work too, among them -platform NAME, -display DISPLAY\n"
             "and -style STYLE; see zorvelat(1).\n");
    const QString version = versionText();
    // \A and \z tie the pattern to the whole text, so nothing may come before or after the two
    // lines, while the version's three numbers are left open.
    QVERIFY2(QRegularExpression(QStringLiteral("\\Azorvelat \\d+\\.\\d+\\.\\d+\n"
                                               "Released under the MIT licence\\.\n\\z"))
                 .match(version)
                 .hasMatch(),
             qPrintable(version));
}

// The program's texts from its translation, Qt's heading of the options from Qt's.
void tst_CommandLine::textsInTheUsersLanguage() {
    // installTranslator() does not take ownership, so this list has to live until the last
    // comparison. When it goes out of scope, the destructor of each QTranslator removes it from
    // the application, and the texts are untranslated again.
    auto translators = loadTranslators({QStringLiteral("fr-FR")});
    for (const auto& translator : translators) {
        QCoreApplication::installTranslator(translator.get());
    }

    const QStringList help = helpText().split(u'\n');
    // value() gives an empty string for a line that is not there, so a help text that is too short
    // fails the comparison instead of stopping the program on a bad index.
    QCOMPARE(help.value(0), QStringLiteral("Utilisation\u00a0: zorvelat [options]"));
    QCOMPARE(help.value(3), QStringLiteral("Options :"));
    QCOMPARE(versionText().section(u'\n', 1, 1), QStringLiteral("Publié sous la licence MIT."));
    QCOMPARE(::leftoverProblem({QStringLiteral("zorvelat"), QStringLiteral("--frobnicate")}),
             QStringLiteral("zorvelat: Option inconnue «\u00a0frobnicate\u00a0». Essayez "
                            "«\u00a0zorvelat --help\u00a0» pour en savoir plus.\n"));
}

// Makes a QCoreApplication only, which is enough to install translators and lets the test run with
// no display at all.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
