// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame compared with the frame before.
#include "platform/framerecord.h"

#include <cstdint>
#include <utility>

namespace {

// Follows the runs of a frame, in order, to see whether they come in bands from the top down.
class BandFollower {
public:
    // Figures side by side from `first` up to `right`.
    void follow(const CanvasShape& first, int right) {
        if (first.top != m_bandTop || first.bottom != m_bandBottom || first.left < m_bandRight) {
            // Not the band's next run: a new band, apart only below every figure so far.
            m_apart = m_apart && first.top >= m_bottom;
            m_bandTop = first.top;
            m_bandBottom = first.bottom;
            m_bottom = std::max(m_bottom, first.bottom);
        }
        m_bandRight = right;
    }
    bool apart() const { return m_apart; }

private:
    bool m_apart = true;
    int m_bandTop = 0;
    int m_bandBottom = INT_MIN;
    int m_bandRight = 0;
    int m_bottom = INT_MIN; // of every figure so far
};

} // namespace

FrameRecord::FrameRecord(QSize surface) : m_surface(surface.expandedTo(QSize(0, 0))) {}

FrameRecord::Layout FrameRecord::layOut() {
    if (repeatsPreviousShapes()) {
        // The same runs and the same arrangement as the frame before.
        std::swap(m_frame.runs, m_previousFrame.runs);
        m_frame.arrangement = m_previousFrame.arrangement;
        return m_frame.arrangement == Arrangement::Apart ? Layout::RepeatedApart : Layout::Repeated;
    }
    findRuns();
    return Layout::Unrelated;
}

void FrameRecord::findRuns() {
    m_frame.runs.clear();
    m_frame.bounds = FigureBounds();
    BandFollower bands;
    for (std::size_t index = 0; index < m_frame.figures;) {
        const CanvasShape& first = m_frame.shapes[index];
        if (!onSurface(first)) {
            // No pixels: nothing to draw, and it overlaps nothing.
            ++index;
            continue;
        }
        const RunPlace place = findRun(index);
        const CanvasShape& last = m_frame.shapes[place.end - 1];
        bands.follow(first, last.right);
        // The lefts grow along the run.
        m_frame.bounds.include(first);
        m_frame.bounds.include(last);
        m_frame.runs.push_back(place);
        index = place.end;
    }
    m_frame.arrangement = bands.apart() ? Arrangement::Apart : Arrangement::MayOverlap;
}

bool FrameRecord::repeatsPreviousShapes() const {
    return m_frame.figures > 0 && m_frame.figures == m_previousFrame.figures &&
           std::memcmp(m_frame.shapes.data(), m_previousFrame.shapes.data(),
                       m_frame.figures * sizeof(CanvasShape)) == 0;
}

FrameRecord::RunPlace FrameRecord::findRun(std::size_t first) const {
    const CanvasShape* const frameShapes = m_frame.shapes.data();
    const CanvasShape& start = frameShapes[first];
    const int width = m_surface.width();
    // 64-bit: a figure may span the whole int range.
    const auto widthOf = [](const CanvasShape& shape) {
        return std::int64_t{shape.right} - shape.left;
    };
    const std::int64_t figureWidth = widthOf(start);
    bool equalWidths = true;
    std::size_t index = first + 1;
    // A figure beside one on the surface is on it too unless it starts past the right edge.
    for (int right = start.right; index < m_frame.figures && right < width; ++index) {
        const CanvasShape& shape = frameShapes[index];
        if (shape.left != right || shape.right <= right || shape.top != start.top ||
            shape.bottom != start.bottom) {
            break;
        }
        right = shape.right;
        equalWidths = equalWidths && widthOf(shape) == figureWidth;
    }
    return {{first, index}, equalWidths};
}

FrameRecord::Span FrameRecord::unlikeSpan(const RunPlace& place) const {
    const auto like = [this](std::size_t figure) {
        return std::memcmp(&m_frame.colors[figure], &m_previousFrame.colors[figure],
                           sizeof(CanvasColors)) == 0;
    };
    // A step changes a cell or two: most runs are like as a whole.
    if (std::memcmp(&m_frame.colors[place.begin], &m_previousFrame.colors[place.begin],
                    (place.end - place.begin) * sizeof(CanvasColors)) == 0) {
        return {place.end, place.end};
    }
    Span unlike = place;
    while (like(unlike.begin)) {
        ++unlike.begin;
    }
    while (like(unlike.end - 1)) {
        --unlike.end;
    }
    return unlike;
}

QRect FrameRecord::finishKeptFrame(bool repeatedShapes, const FigureBounds& recolored) {
    if (repeatedShapes && m_frame.figures == m_keptFigures && m_keptFigures > 0) {
        // The same runs as before, in other colours where recolored.
        return clipped(recolored);
    }
    // What the picture showed gives way to the background where this frame draws nothing.
    FigureBounds changed = m_keptFigures > 0 ? m_frame.bounds : FigureBounds();
    // Until its stretches are found, in case that runs out of memory, the next frame is drawn
    // over nothing.
    m_keptFigures = 0;
    findRuns();
    changed.include(m_frame.bounds);
    findKeptStretches();
    m_keptFigures = m_frame.figures;
    return clipped(changed);
}

void FrameRecord::findKeptStretches() {
    m_keptStretches.clear();
    const CanvasShape* const shapes = m_frame.shapes.data();
    for (std::size_t index = 0; index < m_frame.figures;) {
        const CanvasShape& first = shapes[index];
        const std::uint32_t width = std::uint32_t(first.right) - std::uint32_t(first.left);
        for (++index; index < m_frame.figures; ++index) {
            const CanvasShape& shape = shapes[index];
            if (shape.left != shapes[index - 1].right || shape.top != first.top ||
                shape.bottom != first.bottom ||
                std::uint32_t(shape.right) - std::uint32_t(shape.left) != width) {
                break;
            }
        }
        m_keptStretches.push_back({first, index});
    }
}

QRect FrameRecord::endFrame(const FigureBounds& changed) {
    const QRect changedRect = m_frameOverflowed ? QRect(QPoint(0, 0), m_surface) : clipped(changed);
    // An overflowed record is incomplete, so the next frame must not be compared with it.
    std::swap(m_previousFrame, m_frame);
    if (m_frameOverflowed) {
        m_previousFrame.figures = 0;
    }
    startFrame();
    return changedRect;
}

QRect FrameRecord::clipped(const FigureBounds& bounds) const {
    // Clipped before the size is taken: a figure's edges may lie anywhere in the int range.
    const int left = std::max(bounds.left, 0);
    const int top = std::max(bounds.top, 0);
    const int right = std::min(bounds.right, m_surface.width());
    const int bottom = std::min(bounds.bottom, m_surface.height());
    if (left < right && top < bottom) {
        return QRect(left, top, right - left, bottom - top);
    }
    return {};
}

void FrameRecord::forget() {
    m_previousFrame.figures = 0;
    m_keptFigures = 0;
    startFrame();
}

void FrameRecord::startFrame() {
    m_frame.figures = 0;
    m_frame.runs.clear();
    m_frameOverflowed = false;
}

bool FrameRecord::grow() {
    const std::size_t size = m_frame.shapes.size();
    if (size >= MaxFiguresPerFrame) {
        return false;
    }
    const std::size_t grown = std::clamp<std::size_t>(2 * size, 2048, MaxFiguresPerFrame);
    m_frame.shapes.resize(grown);
    m_frame.colors.resize(grown);
    return true;
}
