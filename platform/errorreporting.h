// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The application's error reporting: an error that leaves an event handler is shown to the
// user and the program carries on.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>

using ErrorReporter = std::function<void(const QString& message)>;

// Replaces where errors go (tests record them instead of showing a modal box); an empty
// reporter restores the default, a message box.
void setErrorReporter(ErrorReporter reporter);

void reportError(const QString& message);

// Runs an event handler at the event boundary: whatever it throws is reported, not propagated
// into Qt, which does not let exceptions pass through its event loop.
template <class Handler>
void runHandler(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("ErrorReporting", "Unknown error"));
    }
}
