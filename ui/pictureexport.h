// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid as a picture of its own (TForm1::gridPicture()): named after the walk and saved as
// a PNG, with the dialog that asks where.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

class QFileDialog;
class QMessageBox;
class QWidget;

// Where the save dialog starts: the user's Pictures folder when the desktop names an absolute
// one that exists, else the home folder when HOME names one, else the current folder; a
// folder that exists in any case.
QString defaultPictureFolder();

// The file name offered for a picture, such as zorvelat-19.47-step-3000.png: the chosen angle
// as the window shows it and the steps taken so far, in the user's language.
QString suggestedPictureName(const QString& angleCaption, std::int64_t steps);

// Where a picture given this path is written: the path, with ".png" added unless it ends in
// it, in any case.
QString pictureFilePath(const QString& path);

// Writes the bytes to the file at path, replacing any file there in one step. On failure
// returns false with the reason in *reason, leaving no partial file and any file that was
// there as it was.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason);

// The message for a picture that could not be saved to path, for that reason.
QString pictureNotSavedMessage(const QString& path, const QString& reason);

// Writes the picture as a PNG to pictureFilePath(path), replacing the file there in one step.
// On failure returns false with the reason in *error, leaving no partial file and any file
// that was there as it was.
bool saveGridPicture(const QImage& picture, const QString& path, QString* error);

// The dialog that asks where to save a picture, and the question before a file is replaced.
// Both are made when first needed and kept: a screen reader's bridge in Qt holds each key
// until the accessibility registry has seen it, and loses the key, memory and all, when the
// window it was meant for is gone by then, as a dialog closed by that key would be.
class PictureSaveDialog {
public:
    // The parent outlives the dialog.
    explicit PictureSaveDialog(QWidget& parent);
    ~PictureSaveDialog();
    PictureSaveDialog(const PictureSaveDialog&) = delete;
    PictureSaveDialog& operator=(const PictureSaveDialog&) = delete;

    // Asks the user where to save the picture, offering suggestedName in the user's pictures
    // folder, and saves it there; a failure goes to the error reporting. Returns once the
    // dialog has closed.
    void save(const QImage& picture, const QString& suggestedName);

private:
    QWidget& m_parent;
    std::unique_ptr<QFileDialog> m_dialog;
    std::unique_ptr<QMessageBox> m_replaceQuestion;
};
