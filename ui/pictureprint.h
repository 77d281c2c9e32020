// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The printing module's work: the grid's picture laid out on the printer's page, and the
// print dialog that asks for the printer.
#pragma once

#include "ui/pictureprinter.h"

#include <memory>

class QPrintDialog;
class QPrinter;

// Prints the grid centred on the page, as large as the page takes it with the caption under
// it, each logical pixel a whole number of the printer's pixels, so that the cells stay square
// and their edges fall on the printer's pixels. False when the printer cannot be printed on.
bool printGridPicture(QPrinter& printer, QSize grid,
                      const std::function<void(QPainter&)>& paintGrid, const QString& caption);

// Qt's print dialog, made when first needed and kept, for the reason PictureSaveDialog gives.
class PicturePrintDialog final : public PicturePrinter {
public:
    // The parent outlives the dialog.
    explicit PicturePrintDialog(QWidget& parent);
    ~PicturePrintDialog() override;
    PicturePrintDialog(const PicturePrintDialog&) = delete;
    PicturePrintDialog& operator=(const PicturePrintDialog&) = delete;

    // Returns once the dialog has closed.
    bool print(QSize grid, const std::function<void(QPainter&)>& paintGrid,
               const QString& caption) override;

private:
    QWidget& m_parent;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrintDialog> m_dialog;
};
