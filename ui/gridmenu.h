// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu and what it offers: the picture copied or saved, the walk restarted,
// About; and the walk's figures, which the grid shows as its tooltip.
#pragma once

#include "platform/qimagecanvas.h"
#include "walker/walkerengine.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QFileDialog;
class QMenu;
class QMessageBox;
class QWidget;

// Steps taken, cells visited out of all, and the walker's cell, one to a line, as of now.
QString walkFiguresText(const WalkerState& walker);

// The grid's part of the surface in the surface's own device pixels: 390 x 400 at ratio 1.
QImage gridPicture(const QImage& surface, const WalkerState& walker);

// The file name offered for a picture, such as zorvelat-19.47-3000-steps.png.
QString suggestedPictureName(const QString& angleCaption, std::int64_t steps);

// Where a picture given this path is written: the path, with ".png" added unless it ends in
// it, in any case.
QString pictureFilePath(const QString& path);

// Writes the picture as a PNG to pictureFilePath(path), replacing the file there in one step.
// On failure returns false with the reason in *error, leaving no partial file and any file
// that was there as it was.
bool saveGridPicture(const QImage& picture, const QString& path, QString* error);

class GridMenu final : public QObject {
    Q_OBJECT

public:
    // Opens on a right-click on the grid, the Menu key or Shift+F10, and puts its own
    // shortcuts on the window. The window, the canvas it shows and the walker outlive it.
    GridMenu(QWidget& window, QImageCanvas& canvas, WalkerState& walker);
    ~GridMenu() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect gridArea() const;
    template <class Slot>
    QAction* makeAction(const QString& text, Slot slot);
    void popUp(const QPoint& globalPosition);
    void popUpAtGrid();

    void copyPicture();
    void savePicture();
    void restartWalk();
    void showAbout();
    void showAboutQt();

    QWidget& m_window;
    QImageCanvas& m_canvas;
    WalkerState& m_walker;
    QAction* const m_copy;
    QAction* const m_save;
    QAction* const m_restart;
    QAction* const m_about;
    QAction* const m_aboutQt;
    std::unique_ptr<QMenu> m_menu; // made when first opened
    // The dialogs are made when first needed and kept: a screen reader's bridge in Qt holds
    // each key until the accessibility registry has seen it, and loses the key, memory and
    // all, when the window it was meant for is gone by then, as a dialog closed by that key
    // would be.
    std::unique_ptr<QFileDialog> m_saveDialog;
    std::unique_ptr<QMessageBox> m_replaceQuestion;
    std::unique_ptr<QMessageBox> m_aboutBox;
};
