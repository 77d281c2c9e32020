// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid picture's name, its PNG file and the save dialog.
#include "ui/pictureexport.h"

#include "platform/errorreporting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

constexpr const char* PictureSuffix = "png";

// The export's texts, translated in a context of their own.
class PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

bool isUsableFolder(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) && QFileInfo(path).isDir();
}

} // namespace

QString defaultPictureFolder() {
    // The desktop's folders file may hold any text; only an absolute Pictures folder is one.
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (isUsableFolder(pictures)) {
        return pictures;
    }
    // Qt offers the root folder when HOME is not set.
    const QString home = qEnvironmentVariable("HOME");
    if (isUsableFolder(home)) {
        return QDir::cleanPath(home);
    }
    const QString current = QDir::currentPath();
    return isUsableFolder(current) ? current : QDir::tempPath();
}

QString suggestedPictureName(const QString& angleCaption, std::int64_t steps) {
    // The walk's step as a picture's number, in one form for any count and with its digits
    // ungrouped, so that names sort and read alike in every language.
    return PictureExport::tr("zorvelat-%1-step-%2",
                             "a picture's file name: the angle as shown, the steps taken")
               .arg(angleCaption)
               .arg(steps) +
           u'.' + QLatin1String(PictureSuffix);
}

QString pictureFilePath(const QString& path) {
    const bool hasSuffix =
        QFileInfo(path).suffix().compare(QLatin1String(PictureSuffix), Qt::CaseInsensitive) == 0;
    return hasSuffix ? path : path + u'.' + QLatin1String(PictureSuffix);
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* reason) {
    const auto failed = [reason](const QString& why) {
        *reason = why;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so that a write that fails says why at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return failed(file.errorString());
    }
    // A write that stops part-way, as on a full disk or at a file-size limit, gives its reason
    // only when asked to write the rest.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) {
            break;
        }
        written += more;
    }
    // The flush makes a full disk show here: commit() would otherwise put the part written in
    // place of the old file.
    if (written != bytes.size() || !file.flush()) {
        QString why = file.errorString();
        // Without a reason the text is the one of a file that never failed.
        if (why == QFile().errorString()) {
            why =
                PictureExport::tr("Not all of the picture could be written. The disk may be full.");
        }
        file.cancelWriting();
        return failed(why);
    }
    if (!file.commit()) {
        return failed(file.errorString());
    }
    return true;
}

QString pictureNotSavedMessage(const QString& path, const QString& reason) {
    return PictureExport::tr("The picture could not be saved to %1:\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool saveGridPicture(const QImage& picture, const QString& path, QString* error) {
    const QString target = pictureFilePath(path);
    QString reason;
    // Encoded in memory first, so that whatever goes wrong with the file shows in one write.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        reason = PictureExport::tr("The picture could not be encoded as PNG.");
    } else if (writeFileAtomically(target, png, &reason)) {
        return true;
    }
    if (error != nullptr) {
        *error = pictureNotSavedMessage(target, reason);
    }
    return false;
}

PictureSaveDialog::PictureSaveDialog(QWidget& parent) : m_parent(parent) {}

PictureSaveDialog::~PictureSaveDialog() = default;

void PictureSaveDialog::save(const QImage& picture, const QString& suggestedName) {
    if (!m_dialog) {
        m_dialog =
            std::make_unique<QFileDialog>(&m_parent, PictureExport::tr("Save picture"), QString(),
                                          PictureExport::tr("PNG pictures (*.png)"));
        m_dialog->setAcceptMode(QFileDialog::AcceptSave);
        m_dialog->setDefaultSuffix(QLatin1String(PictureSuffix));
    }
    m_dialog->selectFile(QDir(defaultPictureFolder()).filePath(suggestedName));
    if (m_dialog->exec() != QDialog::Accepted || m_dialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = m_dialog->selectedFiles().constFirst();
    const QString path = pictureFilePath(chosen);
    // The dialog asks before replacing the file it returns; with ".png" added after a suffix
    // of another kind, the file written is another one, which nobody was asked about.
    if (path != chosen && QFileInfo::exists(path)) {
        if (!m_replaceQuestion) {
            m_replaceQuestion = std::make_unique<QMessageBox>(
                QMessageBox::Question, PictureExport::tr("Save picture"), QString(),
                QMessageBox::Yes | QMessageBox::No, &m_parent);
        }
        m_replaceQuestion->setText(
            PictureExport::tr("%1 already exists.\nDo you want to replace it?")
                .arg(QFileInfo(path).fileName()));
        if (m_replaceQuestion->exec() != QMessageBox::Yes) {
            return;
        }
    }
    QString error;
    if (!saveGridPicture(picture, path, &error)) {
        reportError(error);
    }
}
