// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's picture printed.
#include "ui/pictureprint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

constexpr qreal CaptionPoints = 11;

} // namespace

bool printGridPicture(QPrinter& printer, QSize grid,
                      const std::function<void(QPainter&)>& paintGrid, const QString& caption) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    QFont font = painter.font();
    font.setPointSizeF(CaptionPoints);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();

    // The painter starts at the printable area's corner; the grid is centred on the whole page.
    const int resolution = printer.resolution();
    const QRect page = printer.pageLayout().fullRectPixels(resolution);
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    const QRect captionSize = metrics.boundingRect(QRect(0, 0, printable.width(), 0),
                                                   Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const int gap = metrics.lineSpacing();
    // Centred on the page, the grid must lie inside the printable area, with room for the
    // caption under it, and as much above it.
    const QPoint middle = page.center();
    const int halfWidth = std::min(middle.x() - printable.left(), printable.right() - middle.x());
    const int halfHeight = std::min(middle.y() - printable.top(), printable.bottom() - middle.y());
    const int captionRoom = captionSize.height() + gap;
    const int scale = std::max(
        1, std::min(2 * halfWidth / grid.width(), 2 * (halfHeight - captionRoom) / grid.height()));
    const QSize drawn = grid * scale;
    const QPoint corner =
        QPoint((page.width() - drawn.width()) / 2, (page.height() - drawn.height()) / 2) -
        printable.topLeft();
    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    paintGrid(painter);
    painter.restore();
    painter.drawText(
        QRect(0, corner.y() + drawn.height() + gap, printable.width(), captionSize.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    return painter.end();
}

PicturePrintDialog::PicturePrintDialog(QWidget& parent) : m_parent(parent) {}

PicturePrintDialog::~PicturePrintDialog() = default;

bool PicturePrintDialog::print(QSize grid, const std::function<void(QPainter&)>& paintGrid,
                               const QString& caption) {
    if (!m_dialog) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_dialog = std::make_unique<QPrintDialog>(m_printer.get(), &m_parent);
    }
    return m_dialog->exec() != QDialog::Accepted ||
           printGridPicture(*m_printer, grid, paintGrid, caption);
}
