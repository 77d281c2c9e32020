// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles on a QImage in whole device pixels, written through the scanline writer.
#include "platform/qimagecanvas.h"

#include "platform/figureruns.h"
#include "platform/qtcolors.h"

#include <new>
#include <utility>

namespace {

// A frame's figures are drawn in batches of at most this many, the grid's 1560 in one.
constexpr std::size_t BatchFigures = 2048;

} // namespace

QImageCanvas::QImageCanvas(QSize size, TColor background, qreal ratio)
    : m_size(size.expandedTo(QSize(0, 0))), m_background(toQRgb(background)),
      m_edges(m_size, ratio), m_shapes(BatchFigures), m_colors(BatchFigures) {
    setDevicePixelRatio(ratio);
}

void QImageCanvas::finishFrame() {
    drawTakenDown();
}

void QImageCanvas::makeRoom() {
    drawTakenDown();
}

void QImageCanvas::drawTakenDown() {
    const std::size_t figures = recordNext();
    recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
    const std::vector<RunPlace> runs =
        findRuns(m_shapes.data(), figures, m_size.width(), m_size.height());
    if (runs.empty()) {
        return;
    }
    // bits() makes the image the canvas's own: only if the frame draws.
    ScanlineWriter writer({reinterpret_cast<QRgb*>(m_image.bits()),
                           m_image.bytesPerLine() / qsizetype(sizeof(QRgb)), QPoint(0, 0),
                           m_image.rect()},
                          m_size, m_edges, m_lineModels);
    for (const RunPlace& place : runs) {
        writer.write(runAt(place, m_shapes.data(), m_colors.data()));
    }
    m_blank = m_blank && !writer.wrote();
}

void QImageCanvas::setDevicePixelRatio(qreal ratio) {
    DeviceEdges edges(m_size, ratio);
    const QSize device = edges.deviceSize();
    QImage surface(device, QImage::Format_RGB32);
    if (surface.isNull() && !m_size.isEmpty()) {
        throw std::bad_alloc();
    }
    surface.setDevicePixelRatio(ratio);
    surface.fill(m_background);
    LineModels lineModels;
    lineModels.reserve(surface.width());

    m_edges = std::move(edges);
    m_image = std::move(surface);
    m_lineModels = std::move(lineModels);
    recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
    m_blank = true;
}

void QImageCanvas::clear(TColor background) {
    m_image.fill(toQRgb(background));
    // Figures not drawn yet would lie under the blank surface: they are dropped.
    recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
    m_blank = true;
}
