// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Start-up failures said in one line.
#include "ui/startupfailure.h"

#include "ui/translations.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;

// Qt makes a runtime folder of its own where XDG_RUNTIME_DIR is not set, and says so: a note
// that would come before the one line of a start that fails later, and tells a user nothing
// to do.
bool isRuntimeFolderNote(const HeldMessage& message) {
    return message.text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// Qt's first complaint names the cause ("could not connect to display :5", "Could not find
// the Qt platform plugin "bogus""); the ones after it and the fatal message only follow from
// it. A missing runtime folder is only a note: Qt makes one of its own.
QString firstComplaint(const QString& fallback) {
    for (const HeldMessage& message : held) {
        if ((message.type == QtWarningMsg || message.type == QtCriticalMsg) &&
            !isRuntimeFolderNote(message)) {
            return message.text;
        }
    }
    return fallback;
}

// Qt's own words stay as Qt says them, set apart once by the program's sentence; where the
// program knows what they mean, it says that instead, in the user's language.
QString describe(QString reason) {
    reason = reason.trimmed();
    while (reason.endsWith(u'.')) {
        reason.chop(1);
    }
    // xcb's words when DISPLAY is empty end with the empty display's name.
    if (reason.endsWith(QLatin1String("could not connect to display"))) {
        return translateBeforeStart("StartupFailure",
                                    QT_TRANSLATE_NOOP("StartupFailure", "DISPLAY is not set"));
    }
    // Qt's Wayland platform comes in a package of its own, which the program only recommends.
    if (reason.startsWith(QLatin1String("Could not find the Qt platform plugin \"wayland"))) {
        return translateBeforeStart(
            "StartupFailure",
            QT_TRANSLATE_NOOP("StartupFailure",
                              "the package qt6-wayland, which Wayland needs, is not installed"));
    }
    return reason;
}

[[noreturn]] void failToStart(const QString& fallback) {
    writeWhole(stderr, noDisplayMessage(firstComplaint(fallback)));
    // Qt's state is not one to clean up after: it gave up half-way through starting.
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type == QtFatalMsg) {
        // Its first sentence, without the advice to reinstall that follows.
        failToStart(text.section(QLatin1String(". "), 0, 0));
    }
    held.push_back({type, context.category, context.file, context.function, context.line, text});
}

} // namespace

QString noDisplayMessage(const QString& complaint) {
    return QStringLiteral("zorvelat: %1\n")
        .arg(translateBeforeStart(
                 "StartupFailure",
                 QT_TRANSLATE_NOOP("StartupFailure",
                                   "cannot open a display (%1); it needs a graphical desktop"))
                 .arg(describe(complaint)));
}

WindowSystemStart::WindowSystemStart() {
    previousHandler = qInstallMessageHandler(holdMessage);
}

void WindowSystemStart::requireScreen() const {
    if (QGuiApplication::primaryScreen() == nullptr) {
        const std::lock_guard lock(heldLock);
        failToStart(translateBeforeStart(
            "StartupFailure", QT_TRANSLATE_NOOP("StartupFailure", "no screen is available")));
    }
}

WindowSystemStart::~WindowSystemStart() {
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        if (isRuntimeFolderNote(message)) {
            continue;
        }
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

QString unusableScaleMessage(const QString& reason) {
    QStringList settings;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        if (qEnvironmentVariableIsSet(name)) {
            settings << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                                    qEnvironmentVariable(name));
        }
    }
    const QString cause = settings.isEmpty()
                              ? QCoreApplication::translate("StartupFailure", "the screen's scale")
                              : settings.join(QLatin1String(", "));
    return QStringLiteral("zorvelat: %1\n")
        .arg(QCoreApplication::translate("StartupFailure",
                                         "cannot draw the window at this scale (%1): %2")
                 .arg(cause,
                      QCoreApplication::translate("DeviceEdges", reason.toUtf8().constData())));
}

bool writeWhole(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const bool written =
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return std::fflush(stream) == 0 && written && std::ferror(stream) == 0;
}
