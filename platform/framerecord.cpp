// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame compared with the frame before.
#include "platform/framerecord.h"

#include <algorithm>
#include <utility>

FrameRecord::FrameRecord(QSize surface) : m_surface(surface.expandedTo(QSize(0, 0))) {}

QRect FrameRecord::takeChangedRect() {
    QRect changed;
    if (m_frameOverflowed) {
        changed = QRect(QPoint(0, 0), m_surface);
    } else {
        // Bounds of the figures that may have changed pixels: those unlike their predecessor,
        // or all of them when the frame draws other shapes than the one before.
        int left = m_surface.width();
        int top = m_surface.height();
        int right = 0;
        int bottom = 0;
        const auto include = [&](const Figure& figure) {
            left = std::min(left, figure.left);
            top = std::min(top, figure.top);
            right = std::max(right, figure.right);
            bottom = std::max(bottom, figure.bottom);
        };
        bool repeatsShapes = m_frame.size() == m_previousFrame.size();
        for (std::size_t index = 0; repeatsShapes && index < m_frame.size(); ++index) {
            const Figure& figure = m_frame[index];
            const Figure& predecessor = m_previousFrame[index];
            if (figure != predecessor) {
                repeatsShapes = Figure::sameShape(figure, predecessor);
                include(figure);
            }
        }
        if (!repeatsShapes) {
            std::ranges::for_each(m_frame, include);
        }
        // Clipped before the size is taken: a figure's edges may lie anywhere in the int range.
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, m_surface.width());
        bottom = std::min(bottom, m_surface.height());
        if (left < right && top < bottom) {
            changed = QRect(left, top, right - left, bottom - top);
        }
    }

    // An overflowed record is incomplete, so the next frame must not be compared with it.
    std::swap(m_previousFrame, m_frame);
    if (m_frameOverflowed) {
        m_previousFrame.clear();
    }
    m_frame.clear();
    m_frameOverflowed = false;
    return changed;
}

void FrameRecord::forget() {
    m_previousFrame.clear();
    m_frame.clear();
    m_frameOverflowed = false;
}
