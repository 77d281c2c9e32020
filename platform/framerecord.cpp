// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame compared with the frame before.
#include "platform/framerecord.h"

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
        const bool onlyUnlikeChange = (m_findings.apart && m_previousApart) ||
                                      (m_findings.sameShapes && !m_findings.shapesUnknown);
        if (!onlyUnlikeChange || m_figures != m_previousFigures) {
            bounds = {};
            std::for_each(m_frame.begin(), m_frame.begin() + std::ptrdiff_t(m_figures),
                          [&](const Figure& figure) {
                              if (onSurface(figure)) {
                                  bounds.include(figure);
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
    m_room = m_frame.size();
    m_previousFigures = m_frameOverflowed ? 0 : m_figures;
    m_previousApart = m_findings.apart;
    startFrame();
    return changed;
}

void FrameRecord::forget() {
    m_previousFigures = 0;
    startFrame();
}

void FrameRecord::startFrame() {
    m_figures = 0;
    m_drawn = 0;
    m_frameOverflowed = false;
    m_findings = {};
}

bool FrameRecord::grow() {
    if (m_frame.size() >= MaxFiguresPerFrame) {
        return false;
    }
    m_frame.resize(std::clamp<std::size_t>(2 * m_frame.size(), 2048, MaxFiguresPerFrame));
    m_room = m_frame.size();
    return true;
}

void FrameRecord::overflow() {
    Q_ASSERT(!hasUndrawn());
    m_previousFigures = 0;
    m_figures = 0;
    m_drawn = 0;
    m_findings = {};
    m_frameOverflowed = true;
}
