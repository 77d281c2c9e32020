// A canvas that draws onto a QImage, which a widget then shows.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QRect>

class QImageCanvas final : public TCanvas {
public:
    enum class RectanglePath {
        Fast,   // rectangles inside the surface are written straight into its scanlines
        General // every rectangle goes through QPainter (the reference the fast path matches)
    };

    // A surface of the given size, filled with the background colour.
    QImageCanvas(QSize size, TColor background, RectanglePath path = RectanglePath::Fast);

    void setPenColor(TColor color) override;
    void setBrushColor(TColor color) override;
    void Rectangle(int left, int top, int right, int bottom) override;

    const QImage& image() const { return m_image; }

    // The part of the surface drawn on since the last call (empty if none), for a widget to
    // repaint exactly that.
    QRect takeChangedRect();

private:
    void rectangleByScanlines(int left, int top, int right, int bottom);
    void rectangleByPainter(const QRect& figure);

    QImage m_image;
    const int m_width;
    const int m_height;
    const qsizetype m_pixelsPerLine;
    const RectanglePath m_path;
    QRgb m_pen;
    QRgb m_brush;
    // Bounds of what was drawn since takeChangedRect(); empty while right <= left.
    int m_changedLeft;
    int m_changedTop;
    int m_changedRight = 0;
    int m_changedBottom = 0;
};
