// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that draws onto a QImage, which a widget then shows, at the device pixel ratio of
// the screen the widget is on, so that the picture is made of whole device pixels.
#pragma once

#include "platform/canvas.h"
#include "platform/framerecord.h"
#include "platform/scanlinewriter.h"

#include <QImage>
#include <QRect>
#include <QSize>

// A surface of its own, which keeps every frame drawn on it: a figure stays until another is
// drawn over it or the surface is cleared. The picture export and the tests draw on it.
//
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
// Rectangles fall on the device pixels as DeviceEdges says. Only the device pixels on the
// surface are drawn.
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
    qreal devicePixelRatio() const { return m_edges.ratio(); }

    // The outline's width in device pixels: the nearest whole number to the ratio, at least 1.
    int penWidth() const { return m_edges.penWidth(); }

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

    const QSize m_size;
    const QRgb m_background;
    const RectanglePath m_path;
    DeviceEdges m_edges;
    LineModels m_lineModels; // scratch lines for the scanline path, as wide as the image
    QImage m_image;
    FrameRecord m_frames;
    bool m_blank = true;
};
