// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that draws onto a QImage of its own, at a device pixel ratio, so that the picture is
// made of whole device pixels: the window's picture of its grid, and the tests', are drawn on
// it.
#pragma once

#include "platform/canvas.h"
#include "platform/scanlinewriter.h"

#include <QImage>
#include <QSize>

#include <vector>

// A figure stays until another is drawn over it or the surface is cleared. Rectangles fall on
// the device pixels as DeviceEdges says; only the device pixels on the surface are drawn.
class QImageCanvas final : public TCanvas {
public:
    // A surface of the given logical size, filled with the background colour, holding `ratio`
    // device pixels per logical pixel in each direction (ratio > 0).
    QImageCanvas(QSize size, TColor background, qreal ratio = 1.0);

    // Ends a frame: draws the rectangles drawn since the last call onto the surface, in order.
    void finishFrame();

    // Starts again on a blank surface, the background colour, at another ratio (ratio > 0).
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
        Q_ASSERT_X(recordNext() == 0, "QImageCanvas::image", "a frame is being drawn");
        return m_image;
    }

    // Fills the whole surface with the colour; figures drawn since the last frame are dropped.
    void clear(TColor background);

    // Nothing has been drawn on the surface since it was made, cleared or given another ratio.
    bool isBlank() const {
        Q_ASSERT_X(recordNext() == 0, "QImageCanvas::isBlank", "a frame is being drawn");
        return m_blank;
    }

private:
    // The storage is full: what it holds goes onto the surface, so that the rest lies over it.
    void makeRoom() override;
    // Draws the figures taken down so far and takes the next ones from the storage's start.
    void drawTakenDown();

    const QSize m_size;
    const QRgb m_background;
    DeviceEdges m_edges;
    LineModels m_lineModels; // scratch lines for the scanline writer, as wide as the image
    QImage m_image;
    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
    bool m_blank = true;
};
