// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's picture on paper: laid out on the printer's page, and the print dialog that asks
// for the printer.
#pragma once

#include <QString>

#include <memory>

class QPrintDialog;
class QPrinter;
class QVectorCanvas;
class QWidget;

// Prints the grid's figures centred on the page, as large as the page takes them with the
// caption under it, each logical pixel a whole number of the printer's pixels, so that the
// cells stay square and their edges fall on the printer's pixels. False when the printer
// cannot be printed on.
bool printGridPicture(QPrinter& printer, const QVectorCanvas& figures, const QString& caption);

// Qt's print dialog, made when first needed and kept, for the reason PictureSaveDialog gives;
// it keeps the printer and its settings from one print to the next.
class PicturePrintDialog {
public:
    // The parent outlives the dialog.
    explicit PicturePrintDialog(QWidget& parent);
    ~PicturePrintDialog();
    PicturePrintDialog(const PicturePrintDialog&) = delete;
    PicturePrintDialog& operator=(const PicturePrintDialog&) = delete;

    // Asks for the printer and prints the figures there; a failure goes to the error
    // reporting. Returns once the dialog has closed.
    void print(const QVectorCanvas& figures, const QString& caption);

private:
    QWidget& m_parent;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintDialog> m_dialog;
};
