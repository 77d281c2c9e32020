// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The picture that a canvas's calls make, drawn the ordinary way: the reference that the
// canvases' own pictures are compared with.
#pragma once

#include "platform/canvas.h"
#include "platform/qtcolors.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Every figure filled with QPainter in device pixels, its pen's colour and then its brush's
// inside the outline, in the order drawn: logical edge x falls on device pixel round(x * ratio),
// and the outline is max(1, round(ratio)) device pixels wide.
class PainterCanvas final : public TCanvas {
public:
    PainterCanvas(QSize size, TColor background, qreal ratio = 1.0)
        : m_size(size), m_background(background) {
        setDevicePixelRatio(ratio);
    }

    // Draws the figures taken down since the last call.
    void finishFrame() { drawTakenDown(); }

    void setDevicePixelRatio(qreal ratio) {
        m_ratio = ratio;
        m_image = QImage(QSize(int(device(m_size.width())), int(device(m_size.height()))),
                         QImage::Format_RGB32);
        clear(m_background);
    }

    // Drops the figures taken down since the last frame.
    void clear(TColor background) {
        m_image.fill(toQRgb(background));
        m_image.setDevicePixelRatio(m_ratio);
        recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
    }

    const QImage& image() const { return m_image; }

private:
    std::int64_t device(int logical) const { return std::llround(double(logical) * m_ratio); }

    void makeRoom() override { drawTakenDown(); }

    void drawTakenDown() {
        const std::size_t figures = recordNext();
        // The same pixels seen at ratio 1, so that QPainter works in device pixels.
        QImage pixels(m_image.bits(), m_image.width(), m_image.height(), m_image.bytesPerLine(),
                      m_image.format());
        QPainter painter(&pixels);
        // Clipped to the image before QPainter sees it: a figure's edges may lie anywhere.
        const auto fill = [&](std::int64_t left, std::int64_t top, std::int64_t right,
                              std::int64_t bottom, std::uint32_t color) {
            left = std::max<std::int64_t>(left, 0);
            top = std::max<std::int64_t>(top, 0);
            right = std::min<std::int64_t>(right, pixels.width());
            bottom = std::min<std::int64_t>(bottom, pixels.height());
            if (left < right && top < bottom) {
                painter.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)),
                                 QColor(QRgb(color)));
            }
        };
        const std::int64_t pen = std::max<std::int64_t>(1, std::llround(m_ratio));
        for (std::size_t figure = 0; figure < figures; ++figure) {
            const CanvasShape& shape = m_shapes[figure];
            const std::int64_t left = device(shape.left);
            const std::int64_t top = device(shape.top);
            const std::int64_t right = device(shape.right);
            const std::int64_t bottom = device(shape.bottom);
            if (left < right && top < bottom) {
                fill(left, top, right, bottom, m_colors[figure].pen);
                fill(left + pen, top + pen, right - pen, bottom - pen, m_colors[figure].brush);
            }
        }
        recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
    }

    const QSize m_size;
    const TColor m_background;
    qreal m_ratio = 1.0;
    QImage m_image;
    std::vector<CanvasShape> m_shapes = std::vector<CanvasShape>(4096);
    std::vector<CanvasColors> m_colors = std::vector<CanvasColors>(4096);
};
