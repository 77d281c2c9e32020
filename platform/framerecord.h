// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The record of the figures a canvas drew in one frame and the frame before, from which the
// part of the surface that a frame changed follows without reading a pixel, and which figures
// the surface shows already.
#pragma once

#include "platform/canvas.h"

#include <QRect>
#include <QRgb>
#include <QSize>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

class FrameRecord {
public:
    // Bounds the record of a frame even when nobody ends frames; the grid draws 1560 a frame.
    static constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

    // A rectangle in logical pixels and its colours.
    using Figure = CanvasFigure;
    // No padding, so that figures are equal exactly when their bytes are; the shape is the
    // first four fields.
    static_assert(std::has_unique_object_representations_v<Figure>);
    static constexpr std::size_t ShapeBytes = offsetof(Figure, pen);

    // For a surface that covers [0, width) x [0, height) in logical pixels.
    explicit FrameRecord(QSize surface);

    // The current frame's storage: a canvas writes the frame's next figures at [next(), end())
    // and then tells recorded() where it stopped. Growing it moves it.
    Figure* next() { return m_frame.data() + m_figures; }
    Figure* end() { return m_frame.data() + m_room; }
    void recorded(const Figure* next) {
        m_figures = static_cast<std::size_t>(next - m_frame.data());
    }
    // More room at the end, or false when the frame holds MaxFiguresPerFrame figures already.
    bool grow();
    // The frame outgrew the record: the figures in it must have been through drawAdded().
    // Makes room for the rest by dropping them, so that the frame counts as changing the whole
    // surface and the next one is compared with nothing.
    void overflow();

    // Whether figures are recorded that have not been through drawAdded() yet.
    bool hasUndrawn() const { return m_drawn < m_figures; }

    // Calls draw(first, count, equal) for the figures recorded since the last call that have
    // pixels on the surface, in order, in runs of figures side by side: equally high, each
    // starting where the one before ends; equal says that they also have the same width and
    // colours, as a row of a grid's plain cells has. With skipShown, it leaves out figures whose
    // pixels the surface shows already. It does so only while this frame and the one before lie
    // apart, no figure of either overlapping another, as a grid's cells drawn row by row do: a
    // figure like the one at its place in the frame before shows already, and of each run only the
    // figures from the first unlike one to the last are drawn. Any other frame is drawn whole.
    template <class Draw>
    void drawAdded(bool skipShown, Draw&& draw);

    // Ends a frame, the rectangles recorded since the last call, all of them through
    // drawAdded(), and returns a rectangle holding every pixel that it changed (empty if none),
    // in logical pixels. Only the figures unlike the one at their place in the frame before can
    // change pixels when both frames lie apart, each pixel then showing the one figure of
    // either that covers it, or when the frame draws the same rectangles in the same order as
    // the one before, each pixel then showing the last figure drawn over it, the same figure
    // as before. Any other frame counts as changing all it drew.
    QRect takeChangedRect();

    // The surface was cleared: forgets the frames drawn so far, the figures not yet drawn
    // among them, so that the next frame counts as changing all it draws.
    void forget();

private:
    struct Bounds {
        int left = INT_MAX;
        int top = INT_MAX;
        int right = INT_MIN;
        int bottom = INT_MIN;

        void include(const Figure& figure) {
            left = std::min(left, figure.left);
            top = std::min(top, figure.top);
            right = std::max(right, figure.right);
            bottom = std::max(bottom, figure.bottom);
        }
    };

    // What drawAdded() has found out about the frame so far.
    struct Findings {
        // The figures lie apart while they come in bands from the top down, each band a row of
        // equally high figures from left to right; no other layout is proved apart.
        bool apart = true;
        int bandTop = 0;
        int bandBottom = INT_MIN;
        int bandRight = 0;
        int bottom = INT_MIN; // of every figure so far

        Bounds changed;         // of the figures unlike the one at their place the frame before
        bool sameShapes = true; // every one of those has the shape of its predecessor
        // Some of those were not compared by shape: while both frames lie apart, only the
        // unlike figures can change pixels, whatever their shapes.
        bool shapesUnknown = false;

        // Figures side by side from `first` up to `right`.
        void followRun(const Figure& first, int right) {
            if (first.top != bandTop || first.bottom != bandBottom || first.left < bandRight) {
                // Not the band's next figure: a new band only below every figure so far.
                apart = apart && first.top >= bottom;
                bandTop = first.top;
                bandBottom = first.bottom;
                bottom = std::max(bottom, first.bottom);
            }
            bandRight = right;
        }
    };

    bool onSurface(const Figure& figure) const {
        return figure.left < figure.right && figure.top < figure.bottom && figure.right > 0 &&
               figure.bottom > 0 && figure.left < m_surface.width() &&
               figure.top < m_surface.height();
    }
    // The run of figures side by side from figures[first], before `end`.
    struct Run {
        std::size_t end;
        bool equal; // in width and colours
    };
    Run run(std::size_t first, std::size_t end) const;
    static bool sameFigure(const Figure& figure, const Figure& predecessor) {
        return std::memcmp(&figure, &predecessor, sizeof(Figure)) == 0;
    }
    static bool sameShape(const Figure& figure, const Figure& predecessor) {
        return std::memcmp(&figure, &predecessor, ShapeBytes) == 0;
    }

    void startFrame();

    const QSize m_surface;
    // The figures of a frame are the first ones of its vector, which only grows.
    std::vector<Figure> m_previousFrame;
    std::size_t m_previousFigures = 0;
    bool m_previousApart = false; // no figure of the frame before overlaps another

    std::vector<Figure> m_frame;
    std::size_t m_room = 0; // its size
    std::size_t m_figures = 0;
    std::size_t m_drawn = 0;        // the first figures, that have been through drawAdded()
    bool m_frameOverflowed = false; // more figures than are recorded
    Findings m_findings;
};

inline FrameRecord::Run FrameRecord::run(std::size_t first, std::size_t end) const {
    const Figure* const figures = m_frame.data();
    const Figure& start = figures[first];
    const int width = m_surface.width();
    const int figureWidth = start.right - start.left;
    std::size_t index = first + 1;
    bool equal = true;
    // A figure beside one on the surface is on it too unless it starts past the right edge.
    for (int right = start.right; index < end && right < width; ++index) {
        const Figure& figure = figures[index];
        if (figure.left != right || figure.right <= right || figure.top != start.top ||
            figure.bottom != start.bottom) {
            break;
        }
        right = figure.right;
        equal = equal && figure.right - figure.left == figureWidth &&
                std::memcmp(&figure.pen, &start.pen, sizeof(Figure) - ShapeBytes) == 0;
    }
    return {index, equal};
}

template <class Draw>
void FrameRecord::drawAdded(bool skipShown, Draw&& draw) {
    // A run of figures side by side at a time, its state in locals: the grid's frames have
    // 1560 figures, in 40 runs.
    Findings findings = m_findings;
    const bool previousApart = skipShown && m_previousApart;
    const Figure* const figures = m_frame.data();
    const Figure* const previous = m_previousFrame.data();
    const std::size_t compared = std::min(m_previousFigures, m_figures);
    const std::size_t end = m_figures;
    std::size_t index = m_drawn;
    while (index < end) {
        const Figure& first = figures[index];
        if (!onSurface(first)) {
            // No pixels: nothing to draw, and it overlaps nothing.
            if (index < compared && !sameFigure(first, previous[index])) {
                findings.sameShapes = findings.sameShapes && sameShape(first, previous[index]);
            }
            ++index;
            continue;
        }
        const auto [runEnd, equal] = run(index, end);
        findings.followRun(first, figures[runEnd - 1].right);
        // The figures of the run that the frame before drew too, at the same place in its order.
        const std::size_t comparedEnd = std::clamp(compared, index, runEnd);
        const std::size_t runFigures = runEnd - index;
        if (comparedEnd == index) {
            draw(&first, runFigures, equal);
        } else if (previousApart && findings.apart) {
            // Both frames lie apart, so each pixel shows the one figure of either that covers
            // it: a figure like its predecessor shows already, and the pixels that change are
            // those of the unlike figures, between the first and the last of them.
            std::size_t firstUnlike = index;
            if (std::memcmp(&first, previous + index, (comparedEnd - index) * sizeof(Figure)) ==
                0) {
                firstUnlike = comparedEnd;
            }
            while (firstUnlike < comparedEnd &&
                   sameFigure(figures[firstUnlike], previous[firstUnlike])) {
                ++firstUnlike;
            }
            std::size_t drawEnd = runEnd;
            if (firstUnlike < comparedEnd) {
                std::size_t lastUnlike = comparedEnd - 1;
                while (sameFigure(figures[lastUnlike], previous[lastUnlike])) {
                    --lastUnlike;
                }
                findings.changed.include(figures[firstUnlike]);
                findings.changed.include(figures[lastUnlike]);
                findings.shapesUnknown = true;
                if (comparedEnd == runEnd) {
                    drawEnd = lastUnlike + 1;
                }
            }
            if (drawEnd > firstUnlike) {
                draw(figures + firstUnlike, drawEnd - firstUnlike, equal);
            }
        } else {
            // Drawn whole; the figures unlike their predecessors are the ones that may change.
            for (std::size_t figure = index; figure < comparedEnd; ++figure) {
                if (!sameFigure(figures[figure], previous[figure])) {
                    findings.sameShapes =
                        findings.sameShapes && sameShape(figures[figure], previous[figure]);
                    findings.changed.include(figures[figure]);
                }
            }
            draw(&first, runFigures, equal);
        }
        index = runEnd;
    }
    m_drawn = end;
    m_findings = findings;
}
