// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A fresh walker for each test, reset and given a preset, as the program starts one.
#pragma once

#include "walker/walkerengine.h"

#include <memory>
#include <set>
#include <utility>

inline std::unique_ptr<WalkerState> freshWalker(std::int32_t angleCode) {
    auto state = std::make_unique<WalkerState>();
    ResetWalk(*state);
    SetAnglePattern(angleCode, *state);
    return state;
}

using Cell = std::pair<std::int32_t, std::int32_t>; // column, row

inline std::set<Cell> visitedCells(const WalkerState& state) {
    std::set<Cell> cells;
    for (std::int32_t column = 0; column < state.GridCols; ++column) {
        for (std::int32_t row = 0; row < state.GridRows; ++row) {
            if (state.Visits[column][row] > 0) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}
