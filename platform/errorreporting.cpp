// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The default error reporter and its replacement.
#include "platform/errorreporting.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace {

// One box, kept while the window it first served lives: a screen reader's bridge in Qt holds
// each key until the accessibility registry has seen it, and loses the key, memory and all,
// when the window it was meant for is gone by then, as a box closed by that key would be.
void showMessageBox(const QString& message) {
    static QPointer<QMessageBox> box;
    if (!box) {
        box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                              QString(), QMessageBox::Ok, QApplication::activeWindow());
    }
    box->setText(message);
    box->exec();
}

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = showMessageBox;
    return reporter;
}

} // namespace

void setErrorReporter(ErrorReporter reporter) {
    currentReporter() = reporter ? std::move(reporter) : ErrorReporter(showMessageBox);
}

void reportError(const QString& message) {
    currentReporter()(message);
}
