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
#include <vector>

class FrameRecord {
public:
    // Bounds the record of a frame even when nobody ends frames; the grid draws 1560 a frame.
    static constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

    // Whether a frame leaves out the figures that the surface shows already, where its layout
    // allows, or draws every figure: the picture its calls make, step by step.
    enum class Skip { Shown, Nothing };

    // Figures side by side, equally high, each starting where the one before ends.
    struct Run {
        const CanvasShape* shapes;
        const CanvasColors* colors;
        std::size_t figures;
        bool equal; // they also have the same width and the same colors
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
    void recorded(std::size_t count) { m_frame.figures = count; }
    // More room, or false when the frame holds MaxFiguresPerFrame figures already.
    bool grow();

    // Ends a frame, the figures recorded since the last call, the surface showing the frame
    // before: calls draw(run) for those that have pixels on the surface, in order, in runs of
    // figures side by side, leaving out what the layout (see Layout) and `skip` allow. Returns
    // a rectangle holding every pixel that the frame changed (empty if none), in logical pixels.
    template <class Draw>
    QRect finishFrame(Skip skip, Draw&& draw);

    // The frame outgrew the record: draws the figures recorded so far as finishFrame() does and
    // drops them, so that the frame counts as changing the whole surface and the next one is
    // compared with nothing.
    template <class Draw>
    void overflow(Skip skip, Draw&& draw);
    // Part of the frame has been drawn by overflow().
    bool overflowed() const { return m_frameOverflowed; }

    // A frame kept as the surface's whole picture, drawn over nothing but the background
    // whenever it is shown, is drawn instead over the picture's figures in the storage above,
    // in place (TCanvas::repeatFrame()), and finishKeptFrame() ends it; its figures then are
    // the picture's. Nothing is drawn. Returns a rectangle holding every pixel of the picture
    // that changed, given that `repeatedShapes` when every figure had the shape of the one it
    // met and `recolored` where those that took other colours lie: those figures when the
    // frame repeats the picture's shapes, else wherever either frame drew.
    QRect finishKeptFrame(bool repeatedShapes, const FigureBounds& recolored);
    // The picture's figures, which the next kept frame is drawn over, and the stretches they
    // lie in.
    std::size_t keptFigures() const { return m_keptFigures; }
    const ShapeStretch* keptStretches() const { return m_keptStretches.data(); }
    std::size_t keptStretchCount() const { return m_keptStretches.size(); }
    const CanvasColors* keptColors() const { return m_frame.colors.data(); }
    // The runs of the picture, in order, each as draw(run) takes it.
    template <class Visit>
    void forEachRun(Visit&& visit) const;

    // The surface was cleared: forgets the frames drawn so far, the figures not yet drawn
    // among them, so that the next frame counts as changing all it draws.
    void forget();

private:
    // How a frame lies against the frame before: what makes it exact to leave figures out, and
    // to find the changed pixels from the figures alone. A figure is like its predecessor, the
    // one at the same place in the frame before's order, when it has the same colors.
    // - Repeated: the frame draws the same rectangles in the same order as the one before, so
    //   each pixel ends up showing the same figure as before, the last one drawn over it, and
    //   only where that figure is unlike its predecessor can the pixel change. Every figure is
    //   still drawn: an unlike figure drawn before a like one may lie over it.
    // - RepeatedApart: repeated, and no figure overlaps another, as a grid's cells drawn row by
    //   row. Only its own figure touches a pixel, in either frame, so a like figure shows
    //   already and is left out. Figures are proved apart when they come in bands from the top
    //   down, each band a row of equally high figures from left to right.
    // - Unrelated: any other frame is drawn whole, and counts as changing all it draws.
    // All of it rests on the surface showing the frame before as drawn: clearing the surface
    // forgets the frame before, and no frame is compared with one that overflowed.
    enum class Layout { RepeatedApart, Repeated, Unrelated };
    // Whether a frame's own figures are proved apart.
    enum class Arrangement { Apart, MayOverlap };

    // Figures of a frame, the first of them and one past the last.
    struct Span {
        std::size_t begin, end;

        bool isEmpty() const { return begin == end; }
    };
    // Where a run lies among a frame's figures.
    struct RunPlace : Span {
        bool equalWidths;
    };

    // A frame's figures, the first ones of its vectors, which only grow, and the runs found
    // among them.
    struct Frame {
        std::vector<CanvasShape> shapes;
        std::vector<CanvasColors> colors;
        std::size_t figures = 0;
        std::vector<RunPlace> runs;
        Arrangement arrangement = Arrangement::Apart;
        FigureBounds bounds; // of its runs, which a kept frame needs
    };

    bool onSurface(const CanvasShape& shape) const {
        return shape.left < shape.right && shape.top < shape.bottom && shape.right > 0 &&
               shape.bottom > 0 && shape.left < m_surface.width() && shape.top < m_surface.height();
    }
    // All colors of the run are the same.
    bool oneColoring(const RunPlace& place) const {
        // Each one equal to the next.
        return std::memcmp(&m_frame.colors[place.begin], &m_frame.colors[place.begin + 1],
                           (place.end - place.begin - 1) * sizeof(CanvasColors)) == 0;
    }
    Run runAt(const RunPlace& place, Span drawn) const {
        return {&m_frame.shapes[drawn.begin], &m_frame.colors[drawn.begin], drawn.end - drawn.begin,
                place.equalWidths && oneColoring(place)};
    }
    // Finds the frame's runs and its layout against the frame before.
    Layout layOut();
    // Finds the runs of a frame that does not repeat the one before, and its arrangement.
    void findRuns();
    RunPlace findRun(std::size_t first) const;
    bool repeatsPreviousShapes() const;
    // The figures of the run from the first unlike its predecessor to the last, in a frame that
    // repeats the frame before's rectangles; empty if none is.
    Span unlikeSpan(const RunPlace& place) const;
    template <class Draw>
    FigureBounds drawFrame(Skip skip, Draw& draw);
    // Draws the run and includes in `changed` every figure of it that may change pixels.
    template <class Draw>
    void drawRun(const RunPlace& place, Layout layout, Skip skip, FigureBounds& changed,
                 Draw& draw) const;
    QRect endFrame(const FigureBounds& changed);
    void findKeptStretches();
    QRect clipped(const FigureBounds& bounds) const;
    void startFrame();

    const QSize m_surface;
    Frame m_previousFrame;
    Frame m_frame;
    bool m_frameOverflowed = false; // more figures than are recorded
    std::size_t m_keptFigures = 0;
    std::vector<ShapeStretch> m_keptStretches;
};

template <class Draw>
QRect FrameRecord::finishFrame(Skip skip, Draw&& draw) {
    return endFrame(drawFrame(skip, draw));
}

template <class Draw>
void FrameRecord::overflow(Skip skip, Draw&& draw) {
    drawFrame(skip, draw);
    m_previousFrame.figures = 0;
    startFrame();
    m_frameOverflowed = true;
}

template <class Draw>
FigureBounds FrameRecord::drawFrame(Skip skip, Draw& draw) {
    // The grid's frames have 1560 figures, in 40 runs: a run at a time.
    const Layout layout = layOut();
    FigureBounds changed;
    for (const RunPlace& place : m_frame.runs) {
        drawRun(place, layout, skip, changed, draw);
    }
    return changed;
}

template <class Draw>
void FrameRecord::drawRun(const RunPlace& place, Layout layout, Skip skip, FigureBounds& changed,
                          Draw& draw) const {
    if (layout == Layout::Unrelated) {
        // The lefts grow along the run.
        changed.include(m_frame.shapes[place.begin]);
        changed.include(m_frame.shapes[place.end - 1]);
        draw(runAt(place, place));
        return;
    }
    const Span unlike = unlikeSpan(place);
    if (!unlike.isEmpty()) {
        changed.include(m_frame.shapes[unlike.begin]);
        changed.include(m_frame.shapes[unlike.end - 1]);
    }
    if (layout == Layout::Repeated || skip == Skip::Nothing) {
        draw(runAt(place, place));
    } else if (!unlike.isEmpty()) {
        // The like figures at either end show already.
        draw(runAt(place, unlike));
    }
}

template <class Visit>
void FrameRecord::forEachRun(Visit&& visit) const {
    for (const RunPlace& place : m_frame.runs) {
        visit(runAt(place, place));
    }
}
