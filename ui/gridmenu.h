// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu and what it offers: the picture copied or saved, the walk restarted,
// About.
#pragma once

#include "ui/pictureexport.h"
#include "ui/pictureprint.h"
#include "walker/walkerengine.h"

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QMessageBox;
class TForm1;

class GridMenu final : public QObject {
    Q_OBJECT

public:
    // Opens on a right-click on the grid, the Menu key or Shift+F10, and puts its own
    // shortcuts on the window, which it watches. The window and the walker it shows outlive
    // it.
    GridMenu(TForm1& form, const WalkerState& walker);
    ~GridMenu() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class Slot>
    QAction* makeAction(const QString& text, Slot slot);
    // Opened by a key, the menu starts on its first entry, which screen readers then speak.
    enum class OpenedBy { Mouse, Key };
    void popUp(const QPoint& globalPosition, OpenedBy openedBy);
    void popUpAtGrid();

    void copyPicture();
    void savePicture();
    void printPicture();
    void showAbout();
    void showAboutQt();
    void takeAboutQt(QObject* watched, QEvent* event);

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
    // Qt's About Qt box as the program keeps it; see showAboutQt().
    std::unique_ptr<QMessageBox> m_aboutQtBox;
    bool m_takingAboutQt = false;
};
