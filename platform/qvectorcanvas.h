// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A canvas that keeps the rectangles drawn on it and paints them again through a QPainter as
// vector figures, one rectangle each: for SVG and PDF files and for the printer, where the
// picture must stay sharp at any size.
#pragma once

#include "platform/canvas.h"

#include <QSize>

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

private:
    void makeRoom() override;

    QSize m_size;
    TColor m_background;
    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
};
