// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's command line and the display check that runs before QApplication exists.
#include "ui/commandline.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The help's own lines; QCommandLineParser lists the options between them.
constexpr char usageLine[] = "Usage: zorvelat [options]";
constexpr char description[] = "Watch a walker bounce like a light ray between four mirror walls.";
constexpr char qtOptionsNote[] =
    "Qt's standard options work too, among them -platform NAME, -display DISPLAY\n"
    "and -style STYLE; see zorvelat(1).\n";

// Qt's documented options, which QApplication takes out of the arguments itself. They are
// known here only so that they pass, values and all.
constexpr const char* qtOptionsWithValue[] = {"platform",
                                              "platformpluginpath",
                                              "platformtheme",
                                              "plugin",
                                              "qwindowgeometry",
                                              "geometry",
                                              "qwindowicon",
                                              "icon",
                                              "qwindowtitle",
                                              "title",
                                              "session",
                                              "display",
                                              "name",
                                              "style",
                                              "stylesheet"};
constexpr const char* qtFlags[] = {"reverse", "widgetcount"};

CommandLine refuse(const QString& problem) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.message =
        QStringLiteral("zorvelat: %1 Try 'zorvelat --help' for more information.\n").arg(problem);
    return refused;
}

// Qt's help names the program after QCoreApplication's arguments, which do not exist yet when
// the help is shown, so the usage line is the program's own.
QString helpText(const QCommandLineParser& parser) {
    QString text = parser.helpText();
    text.replace(0, text.indexOf(u'\n'), QLatin1String(usageLine));
    return text + u'\n' + QLatin1String(qtOptionsNote);
}

// The X server through the same libxcb that Qt's xcb platform loads. Without libxcb that
// platform cannot load either, and Qt says so itself.
QString xProblem(const QString& display) {
    if (display.isEmpty()) {
        return QStringLiteral("DISPLAY is not set");
    }
    void* xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (xcb == nullptr) {
        return {};
    }
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect != nullptr && hasError != nullptr && disconnect != nullptr) {
        // xcb_connect always returns a connection, in an error state when it failed.
        void* connection = connect(display.toLocal8Bit().constData(), nullptr);
        answers = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return answers ? QString() : QStringLiteral("no X server answers at %1").arg(display);
}

bool unixSocketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        return false;
    }
    std::copy(path.begin(), path.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// Where libwayland-client looks: $WAYLAND_DISPLAY, "wayland-0" by default, in
// $XDG_RUNTIME_DIR unless it is an absolute path.
QString waylandProblem(const QProcessEnvironment& environment) {
    const QString named = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
    const QString socket = named.isEmpty() ? QStringLiteral("wayland-0") : named;
    QString path = socket;
    if (!QDir::isAbsolutePath(socket)) {
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtime.isEmpty()) {
            return QStringLiteral("XDG_RUNTIME_DIR is not set");
        }
        path = runtime + u'/' + socket;
    }
    if (unixSocketAnswers(QFile::encodeName(path))) {
        return {};
    }
    if (named.isEmpty()) {
        return QStringLiteral("WAYLAND_DISPLAY is not set");
    }
    return QStringLiteral("no Wayland compositor answers at %1").arg(path);
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are words after one dash, as in -platform offscreen.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromLatin1(description));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    const auto addQtOption = [&parser](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), {}, valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : qtOptionsWithValue) {
        addQtOption(name, QStringLiteral("value"));
    }
    for (const char* name : qtFlags) {
        addQtOption(name, {});
    }

    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    CommandLine commandLine;
    if (parser.isSet(help)) {
        commandLine.action = CommandLine::Action::ShowHelp;
        commandLine.message = helpText(parser);
        return commandLine;
    }
    if (parser.isSet(version)) {
        commandLine.action = CommandLine::Action::ShowVersion;
        commandLine.message = QStringLiteral("zorvelat " ZORVELAT_VERSION "\n");
        return commandLine;
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(extra.first()));
    }
    // Like Qt, the last of repeated options counts.
    commandLine.platform = parser.value(QStringLiteral("platform"));
    commandLine.display = parser.value(QStringLiteral("display"));
    commandLine.style = parser.value(QStringLiteral("style"));
    return commandLine;
}

QString displayProblem(const CommandLine& commandLine, const QProcessEnvironment& environment) {
    // Qt's order: -platform, then $QT_QPA_PLATFORM, then its own choice, which on Linux is X11
    // and, in a Wayland session, Wayland first.
    QString platforms = commandLine.platform;
    if (platforms.isEmpty()) {
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    }
    if (platforms.isEmpty()) {
        const bool wayland = environment.value(QStringLiteral("XDG_SESSION_TYPE")) == u"wayland";
        platforms = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }

    // Qt tries the platforms of a list in turn; one that starts is enough.
    QStringList reasons;
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        const QString name = platform.section(u':', 0, 0);
        QString reason;
        if (name.compare(u"xcb", Qt::CaseInsensitive) == 0) {
            const QString display = commandLine.display.isEmpty()
                                        ? environment.value(QStringLiteral("DISPLAY"))
                                        : commandLine.display;
            reason = xProblem(display);
        } else if (name.startsWith(u"wayland", Qt::CaseInsensitive)) {
            reason = waylandProblem(environment);
        } else {
            // offscreen, minimal, vnc, eglfs, linuxfb: nothing of the desktop's to check.
            return {};
        }
        if (reason.isEmpty()) {
            return {};
        }
        reasons << reason;
    }
    return reasons.join(QStringLiteral(", and "));
}
