// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Pixels of rectangles and of whole painted grids on the QImage canvas, at the device pixel
// ratios of common displays, against pictures drawn by definition and with QPainter.
#include "../gridlook.h"
#include "../paintercanvas.h"
#include "../walker/walkerfixture.h"
#include "platform/qimagecanvas.h"
#include "walker/gridviews.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

constexpr QSize SurfaceSize(420, 430); // larger than the grid, so its edge can be seen
constexpr TColor Background{12, 34, 56};
// Fractional ratios give equal cells unequal widths. At 1.25 the edges 10, 20 and 30 fall at 12.5,
// 25 and 37.5, which round to 13, 25 and 38, so one cell is 12 device pixels wide and the next 13.
constexpr qreal DisplayRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

using gridlook::rgb;

const gridlook::Grid FreshGrid;
// Must stay below FreshGrid, since objects in one source file are initialised in the order
// written. As a QRect, its right() and bottom() are the last pixels inside the grid, not the edges
// beyond them.
const QRect GridArea = FreshGrid.area();

// A rectangle drawn by definition, one device pixel at a time: each logical edge on the device
// pixel nearest to it, the outline max(1, round(ratio)) device pixels wide on each side, and
// nothing off the surface.
void drawReference(QImage& image, qreal ratio, const QRect& edges, TColor pen, TColor brush) {
    // The product is a double and the result a long long, so the ends of the int range times 3
    // still fit. Halves round away from zero: at 1.5 the edge 5 gives 7.5 and then 8, and -5 gives
    // -8.
    const auto device = [ratio](int logical) { return std::llround(logical * ratio); };
    // The QRect only carries four edges here. Its right() and bottom() are read as the first pixel
    // beyond the figure, so its width() and height() would be one too large.
    const long long left = device(edges.left());
    const long long top = device(edges.top());
    const long long right = device(edges.right());
    const long long bottom = device(edges.bottom());
    // One device pixel at 1.0 and 1.25, two at 1.5, 1.75 and 2.0, three at 3.0.
    const long long width = std::max(1LL, std::llround(ratio));
    // Only the loops are clipped. The edges keep their true places, so a side that lies off the
    // surface is not drawn along the surface's border instead. An empty figure, with right at or
    // before left or bottom at or above top, gives no pass at all.
    for (long long y = std::max(top, 0LL); y < std::min<long long>(bottom, image.height()); ++y) {
        for (long long x = std::max(left, 0LL); x < std::min<long long>(right, image.width());
             ++x) {
            // A figure no wider than two outlines has no inside. With edges 5 and 7 and an outline
            // of 1, x = 5 meets the first condition and x = 6 the second; with edges 5 and 8, x =
            // 6 is left for the brush.
            const bool outline =
                x < left + width || x >= right - width || y < top + width || y >= bottom - width;
            image.setPixel(int(x), int(y), rgb(outline ? pen : brush));
        }
    }
}

QString ratioName(qreal ratio) {
    return QString::number(ratio);
}

// A rectangle and its colours, as the views draw them.
struct Shape {
    // The right and bottom edges are exclusive, so a figure from 0 to 10 covers pixels 0 to 9 at a
    // ratio of 1.
    int left, top, right, bottom;
    TColor pen = clBlack;
    TColor brush = clRed;
};

// One frame of shapes, or a change of the whole surface between frames.
struct Step {
    // The kind decides which field counts: shapes for a Frame, ratio for a NewRatio, neither for a
    // Clear.
    enum Kind { Frame, Clear, NewRatio } kind = Frame;
    std::vector<Shape> shapes;
    qreal ratio = 1.0;
};
using Steps = std::vector<Step>;

Step frame(std::vector<Shape> shapes) {
    return {Step::Frame, std::move(shapes)};
}

Step newRatio(qreal ratio) {
    return {Step::NewRatio, {}, ratio};
}

const Step Cleared{Step::Clear, {}};

// The grid's cells, row by row, the marked ones (numbered row by row) red.
std::vector<Shape> grid(const std::set<int>& markedCells = {}) {
    std::vector<Shape> cells;
    for (int row = 0; row < FreshGrid.rows; ++row) {
        for (int column = 0; column < FreshGrid.columns; ++column) {
            const bool marked = markedCells.count(row * FreshGrid.columns + column) > 0;
            const int left = column * FreshGrid.cell;
            const int top = row * FreshGrid.cell;
            cells.push_back({left, top, left + FreshGrid.cell, top + FreshGrid.cell, clBlack,
                             marked ? clRed : clBtnFace});
        }
    }
    return cells;
}

// Takes the shapes by value, so the caller's grid is unchanged. The added shape is drawn last and
// lies over the others.
std::vector<Shape> operator+(std::vector<Shape> shapes, const Shape& last) {
    shapes.push_back(last);
    return shapes;
}

} // namespace

// Lets a column of test data hold a whole list of steps. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Steps)

class tst_QImageCanvas : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each of these slots as a test. Where a slot of the same name ending in _data
    // exists, it is called first, and the test then runs once for each row it adds.
    void rectanglePixels();
    void rectanglesMatchTheReference_data();
    void rectanglesMatchTheReference();
    void paintedGrid_data();
    void paintedGrid();
    void gridAtDisplayRatios_data();
    void gridAtDisplayRatios();
    void badRatioIsRefusedAndTheSurfaceKept_data();
    void badRatioIsRefusedAndTheSurfaceKept();
    void clearedSurfaceIsDrawnAgainWhole();
    void blankUntilSomethingIsDrawn();
    void framesLargerThanABatchAreDrawnInOrder();
    void repeatedFiguresLeaveNoStalePixel_data();
    void repeatedFiguresLeaveNoStalePixel();
    void aCopyOfTheImageKeepsItsPicture();
    void rowsMatchThePainterAtEveryAlignment_data();
    void rowsMatchThePainterAtEveryAlignment();
};

void tst_QImageCanvas::rectanglePixels() {
    QImageCanvas canvas(SurfaceSize, Background);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clRed);
    canvas.Rectangle(10, 20, 20, 30);
    canvas.finishFrame();
    const QImage& image = canvas.image();

    // Ten offsets cover the full length of each side, so each corner of the figure is checked
    // along both sides that meet there.
    for (int offset = 0; offset < 10; ++offset) {
        QCOMPARE(image.pixel(10 + offset, 20), rgb(clBlack));    // top edge
        QCOMPARE(image.pixel(10 + offset, 29), rgb(clBlack));    // bottom edge, inside the figure
        QCOMPARE(image.pixel(10, 20 + offset), rgb(clBlack));    // left edge
        QCOMPARE(image.pixel(19, 20 + offset), rgb(clBlack));    // right edge, inside the figure
        QCOMPARE(image.pixel(20, 20 + offset), rgb(Background)); // right is outside
        QCOMPARE(image.pixel(10 + offset, 30), rgb(Background)); // bottom is outside
    }
    // The inside is what a one-pixel outline leaves of the pixels 10 to 19 and 20 to 29: eight by
    // eight, from (11, 21) to (18, 28).
    for (int y = 21; y < 29; ++y) {
        for (int x = 11; x < 19; ++x) {
            QCOMPARE(image.pixel(x, y), rgb(clRed));
        }
    }
    QCOMPARE(image.pixel(9, 19), rgb(Background));
}

void tst_QImageCanvas::rectanglesMatchTheReference_data() {
    QTest::addColumn<QRect>("edges"); // left, top as the corner; right, bottom as the size's end
    QTest::addColumn<qreal>("ratio");

    // Hides the Shape above within this function, because the rows need a name and no colours.
    struct Shape {
        const char* name;
        int left, top, right, bottom;
    };
    // The names give the sizes at a ratio of 1. At 1.25 the edges 5 and 6 of "one pixel" fall at
    // 6.25 and 7.5, so on 6 and 8, and the figure is two device pixels wide; at 1.5 they fall on 8
    // and 9, and it is one.
    const Shape shapes[] = {
        {"grid cell", 30, 40, 40, 50},
        {"one pixel", 5, 5, 6, 6},
        {"one pixel wide", 5, 5, 6, 15},
        {"one pixel high", 5, 5, 15, 6},
        {"two by two: no inside", 5, 5, 7, 7},
        {"three by three: one inside pixel", 5, 5, 8, 8},
        {"wide and flat", 0, 100, 420, 103},
        {"widest unrolled width", 20, 20, 36, 30},
        {"one past the unrolled widths", 20, 20, 37, 30},
        {"whole surface", 0, 0, 420, 430},
        {"touching the bottom-right corner", 400, 410, 420, 430},
        {"empty: right equals left", 10, 10, 10, 20},
        {"empty: bottom above top", 10, 20, 20, 10},
        // Regression: QPainter's outline dropped the bottom-right corner of these.
        {"off the left and top, corner on the surface", -3, -3, 5, 5},
        {"off the left, bottom on the surface", -3, 2, 5, 9},
        {"off the top only", 50, -4, 60, 6},
        {"off the right only", 415, 50, 425, 60},
        {"off the bottom only", 50, 425, 60, 435},
        {"off the right and bottom", 415, 425, 425, 435},
        {"one pixel on the surface, off the left", -9, 10, 1, 20},
        {"beyond every edge", -5, -5, 425, 435},
        {"the whole int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {"entirely off the surface", 500, 500, 510, 510},
        {"entirely off the left", -20, 10, -10, 20},
    };
    for (const qreal ratio : DisplayRatios) {
        for (const Shape& shape : shapes) {
            // Building the QRect from two points keeps the four edges just as given, even for an
            // empty figure. Building it from a size would put right() and bottom() one pixel short
            // of the edges.
            QTest::addRow("%s at %s", shape.name, qPrintable(ratioName(ratio)))
                << QRect(QPoint(shape.left, shape.top), QPoint(shape.right, shape.bottom)) << ratio;
        }
    }
}

void tst_QImageCanvas::rectanglesMatchTheReference() {
    QFETCH(QRect, edges);
    QFETCH(qreal, ratio);
    QImageCanvas fast(SurfaceSize, Background, ratio);
    PainterCanvas general(SurfaceSize, Background, ratio);
    // Sized like the fast canvas's image, so the comparison with the general one also shows that
    // both canvases round the surface's size alike. At 1.25 the height of 430 gives 537.5 and so
    // 538 lines.
    QImage reference(fast.image().size(), QImage::Format_RGB32);
    reference.fill(rgb(Background));
    reference.setDevicePixelRatio(ratio);

    // A second figure overlapping the first shows that nothing is drawn beyond the edges.
    const auto plus = [](int value, int offset) {
        return value > INT_MAX - offset ? INT_MAX : value + offset;
    };
    // For the grid cell 30, 40, 40, 50 this is 31, 41, 43, 53: it leaves the first figure's left
    // and top lines in sight at a ratio of 1 and covers its right and bottom ones. The order of
    // drawing is thus tested too.
    const QRect second(QPoint(plus(edges.left(), 1), plus(edges.top(), 1)),
                       QPoint(plus(edges.right(), 3), plus(edges.bottom(), 3)));
    // A template, so that each canvas is used through its own class and its own finishFrame.
    const auto draw = [&](auto& canvas) {
        canvas.setPenColor(clNavy);
        canvas.setBrushColor(clRed);
        canvas.Rectangle(edges.left(), edges.top(), edges.right(), edges.bottom());
        canvas.setPenColor(clWhite);
        canvas.setBrushColor(clGray);
        canvas.Rectangle(second.left(), second.top(), second.right(), second.bottom());
        canvas.finishFrame();
    };
    draw(fast);
    draw(general);
    // The same order as on the canvases, because the second figure has to overwrite the first
    // where they overlap.
    drawReference(reference, ratio, edges, clNavy, clRed);
    drawReference(reference, ratio, second, clWhite, clGray);
    QCOMPARE(fast.image(), reference);
    // The painter's picture is held to the definition as well, which is what lets the later tests
    // use it alone as their reference.
    QCOMPARE(general.image(), reference);
}

void tst_QImageCanvas::paintedGrid_data() {
    QTest::addColumn<bool>("history");

    QTest::newRow("one cell") << false;
    QTest::newRow("history") << true;
}

void tst_QImageCanvas::paintedGrid() {
    QFETCH(bool, history);
    const auto walker = freshWalker(Angle19_47);
    for (int step = 0; step < 500; ++step) {
        AdvanceWalker(*walker);
    }
    QImageCanvas canvas(SurfaceSize, Background);
    // Both views draw a whole grid and differ only in which cells are red.
    history ? DrawHistory(canvas, *walker) : DrawOneCell(canvas, *walker);
    canvas.finishFrame();
    const QImage& image = canvas.image();

    for (int row = 0; row < walker->GridRows; ++row) {
        for (int column = 0; column < walker->GridCols; ++column) {
            // Visits is indexed by column first and row second. In the history a single visit is
            // enough to make a cell red; otherwise only the walker's present cell is.
            const bool red = history ? walker->Visits[column][row] > 0
                                     : column == walker->CurX && row == walker->CurY;
            const int left = column * walker->CellWidth;
            const int top = row * walker->CellHeight;
            const QString where = QString("cell (%1, %2)").arg(column).arg(row);
            // The offsets take a cell as ten pixels each way: 0 and 9 are its outermost pixels, 5
            // lies midway along a side, and 1 and 8 are the first and last pixels inside the
            // outline.
            QVERIFY2(image.pixel(left, top) == rgb(clBlack), qPrintable(where));
            QVERIFY2(image.pixel(left + 9, top + 9) == rgb(clBlack), qPrintable(where));
            QVERIFY2(image.pixel(left + 5, top) == rgb(clBlack), qPrintable(where));
            QVERIFY2(image.pixel(left, top + 5) == rgb(clBlack), qPrintable(where));
            for (const QPoint inside : {QPoint(1, 1), QPoint(5, 5), QPoint(8, 8), QPoint(8, 1)}) {
                QVERIFY2(image.pixel(left + inside.x(), top + inside.y()) ==
                             rgb(red ? clRed : clBtnFace),
                         qPrintable(where));
            }
        }
    }
    // The grid covers exactly its area.
    for (int y = 0; y <= GridArea.bottom(); ++y) {
        // right() is the grid's last column, still outline, and the column after it has to be
        // untouched. That column exists only because the surface is wider than the grid.
        QCOMPARE(image.pixel(GridArea.right(), y), rgb(clBlack));
        QCOMPARE(image.pixel(GridArea.right() + 1, y), rgb(Background));
    }
    for (int x = 0; x <= GridArea.right(); ++x) {
        QCOMPARE(image.pixel(x, GridArea.bottom()), rgb(clBlack));
        QCOMPARE(image.pixel(x, GridArea.bottom() + 1), rgb(Background));
    }
}

void tst_QImageCanvas::gridAtDisplayRatios_data() {
    QTest::addColumn<qreal>("ratio");

    for (const qreal ratio : DisplayRatios) {
        QTest::addRow("at %s", qPrintable(ratioName(ratio))) << ratio;
    }
}

void tst_QImageCanvas::gridAtDisplayRatios() {
    QFETCH(qreal, ratio);
    const auto walker = freshWalker(Angle30);
    for (int step = 0; step < 300; ++step) {
        AdvanceWalker(*walker);
    }
    QImageCanvas canvas(SurfaceSize, Background, ratio);
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    const QImage& image = canvas.image();

    // The size is rounded as the edges are, halves away from zero: at 1.75 the height is 752.5 and
    // so 753 lines.
    QCOMPARE(image.size(), QSize(std::lround(420 * ratio), std::lround(430 * ratio)));
    QCOMPARE(image.devicePixelRatio(), ratio);
    // The result is a description of the first trouble found, or an empty string when the picture
    // agrees.
    const QString problem = gridlook::gridMismatch(image, ratio, gridlook::markedCells(*walker));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Beyond the grid the surface is untouched.
    const int gridRight = gridlook::deviceEdge(GridArea.width(), ratio);
    const int gridBottom = gridlook::deviceEdge(GridArea.height(), ratio);
    for (int y = 0; y < image.height(); ++y) {
        QCOMPARE(image.pixel(gridRight, y), rgb(Background));
    }
    for (int x = 0; x < image.width(); ++x) {
        QCOMPARE(image.pixel(x, gridBottom), rgb(Background));
    }
}

void tst_QImageCanvas::badRatioIsRefusedAndTheSurfaceKept_data() {
    QTest::addColumn<qreal>("ratio");

    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.5;
    QTest::newRow("not a number") << qQNaN();
    QTest::newRow("infinite") << qInf();
    // Positive and finite, so it is the size that has to be refused: 420000 by 430000 device
    // pixels.
    QTest::newRow("a surface too large") << 1000.0;
}

void tst_QImageCanvas::badRatioIsRefusedAndTheSurfaceKept() {
    QFETCH(qreal, ratio);
    // None of the refused ratios is 1.5, so a change carried out in part would show in the ratio,
    // the pen's width or the picture checked below.
    QImageCanvas canvas(SurfaceSize, Background, 1.5);
    canvas.Rectangle(10, 10, 20, 20);
    canvas.finishFrame();
    const QImage before = canvas.image();

    // Any exception derived from std::exception will do. The constructor has to refuse the same
    // ratios as the setter.
    QVERIFY_THROWS_EXCEPTION(std::exception, canvas.setDevicePixelRatio(ratio));
    QVERIFY_THROWS_EXCEPTION(std::exception, QImageCanvas(SurfaceSize, Background, ratio));

    QCOMPARE(canvas.devicePixelRatio(), 1.5);
    QCOMPARE(canvas.penWidth(), 2);
    QCOMPARE(canvas.image(), before);
    canvas.Rectangle(30, 30, 40, 40); // still draws at the ratio it had
    canvas.finishFrame();
    // Edge 30 falls on device pixel 45 at 1.5, so this is the figure's top-left corner, in the
    // pen's colour. At a ratio of 1 the figure would end at 40 and leave this pixel as background.
    QCOMPARE(canvas.image().pixel(45, 45), rgb(clBlack));
}

void tst_QImageCanvas::clearedSurfaceIsDrawnAgainWhole() {
    const auto walker = freshWalker(Angle45);
    AdvanceWalker(*walker);
    QImageCanvas canvas(SurfaceSize, Background);
    DrawOneCell(canvas, *walker);
    canvas.finishFrame();
    const QImage painted = canvas.image();
    canvas.Rectangle(0, 0, 5, 5); // drawn and not yet taken when the surface is cleared

    canvas.clear(Background);

    // Compared both before and after finishFrame: the clear has to show at once, and the waiting
    // figure must not turn up with the next frame.
    QCOMPARE(canvas.image(), QImageCanvas(SurfaceSize, Background).image());
    canvas.finishFrame();
    QCOMPARE(canvas.image(), QImageCanvas(SurfaceSize, Background).image());
    // The same picture as before the clear, all of it.
    DrawOneCell(canvas, *walker);
    canvas.finishFrame();
    // The figures equal those drawn before the clear, so a canvas that still took them for painted
    // would leave the background in their place.
    QCOMPARE(canvas.image(), painted);
}

void tst_QImageCanvas::blankUntilSomethingIsDrawn() {
    QImageCanvas canvas(SurfaceSize, Background, 1.25);
    QVERIFY(canvas.isBlank());
    canvas.Rectangle(10, 10, 10, 20);   // empty
    canvas.Rectangle(500, 10, 510, 20); // off the surface
    canvas.finishFrame();
    QVERIFY(canvas.isBlank());
    // At 1.25 the right and bottom edges fall at 1.25 and so on 1: a single device pixel, (0, 0),
    // is enough to end the blank state.
    canvas.Rectangle(-5, -5, 1, 1);
    canvas.finishFrame();
    QVERIFY(!canvas.isBlank());

    canvas.clear(Background);
    QVERIFY(canvas.isBlank());
    canvas.Rectangle(0, 0, 10, 10);
    // The figure above is still waiting here. Changing the ratio drops it and starts a blank
    // surface, with no finishFrame needed.
    canvas.setDevicePixelRatio(2.0);
    QVERIFY(canvas.isBlank());
}

void tst_QImageCanvas::framesLargerThanABatchAreDrawnInOrder() {
    QImageCanvas canvas(SurfaceSize, Background);
    const auto drawFrame = [&canvas](bool overlapAtTheEnd) {
        canvas.setBrushColor(clRed);
        // The same figure each time, so that only the order of the last, navy one decides the
        // colour where they overlap.
        for (int figure = 0; figure < 10000; ++figure) {
            canvas.Rectangle(0, 0, 10, 10);
        }
        if (overlapAtTheEnd) {
            canvas.setBrushColor(clNavy);
            canvas.Rectangle(5, 5, 15, 15);
        }
        canvas.finishFrame();
    };

    // The last figure lies over the many before it.
    drawFrame(true);
    QCOMPARE(canvas.image().pixel(7, 7), rgb(clNavy));
    // The next frame, the same but for it, paints the overlap red again.
    drawFrame(false);
    // Each red figure repeats one of the frame before, yet leaving them out as unchanged would
    // keep the overlap navy.
    QCOMPARE(canvas.image().pixel(7, 7), rgb(clRed));
    // Still navy although this frame did not draw it: a frame is drawn over the last picture, and
    // nothing wipes what it does not cover.
    QCOMPARE(canvas.image().pixel(12, 12), rgb(clNavy));
}

void tst_QImageCanvas::repeatedFiguresLeaveNoStalePixel_data() {
    QTest::addColumn<Steps>("steps");

    const Shape red{0, 0, 20, 20, clBlack, clRed};
    const Shape navyOverRed{10, 10, 30, 30, clWhite, clNavy};
    const Shape apart{100, 0, 110, 10, clWhite, clNavy};
    const Shape aboveRed{0, 0, 10, 10, clWhite, clNavy};
    const Shape redBelow{0, 20, 20, 40, clBlack, clRed};
    const Shape grayOverRedBelow{5, 25, 15, 35, clWhite, clGray};
    const Shape offTheCorner{-5, -5, 10, 10, clWhite, clNavy};
    const Shape overTheGrid{15, 15, 45, 45, clWhite, clNavy};

    // Regression: a figure repeated from the frame before must be drawn again wherever
    // another figure drawn since may lie over it.
    QTest::newRow("drawn over by a later figure of the frame before")
        << Steps{frame({red, navyOverRed}), frame({red})};
    // The red figure is the second one in both frames and unchanged, but the gray one now drawn
    // before it lies wholly within it. It has to be drawn again to hide the gray.
    QTest::newRow("drawn over by an earlier figure of its own frame")
        << Steps{frame({aboveRed, redBelow}), frame({grayOverRedBelow, redBelow})};
    // The last frame repeats the cells exactly. Those under the square from 15 to 45 have to be
    // drawn again, while the others already show the right picture.
    QTest::newRow("a grid that the frame before covered in part")
        << Steps{frame(grid()), frame(grid() + overTheGrid), frame(grid())};
    // Repeated figures left out where nothing touched them.
    QTest::newRow("the frame before drew more figures") << Steps{frame({red, apart}), frame({red})};
    QTest::newRow("a figure partly off the surface") << Steps{
        frame({offTheCorner}), frame({offTheCorner}), frame({{-5, -5, 10, 10, clWhite, clRed}})};
    QTest::newRow("a grid with a cell or two changed")
        << Steps{frame(grid()), frame(grid({5})), frame(grid({5, 44})), frame(grid())};
    // The surface starts again: the same picture must be drawn whole.
    QTest::newRow("cleared between two equal grids")
        << Steps{frame(grid({7})), Cleared, frame(grid({7}))};
    // After the change of ratio the first grid equals the one before it in logical edges but not
    // in device pixels, so nothing of it may be left out.
    QTest::newRow("another ratio between two equal grids")
        << Steps{frame(grid({7})), newRatio(1.5), frame(grid({7})), frame(grid({7, 8}))};
}

void tst_QImageCanvas::repeatedFiguresLeaveNoStalePixel() {
    QFETCH(Steps, steps);
    QImageCanvas fast(SurfaceSize, Background);
    PainterCanvas general(SurfaceSize, Background);

    int frames = 0;
    // Applies one step to either canvas. Both get the same calls in the same order, so their
    // pictures can differ only in how each canvas draws.
    const auto take = [](auto& canvas, const Step& step) {
        switch (step.kind) {
        case Step::Frame:
            for (const Shape& shape : step.shapes) {
                canvas.setPenColor(shape.pen);
                canvas.setBrushColor(shape.brush);
                canvas.Rectangle(shape.left, shape.top, shape.right, shape.bottom);
            }
            canvas.finishFrame();
            break;
        case Step::Clear:
            canvas.clear(Background);
            break;
        case Step::NewRatio:
            canvas.setDevicePixelRatio(step.ratio);
            break;
        }
    };
    for (const Step& step : steps) {
        take(fast, step);
        take(general, step);
        // The painter draws every figure of every frame, so a figure that the fast canvas wrongly
        // leaves out shows as a difference in that very frame. The number in the message counts
        // frames only, not clears or changes of ratio.
        if (step.kind == Step::Frame) {
            const QString where = QString("frame %1").arg(++frames);
            QVERIFY2(fast.image() == general.image(), qPrintable(where));
        }
    }
}

void tst_QImageCanvas::aCopyOfTheImageKeepsItsPicture() {
    const auto walker = freshWalker(Angle45);
    QImageCanvas canvas(SurfaceSize, Background);
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    const QImage copy = canvas.image();
    // QImage shares its pixels between plain copies, so only this deep copy is sure to keep the
    // picture if the canvas goes on writing into the pixels it shares with the first one.
    const QImage painted = copy.copy();

    // The next frames change the canvas's picture, not the copy's.
    AdvanceWalker(*walker);
    DrawOneCell(canvas, *walker);
    canvas.finishFrame();
    QCOMPARE(copy, painted);
    QCOMPARE(canvas.image().pixel(15, 15), rgb(clRed));

    // A copy holds the figures drawn before it, and only those.
    canvas.setBrushColor(clNavy);
    canvas.Rectangle(100, 100, 110, 110);
    canvas.finishFrame();
    // Taken between two frames: the figure from x = 100 is in it, and its neighbour from x = 110
    // comes only afterwards. The pixel (115, 105) therefore keeps the plain cell's colour here and
    // turns navy on the canvas.
    const QImage halfway = canvas.image();
    canvas.Rectangle(110, 100, 120, 110);
    canvas.finishFrame();
    QCOMPARE(halfway.pixel(105, 105), rgb(clNavy));
    QCOMPARE(halfway.pixel(115, 105), rgb(clBtnFace));
    QCOMPARE(canvas.image().pixel(115, 105), rgb(clNavy));
}

void tst_QImageCanvas::rowsMatchThePainterAtEveryAlignment_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");

    // Over eight widths the surface's lines start at every pixel of a 32-byte block, and so do
    // rows of figures that start at an odd pixel.
    for (int width = 420; width < 428; ++width) {
        QTest::addRow("%d pixels wide", width) << width << 0;
        QTest::addRow("%d pixels wide, rows from x = 3", width) << width << 3;
    }
}

void tst_QImageCanvas::rowsMatchThePainterAtEveryAlignment() {
    QFETCH(int, width);
    QFETCH(int, left);
    const QSize size(width, 430);
    QImageCanvas fast(size, Background);
    PainterCanvas general(size, Background);

    std::set<int> every;
    for (int cell = 0; cell < FreshGrid.columns * FreshGrid.rows; ++cell) {
        every.insert(cell);
    }
    // Rows of equal cells of each width from one to sixteen pixels, and the grid plain, all
    // marked and partly marked.
    std::vector<Shape> equalRows;
    for (int cellWidth = 1; cellWidth <= 16; ++cellWidth) {
        // The shift by left is counted here but added only when drawing, so the last cell still
        // ends on the surface. With a width of 420, left 3 and cells of 16, the last x is 400 and
        // its cell ends at 419.
        for (int x = 0; left + x + cellWidth <= width; x += cellWidth) {
            // Each cell width has its own row of figures, 10 high and 20 below the last, so rows
            // never overlap; the lowest ends at 330 of 430. Cells of one or two pixels are all
            // outline.
            equalRows.push_back({x, 20 * cellWidth, x + cellWidth, 20 * cellWidth + 10});
        }
    }
    // All four pictures go onto the same two canvases in turn, so each is drawn over the one
    // before and compared before the next. The marked cells include neighbours, such as 0, 1 and
    // 2, and single ones between plain cells.
    for (const std::vector<Shape>& shapes :
         {grid(), grid(every), grid({0, 1, 2, 40, 41, 500, 1559}), equalRows}) {
        const auto draw = [&](auto& canvas) {
            for (const Shape& shape : shapes) {
                canvas.setPenColor(shape.pen);
                canvas.setBrushColor(shape.brush);
                canvas.Rectangle(shape.left + left, shape.top, shape.right + left, shape.bottom);
            }
            canvas.finishFrame();
        };
        draw(fast);
        draw(general);
        QCOMPARE(fast.image(), general.image());
    }
}

QTEST_MAIN(tst_QImageCanvas)
#include "tst_qimagecanvas.moc"
