// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that draws onto a widget. It keeps no pixels: its picture is its last finished
// frame over the widget's background, each frame drawn over it in place (FrameOverPicture),
// and the widget's paintEvent draws the figures that fall in the region being painted straight
// into the widget's paint device, the window's backing store, at that device's pixel ratio. A
// step that changes a cell or two writes their pixels once, and no copy of the picture is kept
// beside the one the window system keeps.
#pragma once

#include "platform/canvas.h"
#include "platform/framerecord.h"
#include "platform/scanlinewriter.h"

#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>

class QImage;
class QPainter;

class QWidgetCanvas final : public TCanvas {
public:
    // For a widget of the given logical size, figures drawn where they lie on it, painted at
    // `ratio` device pixels per logical pixel (see setDevicePixelRatio()).
    QWidgetCanvas(QSize size, qreal ratio);

    // The widget is painted at that ratio from now on; a device of another ratio is painted
    // at its own all the same. Throws as DeviceEdges does when the widget cannot be drawn at
    // it, and a device of such a ratio is not drawn on.
    void setDevicePixelRatio(qreal ratio);

    // Ends a frame, the rectangles drawn since the last call: it becomes the picture. Returns
    // the logical pixels whose picture changed, for the widget to repaint. A frame shows its
    // first FrameRecord::MaxFiguresPerFrame figures; any after them are dropped.
    QRect finishFrame();

    // The picture is the background alone, until the next frame is finished; figures drawn
    // since the last one are dropped. The widget repaints what the picture covered.
    void clear();

    // No figure of the picture has pixels on the widget.
    bool isBlank() const;

    // Draws the picture's figures that fall in `region` (logical pixels) with the painter,
    // which paints on the widget or on a copy of it: straight into the device pixels of its
    // image, within what the painter may touch, at the image's ratio; through an image of the
    // region painted as an image, on any other device or with a transformed painter. While a
    // frame that parted from the picture is unfinished, nothing is drawn.
    void paint(QPainter& painter, const QRegion& region) const;

    // The picture of the logical area drawn onto the image, which holds `ratio` device pixels
    // per logical pixel and whose device pixel (0, 0) shows the area's top-left corner.
    void drawOnto(QImage& image, QRect area, qreal ratio) const;

private:
    void makeRoom() override;
    // The frame so far, figures dropped past the record's room included.
    FrameOverPicture frame() const;
    // The next frame is drawn over the picture.
    void startFrame();
    // The figures that fall in `clip`, device pixels of the image, whose (0, 0) shows the
    // logical point `origin` at the ratio.
    void write(QImage& image, QPoint origin, const QRect& clip, qreal ratio) const;
    // Null when the widget cannot be drawn at that ratio.
    const DeviceEdges* edgesAt(qreal ratio) const;

    const QSize m_size;
    FrameRecord m_frames;
    // Figures past the record's room go to these, and are dropped.
    CanvasShape m_droppedShape{};
    CanvasColors m_droppedColors{};
    bool m_dropping = false;
    // For the ratio painted at last, and the widest row written.
    mutable std::optional<DeviceEdges> m_edges;
    mutable LineModels m_lineModels;
};
