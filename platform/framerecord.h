// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The record of the figures a canvas drew in one frame and the frame before, from which the
// part of the surface that a frame changed follows without reading a pixel, and which figures
// the surface shows already.
#pragma once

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
    struct Figure {
        int left, top, right, bottom;
        QRgb pen, brush;
    };
    // No padding, so that figures are equal exactly when their bytes are; the shape is the
    // first four fields.
    static_assert(std::has_unique_object_representations_v<Figure>);
    static constexpr std::size_t ShapeBytes = offsetof(Figure, pen);

    // For a surface that covers [0, width) x [0, height) in logical pixels.
    explicit FrameRecord(QSize surface);

    // Adds a rectangle of the current frame that has pixels on the surface. Returns false, and
    // records nothing, when the frame holds MaxFiguresPerFrame figures already.
    bool add(int left, int top, int right, int bottom, QRgb pen, QRgb brush) {
        if (m_figures == m_room && !grow()) {
            m_frameOverflowed = true;
            return false;
        }
        m_frame[m_figures++] = {left, top, right, bottom, pen, brush};
        return true;
    }

    // The same as add() while the record has room without growing; false, and nothing
    // recorded, otherwise.
    bool addInRoom(int left, int top, int right, int bottom, QRgb pen, QRgb brush) {
        if (m_figures == m_room) {
            return false;
        }
        m_frame[m_figures++] = {left, top, right, bottom, pen, brush};
        return true;
    }

    // Whether figures are added that have not been through drawAdded() yet.
    bool hasUndrawn() const { return m_drawn < m_figures; }

    // Calls draw(first, count) for the figures added since the last call, in order, in runs
    // of figures side by side: equally high, each starting where the one before ends. With
    // skipShown, it leaves out the figures whose pixels the surface shows already: the frame
    // before drew the same figure at the same place in its order, no other figure of that
    // frame overlapped it, and no figure of this frame up to it does. Only frames whose
    // figures lie apart, as a grid's cells drawn row by row, are compared so; any other frame
    // is drawn whole.
    template <class Draw>
    void drawAdded(bool skipShown, Draw&& draw);

    // Ends a frame, the rectangles added since the last call, all of them through drawAdded(),
    // and returns a rectangle holding every pixel that it changed (empty if none), in logical
    // pixels. A frame that draws the same rectangles in the same order as the frame before
    // changes at most the rectangles drawn in other colours: each pixel shows the last figure
    // drawn over it, which is then the same figure as before. Any other frame counts as
    // changing all it drew.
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

        void follow(const Figure& figure) {
            if (figure.top != bandTop || figure.bottom != bandBottom || figure.left < bandRight) {
                // Not the band's next figure: a new band only below every figure so far.
                apart = apart && figure.top >= bottom;
                bandTop = figure.top;
                bandBottom = figure.bottom;
                bottom = std::max(bottom, figure.bottom);
            }
            bandRight = figure.right;
        }
    };

    bool grow();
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

template <class Draw>
void FrameRecord::drawAdded(bool skipShown, Draw&& draw) {
    // One pass, its state in locals: the grid's frames have 1560 figures.
    Findings findings = m_findings;
    const bool previousApart = skipShown && m_previousApart;
    const Figure* const figures = m_frame.data();
    const Figure* const previous = m_previousFrame.data();
    const std::size_t previousFigures = m_previousFigures;
    const std::size_t end = m_figures;
    const Figure* run = nullptr;
    std::size_t runFigures = 0;
    const auto drawRun = [&] {
        if (runFigures > 0) {
            draw(run, runFigures);
            runFigures = 0;
        }
    };
    for (std::size_t index = m_drawn; index < end; ++index) {
        const Figure& figure = figures[index];
        const bool sideBySide = figure.top == findings.bandTop &&
                                figure.bottom == findings.bandBottom &&
                                figure.left == findings.bandRight;
        findings.follow(figure);
        if (index < previousFigures) {
            const Figure& predecessor = previous[index];
            // Compared as bytes, the shape and then the colours, rather than field by field.
            const auto* const bytes = reinterpret_cast<const unsigned char*>(&figure);
            const auto* const predecessorBytes =
                reinterpret_cast<const unsigned char*>(&predecessor);
            const bool sameShape = std::memcmp(bytes, predecessorBytes, ShapeBytes) == 0;
            if (sameShape && std::memcmp(bytes + ShapeBytes, predecessorBytes + ShapeBytes,
                                         sizeof(Figure) - ShapeBytes) == 0) {
                if (previousApart && findings.apart) {
                    drawRun();
                    continue;
                }
            } else {
                findings.sameShapes = findings.sameShapes && sameShape;
                findings.changed.include(figure);
            }
        }
        if (runFigures == 0 || !sideBySide) {
            drawRun();
            run = &figure;
        }
        ++runFigures;
    }
    drawRun();
    m_drawn = end;
    m_findings = findings;
}
