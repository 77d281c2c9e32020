// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu and what it offers: the picture copied or saved, the walk restarted,
// About; the walk's figures, which the grid shows as its tooltip; and the grid's keyboard focus.
#pragma once

#include "ui/pictureexport.h"
#include "ui/pictureprint.h"
#include "walker/walkerengine.h"
#include "walker/walkfigures.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QMenu;
class QMessageBox;
class QPaintEvent;
class TForm1;

// The walk's figures as the grid's tooltip shows them: steps taken, cells visited out of all,
// and the walker's cell, each count in the plural form it takes and every number written as
// the locale writes it.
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

class GridMenu final : public QObject {
    Q_OBJECT

public:
    // Opens on a right-click on the grid, the Menu key or Shift+F10, and puts its own
    // shortcuts on the window. Makes the window itself a tab stop, which is the grid's focus.
    // The window and the walker it shows outlive it; the window may still be under
    // construction.
    GridMenu(TForm1& form, const WalkerState& walker);
    ~GridMenu() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Slot>
    QAction* makeAction(const QString& text, Slot slot);
    void popUp(const QPoint& globalPosition);
    // The window's painting, and over it the grid's focus mark while it has the focus.
    void paintWithFocusMark(QPaintEvent* event);
    void popUpAtGrid();

    void copyPicture();
    void savePicture();
    void printPicture();
    void showAbout();
    void showAboutQt();

    TForm1& m_form;
    const WalkerState& m_walker;
    QAction* const m_copy;
    QAction* const m_save;
    QAction* const m_print;
    QAction* const m_restart;
    QAction* const m_about;
    QAction* const m_aboutQt;
    std::unique_ptr<QMenu> m_menu; // made when first opened
    // Made when first needed and kept, for the reason PictureSaveDialog gives.
    PictureSaveDialog m_saveDialog;
    PicturePrintDialog m_printDialog;
    std::unique_ptr<QMessageBox> m_aboutBox;
};
