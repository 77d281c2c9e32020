// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The focus rings, as filled rectangles: at any scale a filled logical rectangle covers whole
// device pixels, where a wide pen's edges would blend into what lies next to them.
#include "platform/focusring.h"

#include "platform/colors.h"
#include "platform/qtcolors.h"

#include <QPainter>

void drawFocusRing(QPainter& painter, const QRect& outer, const QColor& color) {
    const int line = FocusLineWidth;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), color);
    painter.fillRect(QRect(outer.left(), outer.bottom() - line + 1, outer.width(), line), color);
    painter.fillRect(QRect(outer.left(), outer.top() + line, line, outer.height() - 2 * line),
                     color);
    painter.fillRect(
        QRect(outer.right() - line + 1, outer.top() + line, line, outer.height() - 2 * line),
        color);
}

void drawTwoToneFocusRing(QPainter& painter, const QRect& outer) {
    drawFocusRing(painter, outer, toQColor(clBlack));
    const int line = FocusLineWidth;
    drawFocusRing(painter, outer.adjusted(line, line, -line, -line), toQColor(clWhite));
}
