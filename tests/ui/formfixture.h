// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What the tests of the real main window share: showing it, clicking its controls as the user
// does, and reading back its grid, its panels and its run control.
#pragma once

#include "../gridlook.h"
#include "toolkit/namedvalues.h"
#include "ui/optionnames.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace formfixture {

using gridlook::rgb;

// Where the window paints the grid of a walk as it starts.
inline QRect startGridArea() {
    return gridArea(gridlook::freshWalk());
}

enum class Shown { Exposed, Active };

// How long a window may take to show: a deadline for a machine under a full load, running a
// sanitizer build, not a measure of speed; the waits end as soon as the window is there.
inline constexpr int WindowDeadlineMs = 60000;

// Shows the window and waits until it is on the screen, and for Shown::Active until it also
// has the keyboard; false if that never comes.
[[nodiscard]] inline bool showAndWait(QWidget& window, Shown until = Shown::Exposed) {
    window.show();
    if (until == Shown::Exposed) {
        return QTest::qWaitForWindowExposed(&window, WindowDeadlineMs);
    }
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, WindowDeadlineMs);
}

inline QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The grid cells whose inside is red in a picture of the window at ratio 1.
inline QSet<QPoint> redCells(const QImage& picture) {
    const gridlook::Grid grid;
    QSet<QPoint> cells;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const QPoint middle(column * grid.cell + grid.cell / 2,
                                row * grid.cell + grid.cell / 2);
            if (picture.pixel(middle) == rgb(MarkedCellFill)) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}

// True when the grid's area of a picture of the window at ratio 1 is all window background.
inline bool onlyBackground(const QImage& picture) {
    const QRect area = startGridArea();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != rgb(clBtnFace)) {
                return false;
            }
        }
    }
    return true;
}

// A left click on the panel or button that reads the caption; the test fails if none does.
inline void clickByCaption(const TForm1& form, const QString& caption) {
    for (TPanel* panel : form.findChildren<TPanel*>()) {
        if (panel->Caption() == caption) {
            QTest::mouseClick(panel, Qt::LeftButton);
            return;
        }
    }
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no control reads " + caption));
}

// Run control: Running, the caption of Start/Stop, the timer on or off, its interval, as in
// "1 stop on 5".
inline QString runControl(const TForm1& form) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(int(Walker.Running))
        .arg(form.Button_start->text())
        .arg(form.Timer1->isActive() ? "on" : "off")
        .arg(form.Timer1->interval());
}

// The captions of the chosen panels, as in "one cell, very fast, 45".
inline QString chosenPanels(const TForm1& form) {
    QStringList chosen;
    for (const TPanel* panel : form.findChildren<TPanel*>()) {
        if (panel->isChosen()) {
            chosen << panel->Caption();
        }
    }
    return chosen.join(QStringLiteral(", "));
}

// The options' values, visibility, speed and angle, as in "1 5 4500".
inline QString optionValues() {
    using VestralToolkit::GetNamVal;
    return QStringLiteral("%1 %2 %3")
        .arg(GetNamVal(VisibilityOption))
        .arg(GetNamVal(SpeedOption))
        .arg(GetNamVal(AngleOption));
}

} // namespace formfixture
