// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walker's invariants, checked over the whole of its state.
#include "walker/walkerinvariants.h"

#include "walker/walkfigures.h"

namespace {

std::string cell(std::int32_t column, std::int32_t row) {
    return '(' + std::to_string(column) + ", " + std::to_string(row) + ')';
}

} // namespace

// The checks run from the grid outwards and stop at the first failure, so each later one can rely
// on those before it.
std::string firstViolation(const WalkerState& state, std::int64_t steps) {
    const std::string grid =
        std::to_string(state.GridCols) + " x " + std::to_string(state.GridRows);
    // Must come first: walkFigures indexes Visits by these sizes with no bound of its own. Below 2
    // cells, a mirrored move in AdvanceWalker could leave the grid again and retry forever.
    if (state.GridCols < 2 || state.GridRows < 2 || state.GridCols > WalkerState::MaxGridSize ||
        state.GridRows > WalkerState::MaxGridSize) {
        return "grid of " + grid + " cells";
    }
    if (state.PosX < 0 || state.PosX >= state.GridCols || state.PosY < 0 ||
        state.PosY >= state.GridRows) {
        return "position " + cell(state.PosX, state.PosY) + " outside the " + grid + " grid";
    }
    // ResetWalk moves the position but not CurX and CurY: after a walk last on (5, 3), this
    // reports a mismatch until the next step.
    if (state.CurX != state.PosX || state.CurY != state.PosY) {
        return "shown cell " + cell(state.CurX, state.CurY) + " is not the position " +
               cell(state.PosX, state.PosY);
    }
    // A StepCount of 0 fails here too, since no index fits.
    if (state.StepIndex < 0 || state.StepIndex >= state.StepCount) {
        return "next pattern entry " + std::to_string(state.StepIndex) + " of " +
               std::to_string(state.StepCount);
    }
    // The whole of Visits, beyond the grid too: a step counted outside would be lost to the
    // views and the figures alike.
    for (std::int32_t column = 0; column < WalkerState::MaxGridSize; ++column) {
        for (std::int32_t row = 0; row < WalkerState::MaxGridSize; ++row) {
            const std::int32_t visits = state.Visits[column][row];
            const bool inside = column < state.GridCols && row < state.GridRows;
            // On a 39 x 40 grid, column 39 must hold 0 in every row.
            if (visits < 0 || (!inside && visits != 0)) {
                return "counter of cell " + cell(column, row) + " is " + std::to_string(visits);
            }
        }
    }
    // This sum covers the grid only; the loop above has ruled out counts elsewhere and negatives
    // that could cancel.
    const std::int64_t counted = walkFigures(state).stepsTaken;
    if (counted != steps) {
        return "counters add up to " + std::to_string(counted) + ", not to the " +
               std::to_string(steps) + " steps taken";
    }
    return {};
}
