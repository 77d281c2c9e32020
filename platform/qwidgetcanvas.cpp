// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The picture of the last frame, drawn where a widget is painted.
#include "platform/qwidgetcanvas.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

bool isOpaqueWritable32(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

bool isWhole(qreal value) {
    return value == std::round(value);
}

} // namespace

QWidgetCanvas::QWidgetCanvas(QSize size, qreal ratio)
    : m_size(size.expandedTo(QSize(0, 0))), m_frames(m_size),
      m_edges(std::in_place, m_size, ratio) {
    startFrame();
}

void QWidgetCanvas::setDevicePixelRatio(qreal ratio) {
    m_edges.emplace(DeviceEdges(m_size, ratio));
}

QRect QWidgetCanvas::finishFrame() {
    const QRect changed = m_frames.finishFrame(frame());
    m_dropping = false;
    startFrame();
    return changed;
}

FrameOverPicture QWidgetCanvas::frame() const {
    if (m_dropping) {
        return {FrameOverPicture::Shapes::Parted, m_frames.room(), {}};
    }
    return overPicture();
}

void QWidgetCanvas::clear() {
    m_dropping = false;
    m_frames.forget();
    startFrame();
}

void QWidgetCanvas::startFrame() {
    recordInto(m_frames.shapes(), m_frames.colors(), 0, m_frames.room());
    drawOverPicture(m_frames.pictureFigures(), m_frames.pictureStretches().data());
}

bool QWidgetCanvas::isBlank() const {
    return m_frames.pictureRuns().empty();
}

void QWidgetCanvas::makeRoom() {
    if (!m_dropping) {
        const std::size_t next = recordNext();
        m_dropping = !m_frames.grow();
        if (!m_dropping) {
            recordInto(m_frames.shapes(), m_frames.colors(), next, m_frames.room());
            return;
        }
    }
    recordInto(&m_droppedShape, &m_droppedColors, 0, 1);
}

void QWidgetCanvas::paint(QPainter& painter, const QRegion& region) const {
    if (isBlank()) {
        return;
    }
    QPaintEngine* const engine = painter.paintEngine();
    QPaintDevice* const device = engine != nullptr ? engine->paintDevice() : nullptr;
    const QTransform transform = painter.deviceTransform();
    const qreal ratio = transform.m11();
    // A widget paints onto its window's backing store, or onto a pixmap when it is grabbed:
    // both are images, and the painter only scales the widget's pixels and moves them by whole
    // device pixels.
    if (device != nullptr && device->devType() == QInternal::Image && !painter.hasClipping() &&
        transform.type() <= QTransform::TxScale && ratio > 0 && transform.m22() == ratio &&
        isWhole(transform.dx()) && isWhole(transform.dy())) {
        auto& image = *static_cast<QImage*>(device);
        if (isOpaqueWritable32(image.format())) {
            // Qt paints the widget within the system clip, which it gives in the image's
            // device pixels, and nowhere else.
            QRegion clip = engine->systemClip();
            if (clip.isEmpty()) {
                clip = transform.map(region);
            }
            clip &= image.rect();
            const QPoint origin(int(transform.dx()), int(transform.dy()));
            for (const QRect& rect : clip) {
                write(image, origin, rect, ratio);
            }
            return;
        }
    }
    // Any other device or painter: the region's pictures as an image, which the painter
    // draws as it draws any image.
    const QRect area = region.boundingRect() & QRect(QPoint(0, 0), m_size);
    if (area.isEmpty()) {
        return;
    }
    const qreal pictureRatio = painter.device()->devicePixelRatioF();
    const DeviceEdges* const edges = edgesAt(pictureRatio);
    if (edges == nullptr) {
        return;
    }
    QImage picture(int(edges->x(area.left() + area.width()) - edges->x(area.left())),
                   int(edges->y(area.top() + area.height()) - edges->y(area.top())),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    drawOnto(picture, area, pictureRatio);
    picture.setDevicePixelRatio(pictureRatio);
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.drawImage(area.topLeft(), picture);
    painter.restore();
}

void QWidgetCanvas::drawOnto(QImage& image, QRect area, qreal ratio) const {
    const DeviceEdges* const edges = edgesAt(ratio);
    if (edges == nullptr || !isOpaqueWritable32(image.format()) || area.isEmpty()) {
        return;
    }
    const QPoint origin(int(-edges->x(area.left())), int(-edges->y(area.top())));
    const QRect clip = QRect(0, 0, int(edges->x(area.left() + area.width()) + origin.x()),
                             int(edges->y(area.top() + area.height()) + origin.y())) &
                       image.rect();
    if (!clip.isEmpty()) {
        write(image, origin, clip, ratio);
    }
}

void QWidgetCanvas::write(QImage& image, QPoint origin, const QRect& clip, qreal ratio) const {
    // A frame left unfinished (a view that threw, say) may have parted from the picture.
    const DeviceEdges* const found =
        frame().shapes == FrameOverPicture::Shapes::Repeated ? edgesAt(ratio) : nullptr;
    if (found == nullptr) {
        return;
    }
    const DeviceEdges& edges = *found;
    m_lineModels.reserve(clip.width());
    // bits() leaves the image as it is: it is the window system's, or a picture of its own.
    ScanlineWriter writer({reinterpret_cast<QRgb*>(image.bits()),
                           image.bytesPerLine() / qsizetype(sizeof(QRgb)), origin, clip},
                          m_size, edges, m_lineModels);
    const std::int64_t clipRight = std::int64_t{clip.left()} + clip.width();
    const std::int64_t clipBottom = std::int64_t{clip.top()} + clip.height();
    for (const RunPlace& place : m_frames.pictureRuns()) {
        const FigureRun run = m_frames.run(place);
        // Only the figures that reach into the clip; a step repaints a cell or two.
        const CanvasShape& first = run.shapes[0];
        if (origin.y() + edges.y(first.bottom) <= clip.top() ||
            origin.y() + edges.y(first.top) >= clipBottom) {
            continue;
        }
        // The lefts grow along the run: trimmed at either end only where it reaches out of
        // the clip.
        std::size_t begin = 0;
        std::size_t end = run.figures;
        if (origin.x() + edges.x(run.shapes[0].left) < clip.left()) {
            while (begin < end && origin.x() + edges.x(run.shapes[begin].right) <= clip.left()) {
                ++begin;
            }
        }
        if (origin.x() + edges.x(run.shapes[end - 1].right) > clipRight) {
            while (end > begin && origin.x() + edges.x(run.shapes[end - 1].left) >= clipRight) {
                --end;
            }
        }
        if (begin < end) {
            writer.write({run.shapes + begin, run.colors + begin, end - begin});
        }
    }
}

const DeviceEdges* QWidgetCanvas::edgesAt(qreal ratio) const {
    if (m_edges->ratio() != ratio) {
        if (!DeviceEdges::fits(m_size, ratio)) {
            return nullptr;
        }
        m_edges.emplace(m_size, ratio);
    }
    return &*m_edges;
}
