// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame's figures in runs side by side, as the scanline writer writes them a row at a time.
// Plain C++.
#pragma once

#include "platform/canvas.h"

#include <cstddef>
#include <vector>

// Figures side by side, equally high, each starting where the one before ends.
struct FigureRun {
    const CanvasShape* shapes;
    const CanvasColors* colors;
    std::size_t figures; // at least one
};

// Where a run lies among a frame's figures, [begin, end).
struct RunPlace {
    std::size_t begin, end;
};

// The runs of a frame's `figures` shapes on a surface of width x height logical pixels, in
// order; figures with no pixels on the surface are in none.
std::vector<RunPlace> findRuns(const CanvasShape* shapes, std::size_t figures, int width,
                               int height);

// The run at that place among the frame's shapes and colours.
FigureRun runAt(const RunPlace& place, const CanvasShape* shapes, const CanvasColors* colors);
