// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Cost of the walker's step and of a full repaint of the grid on the QImage canvas, against one
// plain fill of the same area of the same surface.
#include "platform/qimagecanvas.h"
#include "timing.h"
#include "walker/gridviews.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr QSize SurfaceSize(658, 629); // the main window's client area
constexpr double RatioTarget = 3.0;

double repaintMicroseconds(const WalkerState& walker, QImageCanvas::RectanglePath path) {
    QImageCanvas canvas(SurfaceSize, clBtnFace, path);
    // As the window does it: one frame a repaint.
    return nanosecondsPerCall(
               [&] {
                   DrawHistory(canvas, walker);
                   canvas.takeChangedRect();
               },
               50) /
           1000.0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    auto walker = std::make_unique<WalkerState>();
    ResetWalk(*walker);
    SetAnglePattern(Angle19_47, *walker);
    const double stepNs = nanosecondsPerCall([&] { AdvanceWalker(*walker); }, 200000);

    // A walk long enough to have marked cells all over the grid.
    const double repaintUs = repaintMicroseconds(*walker, QImageCanvas::RectanglePath::Fast);
    const double painterRepaintUs =
        repaintMicroseconds(*walker, QImageCanvas::RectanglePath::General);

    QImage surface(SurfaceSize, QImage::Format_RGB32);
    const QRect gridArea(0, 0, walker->GridCols * walker->CellWidth,
                         walker->GridRows * walker->CellHeight);
    const double fillUs = nanosecondsPerCall(
                              [&] {
                                  QPainter painter(&surface);
                                  painter.fillRect(gridArea, QColor(240, 240, 240));
                              },
                              50) /
                          1000.0;

    const double ratio = repaintUs / fillUs;
    std::printf("AdvanceWalker:                         %8.1f ns per step\n", stepNs);
    std::printf("DrawHistory repaint (scanline path):   %8.1f us\n", repaintUs);
    std::printf("DrawHistory repaint (QPainter path):   %8.1f us\n", painterRepaintUs);
    std::printf("one fill of the %dx%d grid area:     %8.1f us\n", gridArea.width(),
                gridArea.height(), fillUs);
    std::printf("repaint / fill:                        %8.2f (target at most %.0f)\n", ratio,
                RatioTarget);
    return EXIT_SUCCESS;
}
