// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The widget canvas, which keeps its last frame and no pixels: what it paints where, at the
// device pixel ratios of common displays, against QPainter's picture of the same frame, and
// the part of its picture each frame changes.
#include "../gridlook.h"
#include "../paintercanvas.h"
#include "../walker/walkerfixture.h"
#include "platform/qwidgetcanvas.h"
#include "walker/gridviews.h"

#include <QPainter>
#include <QPicture>
#include <QTest>

#include <climits>
#include <stdexcept>

namespace {

constexpr QSize SurfaceSize(420, 430);  // larger than the grid, so its edge can be seen
constexpr TColor Untouched{12, 34, 56}; // where nothing may be painted
constexpr qreal DisplayRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

using gridlook::rgb;

const QRect GridArea = gridlook::Grid().area();

// A walk that has marked cells all over the grid.
std::unique_ptr<WalkerState> walkedAbout() {
    auto walker = freshWalker(Angle30);
    for (int step = 0; step < 300; ++step) {
        AdvanceWalker(*walker);
    }
    return walker;
}

QImage untouchedImage(qreal ratio) {
    QImage image(QSize(gridlook::deviceEdge(SurfaceSize.width(), ratio),
                       gridlook::deviceEdge(SurfaceSize.height(), ratio)),
                 QImage::Format_RGB32);
    image.fill(rgb(Untouched));
    image.setDevicePixelRatio(ratio);
    return image;
}

// The history view of the walk as QPainter draws it, where nothing else is drawn.
QImage reference(const WalkerState& walker, qreal ratio) {
    PainterCanvas canvas(SurfaceSize, Untouched, ratio);
    DrawHistory(canvas, walker);
    canvas.finishFrame();
    return canvas.image();
}

// The device pixels of a logical region at a ratio, each logical edge on the nearest.
QRegion deviceRegion(const QRegion& region, qreal ratio) {
    QRegion device;
    for (const QRect& rect : region) {
        const int left = gridlook::deviceEdge(rect.left(), ratio);
        const int top = gridlook::deviceEdge(rect.top(), ratio);
        device += QRect(left, top, gridlook::deviceEdge(rect.left() + rect.width(), ratio) - left,
                        gridlook::deviceEdge(rect.top() + rect.height(), ratio) - top);
    }
    return device;
}

// Empty when the picture shows the reference inside the device region and is untouched
// elsewhere; otherwise the first pixel that is wrong.
QString regionMismatch(const QImage& picture, const QImage& expected, const QRegion& region) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb want = region.contains(QPoint(x, y)) ? expected.pixel(x, y) : rgb(Untouched);
            if (picture.pixel(x, y) != want) {
                return QStringLiteral("device pixel (%1, %2) is #%3 instead of #%4")
                    .arg(x)
                    .arg(y)
                    .arg(picture.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                    .arg(want & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// A rectangle and the brush it is filled with, the pen black.
struct Figure {
    QRect rect;
    TColor brush;
};
using Figures = QList<Figure>;

void draw(TCanvas& canvas, const Figures& figures) {
    canvas.setPenColor(clBlack);
    for (const Figure& figure : figures) {
        canvas.setBrushColor(figure.brush);
        canvas.Rectangle(figure.rect.left(), figure.rect.top(), figure.rect.right() + 1,
                         figure.rect.bottom() + 1);
    }
}

// A row of ten-pixel cells from the left edge down at `top`, each in its colour.
Figures row(int top, std::initializer_list<TColor> brushes) {
    Figures figures;
    int left = 0;
    for (const TColor brush : brushes) {
        figures.append({QRect(left, top, 10, 10), brush});
        left += 10;
    }
    return figures;
}

QImage painted(const QWidgetCanvas& canvas) {
    QImage picture = untouchedImage(1.0);
    QPainter painter(&picture);
    canvas.paint(painter, QRect(QPoint(0, 0), SurfaceSize));
    return picture;
}

} // namespace

Q_DECLARE_METATYPE(Figures)

class tst_QWidgetCanvas : public QObject {
    Q_OBJECT

private slots:
    void paintsTheFrameInTheRegion_data();
    void paintsTheFrameInTheRegion();
    void paintsThroughAnImageWhereItCannotWrite_data();
    void paintsThroughAnImageWhereItCannotWrite();
    void changedRect();
    void frameDrawnOverThePictureShowsAlone_data();
    void frameDrawnOverThePictureShowsAlone();
    void unfinishedFrameIsNotPainted();
    void figuresPastTheRecordAreDropped();
    void badRatioIsRefused();
};

void tst_QWidgetCanvas::paintsTheFrameInTheRegion_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRegion>("region");

    for (const qreal ratio : DisplayRatios) {
        const QString at = QString::number(ratio);
        QTest::addRow("the whole surface at %s", qPrintable(at))
            << ratio << QRegion(0, 0, 420, 430);
        QTest::addRow("two cells at %s", qPrintable(at)) << ratio << QRegion(50, 60, 20, 10);
        QTest::addRow("parts of cells at %s", qPrintable(at))
            << ratio << (QRegion(13, 27, 41, 7) + QRegion(381, 395, 30, 30));
        QTest::addRow("beside the grid at %s", qPrintable(at)) << ratio << QRegion(390, 0, 30, 430);
        // Regression: the figures a region reaches were trimmed a pixel early. Regions one
        // logical pixel wide or high at either side of the edge between two cells.
        QTest::addRow("the last column of a cell at %s", qPrintable(at))
            << ratio << QRegion(29, 0, 1, 430);
        QTest::addRow("the first column of a cell at %s", qPrintable(at))
            << ratio << QRegion(30, 0, 1, 430);
        QTest::addRow("the last line of a cell at %s", qPrintable(at))
            << ratio << QRegion(0, 29, 420, 1);
        QTest::addRow("the first line of a cell at %s", qPrintable(at))
            << ratio << QRegion(0, 30, 420, 1);
        QTest::addRow("across the edge between two cells at %s", qPrintable(at))
            << ratio << (QRegion(29, 0, 2, 430) + QRegion(0, 29, 420, 2));
    }
}

void tst_QWidgetCanvas::paintsTheFrameInTheRegion() {
    QFETCH(qreal, ratio);
    QFETCH(QRegion, region);
    const auto walker = walkedAbout();
    QWidgetCanvas canvas(SurfaceSize, ratio);
    DrawHistory(canvas, *walker);
    canvas.finishFrame();

    QImage picture = untouchedImage(ratio);
    QPainter painter(&picture);
    canvas.paint(painter, region);
    painter.end();

    const QString problem =
        regionMismatch(picture, reference(*walker, ratio), deviceRegion(region, ratio));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_QWidgetCanvas::paintsThroughAnImageWhereItCannotWrite_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("recorded");

    QTest::newRow("a recorded picture") << 1.0 << true;
    for (const qreal ratio : DisplayRatios) {
        QTest::addRow("a clipped painter at %s", qPrintable(QString::number(ratio)))
            << ratio << false;
    }
}

void tst_QWidgetCanvas::paintsThroughAnImageWhereItCannotWrite() {
    QFETCH(qreal, ratio);
    QFETCH(bool, recorded);
    const auto walker = walkedAbout();
    QWidgetCanvas canvas(SurfaceSize, ratio);
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    const QRegion region = QRegion(20, 30, 200, 100) + QRegion(250, 200, 50, 50);

    QImage picture = untouchedImage(ratio);
    if (recorded) {
        QPicture recording;
        QPainter painter(&recording);
        canvas.paint(painter, region);
        painter.end();
        QPainter onImage(&picture);
        recording.play(&onImage);
    } else {
        QPainter painter(&picture);
        painter.setClipRect(QRect(QPoint(0, 0), SurfaceSize));
        canvas.paint(painter, region);
    }

    const QString problem =
        regionMismatch(picture, reference(*walker, ratio), deviceRegion(region, ratio));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_QWidgetCanvas::changedRect() {
    const auto walker = freshWalker(Angle30);
    QWidgetCanvas canvas(SurfaceSize, 1.0);
    QVERIFY(canvas.isBlank());
    QVERIFY(canvas.finishFrame().isEmpty());

    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.finishFrame(), GridArea);
    QVERIFY(!canvas.isBlank());
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.finishFrame(), QRect());

    // One step marks one more cell; the one-cell view next turns it plain and the next red.
    AdvanceWalker(*walker);
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.finishFrame(), QRect(10, 0, 10, 10));
    AdvanceWalker(*walker);
    DrawOneCell(canvas, *walker);
    QCOMPARE(canvas.finishFrame(), QRect(10, 0, 20, 20));

    // What the frame before drew and this one does not gives way to the background.
    canvas.Rectangle(100, 100, 110, 110);
    QCOMPARE(canvas.finishFrame(), GridArea);
    canvas.Rectangle(400, 420, 430, 440); // clipped to the surface
    QCOMPARE(canvas.finishFrame(), QRect(QPoint(100, 100), QPoint(419, 429)));
    QCOMPARE(canvas.finishFrame(), QRect(QPoint(400, 420), QPoint(419, 429)));
    QVERIFY(canvas.isBlank());

    // A cleared picture is drawn whole again, and the figures drawn before the clear are gone.
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    canvas.Rectangle(0, 0, 5, 5);
    canvas.clear();
    QVERIFY(canvas.isBlank());
    DrawHistory(canvas, *walker);
    QCOMPARE(canvas.finishFrame(), GridArea);
}

void tst_QWidgetCanvas::frameDrawnOverThePictureShowsAlone_data() {
    QTest::addColumn<Figures>("before");
    QTest::addColumn<Figures>("after");

    const Figures cells = row(0, {clRed, clGray, clRed}) + row(10, {clGray, clGray, clRed});
    Figures recolored = cells;
    recolored[1].brush = clRed;
    recolored[5].brush = clGray;
    Figures shifted = cells;
    shifted[3].rect.translate(200, 50); // parts from the picture's shapes in the middle
    shifted[4].brush = clNavy;
    Figures overlapping = cells;
    overlapping.append({QRect(5, 5, 20, 10), clNavy}); // drawn last, over four cells
    // Shapes that start where the one before ends but are not its like.
    Figures taller = cells;
    taller[4].rect.setBottom(taller[4].rect.bottom() + 5);
    Figures wider = cells;
    wider[1].rect.setRight(wider[1].rect.right() + 4);
    Figures rowGoingOn = cells;
    rowGoingOn[3].rect.moveTo(30, 0);
    const Figures uneven{{QRect(0, 30, 10, 10), clRed},  {QRect(10, 30, 25, 10), clGray},
                         {QRect(35, 30, 0, 10), clRed},  {QRect(35, 30, 5, 10), clGray},
                         {QRect(40, 30, 10, 10), clRed}, {QRect(50, 30, 10, 10), clGray}};
    Figures unevenRecolored = uneven;
    unevenRecolored[3].brush = clRed;
    unevenRecolored[5].brush = clRed;
    // As wide as the int range allows: its width wraps around in 32 bits.
    const Figures widest = Figures{{QRect(QPoint(INT_MIN, 40), QPoint(INT_MAX - 1, 49)), clNavy}} +
                           row(50, {clRed, clGray}) +
                           Figures{{QRect(QPoint(INT_MIN + 7, 60), QPoint(-1, 69)), clGray}};
    Figures widestRecolored = widest;
    widestRecolored[0].brush = clRed;
    widestRecolored[3].brush = clNavy;

    QTest::newRow("the same frame") << cells << cells;
    QTest::newRow("two cells recoloured") << cells << recolored;
    QTest::newRow("fewer figures, the same shapes first") << cells << cells.mid(0, 4);
    QTest::newRow("more figures, the same shapes first") << cells.mid(0, 4) << cells;
    QTest::newRow("parting from the picture's shapes") << cells << shifted;
    QTest::newRow("a figure over others added") << cells << overlapping;
    QTest::newRow("the figure over others gone") << overlapping << recolored;
    QTest::newRow("nothing drawn") << cells << Figures();
    QTest::newRow("a figure as wide but higher") << cells << taller;
    QTest::newRow("a figure wider, over the next") << cells << wider;
    QTest::newRow("a row going on where the picture's turns") << cells << rowGoingOn;
    QTest::newRow("uneven widths and no pixels, recoloured") << uneven << unevenRecolored;
    QTest::newRow("figures to the ends of the int range, recoloured") << widest << widestRecolored;
}

void tst_QWidgetCanvas::frameDrawnOverThePictureShowsAlone() {
    QFETCH(Figures, before);
    QFETCH(Figures, after);
    QWidgetCanvas canvas(SurfaceSize, 1.0);
    draw(canvas, before);
    canvas.finishFrame();
    const QImage shownBefore = painted(canvas);
    draw(canvas, after);
    const QRect changed = canvas.finishFrame();

    QWidgetCanvas alone(SurfaceSize, 1.0);
    draw(alone, after);
    alone.finishFrame();
    const QImage picture = painted(canvas);
    QCOMPARE(picture, painted(alone));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != shownBefore.pixel(x, y)) {
                QVERIFY2(
                    changed.contains(x, y),
                    qPrintable(
                        QStringLiteral("(%1, %2) changed outside the changed rect").arg(x).arg(y)));
            }
        }
    }
    // Every row but one changes some pixel.
    QCOMPARE(changed.isEmpty(), picture == shownBefore);
}

void tst_QWidgetCanvas::unfinishedFrameIsNotPainted() {
    const auto walker = walkedAbout();
    QWidgetCanvas canvas(SurfaceSize, 1.0);
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    const QImage picture = painted(canvas);

    // Unfinished, as when a view throws: recolouring in place leaves the picture's runs true.
    canvas.setBrushColor(clNavy);
    canvas.Rectangle(0, 0, 10, 10);
    const QImage partly = painted(canvas);
    QCOMPARE(partly.pixel(5, 5), rgb(clNavy));
    QCOMPARE(partly.copy(10, 0, 410, 430), picture.copy(10, 0, 410, 430));
    // A figure far wider than the cell it replaces, inside a run the picture holds.
    canvas.Rectangle(10, 0, 5000, 10);
    QCOMPARE(painted(canvas), untouchedImage(1.0));

    DrawHistory(canvas, *walker);
    QVERIFY(!canvas.finishFrame().isEmpty());
    DrawHistory(canvas, *walker);
    canvas.finishFrame();
    QCOMPARE(painted(canvas), picture);
}

void tst_QWidgetCanvas::figuresPastTheRecordAreDropped() {
    QWidgetCanvas canvas(SurfaceSize, 1.0);
    canvas.setBrushColor(clRed);
    for (std::size_t figure = 0; figure < FrameRecord::MaxFiguresPerFrame; ++figure) {
        canvas.Rectangle(0, 0, 10, 10);
    }
    canvas.setBrushColor(clNavy);
    canvas.Rectangle(5, 5, 15, 15);
    QCOMPARE(canvas.finishFrame(), QRect(0, 0, 10, 10));

    QImage picture = untouchedImage(1.0);
    QPainter painter(&picture);
    canvas.paint(painter, QRect(QPoint(0, 0), SurfaceSize));
    painter.end();
    QCOMPARE(picture.pixel(7, 7), rgb(clRed));
    QCOMPARE(picture.pixel(12, 12), rgb(Untouched));

    // The next frame is taken down again from its first figure.
    canvas.Rectangle(20, 20, 30, 30);
    QCOMPARE(canvas.finishFrame(), QRect(0, 0, 30, 30));
}

void tst_QWidgetCanvas::badRatioIsRefused() {
    for (const qreal ratio : {0.0, -1.5, qQNaN(), qInf(), 1000.0}) {
        QVERIFY_THROWS_EXCEPTION(std::exception, QWidgetCanvas(SurfaceSize, ratio));
        QWidgetCanvas canvas(SurfaceSize, 1.0);
        QVERIFY_THROWS_EXCEPTION(std::exception, canvas.setDevicePixelRatio(ratio));
    }
    // A device it cannot be drawn at is not drawn on.
    QWidgetCanvas canvas(SurfaceSize, 1.0);
    canvas.Rectangle(0, 0, 10, 10);
    canvas.finishFrame();
    QImage tiny(1, 1, QImage::Format_RGB32);
    tiny.fill(rgb(Untouched));
    tiny.setDevicePixelRatio(1000.0);
    QPainter painter(&tiny);
    canvas.paint(painter, QRect(0, 0, 1, 1));
    painter.end();
    QCOMPARE(tiny.pixel(0, 0), rgb(Untouched));
}

QTEST_MAIN(tst_QWidgetCanvas)
#include "tst_qwidgetcanvas.moc"
