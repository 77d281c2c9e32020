// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The mark of the keyboard focus: a ring thick enough to see at a glance.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Each line of a ring, in logical pixels: two device pixels at 100 %, more at a larger scale.
inline constexpr int FocusLineWidth = 2;

// A ring of one line in that colour, its outer edge on `outer`; for a mark on fixed colours
// that the colour stands out against.
void drawFocusRing(QPainter& painter, const QRect& outer, const QColor& color);

// A black line outside a white one, each FocusLineWidth wide: whatever colour lies around the
// ring, one of the two stands out against it at least 3 : 1, on a light desktop, a dark one or
// one of high contrast alike, and on the grid's red cells. Its outer edge lies on `outer`.
void drawTwoToneFocusRing(QPainter& painter, const QRect& outer);
