// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window system's colours in Qt's terms.
#pragma once

#include "platform/colors.h"

#include <QColor>
#include <QRgb>

constexpr QRgb toQRgb(TColor color) {
    return argb32(color);
}
static_assert(toQRgb(TColor{1, 2, 3}) == qRgb(1, 2, 3));

inline QColor toQColor(TColor color) {
    return QColor(color.red, color.green, color.blue);
}
