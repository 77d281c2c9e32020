// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The one-cell and history views of the grid.
#include "walker/gridviews.h"

namespace {

// Both views share this loop and differ only in the test, asked once per cell.
template <class IsMarked>
void drawGrid(TCanvas& canvas, const WalkerState& state, IsMarked isMarked) {
    for (std::int32_t row = 0; row < state.GridRows; ++row) {
        for (std::int32_t column = 0; column < state.GridCols; ++column) {
            // With 10-pixel cells, column 3 runs from 30 to 40, where column 4 begins.
            const std::int32_t left = column * state.CellWidth;
            const std::int32_t top = row * state.CellHeight;
            canvas.setPenColor(CellOutline);
            canvas.setBrushColor(isMarked(column, row) ? MarkedCellFill : PlainCellFill);
            canvas.Rectangle(left, top, left + state.CellWidth, top + state.CellHeight);
        }
    }
}

} // namespace

void DrawOneCell(TCanvas& canvas, const WalkerState& state) {
    drawGrid(canvas, state, [&state](std::int32_t column, std::int32_t row) {
        // ResetWalk keeps CurX and CurY, so after a reset the old cell stays marked until the next
        // step.
        return column == state.CurX && row == state.CurY;
    });
}

void DrawHistory(TCanvas& canvas, const WalkerState& state) {
    drawGrid(canvas, state, [&state](std::int32_t column, std::int32_t row) {
        // The starting cell is not counted, so it stays plain until a step lands on it.
        return state.Visits[column][row] > 0;
    });
}
