// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The record of the figures a canvas drew in one frame and the frame before, from which the
// part of the surface that a frame changed follows without reading a pixel, and which figures
// the surface shows already.
#pragma once

#include "platform/canvas.h"

#include <QRect>
#include <QSize>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

class FrameRecord {
public:
    // Bounds the record of a frame even when nobody ends frames; the grid draws 1560 a frame.
    static constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

    // No padding, so that shapes and colours are equal exactly when their bytes are.
    static_assert(std::has_unique_object_representations_v<CanvasShape>);
    static_assert(std::has_unique_object_representations_v<CanvasColors>);

    // Figures side by side, equally high, each starting where the one before ends.
    struct Run {
        const CanvasShape* shapes;
        const CanvasColors* colors;
        std::size_t figures;
        bool equal; // they also have the same width and the same colours
    };

    // For a surface that covers [0, width) x [0, height) in logical pixels.
    explicit FrameRecord(QSize surface);

    // The current frame's storage: a canvas writes figure i of the frame to shapes()[i] and
    // colors()[i] while i < room(), and tells recorded() how many it wrote. Growing it moves
    // it.
    CanvasShape* shapes() { return m_frame.shapes.data(); }
    CanvasColors* colors() { return m_frame.colors.data(); }
    std::size_t figures() const { return m_frame.figures; }
    std::size_t room() const { return m_frame.shapes.size(); }
    void recorded(std::size_t figures) { m_frame.figures = figures; }
    // More room, or false when the frame holds MaxFiguresPerFrame figures already.
    bool grow();
    // The frame outgrew the record: the figures in it must have been through drawAdded().
    // Makes room for the rest by dropping them, so that the frame counts as changing the whole
    // surface and the next one is compared with nothing.
    void overflow();

    // Whether figures are recorded that have not been through drawAdded() yet.
    bool hasUndrawn() const { return m_drawn < m_frame.figures; }

    // Calls draw(run) for the figures recorded since the last call that have pixels on the
    // surface, in order, in runs of figures side by side. With skipShown, it leaves out figures
    // whose pixels the surface shows already. It does so only while this frame and the one
    // before lie apart, no figure of either overlapping another, as a grid's cells drawn row by
    // row do: a figure like the one at its place in the frame before shows already, and of each
    // run only the figures from the first unlike one to the last are drawn. Any other frame is
    // drawn whole.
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

        void include(const CanvasShape& shape) {
            left = std::min(left, shape.left);
            top = std::min(top, shape.top);
            right = std::max(right, shape.right);
            bottom = std::max(bottom, shape.bottom);
        }
    };

    // Where a run lies among a frame's figures, the first of them and one past the last.
    struct RunPlace {
        std::size_t begin, end;
        bool equalWidths;
    };

    // A frame's figures, the first ones of its vectors, which only grow, and the runs found
    // among them.
    struct Frame {
        std::vector<CanvasShape> shapes;
        std::vector<CanvasColors> colors;
        std::size_t figures = 0;
        std::vector<RunPlace> runs;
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
        void followRun(const CanvasShape& first, int right) {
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

    bool onSurface(const CanvasShape& shape) const {
        return shape.left < shape.right && shape.top < shape.bottom && shape.right > 0 &&
               shape.bottom > 0 && shape.left < m_surface.width() && shape.top < m_surface.height();
    }
    bool sameColors(std::size_t figure) const {
        return std::memcmp(&m_frame.colors[figure], &m_previousFrame.colors[figure],
                           sizeof(CanvasColors)) == 0;
    }
    bool sameShape(std::size_t figure) const {
        return std::memcmp(&m_frame.shapes[figure], &m_previousFrame.shapes[figure],
                           sizeof(CanvasShape)) == 0;
    }
    // All colours of the run are the same.
    bool oneColoring(const RunPlace& place) const {
        // Each one equal to the next.
        return std::memcmp(&m_frame.colors[place.begin], &m_frame.colors[place.begin + 1],
                           (place.end - place.begin - 1) * sizeof(CanvasColors)) == 0;
    }
    Run runAt(const RunPlace& place, std::size_t begin, std::size_t end) const {
        return {&m_frame.shapes[begin], &m_frame.colors[begin], end - begin,
                place.equalWidths && oneColoring(place)};
    }
    RunPlace findRun(std::size_t first) const;
    bool repeatsPreviousShapes() const;
    // shapesKnown: every shape of the frame is its predecessor's.
    template <class Draw>
    void drawRun(const RunPlace& place, bool shapesKnown, bool skipShown, Findings& findings,
                 Draw& draw) const;
    void startFrame();

    const QSize m_surface;
    Frame m_previousFrame;
    Findings m_previousFindings; // at its end: whether its figures lie apart, where it ended

    Frame m_frame;
    std::size_t m_drawn = 0;        // the first figures, that have been through drawAdded()
    bool m_frameOverflowed = false; // more figures than are recorded
    Findings m_findings;
};

template <class Draw>
void FrameRecord::drawAdded(bool skipShown, Draw&& draw) {
    // The grid's frames have 1560 figures, in 40 runs: a run at a time, its state in locals.
    Findings findings = m_findings;
    if (m_drawn == 0 && repeatsPreviousShapes()) {
        // The same shapes as the frame before, so the same runs, the same bands and the same
        // layout: only the colours need looking at.
        findings = m_previousFindings;
        findings.changed = {};
        findings.sameShapes = true;
        findings.shapesUnknown = false;
        // Only the frame before's figures are compared with from here on, not its runs.
        std::swap(m_frame.runs, m_previousFrame.runs);
        for (const RunPlace& place : m_frame.runs) {
            drawRun(place, true, skipShown, findings, draw);
        }
    } else {
        const std::size_t end = m_frame.figures;
        if (m_drawn == 0) {
            m_frame.runs.clear();
        }
        for (std::size_t index = m_drawn; index < end;) {
            if (!onSurface(m_frame.shapes[index])) {
                // No pixels: nothing to draw, and it overlaps nothing.
                if (index < m_previousFrame.figures && !sameShape(index)) {
                    findings.sameShapes = false;
                }
                ++index;
                continue;
            }
            const RunPlace place = findRun(index);
            findings.followRun(m_frame.shapes[index], m_frame.shapes[place.end - 1].right);
            m_frame.runs.push_back(place);
            drawRun(place, false, skipShown, findings, draw);
            index = place.end;
        }
    }
    m_drawn = m_frame.figures;
    m_findings = findings;
}

template <class Draw>
void FrameRecord::drawRun(const RunPlace& place, bool shapesKnown, bool skipShown,
                          Findings& findings, Draw& draw) const {
    // The figures of the run that the frame before drew too, at the same place in its order.
    const std::size_t comparedEnd = std::clamp(m_previousFrame.figures, place.begin, place.end);
    if (comparedEnd == place.begin) {
        draw(runAt(place, place.begin, place.end));
        return;
    }
    if (!(skipShown && m_previousFindings.apart && findings.apart)) {
        // Drawn whole; the figures unlike their predecessors are the ones that may change.
        for (std::size_t figure = place.begin; figure < comparedEnd; ++figure) {
            const bool sameShape = this->sameShape(figure);
            if (!sameShape || !sameColors(figure)) {
                findings.sameShapes = findings.sameShapes && sameShape;
                findings.changed.include(m_frame.shapes[figure]);
            }
        }
        draw(runAt(place, place.begin, place.end));
        return;
    }
    // Both frames lie apart, so each pixel shows the one figure of either that covers it: a
    // figure like its predecessor shows already, and the pixels that change are those of the
    // unlike figures, between the first and the last of them.
    const auto like = [this, shapesKnown](std::size_t figure) {
        return sameColors(figure) && (shapesKnown || sameShape(figure));
    };
    std::size_t firstUnlike = place.begin;
    const std::size_t compared = comparedEnd - place.begin;
    if (std::memcmp(&m_frame.colors[place.begin], &m_previousFrame.colors[place.begin],
                    compared * sizeof(CanvasColors)) == 0 &&
        (shapesKnown ||
         std::memcmp(&m_frame.shapes[place.begin], &m_previousFrame.shapes[place.begin],
                     compared * sizeof(CanvasShape)) == 0)) {
        firstUnlike = comparedEnd;
    }
    while (firstUnlike < comparedEnd && like(firstUnlike)) {
        ++firstUnlike;
    }
    std::size_t drawEnd = place.end;
    if (firstUnlike < comparedEnd) {
        std::size_t lastUnlike = comparedEnd - 1;
        while (like(lastUnlike)) {
            --lastUnlike;
        }
        findings.changed.include(m_frame.shapes[firstUnlike]);
        findings.changed.include(m_frame.shapes[lastUnlike]);
        findings.shapesUnknown = findings.shapesUnknown || !shapesKnown;
        if (comparedEnd == place.end) {
            drawEnd = lastUnlike + 1;
        }
    }
    if (drawEnd > firstUnlike) {
        draw(runAt(place, firstUnlike, drawEnd));
    }
}
