// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures as text. The texts keep the translation context they were first
// translated in, the grid menu's.
#include "ui/walkfigurestext.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

int pluralCount(std::int64_t count) {
    constexpr std::int64_t million = 1000000;
    return count <= std::numeric_limits<int>::max() ? int(count) : int(million + count % million);
}

WalkFiguresLines walkFiguresLines(const WalkFigures& figures) {
    const QLocale locale;
    const QString cells =
        QCoreApplication::translate("GridMenu", "Cells visited: %1 of %2", nullptr,
                                    figures.cellsVisited)
            .arg(locale.toString(figures.cellsVisited), locale.toString(figures.cellCount));
    const QString column = locale.toString(figures.column);
    const QString row = locale.toString(figures.row);
    if (figures.stepsTaken == 0) {
        return {QCoreApplication::translate("GridMenu", "No steps yet"), cells,
                QCoreApplication::translate("GridMenu",
                                            "Walker's cell: column %1, row %2, where it starts")
                    .arg(column, row)};
    }
    return {QCoreApplication::translate("GridMenu", "Steps taken: %1", nullptr,
                                        pluralCount(figures.stepsTaken))
                .arg(locale.toString(qlonglong(figures.stepsTaken))),
            cells,
            QCoreApplication::translate("GridMenu", "Walker's cell: column %1, row %2")
                .arg(column, row)};
}

QString walkFiguresText(const WalkFigures& figures) {
    const WalkFiguresLines lines = walkFiguresLines(figures);
    return lines.steps + u'\n' + lines.cells + u'\n' + lines.walkerCell;
}
