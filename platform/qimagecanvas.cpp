// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles on a QImage in whole device pixels: a direct scanline path, and a QPainter path
// that fills the same pixels the ordinary way. The grid repaints 1560 small rectangles every
// 5 ms, so the scanline path avoids per-call overhead: no QPainter, no QRect arithmetic, at
// ratio 1 no mapping at all, and one detach check a frame. It writes a row of cells line by
// line across the row: every line is the top one's outline or the first one inside, so it
// composes those two and copies them to the rest. A step changes one or two cells, and the
// frame record finds them without reading a pixel: only those are drawn, and only those reach
// the screen.
#include "platform/qimagecanvas.h"

#include "platform/qtcolors.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <cstring>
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

// A line inside a figure with a one-pixel outline; width is an int or, for an unrolled body,
// a std::integral_constant.
template <class Width>
inline void writeInsideLine(QRgb* pixels, Width width, QRgb pen, QRgb brush) {
    if (width <= 2) {
        fillRun(pixels, width, pen);
        return;
    }
    pixels[0] = pen;
    fillRun(pixels + 1, width - 2, brush);
    pixels[width - 1] = pen;
}

constexpr int MaxUnrolledWidth = 16;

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

// Writes runs of figures side by side, once a frame, into the image's own pixels.
class QImageCanvas::RowWriter {
public:
    explicit RowWriter(const QImageCanvas& canvas) : m_canvas(canvas) {}

    void write(const Figure* first, std::size_t count);

private:
    int column(int logical) const {
        return m_canvas.m_unitRatio ? logical
                                    : m_canvas.m_columnEdges[static_cast<std::size_t>(logical)];
    }
    int row(int logical) const {
        return m_canvas.m_unitRatio ? logical
                                    : m_canvas.m_rowEdges[static_cast<std::size_t>(logical)];
    }
    // Only if the frame draws: bits() makes the image the canvas's own.
    QRgb* pixels() {
        if (m_pixels == nullptr) {
            m_pixels = reinterpret_cast<QRgb*>(m_canvas.m_image.bits());
        }
        return m_pixels;
    }
    void writeClipped(const Figure& figure);
    void writeRow(const Figure* first, const Figure* end);
    void writeOutline(QRgb* line, const Figure* first, const Figure* end) const;
    void writeInside(QRgb* line, const Figure* first, const Figure* end) const;

    const QImageCanvas& m_canvas;
    QRgb* m_pixels = nullptr;
};

void QImageCanvas::RowWriter::write(const Figure* first, std::size_t count) {
    const Figure* end = first + count;
    const QSize size = m_canvas.m_size;
    if (first->top < 0 || first->bottom > size.height()) {
        std::for_each(first, end, [this](const Figure& figure) { writeClipped(figure); });
        return;
    }
    // The lefts grow along the run: those partly off the surface are at its ends.
    for (; first != end && first->left < 0; ++first) {
        writeClipped(*first);
    }
    for (; end != first && end[-1].right > size.width(); --end) {
        writeClipped(end[-1]);
    }
    if (first != end) {
        writeRow(first, end);
    }
}

// Partly off the surface: clipped, on its own.
void QImageCanvas::RowWriter::writeClipped(const Figure& figure) {
    const DeviceRect device = m_canvas.deviceRect(figure);
    m_canvas.rectangleByRuns(pixels(), device, m_canvas.visiblePart(device), figure.pen,
                             figure.brush);
}

void QImageCanvas::RowWriter::writeRow(const Figure* first, const Figure* end) {
    const int top = row(first->top);
    const int bottom = row(first->bottom);
    const int left = column(first->left);
    const int width = column(end[-1].right) - left;
    const int penWidth = m_canvas.m_penWidth;
    const int insideTop = top + penWidth;
    const int insideBottom = bottom - penWidth;
    const qsizetype pixelsPerLine = m_canvas.m_pixelsPerLine;
    const std::size_t lineBytes = static_cast<std::size_t>(width) * sizeof(QRgb);

    QRgb* const firstLine = pixels() + top * pixelsPerLine + left;
    const QRgb* outline = nullptr;
    const QRgb* inside = nullptr;
    for (int y = top; y < bottom; ++y) {
        QRgb* const line = firstLine + (y - top) * pixelsPerLine;
        const bool isOutline = y < insideTop || y >= insideBottom;
        const QRgb*& model = isOutline ? outline : inside;
        if (model != nullptr) {
            std::memcpy(line, model, lineBytes);
            continue;
        }
        isOutline ? writeOutline(line, first, end) : writeInside(line, first, end);
        model = line;
    }
}

void QImageCanvas::RowWriter::writeOutline(QRgb* line, const Figure* first,
                                           const Figure* end) const {
    const QRgb pen = first->pen;
    if (std::all_of(first, end, [pen](const Figure& figure) { return figure.pen == pen; })) {
        fillRun(line, column(end[-1].right) - column(first->left), pen);
        return;
    }
    const int left = column(first->left);
    for (const Figure* figure = first; figure != end; ++figure) {
        const int figureLeft = column(figure->left);
        fillRun(line + (figureLeft - left), column(figure->right) - figureLeft, figure->pen);
    }
}

void QImageCanvas::RowWriter::writeInside(QRgb* line, const Figure* first,
                                          const Figure* end) const {
    const int penWidth = m_canvas.m_penWidth;
    const int left = column(first->left);
    if (penWidth == 1) {
        // Narrow figures get a body unrolled for their width, for loop control would cost as
        // much as the stores; at ratio 1 the grid's cells are all ten pixels wide, so the
        // width is dispatched once for the row.
        const int width = first->right - first->left;
        if (m_canvas.m_unitRatio &&
            std::all_of(
                first, end,
                [width](const Figure& figure) { return figure.right - figure.left == width; }) &&
            dispatchWidth<MaxUnrolledWidth>(width, [&](auto fixedWidth) {
                QRgb* pixels = line;
                for (const Figure* figure = first; figure != end; ++figure) {
                    writeInsideLine(pixels, fixedWidth, figure->pen, figure->brush);
                    pixels += fixedWidth;
                }
            })) {
            return;
        }
        for (const Figure* figure = first; figure != end; ++figure) {
            const int figureLeft = column(figure->left);
            QRgb* const pixels = line + (figureLeft - left);
            const int figureWidth = column(figure->right) - figureLeft;
            if (!dispatchWidth<MaxUnrolledWidth>(figureWidth, [&](auto fixedWidth) {
                    writeInsideLine(pixels, fixedWidth, figure->pen, figure->brush);
                })) {
                writeInsideLine(pixels, figureWidth, figure->pen, figure->brush);
            }
        }
        return;
    }
    for (const Figure* figure = first; figure != end; ++figure) {
        const int figureLeft = column(figure->left);
        const int width = column(figure->right) - figureLeft;
        QRgb* const pixels = line + (figureLeft - left);
        if (width <= 2 * penWidth) {
            fillRun(pixels, width, figure->pen);
            continue;
        }
        fillRun(pixels, penWidth, figure->pen);
        fillRun(pixels + penWidth, width - 2 * penWidth, figure->brush);
        fillRun(pixels + (width - penWidth), penWidth, figure->pen);
    }
}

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
    m_recordsInside = m_unitRatio && m_path == RectanglePath::Fast;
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

void QImageCanvas::rectangleElsewhere(int left, int top, int right, int bottom) {
    const auto at = [](const std::vector<int>& edges, int logical) {
        return edges[static_cast<std::size_t>(logical)];
    };
    const bool inside = left >= 0 && top >= 0 && right <= m_size.width() &&
                        bottom <= m_size.height() && left < right && top < bottom;
    if (inside) {
        // The edges are on the surface: its pixels lie between the mapped edges.
        if (at(m_columnEdges, left) == at(m_columnEdges, right) ||
            at(m_rowEdges, top) == at(m_rowEdges, bottom)) {
            return;
        }
    } else {
        const DeviceRect visible = visiblePart(deviceRect({left, top, right, bottom, 0, 0}));
        if (visible.right <= visible.left || visible.bottom <= visible.top) {
            return;
        }
    }
    if (!m_frames.add(left, top, right, bottom, m_pen, m_brush)) {
        drawUnrecorded(left, top, right, bottom);
    } else if (m_path == RectanglePath::General) {
        drawRecorded();
    }
}

void QImageCanvas::drawUnrecorded(int left, int top, int right, int bottom) {
    // The figures before it first, so that it lies over them.
    drawRecorded();
    m_blank = false;
    const DeviceRect figure = deviceRect({left, top, right, bottom, m_pen, m_brush});
    const DeviceRect visible = visiblePart(figure);
    if (m_path == RectanglePath::General) {
        rectangleByPainter(figure, visible, m_pen, m_brush);
    } else {
        rectangleByRuns(reinterpret_cast<QRgb*>(m_image.bits()), figure, visible, m_pen, m_brush);
    }
}

void QImageCanvas::drawFigures() const {
    m_blank = false;
    if (m_path == RectanglePath::General) {
        m_frames.drawAdded(false, [this](const Figure* first, std::size_t count) {
            std::for_each(first, first + count, [this](const Figure& figure) {
                const DeviceRect device = deviceRect(figure);
                rectangleByPainter(device, visiblePart(device), figure.pen, figure.brush);
            });
        });
        return;
    }
    RowWriter rows(*this);
    m_frames.drawAdded(
        true, [&rows](const Figure* first, std::size_t count) { rows.write(first, count); });
}

QImageCanvas::DeviceRect QImageCanvas::deviceRect(const Figure& figure) const {
    if (m_unitRatio) {
        return {figure.left, figure.top, figure.right, figure.bottom};
    }
    return {deviceEdge(figure.left, m_columnEdges), deviceEdge(figure.top, m_rowEdges),
            deviceEdge(figure.right, m_columnEdges), deviceEdge(figure.bottom, m_rowEdges)};
}

QImageCanvas::DeviceRect QImageCanvas::visiblePart(const DeviceRect& figure) const {
    return {std::max<std::int64_t>(figure.left, 0), std::max<std::int64_t>(figure.top, 0),
            std::min<std::int64_t>(figure.right, m_deviceWidth),
            std::min<std::int64_t>(figure.bottom, m_deviceHeight)};
}

void QImageCanvas::rectangleByRuns(QRgb* pixels, const DeviceRect& figure,
                                   const DeviceRect& visible, QRgb pen, QRgb brush) const {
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

    QRgb* line = pixels + visible.top * m_pixelsPerLine;
    for (std::int64_t y = visible.top; y < visible.bottom; ++y, line += m_pixelsPerLine) {
        if (y < insideTop || y >= insideBottom) {
            fillRun(line + left, right - left, pen);
            continue;
        }
        fillRun(line + left, insideLeft - left, pen);
        fillRun(line + insideLeft, insideRight - insideLeft, brush);
        fillRun(line + insideRight, right - insideRight, pen);
    }
}

void QImageCanvas::rectangleByPainter(const DeviceRect& figure, const DeviceRect& visible, QRgb pen,
                                      QRgb brush) const {
    const auto toQRect = [](const DeviceRect& rect) {
        return QRect(static_cast<int>(rect.left), static_cast<int>(rect.top),
                     static_cast<int>(rect.right - rect.left),
                     static_cast<int>(rect.bottom - rect.top));
    };
    // The same pixels seen at ratio 1, so that QPainter works in device pixels.
    QImage device(m_image.bits(), m_deviceWidth, m_deviceHeight, m_image.bytesPerLine(),
                  m_image.format());
    QPainter painter(&device);
    painter.fillRect(toQRect(visible), QColor(pen));
    const std::int64_t penWidth = m_penWidth;
    const DeviceRect inside{std::max(figure.left + penWidth, visible.left),
                            std::max(figure.top + penWidth, visible.top),
                            std::min(figure.right - penWidth, visible.right),
                            std::min(figure.bottom - penWidth, visible.bottom)};
    if (inside.left < inside.right && inside.top < inside.bottom) {
        painter.fillRect(toQRect(inside), QColor(brush));
    }
}
