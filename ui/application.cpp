// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's application-wide settings.
#include "ui/application.h"

#include <QApplication>
#include <QIcon>

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("zorvelat"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvelat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVELAT_VERSION));
    // One style on every desktop, so the window looks as designed everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvelat/icon.png")));
}
