// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that keeps the rectangles drawn on it and gives them again as vector figures, one
// rectangle each: painted through a QPainter for PDF files and the printer, or written as an
// SVG document, where the picture must stay sharp at any size.
#pragma once

#include "platform/canvas.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

class QVectorCanvas final : public TCanvas {
public:
    // A surface of the given logical size with that background, which shows where no
    // rectangle lies.
    QVectorCanvas(QSize size, TColor background);

    QSize size() const { return m_size; }
    // Rectangles drawn so far.
    std::size_t figures() const { return recordNext(); }

    // Paints the surface in logical pixels, as the painter's transformation places them: the
    // background where nothing was drawn, each rectangle as one figure whose outline covers
    // its border pixels and whose inside is its brush, in the order they were drawn.
    void paint(QPainter& painter) const;
    // The same figures as an SVG document of that title, its size the surface's times scale.
    // Written here rather than through Qt SVG's generator, whose library the window would
    // otherwise load at every start for a picture that is only rectangles.
    QByteArray svgDocument(double scale, const QString& title) const;

private:
    struct Figure;
    // The figures in the order drawn, the background alone when nothing was drawn.
    std::vector<Figure> vectorFigures() const;
    void makeRoom() override;

    QSize m_size;
    TColor m_background;
    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
};
