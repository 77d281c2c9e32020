// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The vector canvas: rectangles kept, then painted as figures.
#include "platform/qvectorcanvas.h"

#include "platform/qtcolors.h"

#include <QPainter>

#include <algorithm>

QVectorCanvas::QVectorCanvas(QSize size, TColor background)
    : m_size(size), m_background(background) {}

void QVectorCanvas::makeRoom() {
    const std::size_t room = std::max<std::size_t>(1024, m_shapes.size() * 2);
    m_shapes.resize(room);
    m_colors.resize(room);
    recordInto(m_shapes.data(), m_colors.data(), recordNext(), room);
}

void QVectorCanvas::paint(QPainter& painter) const {
    painter.save();
    const std::size_t count = figures();
    // A background under the rectangles would be a figure more in every file, and the views
    // cover the whole surface.
    if (count == 0) {
        painter.fillRect(QRect(QPoint(0, 0), m_size), toQColor(m_background));
    }
    for (std::size_t i = 0; i < count; ++i) {
        const CanvasShape& shape = m_shapes[i];
        const qreal width = qreal(shape.right) - shape.left;
        const qreal height = qreal(shape.bottom) - shape.top;
        if (width <= 0 || height <= 0) {
            continue;
        }
        // The pen is one logical pixel wide and runs along the middle of the border pixels,
        // with mitred corners, so that it covers them exactly, as the canvas outlines a
        // rectangle; a rectangle narrower than two outlines is all outline.
        const QColor pen = QColor::fromRgb(m_colors[i].pen);
        const QColor brush = QColor::fromRgb(m_colors[i].brush);
        if (width <= 2 || height <= 2) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(pen);
            painter.drawRect(QRectF(shape.left, shape.top, width, height));
            continue;
        }
        QPen outline(pen, 1);
        outline.setJoinStyle(Qt::MiterJoin);
        painter.setPen(outline);
        painter.setBrush(brush);
        painter.drawRect(QRectF(shape.left + 0.5, shape.top + 0.5, width - 1, height - 1));
    }
    painter.restore();
}
