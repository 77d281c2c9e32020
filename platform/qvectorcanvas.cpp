// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The vector canvas: rectangles kept, then given as figures.
#include "platform/qvectorcanvas.h"

#include "platform/qtcolors.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>

// A rectangle filled with its colour, and, when it has one, outlined by a pen one logical
// pixel wide with mitred corners, running along the rectangle's edge.
struct QVectorCanvas::Figure {
    QRectF rect;
    QColor fill;
    std::optional<QColor> outline;
};

QVectorCanvas::QVectorCanvas(QSize size, TColor background)
    : m_size(size), m_background(background) {}

void QVectorCanvas::makeRoom() {
    const std::size_t room = std::max<std::size_t>(1024, m_shapes.size() * 2);
    m_shapes.resize(room);
    m_colors.resize(room);
    recordInto(m_shapes.data(), m_colors.data(), recordNext(), room);
}

std::vector<QVectorCanvas::Figure> QVectorCanvas::vectorFigures() const {
    const std::size_t count = figures();
    // A background under the rectangles would be a figure more in every file, and the views
    // cover the whole surface.
    if (count == 0) {
        return {Figure{QRectF(QPointF(0, 0), QSizeF(m_size)), toQColor(m_background), {}}};
    }
    std::vector<Figure> shown;
    shown.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CanvasShape& shape = m_shapes[i];
        const qreal width = qreal(shape.right) - shape.left;
        const qreal height = qreal(shape.bottom) - shape.top;
        if (width <= 0 || height <= 0) {
            continue;
        }
        const QColor pen = QColor::fromRgb(m_colors[i].pen);
        // The outline runs along the middle of the border pixels, so that it covers them
        // exactly, as the canvas outlines a rectangle; a rectangle narrower than two outlines
        // is all outline.
        if (width <= 2 || height <= 2) {
            shown.push_back(Figure{QRectF(shape.left, shape.top, width, height), pen, {}});
        } else {
            shown.push_back(Figure{QRectF(shape.left + 0.5, shape.top + 0.5, width - 1, height - 1),
                                   QColor::fromRgb(m_colors[i].brush), pen});
        }
    }
    return shown;
}

void QVectorCanvas::paint(QPainter& painter) const {
    painter.save();
    for (const Figure& figure : vectorFigures()) {
        if (figure.outline) {
            QPen outline(*figure.outline, 1);
            outline.setJoinStyle(Qt::MiterJoin);
            painter.setPen(outline);
        } else {
            painter.setPen(Qt::NoPen);
        }
        painter.setBrush(figure.fill);
        painter.drawRect(figure.rect);
    }
    painter.restore();
}

QByteArray QVectorCanvas::svgDocument(double scale, const QString& title) const {
    const auto number = [](double value) { return QByteArray::number(value, 'g', 10); };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                     number(double(std::lround(m_size.width() * scale))) + "\" height=\"" +
                     number(double(std::lround(m_size.height() * scale))) + "\" viewBox=\"0 0 " +
                     number(m_size.width()) + ' ' + number(m_size.height()) + "\">\n<title>" +
                     title.toHtmlEscaped().toUtf8() +
                     "</title>\n<g stroke-width=\"1\" stroke-linejoin=\"miter\">\n";
    for (const Figure& figure : vectorFigures()) {
        svg += "<rect x=\"" + number(figure.rect.x()) + "\" y=\"" + number(figure.rect.y()) +
               "\" width=\"" + number(figure.rect.width()) + "\" height=\"" +
               number(figure.rect.height()) + "\" fill=\"" + figure.fill.name().toLatin1() + '"';
        if (figure.outline) {
            svg += " stroke=\"" + figure.outline->name().toLatin1() + '"';
        }
        svg += "/>\n";
    }
    return svg + "</g>\n</svg>\n";
}
