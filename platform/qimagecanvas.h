// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that draws onto a QImage, which a widget then shows.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QRect>

#include <vector>

class QImageCanvas final : public TCanvas {
public:
    enum class RectanglePath {
        Fast,   // rectangles inside the surface are written straight into its scanlines
        General // every rectangle goes through QPainter (the reference the fast path matches)
    };

    // A surface of the given size, filled with the background colour.
    QImageCanvas(QSize size, TColor background, RectanglePath path = RectanglePath::Fast);

    void setPenColor(TColor color) override;
    void setBrushColor(TColor color) override;
    void Rectangle(int left, int top, int right, int bottom) override;

    const QImage& image() const { return m_image; }

    // Fills the whole surface with the colour and forgets the frames drawn so far, so that the
    // next frame counts as changing all it draws.
    void clear(TColor background);

    // Ends a frame, the rectangles drawn since the last call, and returns a rectangle holding
    // every pixel that it changed (empty if none), for a widget to repaint just that.
    // A frame that draws the same rectangles in the same order as the frame before changes at
    // most the rectangles drawn in other colours: each pixel shows the last figure drawn over
    // it, which is then the same figure as before. Any other frame counts as changing all it
    // drew.
    QRect takeChangedRect();

private:
    struct Figure {
        int left, top, right, bottom;
        QRgb pen, brush;

        static bool sameShape(const Figure& one, const Figure& other) {
            return one.left == other.left && one.top == other.top && one.right == other.right &&
                   one.bottom == other.bottom;
        }
        bool operator==(const Figure&) const = default;
    };

    void rectangleByScanlines(int left, int top, int right, int bottom);
    void rectangleByPainter(const QRect& figure);

    QImage m_image;
    const int m_width;
    const int m_height;
    const qsizetype m_pixelsPerLine;
    const RectanglePath m_path;
    QRgb m_pen;
    QRgb m_brush;

    std::vector<Figure> m_previousFrame;
    std::vector<Figure> m_frame;
    bool m_frameOverflowed = false; // more figures than are recorded
};
