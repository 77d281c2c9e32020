// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The record of the picture a canvas shows, its last finished frame, and of the frame being
// drawn over it in place (see FrameOverPicture), from which the part of the surface that a
// frame changed follows without reading a pixel.
#pragma once

#include "platform/canvas.h"
#include "platform/figureruns.h"

#include <QRect>
#include <QSize>

#include <cstddef>
#include <vector>

class FrameRecord {
public:
    // Bounds the record of a frame even when nobody ends frames; the grid draws 1560 a frame.
    static constexpr std::size_t MaxFiguresPerFrame = 1 << 16;

    // For a surface that covers [0, width) x [0, height) in logical pixels.
    explicit FrameRecord(QSize surface);

    // The storage that a frame is drawn into, over the picture's figures: a canvas writes
    // figure i to shapes()[i] and colors()[i] while i < room(). Growing it moves it.
    CanvasShape* shapes() { return m_shapes.data(); }
    CanvasColors* colors() { return m_colors.data(); }
    std::size_t room() const { return m_shapes.size(); }
    // More room, or false when it holds MaxFiguresPerFrame figures already.
    bool grow();

    // Ends the frame drawn over the picture, which becomes the picture. Returns a rectangle
    // holding every pixel that changed (empty if none), in logical pixels.
    QRect finishFrame(const FrameOverPicture& frame);

    // The picture's figures and the stretches they lie in, which the next frame is drawn over.
    std::size_t pictureFigures() const { return m_pictureFigures; }
    const std::vector<ShapeStretch>& pictureStretches() const { return m_stretches; }
    // The picture's runs, in order, and each as the scanline writer takes it.
    const std::vector<RunPlace>& pictureRuns() const { return m_runs; }
    FigureRun run(const RunPlace& place) const {
        return runAt(place, m_shapes.data(), m_colors.data());
    }

    // The surface was cleared: the picture is the background alone.
    void forget();

private:
    void findStretches(std::size_t figures);
    QRect clipped(const FigureBounds& bounds) const;

    const QSize m_surface;
    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
    std::size_t m_pictureFigures = 0;
    FigureBounds m_pictureBounds; // of its runs, which a frame drawn over it may overwrite
    std::vector<RunPlace> m_runs;
    std::vector<ShapeStretch> m_stretches;
};
