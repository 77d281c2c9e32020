// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures as text. The texts keep the translation context they were first
// translated in, the grid menu's.
#include "ui/walkfigurestext.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

namespace {

// Turns a walk's figures, heading, bounces, cells and cycle into translated text. Every number
// passes through numberText(): the sentences reach it by way of spoken(), which leaves out group
// separators, while walkFiguresLines() lets its caller choose. Nothing is kept between calls, but
// the results depend on the default locale and the installed translators. An empty string means
// that there is nothing to say.
QString spoken(std::int64_t number) {
    return numberText(number, Numbers::Spoken);
}

} // namespace

// Qt picks a plural form by an int, so a larger count is replaced by one with the same last six
// digits, on which plural rules mostly turn: 3000000001 becomes 1000001. Without the added million
// it would become 1 and take the singular. The result is for choosing the form only, never for
// showing.
int pluralCount(std::int64_t count) {
    constexpr std::int64_t million = 1000000;
    return count <= std::numeric_limits<int>::max() ? int(count) : int(million + count % million);
}

QString numberText(std::int64_t number, Numbers numbers) {
    QLocale locale;
    if (numbers == Numbers::Spoken) {
        // Adds to the options the locale already has, on a local copy, so the program's default
        // stays as it is. In English, 12345 then reads "12345" and not "12,345".
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return locale.toString(qlonglong(number));
}

// The count given to translate() only selects the plural form; the number shown goes in through
// arg(), formatted as the caller asked. Both returns fill the result by position, so they must
// keep the order steps, cells, walker's cell.
WalkFiguresLines walkFiguresLines(const WalkFigures& figures, Numbers numbers) {
    const auto number = [numbers](std::int64_t value) { return numberText(value, numbers); };
    const QString cells = QCoreApplication::translate("GridMenu", "Cells visited: %1 of %2",
                                                      nullptr, figures.cellsVisited)
                              .arg(number(figures.cellsVisited), number(figures.cellCount));
    const QString column = number(figures.column);
    const QString row = number(figures.row);
    if (figures.stepsTaken == 0) {
        return {QCoreApplication::translate("GridMenu", "No steps yet"), cells,
                QCoreApplication::translate("GridMenu",
                                            "Walker's cell: column %1, row %2, where it starts")
                    .arg(column, row)};
    }
    return {QCoreApplication::translate("GridMenu", "Steps taken: %1", nullptr,
                                        pluralCount(figures.stepsTaken))
                .arg(number(figures.stepsTaken)),
            cells,
            QCoreApplication::translate("GridMenu", "Walker's cell: column %1, row %2")
                .arg(column, row)};
}

// Unlike walkFiguresReport(), puts the cells before the walker's cell and ends without a line
// break.
QString walkFiguresText(const WalkFigures& figures) {
    const WalkFiguresLines lines = walkFiguresLines(figures);
    return lines.steps + u'\n' + lines.cells + u'\n' + lines.walkerCell;
}

// Uses the same test as headingArrow(). Each direction is a whole sentence, since words joined
// from parts could not be translated into every language.
QString headingSentence(Heading heading) {
    if (heading.dirY > 0) {
        return heading.dirX > 0
                   ? QCoreApplication::translate("Speech", "Heading down and to the right")
                   : QCoreApplication::translate("Speech", "Heading down and to the left");
    }
    return heading.dirX > 0 ? QCoreApplication::translate("Speech", "Heading up and to the right")
                            : QCoreApplication::translate("Speech", "Heading up and to the left");
}

// Corners are tested before single walls, because a corner sets two flags: with top and left both
// set, the single tests would name only the left wall. Empty when no wall was met.
QString bounceSentence(WallsMet met) {
    // A corner is one bounce off two walls; each is a sentence of its own, for the grammar of
    // every language.
    if (met.top && met.left) {
        return QCoreApplication::translate("Speech", "Bounced off the top and left walls");
    }
    if (met.top && met.right) {
        return QCoreApplication::translate("Speech", "Bounced off the top and right walls");
    }
    if (met.bottom && met.left) {
        return QCoreApplication::translate("Speech", "Bounced off the bottom and left walls");
    }
    if (met.bottom && met.right) {
        return QCoreApplication::translate("Speech", "Bounced off the bottom and right walls");
    }
    if (met.left) {
        return QCoreApplication::translate("Speech", "Bounced off the left wall");
    }
    if (met.top) {
        return QCoreApplication::translate("Speech", "Bounced off the top wall");
    }
    if (met.right) {
        return QCoreApplication::translate("Speech", "Bounced off the right wall");
    }
    if (met.bottom) {
        return QCoreApplication::translate("Speech", "Bounced off the bottom wall");
    }
    return {};
}

// The walker's own cell is tested first, as it may count as visited too. Visits is indexed by
// column, then row, without a range check here, so the caller must pass a cell of the grid.
QString reviewCellSentence(const WalkerState& state, std::int32_t column, std::int32_t row) {
    const char* text = nullptr;
    if (column == state.PosX && row == state.PosY) {
        // The macro marks the text for the translation tools, which cannot find it in the
        // translate() call below, where it is a variable.
        text = QT_TRANSLATE_NOOP("Speech", "Column %1, row %2: the walker");
    } else if (state.Visits[column][row] > 0) {
        text = QT_TRANSLATE_NOOP("Speech", "Column %1, row %2: visited");
    } else {
        text = QT_TRANSLATE_NOOP("Speech", "Column %1, row %2: not visited");
    }
    return QCoreApplication::translate("Speech", text).arg(spoken(column), spoken(row));
}

// The context and text must match those in walkFiguresReport() to the letter, or this sentence
// loses the translation they share.
QString reachableSentence(const WalkCycle& cycle, std::int32_t cellCount) {
    // As the command line's figures say it.
    return QCoreApplication::translate("WalkExport", "Cells this angle reaches: %1 of %2")
        .arg(spoken(cycle.reachableCells), spoken(cellCount));
}

// Whether the path has closed is the caller's to decide; the cycle alone does not tell. The period
// is shown in full, even where pluralCount() shortens it to choose the form.
QString pathClosedSentence(const WalkCycle& cycle, bool closed) {
    if (!closed) {
        return {};
    }
    return QCoreApplication::translate(
               "Speech", "The path repeats every %1 steps; all reachable cells are visited",
               nullptr, pluralCount(cycle.period))
        .arg(spoken(cycle.period));
}
