// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Runs of figures written by the scanline writer, clipped and at the device pixel ratios of
// common displays, against the same figures filled with QPainter.
#include "../paintercanvas.h"
#include "platform/figureruns.h"
#include "platform/scanlinewriter.h"

#include <QTest>

#include <vector>

namespace {

constexpr QSize SurfaceSize(120, 60);
constexpr TColor Untouched{12, 34, 56}; // where nothing may be written
constexpr qreal DisplayRatios[] = {1.0, 1.25, 1.5, 1.75, 2.0, 3.0};

// A figure of a row from y = 20 to 30: where it starts, how wide it is, and its colours.
struct Cell {
    int left, width;
    TColor pen = clBlack;
    TColor brush = clBtnFace;
};
using Cells = std::vector<Cell>;

// Ten-pixel cells side by side from x = 10, in these brushes and pens.
Cells row(std::initializer_list<TColor> brushes, std::initializer_list<TColor> pens = {}) {
    Cells cells;
    int left = 10;
    auto pen = pens.begin();
    for (const TColor brush : brushes) {
        cells.push_back({left, 10, pen != pens.end() ? *pen++ : clBlack, brush});
        left += 10;
    }
    return cells;
}

constexpr int RowTop = 20;
constexpr int RowBottom = 30;

template <class Canvas>
void draw(Canvas& canvas, const Cells& cells) {
    for (const Cell& cell : cells) {
        canvas.setPenColor(cell.pen);
        canvas.setBrushColor(cell.brush);
        canvas.Rectangle(cell.left, RowTop, cell.left + cell.width, RowBottom);
    }
}

// Takes the figures down as a canvas does, to hand them to the writer.
class TakenDown final : public TCanvas {
public:
    explicit TakenDown(const Cells& cells) {
        recordInto(m_shapes.data(), m_colors.data(), 0, m_shapes.size());
        draw(*this, cells);
    }
    std::size_t figures() const { return recordNext(); }
    const CanvasShape* shapes() const { return m_shapes.data(); }
    const CanvasColors* colors() const { return m_colors.data(); }

private:
    void makeRoom() override { QFAIL("more figures than the test takes down"); }

    std::vector<CanvasShape> m_shapes = std::vector<CanvasShape>(64);
    std::vector<CanvasColors> m_colors = std::vector<CanvasColors>(64);
};

} // namespace

Q_DECLARE_METATYPE(Cells)

class tst_ScanlineWriter : public QObject {
    Q_OBJECT

private slots:
    void runsMatchThePainter_data();
    void runsMatchThePainter();
};

void tst_ScanlineWriter::runsMatchThePainter_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<qreal>("ratio");
    // The clip in logical pixels, which the test maps to device pixels, one pixel more or less
    // at each edge as `grow` says; and where the surface lies in the image.
    QTest::addColumn<QRect>("clip");
    QTest::addColumn<QMargins>("grow");
    QTest::addColumn<QPoint>("origin");

    const Cells equal = row({clBtnFace, clBtnFace, clBtnFace, clBtnFace, clBtnFace});
    const Cells recolored = row({clBtnFace, clRed, clBtnFace, clRed, clRed});
    // Regression: a row whose pens differ was written with the first figure's pen throughout.
    const Cells mixedPens = row({clBtnFace, clRed, clBtnFace, clRed, clBtnFace},
                                {clBlack, clNavy, clBlack, clWhite, clBlack});
    const Cells penOnlyDiffers = row({clRed, clRed, clRed}, {clBlack, clBlack, clNavy});
    const Cells uneven{
        {10, 7}, {17, 1, clBlack, clRed}, {18, 13}, {31, 2, clNavy, clRed}, {33, 30}};
    const Cells offTheSurface{{-15, 20}, {5, 10, clBlack, clRed}, {15, 100}, {115, 10}};
    // Each starts inside the one before: no row of figures side by side.
    const Cells overlappingEqual{{10, 10}, {15, 10}, {20, 10}, {30, 10}};
    const Cells overlappingMixed{{10, 10}, {15, 10, clNavy, clRed}, {20, 10}, {30, 10}};
    const QRect whole(QPoint(0, 0), SurfaceSize);
    // Around the second cell, [20, 30) x [20, 30).
    const QRect cell(20, 20, 10, 10);

    struct Clip {
        const char* name;
        QRect rect;
        QMargins grow;
    };
    const Clip clips[] = {
        {"unclipped", whole, {}},
        {"clipped to a cell", cell, {}},
        // A clip that ends or starts one device pixel either side of a cell's edge.
        {"clipped one pixel past a cell's left edge", cell, {-1, 0, 0, 0}},
        {"clipped one pixel before a cell's left edge", cell, {1, 0, 0, 0}},
        {"clipped one pixel before a cell's right edge", cell, {0, 0, -1, 0}},
        {"clipped one pixel past a cell's right edge", cell, {0, 0, 1, 0}},
        {"clipped one pixel below the row's top", cell, {0, -1, 0, 0}},
        {"clipped one pixel above the row's bottom", cell, {0, 0, 0, -1}},
        {"clipped to the first pixel column of a cell", QRect(20, 0, 0, 60), {0, 0, 1, 0}},
        {"clipped to the last pixel column of a cell", QRect(30, 0, 0, 60), {1, 0, 0, 0}},
        {"clipped to the first pixel line of the row", QRect(0, 20, 120, 0), {0, 0, 0, 1}},
        {"clipped to the last pixel line of the row", QRect(0, 30, 120, 0), {0, 1, 0, 0}},
    };
    struct Run {
        const char* name;
        Cells cells;
    };
    const Run runs[] = {
        {"equal cells", equal},
        {"recoloured cells", recolored},
        {"mixed pens", mixedPens},
        {"only a pen differs", penOnlyDiffers},
        {"uneven widths", uneven},
        {"off the surface at both ends", offTheSurface},
        {"overlapping equal figures", overlappingEqual},
        {"overlapping figures, mixed colours", overlappingMixed},
    };
    for (const qreal ratio : DisplayRatios) {
        for (const Run& run : runs) {
            for (const Clip& clip : clips) {
                QTest::addRow("%s, %s, at %s", run.name, clip.name,
                              qPrintable(QString::number(ratio)))
                    << run.cells << ratio << clip.rect << clip.grow << QPoint(0, 0);
            }
        }
        QTest::addRow("mixed pens, the surface at (3, 2) of the image, at %s",
                      qPrintable(QString::number(ratio)))
            << mixedPens << ratio << whole << QMargins() << QPoint(3, 2);
    }
}

void tst_ScanlineWriter::runsMatchThePainter() {
    QFETCH(Cells, cells);
    QFETCH(qreal, ratio);
    QFETCH(QRect, clip);
    QFETCH(QMargins, grow);
    QFETCH(QPoint, origin);

    PainterCanvas reference(SurfaceSize, Untouched, ratio);
    draw(reference, cells);
    reference.finishFrame();
    const QImage& expected = reference.image();
    QImage image(expected.size() + QSize(origin.x(), origin.y()), QImage::Format_RGB32);
    image.fill(toQRgb(Untouched));
    const auto device = [ratio](int logical) { return int(std::llround(logical * ratio)); };
    const QRect deviceClip =
        (QRect(QPoint(device(clip.left()), device(clip.top())),
               QPoint(device(clip.left() + clip.width()), device(clip.top() + clip.height())))
             .adjusted(0, 0, -1, -1)
             .translated(origin) +
         grow) &
        image.rect();

    const DeviceEdges edges(SurfaceSize, ratio);
    LineModels models;
    models.reserve(deviceClip.width());
    ScanlineWriter writer({reinterpret_cast<QRgb*>(image.bits()),
                           image.bytesPerLine() / qsizetype(sizeof(QRgb)), origin, deviceClip},
                          SurfaceSize, edges, models);
    const TakenDown takenDown(cells);
    for (const RunPlace& place : findRuns(takenDown.shapes(), takenDown.figures(),
                                          SurfaceSize.width(), SurfaceSize.height())) {
        writer.write(runAt(place, takenDown.shapes(), takenDown.colors()));
    }

    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QPoint onSurface = QPoint(x, y) - origin;
            const QRgb want = deviceClip.contains(x, y) && expected.rect().contains(onSurface)
                                  ? expected.pixel(onSurface)
                                  : toQRgb(Untouched);
            if (image.pixel(x, y) != want) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is #%3 instead of #%4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(image.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'))
                                     .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))));
            }
        }
    }
}

QTEST_MAIN(tst_ScanlineWriter)
#include "tst_scanlinewriter.moc"
