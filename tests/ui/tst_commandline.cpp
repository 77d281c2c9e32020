// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Whether the program finds the display that Qt will use, before QApplication exists: the
// platforms that need none, X11 and Wayland displays that answer or not, and which of the
// command line and the environment counts; and the help as Qt lays it out, without Qt's options.
// What the program prints and how it exits for each command line is checked on the real program
// in tests/e2e.
#include "ui/commandline.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void displayProblem_data();
    void displayProblem();
    void helpListsTheProgramsOwnOptions();

private:
    QString substitute(QString text) const;

    QTemporaryDir m_runtime;
    int m_compositor = -1;
    QString m_deadDisplay;
};

void tst_CommandLine::initTestCase() {
    QVERIFY(m_runtime.isValid());
    // A socket that accepts connections stands in for a Wayland compositor.
    const QByteArray path = QFile::encodeName(m_runtime.filePath(QStringLiteral("compositor")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    m_compositor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(m_compositor >= 0);
    QVERIFY(::bind(m_compositor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    QVERIFY(::listen(m_compositor, 4) == 0);
    // An X display number that no server holds: neither its socket nor its lock file exists.
    for (int number = 90; number < 1000 && m_deadDisplay.isEmpty(); ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            m_deadDisplay = QStringLiteral(":%1").arg(number);
        }
    }
    QVERIFY(!m_deadDisplay.isEmpty());
}

void tst_CommandLine::cleanupTestCase() {
    if (m_compositor >= 0) {
        ::close(m_compositor);
    }
}

QString tst_CommandLine::substitute(QString text) const {
    return text.replace(QStringLiteral("{runtime}"), m_runtime.path())
        .replace(QStringLiteral("{dead}"), m_deadDisplay);
}

void tst_CommandLine::displayProblem_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("problem");

    const QString noProblem;
    QTest::newRow("offscreen from the environment")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=offscreen"} << noProblem;
    QTest::newRow("offscreen from -platform")
        << QStringList{"-platform", "offscreen"} << QStringList{} << noProblem;
    QTest::newRow("minimal with its options")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=minimal:enable_fonts"} << noProblem;
    QTest::newRow("a list that falls back to offscreen")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << noProblem;
    QTest::newRow("nothing set") << QStringList{} << QStringList{} << "DISPLAY is not set";
    QTest::newRow("-platform before the environment")
        << QStringList{"-platform", "xcb"} << QStringList{"QT_QPA_PLATFORM=offscreen"}
        << "DISPLAY is not set";
    QTest::newRow("an X display that nobody answers")
        << QStringList{} << QStringList{"DISPLAY={dead}"} << "no X server answers at {dead}";
    QTest::newRow("-display without DISPLAY")
        << QStringList{"-display", "{dead}"} << QStringList{} << "no X server answers at {dead}";
    QTest::newRow("a Wayland session without a compositor")
        << QStringList{} << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR={runtime}"}
        << "WAYLAND_DISPLAY is not set, and DISPLAY is not set";
    QTest::newRow("a Wayland session with a compositor")
        << QStringList{}
        << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR={runtime}",
                       "WAYLAND_DISPLAY=compositor"}
        << noProblem;
    QTest::newRow("Wayland at an absolute path")
        << QStringList{"-platform", "wayland"}
        << QStringList{"WAYLAND_DISPLAY={runtime}/compositor"} << noProblem;
    QTest::newRow("a Wayland display that nobody answers")
        << QStringList{}
        << QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR={runtime}",
                       "WAYLAND_DISPLAY=gone"}
        << "no Wayland compositor answers at {runtime}/gone";
    QTest::newRow("Wayland without XDG_RUNTIME_DIR")
        << QStringList{} << QStringList{"QT_QPA_PLATFORM=wayland-egl", "WAYLAND_DISPLAY=compositor"}
        << "XDG_RUNTIME_DIR is not set";
}

void tst_CommandLine::displayProblem() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, problem);

    QStringList commandLine{QStringLiteral("zorvelat")};
    for (const QString& argument : arguments) {
        commandLine << substitute(argument);
    }
    const CommandLine parsed = parseCommandLine(commandLine);
    QCOMPARE(parsed.action, CommandLine::Action::Run);
    QProcessEnvironment variables;
    for (const QString& variable : environment) {
        variables.insert(variable.section(u'=', 0, 0), substitute(variable.section(u'=', 1)));
    }
    QCOMPARE(::displayProblem(parsed, variables), substitute(problem));
}

void tst_CommandLine::helpListsTheProgramsOwnOptions() {
    const CommandLine help = parseCommandLine({QStringLiteral("zorvelat"), QStringLiteral("-h")});

    QCOMPARE(help.action, CommandLine::Action::ShowHelp);
    QCOMPARE(help.message,
             "Usage: zorvelat [options]\n"
             "Watch a walker bounce like a light ray between four mirror walls.\n"
             "\n"
             "Options:\n"
             "  -h, --help     Show this help and exit.\n"
             "  -v, --version  Show the version and exit.\n"
             "\n"
             "Qt's standard options work too, among them -platform NAME, -display DISPLAY\n"
             "and -style STYLE; see zorvelat(1).\n");
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
