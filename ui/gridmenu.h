// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu and what it offers: the picture copied or saved, the walk restarted,
// About; the walk's figures, which the grid shows as its tooltip; and the grid's keyboard focus.
#pragma once

#include "ui/pictureexport.h"
#include "walker/walkerengine.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QMessageBox;
class QPaintEvent;
class TForm1;

// Steps taken, cells visited out of all, and the walker's cell, as of now.
struct WalkFiguresLines {
    QString steps;
    QString cells;
    QString walkerCell;
};
WalkFiguresLines walkFiguresLines(const WalkerState& walker);

// The same, one to a line.
QString walkFiguresText(const WalkerState& walker);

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
    void showAbout();
    void showAboutQt();

    TForm1& m_form;
    const WalkerState& m_walker;
    QAction* const m_copy;
    QAction* const m_save;
    QAction* const m_restart;
    QAction* const m_about;
    QAction* const m_aboutQt;
    std::unique_ptr<QMenu> m_menu; // made when first opened
    // Made when first needed and kept, for the reason PictureSaveDialog gives.
    PictureSaveDialog m_saveDialog;
    std::unique_ptr<QMessageBox> m_aboutBox;
};
