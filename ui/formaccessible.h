// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What screen readers see of the main window: its controls, and before them the grid, which
// is painted on the window itself and so is a graphic of its own without a widget; and what
// they hear of the walk, which goes on without a word until the user asks.
#pragma once

#include "ui/unit1.h"

#include <QAccessibleWidget>

class TForm1Accessible : public QAccessibleWidget {
public:
    explicit TForm1Accessible(TForm1* form);

    // The grid is child 0, the window's widgets follow in Qt's order, the walk's notification
    // comes last. The logo is left out: it tells nothing that the window's title does not.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The window itself takes the focus only as the grid's stand-in.
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

    QAccessibleInterface* grid() const;

    // See watchFormForScreenReaders().
    void runControlUsed(RunControl press);
    void walkChanged(WalkChange change);
    void reviewCellMoved();

protected:
    ~TForm1Accessible() override;

private:
    int logoIndex() const;
    int widgetCount() const;
    // Says the message through the notification once the event that led to it is done.
    void announce(const QString& message);

    QAccessible::Id m_grid;
    QAccessible::Id m_notification;
    bool m_reportedRunning; // the walk's state as screen readers were last told it
};

// Makes Qt's accessibility use TForm1Accessible for the main window and its interface for the
// Step and Start/Stop buttons; once is enough, more is harmless. Call it before the window is
// built.
void installFormAccessibility();

// Tells screen readers what the window's presses did and where its focus is, from the window's
// own signals and events, for as long as the window lives. Start/Stop reads checked exactly
// while the walk runs, and screen readers hear of each change; once a press has done its work,
// a notification says, after everything else the press caused, that the walk runs (and how
// fast) or that it stopped (with the walk's figures), or, after a step that stopped nothing,
// the steps taken, the walker's cell, the walls it bounced off and its heading. A speed choice
// is told only when it sets the walk going; ticks tell nothing. A restart, a choice of angle or
// view and a move of the review cell are told too. When the window itself has the focus, the
// grid has it.
void watchFormForScreenReaders(TForm1& form);
