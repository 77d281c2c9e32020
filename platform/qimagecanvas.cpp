// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Rectangles on a QImage in whole device pixels: the scanline path (scanlinewriter.h), and a
// QPainter path that fills the same pixels the ordinary way. A step changes one or two cells,
// and the frame record finds them without reading a pixel: only those are drawn.
#include "platform/qimagecanvas.h"

#include "platform/qtcolors.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

// Draws runs of figures side by side, once a frame, into the image's own pixels, on the
// canvas's path.
class QImageCanvas::RunDrawer {
public:
    explicit RunDrawer(QImageCanvas& canvas) : m_canvas(canvas) {}
    ~RunDrawer() {
        if (m_writer.has_value() && m_writer->wrote()) {
            m_canvas.m_blank = false;
        }
    }
    RunDrawer(const RunDrawer&) = delete;
    RunDrawer& operator=(const RunDrawer&) = delete;

    void operator()(const FrameRecord::Run& run) {
        if (m_canvas.m_path == RectanglePath::General) {
            paint(run);
        } else {
            writer().write(run);
        }
    }

private:
    // Only if the frame draws: bits() makes the image the canvas's own.
    QRgb* pixels() {
        if (m_pixels == nullptr) {
            m_pixels = reinterpret_cast<QRgb*>(m_canvas.m_image.bits());
        }
        return m_pixels;
    }
    ScanlineWriter& writer() {
        if (!m_writer.has_value()) {
            const QImage& image = m_canvas.m_image;
            m_writer.emplace(ScanlineWriter::Target{pixels(),
                                                    image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                                                    QPoint(0, 0), image.rect()},
                             m_canvas.m_size, m_canvas.m_edges, m_canvas.m_lineModels);
        }
        return *m_writer;
    }
    void paint(const FrameRecord::Run& run);

    QImageCanvas& m_canvas;
    QRgb* m_pixels = nullptr;
    std::optional<ScanlineWriter> m_writer;
};

void QImageCanvas::RunDrawer::paint(const FrameRecord::Run& run) {
    const DeviceEdges& edges = m_canvas.m_edges;
    const QImage& image = m_canvas.m_image;
    // The same pixels seen at ratio 1, so that QPainter works in device pixels.
    QImage device(reinterpret_cast<uchar*>(pixels()), image.width(), image.height(),
                  image.bytesPerLine(), image.format());
    QPainter painter(&device);
    // Clipped to the image before QPainter sees it: a figure's edges may lie anywhere.
    const auto fill = [&painter, &device](std::int64_t left, std::int64_t top, std::int64_t right,
                                          std::int64_t bottom, QRgb color) {
        left = std::max<std::int64_t>(left, 0);
        top = std::max<std::int64_t>(top, 0);
        right = std::min<std::int64_t>(right, device.width());
        bottom = std::min<std::int64_t>(bottom, device.height());
        if (left >= right || top >= bottom) {
            return false;
        }
        painter.fillRect(QRect(int(left), int(top), int(right - left), int(bottom - top)),
                         QColor(color));
        return true;
    };
    const std::int64_t pen = edges.penWidth();
    for (std::size_t figure = 0; figure < run.figures; ++figure) {
        const CanvasShape& shape = run.shapes[figure];
        const std::int64_t left = edges.x(shape.left);
        const std::int64_t top = edges.y(shape.top);
        const std::int64_t right = edges.x(shape.right);
        const std::int64_t bottom = edges.y(shape.bottom);
        if (fill(left, top, right, bottom, run.colors[figure].pen)) {
            m_canvas.m_blank = false;
            fill(left + pen, top + pen, right - pen, bottom - pen, run.colors[figure].brush);
        }
    }
}

QImageCanvas::QImageCanvas(QSize size, TColor background, RectanglePath path, qreal ratio)
    : m_size(size.expandedTo(QSize(0, 0))), m_background(toQRgb(background)), m_path(path),
      m_edges(m_size, ratio), m_frames(m_size) {
    setDevicePixelRatio(ratio);
}

QRect QImageCanvas::finishFrame() {
    syncRecord();
    const QRect changed = m_frames.finishFrame(skipping(), RunDrawer(*this));
    recordIntoFrame();
    return changed;
}

void QImageCanvas::setDevicePixelRatio(qreal ratio) {
    DeviceEdges edges(m_size, ratio);
    const QSize device = edges.deviceSize();
    QImage surface(device, QImage::Format_RGB32);
    if (surface.isNull() && !m_size.isEmpty()) {
        throw std::bad_alloc();
    }
    surface.setDevicePixelRatio(ratio);
    surface.fill(m_background);
    LineModels lineModels;
    lineModels.reserve(surface.width());

    m_edges = std::move(edges);
    m_image = std::move(surface);
    m_lineModels = std::move(lineModels);
    forgetFrames();
}

void QImageCanvas::clear(TColor background) {
    m_image.fill(toQRgb(background));
    forgetFrames();
}

void QImageCanvas::forgetFrames() {
    // Figures not drawn yet would lie under the blank surface: they are dropped.
    m_frames.forget();
    recordIntoFrame();
    m_blank = true;
}

void QImageCanvas::makeRoom() {
    syncRecord();
    if (!m_frames.grow()) {
        // The frame outgrew its record: what it drew so far goes onto the surface, so that
        // the rest lies over it.
        m_frames.overflow(skipping(), RunDrawer(*this));
    }
    recordIntoFrame();
}
