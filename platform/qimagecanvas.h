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
// figures on: only the drawing can use what the record knows, that a figure repeats the frame
// before's at the same place over pixels nothing has touched since, and need not be drawn
// again.
//
// The figures a view draws are taken down straight into the record, and wait there until the
// frame is finished (finishFrame()). The frame is then drawn in one pass, a row of cells at a
// time.
//
// Rectangles fall on the device pixels so: logical edge x falls on device edge round(x *
// ratio), so [left, right) x [top, bottom) covers the device pixels between the mapped edges:
// neighbouring cells stay within one device pixel of each other's size and never overlap. The
// outline is penWidth() device pixels wide on each side; a figure too small for an inside is
// all pen. Only the device pixels on the surface are drawn.
class QImageCanvas final : public TCanvas {
public:
    enum class RectanglePath {
        Fast,   // rectangles are written straight into the surface's scanlines
        General // every rectangle is filled through QPainter, the ordinary way
    };

    // A surface of the given logical size, filled with the background colour, holding `ratio`
    // device pixels per logical pixel in each direction (ratio > 0).
    QImageCanvas(QSize size, TColor background, RectanglePath path = RectanglePath::Fast,
                 qreal ratio = 1.0);

    // Ends a frame, the rectangles drawn since the last call: draws them onto the surface and
    // returns the logical pixels the frame changed (see FrameRecord::finishFrame()).
    QRect finishFrame();

    // Starts again on a blank surface, the background colour, at another ratio (ratio > 0);
    // the caller draws the picture again, and that frame counts as changing all it draws.
    void setDevicePixelRatio(qreal ratio);
    qreal devicePixelRatio() const { return m_ratio; }

    // The outline's width in device pixels: the nearest whole number to the ratio, at least 1.
    int penWidth() const { return m_penWidth; }

    // The surface in logical pixels.
    QSize size() const { return m_size; }

    // image() and isBlank() draw nothing: whoever draws a frame finishes it before the surface
    // is read. A read in the middle of a frame is that caller's fault, which drawing on the read
    // would hide, and debug builds stop at it.

    // The device pixels, every frame finished so far on them, with the ratio set on the image
    // so that Qt shows them one to one. Keep a copy, not the reference, to see a picture as it
    // was.
    const QImage& image() const {
        Q_ASSERT_X(frameFinished(), "QImageCanvas::image", "a frame is being drawn");
        return m_image;
    }

    // Fills the whole surface with the colour and forgets the frames drawn so far, so that the
    // next frame counts as changing all it draws.
    void clear(TColor background);

    // Nothing has been drawn on the surface since it was made, cleared or given another ratio.
    bool isBlank() const {
        Q_ASSERT_X(frameFinished(), "QImageCanvas::isBlank", "a frame is being drawn");
        return m_blank;
    }

private:
    // Device coordinates are 64-bit: any int figure maps without overflow before it is clipped.
    struct DeviceRect {
        std::int64_t left, top, right, bottom;
    };
    class RunDrawer;

    void makeRoom() override;
    // The record learns how far the figures taken down reach, and takes the next ones.
    void syncRecord() { m_frames.recorded(recordNext()); }
    void recordIntoFrame() {
        recordInto(m_frames.shapes(), m_frames.colors(), m_frames.figures(), m_frames.room());
    }
    // No figure has been taken down since the last frame was finished or the surface started
    // again.
    bool frameFinished() const { return recordNext() == 0 && !m_frames.overflowed(); }
    // The painter path draws every figure: it is the picture the calls make.
    FrameRecord::Skip skipping() const {
        return m_path == RectanglePath::Fast ? FrameRecord::Skip::Shown
                                             : FrameRecord::Skip::Nothing;
    }
    void forgetFrames();

    std::int64_t deviceEdge(int logical, const std::vector<int>& edges) const;
    DeviceRect deviceRect(const CanvasShape& shape) const;
    DeviceRect visiblePart(const DeviceRect& figure) const;

    const QSize m_size;
    const QRgb m_background;
    const RectanglePath m_path;
    int m_penWidth = 1;

    qreal m_ratio = 1.0;
    bool m_unitRatio = true;        // device pixels are logical pixels: no mapping at all
    std::vector<int> m_columnEdges; // device x of logical x, for 0 <= x <= width
    std::vector<int> m_rowEdges;    // device y of logical y, for 0 <= y <= height
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    qsizetype m_pixelsPerLine = 0;
    // Scratch lines for the scanline path, as wide as the image.
    std::vector<QRgb> m_lineModels;
    QRgb* m_outlineModel = nullptr;
    QRgb* m_insideModel = nullptr;

    QImage m_image;
    FrameRecord m_frames;
    bool m_blank = true;
};
