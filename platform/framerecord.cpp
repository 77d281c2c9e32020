// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame compared with the frame before.
#include "platform/framerecord.h"

#include <cstdint>
#include <utility>

FrameRecord::FrameRecord(QSize surface) : m_surface(surface.expandedTo(QSize(0, 0))) {}

QRect FrameRecord::takeChangedRect() {
    Q_ASSERT(!hasUndrawn());
    QRect changed;
    if (m_frameOverflowed) {
        changed = QRect(QPoint(0, 0), m_surface);
    } else {
        // Bounds of the figures that may have changed pixels: those unlike their predecessor,
        // or all of them.
        Bounds bounds = m_findings.changed;
        const bool onlyUnlikeChange = (m_findings.apart && m_previousFindings.apart) ||
                                      (m_findings.sameShapes && !m_findings.shapesUnknown);
        if (!onlyUnlikeChange || m_frame.figures != m_previousFrame.figures) {
            bounds = {};
            std::for_each(m_frame.shapes.begin(),
                          m_frame.shapes.begin() + std::ptrdiff_t(m_frame.figures),
                          [&](const CanvasShape& shape) {
                              if (onSurface(shape)) {
                                  bounds.include(shape);
                              }
                          });
        }
        // Clipped before the size is taken: a figure's edges may lie anywhere in the int range.
        const int left = std::max(bounds.left, 0);
        const int top = std::max(bounds.top, 0);
        const int right = std::min(bounds.right, m_surface.width());
        const int bottom = std::min(bounds.bottom, m_surface.height());
        if (left < right && top < bottom) {
            changed = QRect(left, top, right - left, bottom - top);
        }
    }

    // An overflowed record is incomplete, so the next frame must not be compared with it.
    std::swap(m_previousFrame, m_frame);
    if (m_frameOverflowed) {
        m_previousFrame.figures = 0;
    }
    m_previousFindings = m_findings;
    startFrame();
    return changed;
}

bool FrameRecord::repeatsPreviousShapes() const {
    return m_frame.figures > 0 && m_frame.figures == m_previousFrame.figures &&
           std::memcmp(m_frame.shapes.data(), m_previousFrame.shapes.data(),
                       m_frame.figures * sizeof(CanvasShape)) == 0;
}

FrameRecord::RunPlace FrameRecord::findRun(std::size_t first) const {
    const CanvasShape* const shapes = m_frame.shapes.data();
    const CanvasShape& start = shapes[first];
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
        const CanvasShape& shape = shapes[index];
        if (shape.left != right || shape.right <= right || shape.top != start.top ||
            shape.bottom != start.bottom) {
            break;
        }
        right = shape.right;
        equalWidths = equalWidths && widthOf(shape) == figureWidth;
    }
    return {first, index, equalWidths};
}

void FrameRecord::forget() {
    m_previousFrame.figures = 0;
    startFrame();
}

void FrameRecord::startFrame() {
    m_frame.figures = 0;
    m_frame.runs.clear();
    m_drawn = 0;
    m_frameOverflowed = false;
    m_findings = {};
}

bool FrameRecord::grow() {
    const std::size_t room = m_frame.shapes.size();
    if (room >= MaxFiguresPerFrame) {
        return false;
    }
    const std::size_t grown = std::clamp<std::size_t>(2 * room, 2048, MaxFiguresPerFrame);
    m_frame.shapes.resize(grown);
    m_frame.colors.resize(grown);
    return true;
}

void FrameRecord::overflow() {
    Q_ASSERT(!hasUndrawn());
    m_previousFrame.figures = 0;
    m_frame.figures = 0;
    m_frame.runs.clear();
    m_drawn = 0;
    m_findings = {};
    m_frameOverflowed = true;
}
