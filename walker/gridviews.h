// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The two views of the walker's grid, painted cell by cell through a canvas.
#pragma once

#include "platform/canvas.h"
#include "walker/walkerengine.h"

// Cell (c, r) covers [c * CellWidth, (c + 1) * CellWidth) x [r * CellHeight, (r + 1) * CellHeight).
// Both views repaint the whole grid, row by row from the top, each row from left to right,
// setting the pen and then the brush before every cell's rectangle.

// The cells' colours: every cell is outlined the same, and filled as marked or plain.
inline constexpr TColor CellOutline = clBlack;
inline constexpr TColor MarkedCellFill = clRed;
inline constexpr TColor PlainCellFill = clBtnFace;

// Fills the walker's current cell as marked and every other cell plain.
void DrawOneCell(TCanvas& canvas, const WalkerState& state);

// Fills every cell landed on at least once as marked and every other cell plain.
void DrawHistory(TCanvas& canvas, const WalkerState& state);
