// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures as text: the grid's tooltip shows them, screen readers speak them.
#pragma once

#include "walker/walkfigures.h"

#include <QString>

#include <cstdint>

// Steps taken, cells visited out of all, and the walker's cell, each count in the plural form
// it takes and every number written as the locale writes it.
struct WalkFiguresLines {
    QString steps;
    QString cells;
    QString walkerCell;
};
WalkFiguresLines walkFiguresLines(const WalkFigures& figures);

// The same, one to a line.
QString walkFiguresText(const WalkFigures& figures);

// The count by which a text for that many picks its plural form. Qt takes an int, and the forms
// of every language depend on whether the count is 0 or 1 and on its last few digits, which a
// larger count keeps, above a million.
int pluralCount(std::int64_t count);
