// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Cost of a full repaint of the grid as the window makes it, its views' calls and the widget
// canvas painting the changed cells into an image of the window's size, against one QPainter
// fill of the same 390 x 400 area of that image, and against a plain std::fill of the same
// pixels, the floor of any repaint. Every repaint frame must write all 1560 cells: frames
// alternate between a walk that has marked every cell and a fresh walk with none marked.
//
// The repaint, the fills and the walker's step are measured interleaved (see interleaved.h),
// and every figure is a ratio against the fill measured in the same window.
#include "interleaved.h"
#include "plainfill.h"
#include "platform/qimagecanvas.h"
#include "platform/qtcolors.h"
#include "platform/qwidgetcanvas.h"
#include "ui/formlayout.h"
#include "walker/gridviews.h"
#include "walker/walkfigures.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr QSize SurfaceSize = FormClientSize;
constexpr int MarkingSteps = 20000; // at "19.47" the walk has landed on every cell by then
constexpr int Windows = 40;
constexpr int RoundsPerWindow = 12;
constexpr int WarmUpRounds = 60;
constexpr QRgb FillColors[] = {toQRgb(PlainCellFill), toQRgb(MarkedCellFill)};

// One repaint frame after another, alternating between the two walks: as the window makes
// them, the widget canvas painting what changed into the window's image as its paintEvent
// does, or on the image canvas.
class WindowRepainter {
public:
    WindowRepainter(const WalkerState& marked, const WalkerState& fresh)
        : m_canvas(SurfaceSize, 1.0), m_walks{&marked, &fresh} {
        m_window.fill(toQRgb(PlainCellFill));
    }

    QImage& window() { return m_window; }

    // Paints one frame and returns the rectangle it changed.
    QRect frame() {
        DrawHistory(m_canvas, *m_walks[m_frames++ % 2]);
        const QRect changed = m_canvas.finishFrame();
        QPainter painter(&m_window);
        m_canvas.paint(painter, changed);
        return changed;
    }

private:
    QWidgetCanvas m_canvas;
    QImage m_window{SurfaceSize, QImage::Format_RGB32};
    const WalkerState* m_walks[2];
    unsigned m_frames = 0;
};

class ImageRepainter {
public:
    ImageRepainter(const WalkerState& marked, const WalkerState& fresh)
        : m_canvas(SurfaceSize, clBtnFace), m_walks{&marked, &fresh} {}

    void frame() {
        DrawHistory(m_canvas, *m_walks[m_frames++ % 2]);
        m_canvas.finishFrame();
    }

private:
    QImageCanvas m_canvas;
    const WalkerState* m_walks[2];
    unsigned m_frames = 0;
};

// The same frames as a Qt program ordinarily paints them: every cell a QPainter rectangle.
class PainterRepainter {
public:
    PainterRepainter(const WalkerState& marked, const WalkerState& fresh)
        : m_walks{&marked, &fresh} {}

    void frame() {
        const WalkerState& walker = *m_walks[m_frames++ % 2];
        QPainter painter(&m_image);
        painter.setPen(toQColor(CellOutline));
        for (std::int32_t row = 0; row < walker.GridRows; ++row) {
            for (std::int32_t column = 0; column < walker.GridCols; ++column) {
                painter.setBrush(
                    toQColor(walker.Visits[column][row] > 0 ? MarkedCellFill : PlainCellFill));
                // The pen's line lies on the rectangle's right and bottom edges, inside the cell.
                painter.drawRect(column * walker.CellWidth, row * walker.CellHeight,
                                 walker.CellWidth - 1, walker.CellHeight - 1);
            }
        }
    }

private:
    QImage m_image{SurfaceSize, QImage::Format_RGB32};
    const WalkerState* m_walks[2];
    unsigned m_frames = 0;
};

// Takes the views' figures down and draws nothing: what the calls themselves cost.
class TakingDownCanvas final : public TCanvas {
public:
    explicit TakingDownCanvas(std::size_t room) : m_shapes(room), m_colors(room) { restart(); }

    void restart() { recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size()); }

private:
    void makeRoom() override { restart(); }

    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    // Before any thread exists, so that Qt's own threads share the core too.
    const int core = pinToCurrentCore();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    auto marked = std::make_unique<WalkerState>();
    ResetWalk(*marked);
    SetAnglePattern(Angle19_47, *marked);
    for (int step = 0; step < MarkingSteps; ++step) {
        AdvanceWalker(*marked);
    }
    auto fresh = std::make_unique<WalkerState>();
    ResetWalk(*fresh);
    SetAnglePattern(Angle19_47, *fresh);
    auto stepping = std::make_unique<WalkerState>(*fresh);

    const int cells = marked->GridCols * marked->GridRows;
    const QRect gridArea(0, 0, marked->GridCols * marked->CellWidth,
                         marked->GridRows * marked->CellHeight);
    if (walkFigures(*marked).cellsVisited != cells || walkFigures(*fresh).cellsVisited != 0) {
        std::fprintf(stderr,
                     "the long walk has not marked all %d cells, or the fresh one is not blank\n",
                     cells);
        return EXIT_FAILURE;
    }

    WindowRepainter windowRepainter(*marked, *fresh);
    ImageRepainter scanlines(*marked, *fresh);
    PainterRepainter painter(*marked, *fresh);
    // From the second frame on, every frame changes every cell of the grid.
    windowRepainter.frame();
    if (windowRepainter.frame() != gridArea || windowRepainter.frame() != gridArea) {
        std::fprintf(stderr, "a repaint frame did not change the whole grid\n");
        return EXIT_FAILURE;
    }

    // The fills write the pixels that the repaint writes: an image of their own would be in
    // the caches when the repaint's was not, or the other way round, and which one it was
    // moved the ratio by a third (measured). Every repaint frame writes every cell, whatever
    // the fills left.
    QImage& surface = windowRepainter.window();
    unsigned fills = 0;
    unsigned plainFills = 0;
    TakingDownCanvas takingDown{std::size_t(cells)};
    const WalkerState* const walks[] = {marked.get(), fresh.get()};
    unsigned callsTakenDown = 0;
    // A batch of each is about half a millisecond, the QPainter frame aside.
    const std::vector<Contender> contenders{
        {"one QPainter fillRect of the grid area", 32,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 QPainter fill(&surface);
                 fill.fillRect(gridArea, QColor(FillColors[fills++ % 2]));
             }
         }},
        {"std::fill of the same pixels", 48,
         [&](int calls) {
             const qsizetype pixelsPerLine = surface.bytesPerLine() / qsizetype(sizeof(QRgb));
             for (int call = 0; call < calls; ++call) {
                 plainFill(reinterpret_cast<QRgb*>(surface.bits()), pixelsPerLine, gridArea.width(),
                           gridArea.height(), FillColors[plainFills++ % 2]);
             }
         }},
        {"DrawHistory repaint, the window's canvas", 12,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 windowRepainter.frame();
             }
         }},
        {"the same on the image canvas", 12,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 scanlines.frame();
             }
         }},
        {"DrawHistory's calls alone, nothing drawn", 12,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 DrawHistory(takingDown, *walks[callsTakenDown++ % 2]);
                 takingDown.restart();
             }
         }},
        {"the same cells as QPainter rectangles", 1,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 painter.frame();
             }
         },
         false},
        {"AdvanceWalker, one step", 50000,
         [&](int calls) {
             for (int call = 0; call < calls; ++call) {
                 AdvanceWalker(*stepping);
             }
         }},
    };
    enum { Fill, PlainFill, Repaint, ImageRepaint, ViewsAlone, PainterRepaint, Step };

    const std::vector<WindowFigures> windows =
        measureInterleaved(contenders, Windows, RoundsPerWindow, WarmUpRounds);
    const auto quietest = std::min_element(
        windows.begin(), windows.end(), [](const WindowFigures& one, const WindowFigures& other) {
            return one.disturbance < other.disturbance;
        });
    const auto ratios = [&](int contender) {
        std::vector<double> perWindow;
        for (const WindowFigures& window : windows) {
            perWindow.push_back(window.nanosecondsPerCall[contender] /
                                window.nanosecondsPerCall[Fill]);
        }
        return perWindow;
    };
    const auto quietRatio = [&](int contender) {
        return quietest->nanosecondsPerCall[contender] / quietest->nanosecondsPerCall[Fill];
    };

    std::printf("Grid repaint against one fill of the %dx%d grid area on a %dx%d image\n",
                gridArea.width(), gridArea.height(), SurfaceSize.width(), SurfaceSize.height());
    if (core >= 0) {
        std::printf("pinned to CPU %d; ", core);
    } else {
        std::printf("not pinned (the system refused); ");
    }
    std::printf("%d windows of %d rounds after %d rounds of warm-up; each round runs one small\n"
                "batch of every line below, in an order that rotates from round to round.\n"
                "Every repaint frame rewrites all %d cells: it alternates between a walk of %d\n"
                "steps at \"19.47\", which has marked every cell, and a fresh walk.\n\n",
                Windows, RoundsPerWindow, WarmUpRounds, cells, MarkingSteps);
    std::printf("the fill in the quietest window: %.1f us (the unit of every figure below)\n\n",
                quietest->nanosecondsPerCall[Fill] / 1000.0);
    std::printf("%-40s %10s   %s\n", "", "/ fill", "lowest-highest, median of all windows");
    for (int contender : {PlainFill, Repaint, ImageRepaint, ViewsAlone, PainterRepaint}) {
        const std::vector<double> all = ratios(contender);
        std::printf("%-40s %10.2f   %.2f-%.2f, %.2f\n", contenders[contender].name.c_str(),
                    quietRatio(contender), *std::min_element(all.begin(), all.end()),
                    *std::max_element(all.begin(), all.end()), median(all));
    }
    std::printf("%-40s %10.5f   (one fill costs as much as %.0f steps)\n",
                contenders[Step].name.c_str(), quietRatio(Step), 1.0 / quietRatio(Step));

    const std::vector<double> repaintRatios = ratios(Repaint);
    const double ratio = quietRatio(Repaint);
    std::printf("\nrepaint / fill: %.2f in the quietest window; %.2f-%.2f over all %d windows\n",
                ratio, *std::min_element(repaintRatios.begin(), repaintRatios.end()),
                *std::max_element(repaintRatios.begin(), repaintRatios.end()), Windows);
    std::printf("repaint / std::fill: %.2f in the quietest window\n",
                quietest->nanosecondsPerCall[Repaint] / quietest->nanosecondsPerCall[PlainFill]);
    return EXIT_SUCCESS;
}
