// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Runs of rectangles (figureruns.h) written straight into the scanlines of
// a 32-bit opaque image, clipped to a rectangle of its device pixels. The canvases draw
// through it: onto a surface of their own, or onto whatever paints a widget.
#pragma once

#include "platform/figureruns.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstdint>
#include <vector>

// Where the logical edges of a surface fall among device pixels at one ratio: logical edge x
// falls on device edge round(x * ratio), so [left, right) x [top, bottom) covers the device
// pixels between the mapped edges, and neighbouring figures stay within one device pixel of
// each other's size and never overlap. The outline is penWidth() device pixels wide on each
// side; a figure too small for an inside is all pen.
class DeviceEdges {
public:
    // Far beyond any screen, and small enough that every device coordinate is an int.
    static constexpr std::int64_t MaxDeviceExtent = 1 << 15;

    // For a surface of that logical size (ratio > 0, the surface's device size within
    // MaxDeviceExtent; throws std::invalid_argument or std::length_error otherwise).
    DeviceEdges(QSize surface, qreal ratio);
    // Whether the constructor takes that surface and ratio.
    static bool fits(QSize surface, qreal ratio);

    qreal ratio() const { return m_ratio; }
    bool isUnit() const { return m_unitRatio; }
    int penWidth() const { return m_penWidth; }
    // The surface's device size.
    QSize deviceSize() const { return {m_columns.back(), m_rows.back()}; }

    // Device edges of logical ones anywhere in the int range.
    std::int64_t x(int logical) const { return map(logical, m_columns); }
    std::int64_t y(int logical) const { return map(logical, m_rows); }
    // Device x of logical x, for 0 <= x <= the surface's width; null when they are the same.
    const int* columns() const { return m_unitRatio ? nullptr : m_columns.data(); }

private:
    std::int64_t map(int logical, const std::vector<int>& edges) const {
        if (m_unitRatio) {
            return logical;
        }
        if (logical >= 0 && static_cast<std::size_t>(logical) < edges.size()) {
            return edges[static_cast<std::size_t>(logical)];
        }
        return scaled(logical);
    }
    std::int64_t scaled(int logical) const;

    qreal m_ratio;
    bool m_unitRatio;
    int m_penWidth;
    std::vector<int> m_columns; // device x of logical x, for 0 <= x <= width
    std::vector<int> m_rows;    // device y of logical y, for 0 <= y <= height
};

// Scratch lines for composing rows of figures, as wide as the widest row written.
class LineModels {
public:
    // Room for rows of that many device pixels; keeps what it has when that is enough.
    void reserve(int pixels);
    QRgb* outline() const { return m_outline; }
    QRgb* inside() const { return m_inside; }

private:
    std::vector<QRgb> m_storage;
    int m_pixels = 0;
    QRgb* m_outline = nullptr;
    QRgb* m_inside = nullptr;
};

// Writes runs of figures of a surface into an image's pixels. The surface's logical (0, 0)
// lies on device pixel `origin` of the image; only pixels inside `clip`, which lies within the
// image, are written, and only those of figures' parts on the surface.
class ScanlineWriter {
public:
    struct Target {
        QRgb* pixels; // the image's first line
        qsizetype pixelsPerLine;
        QPoint origin;
        QRect clip;
    };

    // The models must have room for the clip's width.
    ScanlineWriter(const Target& target, QSize surface, const DeviceEdges& edges,
                   const LineModels& models);

    void write(FigureRun run);
    // Whether any pixel has been written.
    bool wrote() const { return m_wrote; }

private:
    // Device coordinates are 64-bit: any int figure maps without overflow before it is clipped.
    struct DeviceRect {
        std::int64_t left, top, right, bottom;
    };

    DeviceRect deviceRect(const CanvasShape& shape) const;
    // Written whole when the figure lies on the surface and its device pixels in the clip.
    bool isWhole(const CanvasShape& shape) const;
    bool isInClip(const DeviceRect& device) const;
    void writeClipped(const CanvasShape& shape, const CanvasColors& colors);
    void writeRectangle(const DeviceRect& figure, const DeviceRect& visible, QRgb pen, QRgb brush);
    // The run's figures, all whole, over `device`.
    void writeWhole(const FigureRun& run, const DeviceRect& device);

    Target m_target;
    QSize m_surface;
    const DeviceEdges& m_edges;
    const LineModels& m_models;
    bool m_wrote = false;
};
