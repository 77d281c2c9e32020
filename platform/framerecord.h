// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The record of the figures a canvas drew in one frame and the frame before, from which the
// part of the surface that a frame changed follows without reading a pixel.
#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>

#include <cstddef>
#include <vector>

class FrameRecord {
public:
    // Bounds the record of a frame even when nobody ends frames; the grid draws 1560 a frame.
    static constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

    // For a surface that covers [0, width) x [0, height) in logical pixels.
    explicit FrameRecord(QSize surface);

    // A rectangle of the current frame, in logical pixels, that has pixels on the surface.
    void add(int left, int top, int right, int bottom, QRgb pen, QRgb brush) {
        if (m_frame.size() < MaxFiguresPerFrame) {
            m_frame.push_back({left, top, right, bottom, pen, brush});
        } else {
            m_frameOverflowed = true;
        }
    }

    // Ends a frame, the rectangles added since the last call, and returns a rectangle holding
    // every pixel that it changed (empty if none), in logical pixels. A frame that draws the
    // same rectangles in the same order as the frame before changes at most the rectangles
    // drawn in other colours: each pixel shows the last figure drawn over it, which is then
    // the same figure as before. Any other frame counts as changing all it drew.
    QRect takeChangedRect();

    // The surface was cleared: forgets the frames drawn so far, so that the next frame counts
    // as changing all it draws.
    void forget();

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

    const QSize m_surface;
    std::vector<Figure> m_previousFrame;
    std::vector<Figure> m_frame;
    bool m_frameOverflowed = false; // more figures than are recorded
};
