// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The drawing surface that the grid views paint through: a pen, a brush and rectangles.
// Plain C++, so that code drawing through it needs no window system. Coordinates are logical
// pixels, the window's own; a surface may hold more device pixels than that (a screen at 150 %
// has 1.5 per logical pixel) and decides how figures fall on them.
#pragma once

#include "platform/colors.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// A rectangle as the canvas takes it down: its edges, and apart from them, so that a frame's
// shapes can be compared with a picture's at once, the colours it is drawn in.
struct CanvasShape {
    std::int32_t left, top, right, bottom;
};
struct CanvasColors {
    std::uint32_t pen, brush; // argb32()
};
// Figures of a picture that lie side by side in order: each starts where the one before ends,
// and is as high as the first and as wide (right - left, modulo 2^32).
struct ShapeStretch {
    CanvasShape first;
    std::size_t end; // one past its last figure in the picture's order
};
// No padding, so that shapes and colors are equal exactly when their bytes are.
static_assert(std::has_unique_object_representations_v<CanvasShape>);
static_assert(std::has_unique_object_representations_v<CanvasColors>);

// The smallest rectangle holding the shapes included, in the canvas's coordinates; none at
// first.
struct FigureBounds {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;

    // An edge is written only when it moves, which it seldom does for figures included in
    // order. Written every time, the four stores are merged into one, and the next figure's
    // reading of the edges waits for it to reach the cache: a full repaint took half as long
    // again (measured).
    void include(const CanvasShape& shape) {
        if (shape.left < left) {
            left = shape.left;
        }
        if (shape.top < top) {
            top = shape.top;
        }
        if (shape.right > right) {
            right = shape.right;
        }
        if (shape.bottom > bottom) {
            bottom = shape.bottom;
        }
    }
    void include(const FigureBounds& other) {
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
};

// A frame drawn over the picture, in place, and the one rule that makes that exact: figure i of
// the frame is taken down over figure i of the picture. While each figure has the shape of the
// one it meets, the picture's shapes stand, and so do the runs and stretches found in them:
// only the figures that took other colours change pixels, and the picture may be painted from
// the storage at any time. From the first figure of another shape on, or one past the storage,
// the frame has parted from the picture: the rest is taken down as it comes, nothing is painted
// from the storage until the frame is finished, and the frame changes whatever either frame
// covers. A frame that ends with fewer figures than the picture has changed it as well.
struct FrameOverPicture {
    enum class Shapes { Repeated, Parted };

    Shapes shapes;
    std::size_t figures;    // taken down so far
    FigureBounds recolored; // the figures of repeated shapes that took other colours
};

// The pen and the brush are plain state, as a window system's are: setting a colour draws
// nothing, and each rectangle is drawn in the colours set when it is called. A rectangle is
// taken down in order into storage that the surface behind the canvas provides, and the
// surface draws the figures, in that order, once the frame they belong to is finished. None of
// the three calls is virtual: the grid makes 4680 a frame, and inlined they cost a sixth of
// one fill of the grid, against half a fill as virtual calls (measured).
class TCanvas {
public:
    virtual ~TCanvas() = default;

    // The pen outlines rectangles; it is always one logical pixel wide and solid. A system
    // colour is drawn in the value set with setSystemColors().
    void setPenColor(TColor color) { m_pen = argb32(m_system.resolve(color)); }
    void setBrushColor(TColor color) { m_brush = argb32(m_system.resolve(color)); }
    // The desktop's values of the system colours, for the colours set from now on.
    void setSystemColors(const SystemColors& colors) { m_system = colors; }

    // Outlines [left, right) x [top, bottom) with the pen on its border pixels and fills the
    // inside with the brush: right and bottom lie outside the figure, so rectangles that share
    // an edge coordinate do not overlap. A rectangle with no pixels draws nothing.
    void Rectangle(int left, int top, int right, int bottom) {
        if (m_next < m_repeatable) [[likely]] {
            // Figure m_next of the stretch, where each is as wide as the first (modulo 2^32).
            const std::uint32_t expectedLeft =
                m_stretchLeft + std::uint32_t(m_next - m_stretchBegin) * m_stretchWidth;
            // One branch rather than four.
            const std::uint32_t unlike =
                (std::uint32_t(left) ^ expectedLeft) | (std::uint32_t(top) ^ m_stretchTop) |
                (std::uint32_t(bottom) ^ m_stretchBottom) |
                ((std::uint32_t(right) - std::uint32_t(left)) ^ m_stretchWidth);
            if (unlike == 0) {
                const CanvasColors colors{m_pen, m_brush};
                // Compared as bytes, which is one comparison.
                if (std::memcmp(&m_colors[m_next], &colors, sizeof colors) != 0) {
                    m_colors[m_next] = colors;
                    m_recolored.include(CanvasShape{left, top, right, bottom});
                }
                if (++m_next == m_stretchEnd) [[unlikely]] {
                    expectNextStretch();
                }
                return;
            }
            // The frame parts from the picture here.
            m_repeatable = m_next;
        }
        if (m_next == m_room) [[unlikely]] {
            makeRoom();
        }
        m_shapes[m_next] = CanvasShape{left, top, right, bottom};
        m_colors[m_next] = CanvasColors{m_pen, m_brush};
        ++m_next;
    }

protected:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // The next figures go to shapes[next] and colors[next], while next < room: storage of the
    // derived canvas's own. Figures before `next` are no longer compared (see drawOverPicture()).
    void recordInto(CanvasShape* shapes, CanvasColors* colors, std::size_t next, std::size_t room) {
        m_shapes = shapes;
        m_colors = colors;
        m_next = next;
        m_room = room;
        m_repeatable = std::min(m_repeatable, next);
    }
    // Where the next figure goes: the ones before it have been taken down.
    std::size_t recordNext() const { return m_next; }

    // Called before the frame's first figure: the storage holds the picture's `figures`, which
    // lie in `stretches`, in order, and the frame is drawn over them (see FrameOverPicture).
    // While their shapes are alike, only colours that differ are written. A step changes a
    // cell or two, and the memory it reads, gone cold in the pause between steps, is what it
    // waits for: the shapes are compared with the stretches, a few dozen where the picture has
    // 1560 shapes, and only the colours are read where they lie.
    void drawOverPicture(std::size_t figures, const ShapeStretch* stretches) {
        m_repeatable = m_next == 0 ? std::min(figures, m_room) : 0;
        m_recolored = {};
        m_stretch = stretches;
        if (m_repeatable > 0) {
            expectStretch();
        }
    }
    // The frame so far, since drawOverPicture().
    FrameOverPicture overPicture() const {
        return {m_next <= m_repeatable ? FrameOverPicture::Shapes::Repeated
                                       : FrameOverPicture::Shapes::Parted,
                m_next, m_recolored};
    }

    // The storage is full: give it room for at least one more figure with recordInto().
    virtual void makeRoom() = 0;

private:
    void expectStretch() {
        const CanvasShape& first = m_stretch->first;
        m_stretchLeft = std::uint32_t(first.left);
        m_stretchBegin = m_next;
        m_stretchTop = std::uint32_t(first.top);
        m_stretchBottom = std::uint32_t(first.bottom);
        m_stretchWidth = std::uint32_t(first.right) - std::uint32_t(first.left);
        m_stretchEnd = m_stretch->end;
    }
    void expectNextStretch() {
        if (m_next < m_repeatable) {
            ++m_stretch;
            expectStretch();
        }
    }

    // Kept apart, so that the compiler cannot read both with one load: that load would wait
    // for both stores to reach the cache, where each of two loads takes its value from its
    // own store.
    std::uint32_t m_pen = argb32(clBlack);
    CanvasShape* m_shapes = nullptr;
    CanvasColors* m_colors = nullptr;
    std::size_t m_next = 0;
    std::size_t m_room = 0;
    std::size_t m_repeatable = 0; // figures before it are the picture's, to compare with
    std::uint32_t m_brush = argb32(clWhite);
    // The stretch that figure m_next must repeat a shape of: its first figure's place, edges
    // and width, and where it ends.
    const ShapeStretch* m_stretch = nullptr;
    std::size_t m_stretchBegin = 0;
    std::size_t m_stretchEnd = 0;
    std::uint32_t m_stretchLeft = 0;
    std::uint32_t m_stretchTop = 0;
    std::uint32_t m_stretchBottom = 0;
    std::uint32_t m_stretchWidth = 0;
    FigureBounds m_recolored;
    SystemColors m_system;
};
