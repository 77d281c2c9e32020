// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window system's colours in Qt's terms.
#pragma once

#include "platform/colors.h"

#include <QColor>
#include <QPalette>
#include <QRgb>

constexpr QRgb toQRgb(TColor color) {
    return argb32(color);
}
static_assert(toQRgb(TColor{1, 2, 3}) == qRgb(1, 2, 3));

inline QColor toQColor(TColor color) {
    return QColor(color.red, color.green, color.blue);
}

inline TColor toTColor(const QColor& color) {
    return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

// The palette Qt makes up itself where neither a platform theme nor the style brings one: it is
// no desktop's, so the system colours keep their standard values under it.
inline bool isQtsOwnPalette(const QPalette& palette) {
    return palette.color(QPalette::Window) == QColor(0xef, 0xef, 0xef) &&
           palette.color(QPalette::WindowText) == QColor(0, 0, 0) &&
           palette.color(QPalette::Button) == QColor(0xef, 0xef, 0xef) &&
           palette.color(QPalette::Highlight) == QColor(0x30, 0x8c, 0xc6);
}

// The desktop's system colours, as its palette gives them: the window's colour and its text.
inline SystemColors systemColors(const QPalette& palette) {
    if (isQtsOwnPalette(palette)) {
        return {};
    }
    return {toTColor(palette.color(QPalette::Window)),
            toTColor(palette.color(QPalette::WindowText))};
}

// A colour as drawn on a widget of that palette.
inline QColor toQColor(TColor color, const QPalette& palette) {
    return toQColor(systemColors(palette).resolve(color));
}
