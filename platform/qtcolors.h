// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window system's colours in Qt's terms.
#pragma once

#include "platform/colors.h"

#include <QColor>
#include <QRgb>

inline QRgb toQRgb(TColor color) {
    return qRgb(color.red, color.green, color.blue);
}

inline QColor toQColor(TColor color) {
    return QColor(color.red, color.green, color.blue);
}
