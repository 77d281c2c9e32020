// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walker engine: a point stepping over the grid by a repeating pattern of one-cell moves,
// mirrored at the four walls, counting every cell it lands on. Plain C++, no window system.
#pragma once

#include <array>
#include <cstdint>

struct StepOffset {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
};

struct WalkerState {
    static constexpr std::int32_t MaxGridSize = 101;    // bound of Visits in both directions
    static constexpr std::int32_t PatternCapacity = 11; // entries of StepPattern

    std::int32_t GridCols = 0;
    std::int32_t GridRows = 0;
    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    std::int32_t PrevX = 0;
    std::int32_t PrevY = 0;
    std::int32_t CurX = 0; // the cell the one-cell view shows; set at the end of each step
    std::int32_t CurY = 0;
    std::int32_t DirX = 0; // +1 towards larger columns, -1 towards smaller
    std::int32_t DirY = 0;
    std::array<StepOffset, PatternCapacity> StepPattern{};
    std::int32_t StepIndex = 0; // the entry the next step applies
    std::int32_t StepCount = 0; // entries of StepPattern in use
    std::array<std::array<std::int32_t, MaxGridSize>, MaxGridSize> Visits{}; // [column][row]
    bool Running = false; // the main window's Start/Stop toggle
};

// Angle codes of the presets: the walker advances 1, 2, 3 or 4 columns per row.
inline constexpr std::int32_t Angle45 = 4500;
inline constexpr std::int32_t Angle30 = 3000;
inline constexpr std::int32_t Angle19_47 = 1947;
inline constexpr std::int32_t Angle14_48 = 1448;

// Puts the walker at (0, 0) heading down-right on a 39 x 40 grid of 10-pixel cells with
// cleared counters and the pattern restarted. Keeps StepPattern, StepCount, CurX/CurY and
// PrevX/PrevY as they are. The starting cell is not counted.
void ResetWalk(WalkerState& state);

// Restarts the pattern at entry 0 and, for a known code, loads that preset. An unknown code
// keeps the previous pattern. Position, directions and counters are untouched.
void SetAnglePattern(std::int32_t code, WalkerState& state);

// One step: applies the next pattern entry, retrying it mirrored when it would leave the grid,
// then counts the cell landed on. Requires StepCount >= 1 and a grid of at least 2 x 2 cells.
void AdvanceWalker(WalkerState& state);

// A direction sign equal to 1 becomes -1; any other value becomes 1.
void FlipSign(std::int32_t& sign);
