// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles written straight into the scanlines of a 32-bit image in whole device pixels. A
// full repaint of the grid writes 1560 small rectangles, so there is no per-call overhead: no
// QPainter, no QRect arithmetic, at ratio 1 no mapping at all. A row of cells is written line by
// line across the row: every line is the one through the outlines or the one through the
// insides, so it composes those two and copies them to the rest.
#include "platform/scanlinewriter.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

std::int64_t scaledEdge(std::int64_t logical, qreal ratio) {
    return std::llround(static_cast<double>(logical) * ratio);
}

// Eight pixels, one store of the widest kind that x86-64 processors commonly have; where they
// lack it, and elsewhere, the compiler splits it in two or four. Pixels are read and written
// through the unaligned kind rather than memcpy, which the compiler splits in two.
using PixelBlock = QRgb __attribute__((vector_size(32)));
using UnalignedPixelBlock = QRgb __attribute__((vector_size(32), aligned(alignof(QRgb))));
constexpr int BlockPixels = int(sizeof(PixelBlock) / sizeof(QRgb));

[[gnu::always_inline]] inline UnalignedPixelBlock& blockAt(QRgb* pixels) {
    return *reinterpret_cast<UnalignedPixelBlock*>(pixels);
}

[[gnu::always_inline]] inline const UnalignedPixelBlock& blockAt(const QRgb* pixels) {
    return *reinterpret_cast<const UnalignedPixelBlock*>(pixels);
}

// The last block of a run of eight pixels or more overlaps the one before it rather than
// ending in single pixels.
[[gnu::always_inline]] inline void fillPixels(QRgb* pixels, int count, QRgb color) {
    if (count < BlockPixels) {
        for (int index = 0; index < count; ++index) {
            pixels[index] = color;
        }
        return;
    }
    const PixelBlock block = {color, color, color, color, color, color, color, color};
    for (int index = 0; index < count - BlockPixels; index += BlockPixels) {
        blockAt(pixels + index) = block;
    }
    blockAt(pixels + (count - BlockPixels)) = block;
}

[[gnu::always_inline]] inline void copyPixels(QRgb* pixels, const QRgb* from, int count) {
    if (count < BlockPixels) {
        std::memcpy(pixels, from, std::size_t(count) * sizeof(QRgb));
        return;
    }
    for (int index = 0; index < count - BlockPixels; index += BlockPixels) {
        blockAt(pixels + index) = blockAt(from + index);
    }
    const int last = count - BlockPixels;
    blockAt(pixels + last) = blockAt(from + last);
}

// One figure's line through its inside: penWidth pixels of pen at each end, brush between.
[[gnu::always_inline]] inline void composeInside(QRgb* pixels, int width, int penWidth, QRgb pen,
                                                 QRgb brush) {
    if (width <= 2 * penWidth) {
        fillPixels(pixels, width, pen);
    } else if (penWidth == 1) {
        fillPixels(pixels + 1, width - 2, brush);
        pixels[0] = pen;
        pixels[width - 1] = pen;
    } else {
        fillPixels(pixels + penWidth, width - 2 * penWidth, brush);
        fillPixels(pixels, penWidth, pen);
        fillPixels(pixels + (width - penWidth), penWidth, pen);
    }
}

// A row of figures side by side, all on the surface, in device pixels.
struct Row {
    QRgb* firstLine; // its top left pixel in the image
    qsizetype pixelsPerLine;
    int lines;
    int left;
    int width;
    int penWidth;
    const int* columnEdges; // device x of logical x, or null when they are the same
    // Scratch lines as wide as the surface, at the start of a cache line, so that the lines of
    // the row read them aligned.
    QRgb* outlineModel;
    QRgb* insideModel;

    int insideTop() const { return std::min(penWidth, lines); }
    int insideBottom() const { return std::max(lines - penWidth, insideTop()); }
    QRgb* line(int y) const { return firstLine + y * pixelsPerLine; }
};

// A row is composed once, its line through the outlines and its line through the insides, and
// every line of the row is a copy of one.
void writeRow(const Row& row, const FigureRun& run) {
    const auto column = [&row](int logical) {
        return row.columnEdges == nullptr ? logical : row.columnEdges[logical];
    };
    const CanvasShape* const shapes = run.shapes;
    const CanvasColors* const colors = run.colors;
    const std::size_t figures = run.figures;
    const QRgb pen = colors[0].pen;
    const bool onePen = std::all_of(colors, colors + figures,
                                    [pen](const CanvasColors& color) { return color.pen == pen; });

    for (std::size_t figure = 0; figure < figures; ++figure) {
        const int figureLeft = column(shapes[figure].left);
        const int width = column(shapes[figure].right) - figureLeft;
        composeInside(row.insideModel + (figureLeft - row.left), width, row.penWidth,
                      colors[figure].pen, colors[figure].brush);
        if (!onePen) {
            fillPixels(row.outlineModel + (figureLeft - row.left), width, colors[figure].pen);
        }
    }
    for (int y = 0; y < row.lines; ++y) {
        if (y >= row.insideTop() && y < row.insideBottom()) {
            copyPixels(row.line(y), row.insideModel, row.width);
        } else if (onePen) {
            fillPixels(row.line(y), row.width, pen);
        } else {
            copyPixels(row.line(y), row.outlineModel, row.width);
        }
    }
}

} // namespace

DeviceEdges::DeviceEdges(QSize surface, qreal ratio)
    : m_ratio(ratio), m_unitRatio(ratio == 1.0),
      m_penWidth(static_cast<int>(std::max<std::int64_t>(1, std::llround(ratio)))) {
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        throw std::invalid_argument(
            QT_TRANSLATE_NOOP("DeviceEdges", "a device pixel ratio must be a positive number"));
    }
    if (!fits(surface, ratio)) {
        throw std::length_error(QT_TRANSLATE_NOOP(
            "DeviceEdges", "the surface would be too large at that device pixel ratio"));
    }
    const QSize size = surface.expandedTo(QSize(0, 0));
    const auto mapEdges = [ratio](int count) {
        std::vector<int> edges(static_cast<std::size_t>(count) + 1);
        for (int x = 0; x <= count; ++x) {
            edges[static_cast<std::size_t>(x)] = static_cast<int>(scaledEdge(x, ratio));
        }
        return edges;
    };
    m_columns = mapEdges(size.width());
    m_rows = mapEdges(size.height());
}

bool DeviceEdges::fits(QSize surface, qreal ratio) {
    const QSize size = surface.expandedTo(QSize(0, 0));
    return ratio > 0 && std::isfinite(ratio) &&
           scaledEdge(size.width(), ratio) <= MaxDeviceExtent &&
           scaledEdge(size.height(), ratio) <= MaxDeviceExtent;
}

std::int64_t DeviceEdges::scaled(int logical) const {
    return scaledEdge(logical, m_ratio);
}

void LineModels::reserve(int pixels) {
    if (pixels <= m_pixels) {
        return;
    }
    // Two lines, each starting a cache line.
    constexpr std::size_t CacheLinePixels = 64 / sizeof(QRgb);
    const std::size_t linePixels =
        (std::size_t(pixels) + CacheLinePixels - 1) / CacheLinePixels * CacheLinePixels;
    std::vector<QRgb> storage(2 * linePixels + CacheLinePixels);
    void* start = storage.data();
    std::size_t space = storage.size() * sizeof(QRgb);
    m_outline = static_cast<QRgb*>(std::align(64, 2 * linePixels * sizeof(QRgb), start, space));
    m_inside = m_outline + linePixels;
    m_storage = std::move(storage);
    m_pixels = pixels;
}

ScanlineWriter::ScanlineWriter(const Target& target, QSize surface, const DeviceEdges& edges,
                               const LineModels& models)
    : m_target(target), m_surface(surface), m_edges(edges), m_models(models) {}

ScanlineWriter::DeviceRect ScanlineWriter::deviceRect(const CanvasShape& shape) const {
    const std::int64_t x = m_target.origin.x();
    const std::int64_t y = m_target.origin.y();
    return {x + m_edges.x(shape.left), y + m_edges.y(shape.top), x + m_edges.x(shape.right),
            y + m_edges.y(shape.bottom)};
}

bool ScanlineWriter::isWhole(const CanvasShape& shape) const {
    return shape.left >= 0 && shape.top >= 0 && shape.right <= m_surface.width() &&
           shape.bottom <= m_surface.height() && isInClip(deviceRect(shape));
}

bool ScanlineWriter::isInClip(const DeviceRect& device) const {
    const QRect& clip = m_target.clip;
    return device.left >= clip.left() && device.top >= clip.top() &&
           device.right <= std::int64_t{clip.right()} + 1 &&
           device.bottom <= std::int64_t{clip.bottom()} + 1;
}

void ScanlineWriter::write(FigureRun run) {
    // The figures of a run share their top and bottom, and their lefts grow along it: those
    // not whole are at its ends, or all of them are.
    const CanvasShape& first = run.shapes[0];
    const CanvasShape whole{first.left, first.top, run.shapes[run.figures - 1].right, first.bottom};
    DeviceRect device = deviceRect(whole);
    if (whole.left < 0 || whole.top < 0 || whole.right > m_surface.width() ||
        whole.bottom > m_surface.height() || !isInClip(device)) {
        for (; run.figures > 0 && !isWhole(run.shapes[0]);
             ++run.shapes, ++run.colors, --run.figures) {
            writeClipped(run.shapes[0], run.colors[0]);
        }
        for (; run.figures > 0 && !isWhole(run.shapes[run.figures - 1]); --run.figures) {
            writeClipped(run.shapes[run.figures - 1], run.colors[run.figures - 1]);
        }
        if (run.figures == 0) {
            return;
        }
        device = deviceRect(
            {run.shapes[0].left, first.top, run.shapes[run.figures - 1].right, first.bottom});
    }
    writeWhole(run, device);
}

// Partly off the surface or the clip: clipped, on its own.
void ScanlineWriter::writeClipped(const CanvasShape& shape, const CanvasColors& colors) {
    if (shape.left >= shape.right || shape.top >= shape.bottom) {
        return;
    }
    const DeviceRect device = deviceRect(shape);
    // The surface's part, in the clip.
    const DeviceRect surface = deviceRect({0, 0, m_surface.width(), m_surface.height()});
    const QRect& clip = m_target.clip;
    const DeviceRect visible{
        std::max({device.left, surface.left, std::int64_t{clip.left()}}),
        std::max({device.top, surface.top, std::int64_t{clip.top()}}),
        std::min({device.right, surface.right, std::int64_t{clip.right()} + 1}),
        std::min({device.bottom, surface.bottom, std::int64_t{clip.bottom()} + 1})};
    if (visible.left < visible.right && visible.top < visible.bottom) {
        m_wrote = true;
        writeRectangle(device, visible, colors.pen, colors.brush);
    }
}

void ScanlineWriter::writeRectangle(const DeviceRect& figure, const DeviceRect& visible, QRgb pen,
                                    QRgb brush) {
    const std::int64_t outlineWidth = m_edges.penWidth();
    const qsizetype pixelsPerLine = m_target.pixelsPerLine;
    const int left = static_cast<int>(visible.left);
    const int right = static_cast<int>(visible.right);
    // The inside's columns in the clip; where there is no inside, every line is all pen.
    const int insideLeft =
        static_cast<int>(std::clamp(figure.left + outlineWidth, visible.left, visible.right));
    const int insideRight = static_cast<int>(
        std::clamp(figure.right - outlineWidth, std::int64_t{insideLeft}, visible.right));
    const std::int64_t insideTop = figure.top + outlineWidth;
    const std::int64_t insideBottom = figure.bottom - outlineWidth;

    QRgb* line = m_target.pixels + visible.top * pixelsPerLine;
    for (std::int64_t y = visible.top; y < visible.bottom; ++y, line += pixelsPerLine) {
        if (y < insideTop || y >= insideBottom) {
            fillPixels(line + left, right - left, pen);
            continue;
        }
        fillPixels(line + left, insideLeft - left, pen);
        fillPixels(line + insideLeft, insideRight - insideLeft, brush);
        fillPixels(line + insideRight, right - insideRight, pen);
    }
}

void ScanlineWriter::writeWhole(const FigureRun& run, const DeviceRect& device) {
    const Row row{m_target.pixels + device.top * m_target.pixelsPerLine + device.left,
                  m_target.pixelsPerLine,
                  static_cast<int>(device.bottom - device.top),
                  static_cast<int>(device.left - m_target.origin.x()),
                  static_cast<int>(device.right - device.left),
                  m_edges.penWidth(),
                  m_edges.columns(),
                  m_models.outline(),
                  m_models.inside()};
    // Below a ratio of 1 a row of figures may have no device pixels.
    if (row.lines > 0 && row.width > 0) {
        m_wrote = true;
        writeRow(row, run);
    }
}
