// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that draws onto a QImage, which a widget then shows, at the device pixel ratio of
// the screen the widget is on, so that the picture is made of whole device pixels.
#pragma once

#include "platform/canvas.h"
#include "platform/framerecord.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// It also records the frames it draws, so that a widget repaints only what a frame changed.
// The record stays with the drawing rather than in a canvas of its own that records and passes
// figures on: that second call per figure costs a sixth of a repaint of the grid (measured), and
// only the drawing can use what the record knows, that a figure repeats the frame before's at
// the same place over pixels nothing has touched since, and need not be drawn again.
//
// On the scanline path a figure waits in the record until the picture is needed: the end of
// its frame (takeChangedRect()) or the next call of image(). The frame is then drawn in one
// pass, a row of cells at a time. The views' own calls cost a fifth of a repaint of the grid
// (measured), so each of them does no more than record its figure.
class QImageCanvas final : public TCanvas {
public:
    enum class RectanglePath {
        Fast,   // rectangles are written straight into the surface's scanlines
        General // every rectangle is filled through QPainter, the ordinary way, at once
    };

    // A surface of the given logical size, filled with the background colour, holding
    // devicePixelRatio device pixels per logical pixel in each direction (ratio > 0).
    QImageCanvas(QSize size, TColor background, RectanglePath path = RectanglePath::Fast,
                 qreal devicePixelRatio = 1.0);

    void setPenColor(TColor color) override;
    void setBrushColor(TColor color) override;

    // Logical edge x falls on device edge round(x * ratio), so [left, right) x [top, bottom)
    // covers the device pixels between the mapped edges: neighbouring cells stay within one
    // device pixel of each other's size and never overlap. The outline is penWidth() device
    // pixels wide on each side; a figure too small for an inside is all pen. Only the device
    // pixels on the surface are drawn.
    void Rectangle(int left, int top, int right, int bottom) override {
        // The grid's case in a few instructions: at ratio 1 on the scanline path, a figure
        // inside the surface is only recorded.
        if (m_recordsInside && left >= 0 && top >= 0 && right <= m_size.width() &&
            bottom <= m_size.height() && left < right && top < bottom &&
            m_frames.addInRoom(left, top, right, bottom, m_pen, m_brush)) {
            return;
        }
        rectangleElsewhere(left, top, right, bottom);
    }

    // Ends a frame, the rectangles drawn since the last call, and returns the logical pixels it
    // changed; see FrameRecord::takeChangedRect().
    QRect takeChangedRect() {
        drawRecorded();
        return m_frames.takeChangedRect();
    }

    // Starts again on a blank surface, the background colour, at another ratio (ratio > 0);
    // the caller draws the picture again, and that frame counts as changing all it draws.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return m_ratio; }

    // The outline's width in device pixels: the nearest whole number to the ratio, at least 1.
    int penWidth() const { return m_penWidth; }

    // The surface in logical pixels.
    QSize size() const { return m_size; }

    // The device pixels, every figure drawn so far on them, with the ratio set on the image so
    // that Qt shows them one to one. Figures drawn later reach the image at the end of their
    // frame or at the next call; keep a copy, not the reference, to see a picture as it was.
    const QImage& image() const {
        drawRecorded();
        return m_image;
    }

    // Fills the whole surface with the colour and forgets the frames drawn so far, so that the
    // next frame counts as changing all it draws.
    void clear(TColor background);

    // Nothing has been drawn on the surface since it was made, cleared or given another ratio.
    bool isBlank() const { return m_blank && !m_frames.hasUndrawn(); }

private:
    using Figure = FrameRecord::Figure;

    // Device coordinates are 64-bit: any int figure maps without overflow before it is clipped.
    struct DeviceRect {
        std::int64_t left, top, right, bottom;
    };
    class RowWriter;

    void rectangleElsewhere(int left, int top, int right, int bottom);
    void drawUnrecorded(int left, int top, int right, int bottom);
    void drawRecorded() const {
        if (m_frames.hasUndrawn()) {
            drawFigures();
        }
    }
    void drawFigures() const;

    std::int64_t deviceEdge(int logical, const std::vector<int>& edges) const;
    DeviceRect deviceRect(const Figure& figure) const;
    DeviceRect visiblePart(const DeviceRect& figure) const;
    void rectangleByRuns(QRgb* pixels, const DeviceRect& figure, const DeviceRect& visible,
                         QRgb pen, QRgb brush) const;
    void rectangleByPainter(const DeviceRect& figure, const DeviceRect& visible, QRgb pen,
                            QRgb brush) const;

    const QSize m_size;
    const QRgb m_background;
    const RectanglePath m_path;
    // The views set the pen and the brush just before every rectangle. Kept apart, so that
    // the compiler cannot read both with one load: that load would wait for both stores to
    // reach the cache, where each of two loads takes its value from its own store (measured:
    // a sixteenth of a repaint of the grid).
    QRgb m_pen;
    int m_penWidth = 1;
    QRgb m_brush;

    qreal m_ratio = 1.0;
    bool m_unitRatio = true;        // device pixels are logical pixels: no mapping at all
    bool m_recordsInside = true;    // that, on the scanline path
    std::vector<int> m_columnEdges; // device x of logical x, for 0 <= x <= width
    std::vector<int> m_rowEdges;    // device y of logical y, for 0 <= y <= height
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    qsizetype m_pixelsPerLine = 0;

    // Mutable so that image() can draw the figures that wait in the record.
    mutable QImage m_image;
    mutable FrameRecord m_frames;
    mutable bool m_blank = true;
};
