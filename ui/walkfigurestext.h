// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures as text: the grid's tooltip shows them, screen readers speak them.
#pragma once

#include "walker/walkcycle.h"
#include "walker/walkfigures.h"
#include "walker/walkheading.h"

#include <QString>

#include <cstdint>

// How the numbers of a text are written: as the locale writes them, or for a voice to read,
// without digit grouping, which voices read wrongly in some languages (eSpeak NG reads the
// French "1 935" as one number, then another).
enum class Numbers { Written, Spoken };
QString numberText(std::int64_t number, Numbers numbers);

// Steps taken, cells visited out of all, and the walker's cell, each count in the plural form
// it takes. Places count from column 0, row 0 at the top left, in every text of the program.
struct WalkFiguresLines {
    QString steps;
    QString cells;
    QString walkerCell;
};
WalkFiguresLines walkFiguresLines(const WalkFigures& figures, Numbers numbers = Numbers::Written);

// Spoken sentences of the walk, numbers as Numbers::Spoken writes them. Each is one sentence
// without its full stop.
QString headingSentence(Heading heading);
// Empty when the step met no wall.
QString bounceSentence(WallsMet met);
// A cell of the grid as the walk has left it: the walker's, visited or not.
QString reviewCellSentence(const WalkerState& state, std::int32_t column, std::int32_t row);
QString reachableSentence(const WalkCycle& cycle, std::int32_t cellCount);
// Once the walk has come back to a state it had: its period. Empty before.
QString pathClosedSentence(const WalkCycle& cycle, bool closed);

// The same, one to a line.
QString walkFiguresText(const WalkFigures& figures);

// The count by which a text for that many picks its plural form. Qt takes an int, and the forms
// of every language depend on whether the count is 0 or 1 and on its last few digits, which a
// larger count keeps, above a million.
int pluralCount(std::int64_t count);
