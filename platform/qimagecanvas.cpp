// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles on a QImage in whole device pixels: a direct scanline path, and a QPainter path
// that fills the same pixels the ordinary way. The grid repaints 1560 small rectangles every
// 5 ms, so the scanline path avoids per-call overhead: no QPainter, no QRect arithmetic, one
// detach check per rectangle, and at ratio 1 no mapping at all. A step changes one or two
// cells, and the frame record finds them without reading a pixel, so that only those reach
// the screen.
#include "platform/qimagecanvas.h"

#include "platform/qtcolors.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

// Far beyond any screen, and small enough that every device coordinate on the surface is an int.
constexpr std::int64_t MaxDeviceExtent = 1 << 15;

std::int64_t scaledEdge(std::int64_t logical, qreal ratio) {
    return std::llround(static_cast<double>(logical) * ratio);
}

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

// Outlines with one pixel and fills width x height pixels from firstLine; width is an int or,
// for an unrolled body, a std::integral_constant.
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

QImageCanvas::QImageCanvas(QSize size, TColor background, RectanglePath path,
                           qreal devicePixelRatio)
    : m_size(size.expandedTo(QSize(0, 0))), m_background(toQRgb(background)), m_path(path),
      m_pen(toQRgb(clBlack)), m_brush(toQRgb(clWhite)), m_frames(m_size) {
    setDevicePixelRatio(devicePixelRatio);
}

void QImageCanvas::setDevicePixelRatio(qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        throw std::invalid_argument("a device pixel ratio must be a positive number");
    }
    if (scaledEdge(m_size.width(), ratio) > MaxDeviceExtent ||
        scaledEdge(m_size.height(), ratio) > MaxDeviceExtent) {
        throw std::length_error("the surface would be too large at that device pixel ratio");
    }
    const auto mapEdges = [ratio](int count) {
        std::vector<int> edges(static_cast<std::size_t>(count) + 1);
        for (int x = 0; x <= count; ++x) {
            edges[static_cast<std::size_t>(x)] = static_cast<int>(scaledEdge(x, ratio));
        }
        return edges;
    };
    std::vector<int> columnEdges = mapEdges(m_size.width());
    std::vector<int> rowEdges = mapEdges(m_size.height());
    QImage image(columnEdges.back(), rowEdges.back(), QImage::Format_RGB32);
    if (image.isNull() && !m_size.isEmpty()) {
        throw std::bad_alloc();
    }
    image.setDevicePixelRatio(ratio);
    image.fill(m_background);

    m_ratio = ratio;
    m_unitRatio = ratio == 1.0;
    m_penWidth = static_cast<int>(std::max<std::int64_t>(1, std::llround(ratio)));
    m_columnEdges = std::move(columnEdges);
    m_rowEdges = std::move(rowEdges);
    m_image = std::move(image);
    m_deviceWidth = m_image.width();
    m_deviceHeight = m_image.height();
    m_pixelsPerLine = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    m_frames.forget();
    m_blank = true;
}

void QImageCanvas::clear(TColor background) {
    m_image.fill(toQRgb(background));
    m_frames.forget();
    m_blank = true;
}

void QImageCanvas::setPenColor(TColor color) {
    m_pen = toQRgb(color);
}

void QImageCanvas::setBrushColor(TColor color) {
    m_brush = toQRgb(color);
}

std::int64_t QImageCanvas::deviceEdge(int logical, const std::vector<int>& edges) const {
    if (logical >= 0 && static_cast<std::size_t>(logical) < edges.size()) {
        return edges[static_cast<std::size_t>(logical)];
    }
    return scaledEdge(logical, m_ratio);
}

void QImageCanvas::Rectangle(int left, int top, int right, int bottom) {
    std::int64_t figureLeft = left;
    std::int64_t figureTop = top;
    std::int64_t figureRight = right;
    std::int64_t figureBottom = bottom;
    if (!m_unitRatio) {
        figureLeft = deviceEdge(left, m_columnEdges);
        figureTop = deviceEdge(top, m_rowEdges);
        figureRight = deviceEdge(right, m_columnEdges);
        figureBottom = deviceEdge(bottom, m_rowEdges);
    }
    const std::int64_t visibleLeft = std::max<std::int64_t>(figureLeft, 0);
    const std::int64_t visibleTop = std::max<std::int64_t>(figureTop, 0);
    const std::int64_t visibleRight = std::min<std::int64_t>(figureRight, m_deviceWidth);
    const std::int64_t visibleBottom = std::min<std::int64_t>(figureBottom, m_deviceHeight);
    if (visibleRight <= visibleLeft || visibleBottom <= visibleTop) {
        return;
    }

    const bool inside = figureLeft == visibleLeft && figureTop == visibleTop &&
                        figureRight == visibleRight && figureBottom == visibleBottom;
    if (m_path == RectanglePath::Fast && inside && m_penWidth == 1) {
        rectangleByScanlines(static_cast<int>(figureLeft), static_cast<int>(figureTop),
                             static_cast<int>(figureRight - figureLeft),
                             static_cast<int>(figureBottom - figureTop));
    } else {
        const DeviceRect figure{figureLeft, figureTop, figureRight, figureBottom};
        const DeviceRect visible{visibleLeft, visibleTop, visibleRight, visibleBottom};
        if (m_path == RectanglePath::General) {
            rectangleByPainter(figure, visible);
        } else {
            rectangleByRuns(figure, visible);
        }
    }
    m_frames.add(left, top, right, bottom, m_pen, m_brush);
    m_blank = false;
}

void QImageCanvas::rectangleByScanlines(int left, int top, int width, int height) {
    QRgb* const firstLine = reinterpret_cast<QRgb*>(m_image.bits()) + top * m_pixelsPerLine + left;
    // Short widths get a body unrolled for their exact width: the grid's cells are
    // ten pixels wide, and loop control would otherwise cost as much as the stores.
    const bool unrolled = dispatchWidth<16>(width, [&](auto fixedWidth) {
        outlinedFill(firstLine, fixedWidth, height, m_pixelsPerLine, m_pen, m_brush);
    });
    if (!unrolled) {
        outlinedFill(firstLine, width, height, m_pixelsPerLine, m_pen, m_brush);
    }
}

void QImageCanvas::rectangleByRuns(const DeviceRect& figure, const DeviceRect& visible) {
    const std::int64_t penWidth = m_penWidth;
    const int left = static_cast<int>(visible.left);
    const int right = static_cast<int>(visible.right);
    // The inside's columns on the surface; where there is no inside, every line is all pen.
    const int insideLeft =
        static_cast<int>(std::clamp(figure.left + penWidth, visible.left, visible.right));
    const int insideRight = static_cast<int>(
        std::clamp(figure.right - penWidth, std::int64_t{insideLeft}, visible.right));
    const std::int64_t insideTop = figure.top + penWidth;
    const std::int64_t insideBottom = figure.bottom - penWidth;

    QRgb* line = reinterpret_cast<QRgb*>(m_image.bits()) + visible.top * m_pixelsPerLine;
    for (std::int64_t y = visible.top; y < visible.bottom; ++y, line += m_pixelsPerLine) {
        if (y < insideTop || y >= insideBottom) {
            fillRun(line + left, right - left, m_pen);
            continue;
        }
        fillRun(line + left, insideLeft - left, m_pen);
        fillRun(line + insideLeft, insideRight - insideLeft, m_brush);
        fillRun(line + insideRight, right - insideRight, m_pen);
    }
}

void QImageCanvas::rectangleByPainter(const DeviceRect& figure, const DeviceRect& visible) {
    const auto toQRect = [](const DeviceRect& rect) {
        return QRect(static_cast<int>(rect.left), static_cast<int>(rect.top),
                     static_cast<int>(rect.right - rect.left),
                     static_cast<int>(rect.bottom - rect.top));
    };
    // The same pixels seen at ratio 1, so that QPainter works in device pixels.
    QImage device(m_image.bits(), m_deviceWidth, m_deviceHeight, m_image.bytesPerLine(),
                  m_image.format());
    QPainter painter(&device);
    painter.fillRect(toQRect(visible), QColor(m_pen));
    const std::int64_t penWidth = m_penWidth;
    const DeviceRect inside{std::max(figure.left + penWidth, visible.left),
                            std::max(figure.top + penWidth, visible.top),
                            std::min(figure.right - penWidth, visible.right),
                            std::min(figure.bottom - penWidth, visible.bottom)};
    if (inside.left < inside.right && inside.top < inside.bottom) {
        painter.fillRect(toQRect(inside), QColor(m_brush));
    }
}
