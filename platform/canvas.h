// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The drawing surface that the grid views paint through: a pen, a brush and rectangles.
// Plain C++, so that code drawing through it needs no window system. Coordinates are logical
// pixels, the window's own; a surface may hold more device pixels than that (a screen at 150 %
// has 1.5 per logical pixel) and decides how figures fall on them.
#pragma once

#include "platform/colors.h"

class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The pen outlines rectangles; it is always one logical pixel wide and solid.
    virtual void setPenColor(TColor color) = 0;
    virtual void setBrushColor(TColor color) = 0;

    // Outlines [left, right) x [top, bottom) with the pen on its border pixels and fills the
    // inside with the brush: right and bottom lie outside the figure, so rectangles that share
    // an edge coordinate do not overlap. A rectangle with no pixels draws nothing.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;

protected:
    TCanvas() = default;
    TCanvas(const TCanvas&) = default;
    TCanvas& operator=(const TCanvas&) = default;
};
