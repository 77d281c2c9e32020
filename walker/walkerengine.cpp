// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The reflecting step, the angle presets and the reset of the walker engine.
#include "walker/walkerengine.h"

#include <cassert>

namespace {

constexpr std::int32_t DefaultCellWidth = 10;
constexpr std::int32_t DefaultGridCols = 39;
constexpr std::int32_t DefaultGridRows = 40;

} // namespace

void ResetWalk(WalkerState& state) {
    state.CellWidth = DefaultCellWidth;
    state.CellHeight = state.CellWidth;
    state.GridCols = DefaultGridCols;
    state.GridRows = DefaultGridRows;
    state.PosX = 0;
    state.PosY = 0;
    state.DirX = 1;
    state.DirY = 1;
    for (std::int32_t column = 0; column < state.GridCols; ++column) {
        for (std::int32_t row = 0; row < state.GridRows; ++row) {
            state.Visits[column][row] = 0;
        }
    }
    state.StepIndex = 0;
    state.Running = false;
}

void SetAnglePattern(std::int32_t code, WalkerState& state) {
    state.StepIndex = 0;
    // Each preset is (n - 1) horizontal moves followed by one diagonal move.
    std::int32_t columnsPerRow = 0;
    switch (code) {
    case Angle45:
        columnsPerRow = 1;
        break;
    case Angle30:
        columnsPerRow = 2;
        break;
    case Angle19_47:
        columnsPerRow = 3;
        break;
    case Angle14_48:
        columnsPerRow = 4;
        break;
    default:
        return;
    }
    for (std::int32_t entry = 0; entry < columnsPerRow - 1; ++entry) {
        state.StepPattern[entry] = {1, 0};
    }
    state.StepPattern[columnsPerRow - 1] = {1, 1};
    state.StepCount = columnsPerRow;
}

void AdvanceWalker(WalkerState& state) {
    assert(state.StepCount >= 1 && state.StepCount <= WalkerState::PatternCapacity);
    const StepOffset entry = state.StepPattern[state.StepIndex];
    // With one-cell offsets the mirrored retry always lands inside a grid of at least 2 x 2.
    bool hitWall = true;
    while (hitWall) {
        state.PrevX = state.PosX;
        state.PrevY = state.PosY;
        state.PosX += entry.dx * state.DirX;
        state.PosY += entry.dy * state.DirY;

        hitWall = false;
        // All four walls are tested every time, so a corner flips both signs in one try.
        if (state.PosX < 0) {
            FlipSign(state.DirX);
            hitWall = true;
        }
        if (state.PosY < 0) {
            FlipSign(state.DirY);
            hitWall = true;
        }
        if (state.PosX >= state.GridCols) {
            FlipSign(state.DirX);
            hitWall = true;
        }
        if (state.PosY >= state.GridRows) {
            FlipSign(state.DirY);
            hitWall = true;
        }
        if (hitWall) {
            state.PosX = state.PrevX;
            state.PosY = state.PrevY;
        }
    }
    state.CurX = state.PosX;
    state.CurY = state.PosY;
    state.StepIndex = (state.StepIndex + 1) % state.StepCount;
    ++state.Visits[state.CurX][state.CurY];
}

void FlipSign(std::int32_t& sign) {
    sign = sign == 1 ? -1 : 1;
}
