// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles on a QImage: a QPainter path for the general case, and a direct scanline path for
// the one-pixel-outlined rectangles the grid is made of, which must stay pixel-identical to it.
// The grid repaints 1560 small rectangles every 5 ms, so the scanline path avoids per-call
// overhead: no QPainter, no QRect arithmetic, one detach check per rectangle. A step changes
// one or two cells, and the frame bookkeeping finds them without reading a pixel, so that only
// those reach the screen.
#include "platform/qimagecanvas.h"

#include "platform/qtcolors.h"

#include <QPainter>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace {

// Bounds the record of a frame even when nobody ends frames; the grid draws 1560 figures a frame.
constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

// Written four pixels at a time so that the compiler can merge them into one vector store;
// the runs here are short (a cell's width), where a plain loop stays scalar.
inline void fillRun(QRgb* pixels, int count, QRgb color) {
    int index = 0;
    for (; index + 4 <= count; index += 4) {
        pixels[index] = color;
        pixels[index + 1] = color;
        pixels[index + 2] = color;
        pixels[index + 3] = color;
    }
    for (; index < count; ++index) {
        pixels[index] = color;
    }
}

// Outlines and fills width x height pixels from firstLine; width is an int or, for an unrolled
// body, a std::integral_constant.
template <class Width>
inline void outlinedFill(QRgb* firstLine, Width width, int height, qsizetype pixelsPerLine,
                         QRgb pen, QRgb brush) {
    QRgb* const lastLine = firstLine + (height - 1) * pixelsPerLine;
    fillRun(firstLine, width, pen);
    for (QRgb* line = firstLine + pixelsPerLine; line < lastLine; line += pixelsPerLine) {
        line[0] = pen;
        if (width > 1) {
            fillRun(line + 1, width - 2, brush);
            line[width - 1] = pen;
        }
    }
    if (lastLine != firstLine) {
        fillRun(lastLine, width, pen);
    }
}

// Calls body(std::integral_constant<int, width>) when 1 <= width <= MaxWidth.
template <int MaxWidth, class Body>
bool dispatchWidth(int width, Body&& body) {
    return [&]<int... Widths>(std::integer_sequence<int, Widths...>) {
        return ((width == Widths + 1 ? (body(std::integral_constant<int, Widths + 1>{}), true)
                                     : false) ||
                ...);
    }
    (std::make_integer_sequence<int, MaxWidth>{});
}

} // namespace

QImageCanvas::QImageCanvas(QSize size, TColor background, RectanglePath path)
    : m_image(size, QImage::Format_RGB32), m_width(m_image.width()), m_height(m_image.height()),
      m_pixelsPerLine(m_image.bytesPerLine() / qsizetype(sizeof(QRgb))), m_path(path),
      m_pen(toQRgb(clBlack)), m_brush(toQRgb(clWhite)) {
    m_image.fill(toQRgb(background));
}

void QImageCanvas::clear(TColor background) {
    m_image.fill(toQRgb(background));
    m_previousFrame.clear();
    m_frame.clear();
    m_frameOverflowed = false;
}

void QImageCanvas::setPenColor(TColor color) {
    m_pen = toQRgb(color);
}

void QImageCanvas::setBrushColor(TColor color) {
    m_brush = toQRgb(color);
}

void QImageCanvas::Rectangle(int left, int top, int right, int bottom) {
    const int visibleLeft = std::max(left, 0);
    const int visibleTop = std::max(top, 0);
    const int visibleRight = std::min(right, m_width);
    const int visibleBottom = std::min(bottom, m_height);
    if (visibleRight <= visibleLeft || visibleBottom <= visibleTop) {
        return;
    }

    const bool inside = left == visibleLeft && top == visibleTop && right == visibleRight &&
                        bottom == visibleBottom;
    if (m_path == RectanglePath::Fast && inside) {
        rectangleByScanlines(left, top, right, bottom);
    } else {
        rectangleByPainter(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    }

    if (m_frame.size() < MaxFiguresPerFrame) {
        m_frame.push_back({left, top, right, bottom, m_pen, m_brush});
    } else {
        m_frameOverflowed = true;
    }
}

QRect QImageCanvas::takeChangedRect() {
    QRect changed;
    if (m_frameOverflowed) {
        changed = m_image.rect();
    } else {
        // Bounds of the figures that may have changed pixels: those unlike their predecessor,
        // or all of them when the frame draws other shapes than the one before.
        int left = m_width;
        int top = m_height;
        int right = 0;
        int bottom = 0;
        const auto include = [&](const Figure& figure) {
            left = std::min(left, figure.left);
            top = std::min(top, figure.top);
            right = std::max(right, figure.right);
            bottom = std::max(bottom, figure.bottom);
        };
        bool repeatsShapes = m_frame.size() == m_previousFrame.size();
        for (std::size_t index = 0; repeatsShapes && index < m_frame.size(); ++index) {
            const Figure& figure = m_frame[index];
            const Figure& predecessor = m_previousFrame[index];
            if (figure != predecessor) {
                repeatsShapes = Figure::sameShape(figure, predecessor);
                include(figure);
            }
        }
        if (!repeatsShapes) {
            std::ranges::for_each(m_frame, include);
        }
        if (left < right && top < bottom) {
            changed = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & m_image.rect();
        }
    }

    // An overflowed record is incomplete, so the next frame must not be compared with it.
    std::swap(m_previousFrame, m_frame);
    if (m_frameOverflowed) {
        m_previousFrame.clear();
    }
    m_frame.clear();
    m_frameOverflowed = false;
    return changed;
}

void QImageCanvas::rectangleByScanlines(int left, int top, int right, int bottom) {
    QRgb* const firstLine = reinterpret_cast<QRgb*>(m_image.bits()) + top * m_pixelsPerLine + left;
    const int width = right - left;
    const int height = bottom - top;
    // Short widths get a body unrolled for their exact width: the grid's cells are
    // ten pixels wide, and loop control would otherwise cost as much as the stores.
    const bool unrolled = dispatchWidth<16>(width, [&](auto fixedWidth) {
        outlinedFill(firstLine, fixedWidth, height, m_pixelsPerLine, m_pen, m_brush);
    });
    if (!unrolled) {
        outlinedFill(firstLine, width, height, m_pixelsPerLine, m_pen, m_brush);
    }
}

void QImageCanvas::rectangleByPainter(const QRect& figure) {
    QPainter painter(&m_image);
    if (figure.width() <= 2 || figure.height() <= 2) {
        // No inside: the outline covers every pixel, and QPainter has no outline for a
        // zero-width rectangle.
        painter.fillRect(figure, QColor(m_pen));
        return;
    }
    painter.setPen(QPen(QColor(m_pen), 1));
    painter.setBrush(QColor(m_brush));
    // With a one-pixel pen QPainter outlines one pixel beyond width and height.
    painter.drawRect(figure.adjusted(0, 0, -1, -1));
}
