// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's picture printed.
#include "ui/pictureprint.h"

#include "platform/errorreporting.h"
#include "platform/qvectorcanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace {

class PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

constexpr qreal CaptionPoints = 11;

} // namespace

bool printGridPicture(QPrinter& printer, const QVectorCanvas& figures, const QString& caption) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    QFont font = painter.font();
    font.setPointSizeF(CaptionPoints);
    painter.setFont(font);
    // Taken from the painter once the font is set, so the sizes are in the printer's pixels rather
    // than the screen's.
    const QFontMetrics metrics = painter.fontMetrics();

    // The painter starts at the printable area's corner; the grid is centred on the whole page.
    const int resolution = printer.resolution();
    const QRect page = printer.pageLayout().fullRectPixels(resolution);
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    // The zero height sets no limit: the caption wraps at the printable width and the result is as
    // tall as its lines need. The drawText() below wraps with the same flags and width, so this
    // height fits.
    const QRect captionSize = metrics.boundingRect(QRect(0, 0, printable.width(), 0),
                                                   Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const int gap = metrics.lineSpacing();
    // Centred on the page, the grid must lie inside the printable area, with room for the
    // caption under it, and as much above it.
    const QPoint middle = page.center();
    // The nearer printable edge decides, as margins may differ: with the middle at 499 and the
    // area from 40 to 939, min(459, 440) gives 440.
    const int halfWidth = std::min(middle.x() - printable.left(), printable.right() - middle.x());
    const int halfHeight = std::min(middle.y() - printable.top(), printable.bottom() - middle.y());
    const int captionRoom = captionSize.height() + gap;
    const QSize grid = figures.size();
    // Whole-number division rounds down: half sizes of 440 and 640, a caption room of 60 and a 100
    // by 100 grid give min(8, 11) = 8. With too little room the scale stays 1, and the grid may
    // then pass the printable area. Neither side of the grid may be zero.
    const int scale = std::max(
        1, std::min(2 * halfWidth / grid.width(), 2 * (halfHeight - captionRoom) / grid.height()));
    const QSize drawn = grid * scale;
    const QPoint corner =
        QPoint((page.width() - drawn.width()) / 2, (page.height() - drawn.height()) / 2) -
        printable.topLeft();
    painter.save();
    painter.translate(corner);
    painter.scale(scale, scale);
    figures.paint(painter);
    // Back to unscaled printer pixels, in which the caption was measured.
    painter.restore();
    painter.drawText(
        QRect(0, corner.y() + drawn.height() + gap, printable.width(), captionSize.height()),
        Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
    return painter.end();
}

PicturePrintDialog::PicturePrintDialog(QWidget& parent) : m_parent(parent) {}

// Defined here, where the printer and dialog types are complete. Members go in reverse order, the
// dialog before the printer it points to.
PicturePrintDialog::~PicturePrintDialog() = default;

void PicturePrintDialog::print(const QVectorCanvas& figures, const QString& caption) {
    if (!m_dialog) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_dialog = std::make_unique<QPrintDialog>(m_printer.get(), &m_parent);
    }
    if (m_dialog->exec() != QDialog::Accepted) {
        return;
    }
    if (!printGridPicture(*m_printer, figures, caption)) {
        reportError(PictureExport::tr("The picture could not be printed."));
    }
}
