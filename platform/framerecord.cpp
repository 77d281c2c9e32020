// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The picture's record, and the frames drawn over it.
#include "platform/framerecord.h"

#include <algorithm>
#include <cstdint>

FrameRecord::FrameRecord(QSize surface) : m_surface(surface.expandedTo(QSize(0, 0))) {}

bool FrameRecord::grow() {
    const std::size_t size = m_shapes.size();
    if (size >= MaxFiguresPerFrame) {
        return false;
    }
    const std::size_t grown = std::clamp<std::size_t>(2 * size, 2048, MaxFiguresPerFrame);
    m_shapes.resize(grown);
    m_colors.resize(grown);
    return true;
}

QRect FrameRecord::finishFrame(const FrameOverPicture& frame) {
    if (frame.shapes == FrameOverPicture::Shapes::Repeated && frame.figures == m_pictureFigures &&
        m_pictureFigures > 0) {
        // The same runs as before, in other colours where recoloured.
        return clipped(frame.recolored);
    }
    // What the picture showed gives way to the background where this frame draws nothing.
    FigureBounds changed = m_pictureBounds;
    // Until all is found, in case that runs out of memory, the picture is the background and
    // the next frame is drawn over nothing.
    forget();
    m_runs = findRuns(m_shapes.data(), frame.figures, m_surface.width(), m_surface.height());
    for (const RunPlace& place : m_runs) {
        // The lefts grow along the run.
        m_pictureBounds.include(m_shapes[place.begin]);
        m_pictureBounds.include(m_shapes[place.end - 1]);
    }
    changed.include(m_pictureBounds);
    findStretches(frame.figures);
    m_pictureFigures = frame.figures;
    return clipped(changed);
}

void FrameRecord::findStretches(std::size_t figures) {
    m_stretches.clear();
    const CanvasShape* const shapes = m_shapes.data();
    for (std::size_t index = 0; index < figures;) {
        const CanvasShape& first = shapes[index];
        const std::uint32_t width = std::uint32_t(first.right) - std::uint32_t(first.left);
        for (++index; index < figures; ++index) {
            const CanvasShape& shape = shapes[index];
            if (shape.left != shapes[index - 1].right || shape.top != first.top ||
                shape.bottom != first.bottom ||
                std::uint32_t(shape.right) - std::uint32_t(shape.left) != width) {
                break;
            }
        }
        m_stretches.push_back({first, index});
    }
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
    m_pictureFigures = 0;
    m_pictureBounds = {};
    m_runs.clear();
    m_stretches.clear();
}
