// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// How far the walk has got, read from the walker's state: steps taken, cells visited, and the
// walker's cell. Plain C++, no window system.
#pragma once

#include "walker/walkerengine.h"

#include <cstdint>

struct WalkFigures {
    std::int64_t stepsTaken = 0;   // since the walk was last reset
    std::int32_t cellsVisited = 0; // cells landed on at least once
    std::int32_t cellCount = 0;    // cells of the grid
    std::int32_t column = 0;       // the walker's cell: where the last step landed, or the start
    std::int32_t row = 0;
};

// The figures as of now; a reset walk has taken no steps and stands on its start cell.
WalkFigures walkFigures(const WalkerState& state);
