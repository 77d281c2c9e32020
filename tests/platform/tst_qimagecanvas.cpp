// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Pixels of rectangles and of whole painted grids on the QImage canvas, on both of its paths.
#include "../walker/walkerfixture.h"
#include "platform/qimagecanvas.h"
#include "walker/gridviews.h"

#include <QTest>

namespace {

constexpr QSize SurfaceSize(420, 430); // larger than the grid, so its edge can be seen
constexpr TColor Background{12, 34, 56};

QRgb rgb(TColor color) {
    return qRgb(color.red, color.green, color.blue);
}

using Path = QImageCanvas::RectanglePath;

} // namespace

class tst_QImageCanvas : public QObject {
    Q_OBJECT

private slots:
    void rectanglePixels();
    void fastPathMatchesPainter_data();
    void fastPathMatchesPainter();
    void paintedGrid_data();
    void paintedGrid();
    void changedRectCoversWhatWasDrawn();
    void repaintingTheSamePictureChangesNothing();
    void clearedSurfaceIsRepaintedWhole();
};

void tst_QImageCanvas::rectanglePixels() {
    QImageCanvas canvas(SurfaceSize, Background);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clRed);
    canvas.Rectangle(10, 20, 20, 30);
    const QImage& image = canvas.image();

    for (int offset = 0; offset < 10; ++offset) {
        QCOMPARE(image.pixel(10 + offset, 20), rgb(clBlack));    // top edge
        QCOMPARE(image.pixel(10 + offset, 29), rgb(clBlack));    // bottom edge, inside the figure
        QCOMPARE(image.pixel(10, 20 + offset), rgb(clBlack));    // left edge
        QCOMPARE(image.pixel(19, 20 + offset), rgb(clBlack));    // right edge, inside the figure
        QCOMPARE(image.pixel(20, 20 + offset), rgb(Background)); // right is outside
        QCOMPARE(image.pixel(10 + offset, 30), rgb(Background)); // bottom is outside
    }
    for (int y = 21; y < 29; ++y) {
        for (int x = 11; x < 19; ++x) {
            QCOMPARE(image.pixel(x, y), rgb(clRed));
        }
    }
    QCOMPARE(image.pixel(9, 19), rgb(Background));
}

void tst_QImageCanvas::fastPathMatchesPainter_data() {
    QTest::addColumn<QRect>("edges"); // left, top as the corner; right, bottom as the size's end

    auto row = [](const char* name, int left, int top, int right, int bottom) {
        QTest::newRow(name) << QRect(QPoint(left, top), QPoint(right, bottom));
    };
    row("grid cell", 30, 40, 40, 50);
    row("one pixel", 5, 5, 6, 6);
    row("one pixel wide", 5, 5, 6, 15);
    row("one pixel high", 5, 5, 15, 6);
    row("two by two: no inside", 5, 5, 7, 7);
    row("three by three: one inside pixel", 5, 5, 8, 8);
    row("wide and flat", 0, 100, 420, 103);
    row("widest unrolled width", 20, 20, 36, 30);
    row("one past the unrolled widths", 20, 20, 37, 30);
    row("whole surface", 0, 0, 420, 430);
    row("touching the bottom-right corner", 400, 410, 420, 430);
    row("empty: right equals left", 10, 10, 10, 20);
    row("empty: bottom above top", 10, 20, 20, 10);
    row("partly off the left and top", -5, -5, 5, 5);
    row("partly off the right and bottom", 415, 425, 425, 435);
    row("entirely off the surface", 500, 500, 510, 510);
}

void tst_QImageCanvas::fastPathMatchesPainter() {
    QFETCH(QRect, edges);
    QImageCanvas fast(SurfaceSize, Background, Path::Fast);
    QImageCanvas general(SurfaceSize, Background, Path::General);

    for (QImageCanvas* canvas : {&fast, &general}) {
        canvas->setPenColor(clNavy);
        canvas->setBrushColor(clRed);
        canvas->Rectangle(edges.left(), edges.top(), edges.right(), edges.bottom());
        // A second figure overlapping the first shows that nothing is drawn beyond the edges.
        canvas->setPenColor(clWhite);
        canvas->setBrushColor(clGray);
        canvas->Rectangle(edges.left() + 1, edges.top() + 1, edges.right() + 3, edges.bottom() + 3);
    }
    QCOMPARE(fast.image(), general.image());
}

void tst_QImageCanvas::paintedGrid_data() {
    QTest::addColumn<int>("path");
    QTest::addColumn<bool>("history");

    QTest::newRow("fast path, one cell") << int(Path::Fast) << false;
    QTest::newRow("fast path, history") << int(Path::Fast) << true;
    QTest::newRow("painter, one cell") << int(Path::General) << false;
    QTest::newRow("painter, history") << int(Path::General) << true;
}

void tst_QImageCanvas::paintedGrid() {
    QFETCH(int, path);
    QFETCH(bool, history);
    const auto walker = freshWalker(Angle19_47);
    for (int step = 0; step < 500; ++step) {
        AdvanceWalker(*walker);
    }
    QImageCanvas canvas(SurfaceSize, Background, Path(path));
    history ? DrawHistory(canvas, *walker) : DrawOneCell(canvas, *walker);
    const QImage& image = canvas.image();

    for (int row = 0; row < walker->GridRows; ++row) {
        for (int column = 0; column < walker->GridCols; ++column) {
            const bool red = history ? walker->Visits[column][row] > 0
                                     : column == walker->CurX && row == walker->CurY;
            const int left = column * 10;
            const int top = row * 10;
            const QString where = QString("cell (%1, %2)").arg(column).arg(row);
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
    // The grid covers exactly 390 x 400 pixels.
    for (int y = 0; y < 400; ++y) {
        QCOMPARE(image.pixel(389, y), rgb(clBlack));
        QCOMPARE(image.pixel(390, y), rgb(Background));
    }
    for (int x = 0; x < 390; ++x) {
        QCOMPARE(image.pixel(x, 399), rgb(clBlack));
        QCOMPARE(image.pixel(x, 400), rgb(Background));
    }
}

void tst_QImageCanvas::changedRectCoversWhatWasDrawn() {
    QImageCanvas canvas(SurfaceSize, Background);
    QVERIFY(canvas.takeChangedRect().isEmpty());

    canvas.Rectangle(10, 20, 30, 40);
    canvas.Rectangle(100, 5, 110, 15);
    canvas.Rectangle(50, 50, 50, 60); // empty: changes nothing
    QCOMPARE(canvas.takeChangedRect(), QRect(QPoint(10, 5), QPoint(109, 39)));
    QVERIFY(canvas.takeChangedRect().isEmpty());

    canvas.Rectangle(410, 420, 440, 450); // clipped to the surface
    QCOMPARE(canvas.takeChangedRect(), QRect(QPoint(410, 420), QPoint(419, 429)));
}

void tst_QImageCanvas::repaintingTheSamePictureChangesNothing() {
    const auto walker = freshWalker(Angle30);
    QImageCanvas canvas(SurfaceSize, Background);
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect(0, 0, 390, 400));

    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect());

    // One step marks one more cell: only that cell changes.
    AdvanceWalker(*walker);
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect(10, 0, 10, 10));

    // The one-cell view next: the first cell goes back to plain, the second turns red.
    AdvanceWalker(*walker);
    DrawOneCell(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect(10, 0, 20, 20));

    // Other rectangles than the frame before: everything drawn counts as changed.
    canvas.Rectangle(0, 0, 10, 10);
    QCOMPARE(canvas.takeChangedRect(), QRect(0, 0, 10, 10));
    DrawHistory(canvas, *walker);
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect(0, 0, 390, 400));
}

void tst_QImageCanvas::clearedSurfaceIsRepaintedWhole() {
    const auto walker = freshWalker(Angle45);
    AdvanceWalker(*walker);
    QImageCanvas canvas(SurfaceSize, Background);
    DrawOneCell(canvas, *walker);
    const QImage painted = canvas.image();
    canvas.takeChangedRect();
    canvas.Rectangle(0, 0, 5, 5); // drawn and not yet taken when the surface is cleared

    canvas.clear(Background);

    QCOMPARE(canvas.image(), QImageCanvas(SurfaceSize, Background).image());
    QVERIFY(canvas.takeChangedRect().isEmpty());
    // The same picture as before the clear must reach the screen again, all of it.
    DrawOneCell(canvas, *walker);
    QCOMPARE(canvas.takeChangedRect(), QRect(0, 0, 390, 400));
    QCOMPARE(canvas.image(), painted);
}

QTEST_MAIN(tst_QImageCanvas)
#include "tst_qimagecanvas.moc"
