// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures, counted over the visit counters of the grid.
#include "walker/walkfigures.h"

WalkFigures walkFigures(const WalkerState& state) {
    WalkFigures figures;
    figures.cellCount = state.GridCols * state.GridRows;
    // Every step counts exactly one landing and a reset clears the counters, so their sum is
    // the number of steps since.
    for (std::int32_t column = 0; column < state.GridCols; ++column) {
        for (std::int32_t row = 0; row < state.GridRows; ++row) {
            const std::int32_t visits = state.Visits[column][row];
            figures.stepsTaken += visits;
            figures.cellsVisited += visits > 0 ? 1 : 0;
        }
    }
    // PosX, PosY rather than CurX, CurY: they are the same after every step, but before the
    // first step after a reset only the position says where the walker stands.
    figures.column = state.PosX;
    figures.row = state.PosY;
    return figures;
}
