// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame drawn over the picture in place (FrameOverPicture) and the record that ends it: the
// picture its runs then hold, and the part of the surface it reports as changed, against the
// frames filled with QPainter.
#include "../paintercanvas.h"
#include "platform/framerecord.h"

#include <QTest>

#include <climits>

namespace {

constexpr QSize SurfaceSize(120, 60);
constexpr TColor Background{12, 34, 56};

// A rectangle, [left, right) x [top, bottom), the brush it is filled with, the pen black.
struct Figure {
    int left, top, right, bottom;
    TColor brush = clBtnFace;
};
using Figures = QList<Figure>;

// Ten-pixel cells side by side from the left edge at `top`, in these brushes.
Figures row(int top, std::initializer_list<TColor> brushes) {
    Figures figures;
    int left = 0;
    for (const TColor brush : brushes) {
        figures.append({left, top, left + 10, top + 10, brush});
        left += 10;
    }
    return figures;
}

Figures recolored(Figures figures, qsizetype index, TColor brush) {
    figures[index].brush = brush;
    return figures;
}

template <class Canvas>
void draw(Canvas& canvas, const Figures& figures) {
    canvas.setPenColor(clBlack);
    for (const Figure& figure : figures) {
        canvas.setBrushColor(figure.brush);
        canvas.Rectangle(figure.left, figure.top, figure.right, figure.bottom);
    }
}

QImage painted(const Figures& figures) {
    PainterCanvas canvas(SurfaceSize, Background);
    draw(canvas, figures);
    canvas.finishFrame();
    return canvas.image();
}

// Draws each frame over the record's picture, as the widget canvas does.
class RecordingCanvas final : public TCanvas {
public:
    RecordingCanvas() : m_record(SurfaceSize) {
        m_record.grow();
        startFrame();
    }

    QRect finishFrame() {
        const QRect changed = m_record.finishFrame(overPicture());
        startFrame();
        return changed;
    }

    // The picture as the record's runs hold it.
    QImage picture() const {
        PainterCanvas canvas(SurfaceSize, Background);
        for (const RunPlace& place : m_record.pictureRuns()) {
            const FigureRun run = m_record.run(place);
            for (std::size_t figure = 0; figure < run.figures; ++figure) {
                const CanvasShape& shape = run.shapes[figure];
                canvas.setPenColor(toTColor(run.colors[figure].pen));
                canvas.setBrushColor(toTColor(run.colors[figure].brush));
                canvas.Rectangle(shape.left, shape.top, shape.right, shape.bottom);
            }
        }
        canvas.finishFrame();
        return canvas.image();
    }

private:
    static TColor toTColor(std::uint32_t argb) {
        return {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb)};
    }
    void startFrame() {
        recordInto(m_record.shapes(), m_record.colors(), 0, m_record.room());
        drawOverPicture(m_record.pictureFigures(), m_record.pictureStretches().data());
    }
    void makeRoom() override { QFAIL("more figures than the test draws"); }

    FrameRecord m_record;
};

} // namespace

Q_DECLARE_METATYPE(Figures)

class tst_FrameRecord : public QObject {
    Q_OBJECT

private slots:
    void frameOverThePicture_data();
    void frameOverThePicture();
};

void tst_FrameRecord::frameOverThePicture_data() {
    QTest::addColumn<Figures>("before");
    QTest::addColumn<Figures>("after");
    QTest::addColumn<QRect>("changed");

    const Figures cells = row(0, {clRed, clGray, clRed}) + row(10, {clGray, clGray, clRed});
    const QRect cellsArea(0, 0, 30, 20);
    // The second lies over the first, in the same band.
    const Figures overlapping{{0, 0, 20, 20, clRed}, {10, 10, 30, 30, clNavy}};
    const Figures sideways{{0, 0, 10, 10, clRed}, {5, 0, 15, 10, clNavy}};
    const Figures twice{{0, 0, 10, 10, clRed}, {0, 0, 10, 10, clNavy}};
    // A figure over a row of cells, drawn after them.
    const Figures over = row(0, {clRed, clGray, clRed}) + Figures{{5, 2, 25, 8, clNavy}};

    QTest::newRow("the same frame") << cells << cells << QRect();
    QTest::newRow("a cell recoloured")
        << cells << recolored(cells, 4, clRed) << QRect(10, 10, 10, 10);
    QTest::newRow("two cells recoloured")
        << cells << recolored(recolored(cells, 0, clGray), 5, clGray) << cellsArea;
    QTest::newRow("fewer figures, the same shapes first") << cells << cells.mid(0, 4) << cellsArea;
    QTest::newRow("more figures, the same shapes first") << cells.mid(0, 4) << cells << cellsArea;
    QTest::newRow("nothing drawn") << cells << Figures() << cellsArea;
    QTest::newRow("a cell moved") << cells << (cells.mid(0, 3) + Figures{{50, 30, 60, 40}})
                                  << QRect(0, 0, 60, 40);
    // Regression: overlapping figures repeated must stay in order, the later over the earlier.
    QTest::newRow("overlapping figures repeated") << overlapping << overlapping << QRect();
    QTest::newRow("overlapping, the lower one recoloured")
        << overlapping << recolored(overlapping, 0, clGray) << QRect(0, 0, 20, 20);
    QTest::newRow("overlapping, the upper one recoloured")
        << overlapping << recolored(overlapping, 1, clGray) << QRect(10, 10, 20, 20);
    QTest::newRow("overlapping side by side, repeated") << sideways << sideways << QRect();
    QTest::newRow("overlapping side by side, the upper one moved to the end of the lower")
        << sideways << Figures{{0, 0, 10, 10, clRed}, {10, 0, 20, 10, clNavy}}
        << QRect(0, 0, 20, 10);
    QTest::newRow("side by side, then the second moved over the first")
        << Figures{{0, 0, 10, 10, clRed}, {10, 0, 20, 10, clNavy}} << sideways
        << QRect(0, 0, 20, 10);
    QTest::newRow("one shape drawn twice, the upper recoloured")
        << twice << recolored(twice, 1, clGray) << QRect(0, 0, 10, 10);
    QTest::newRow("one shape drawn twice, the lower recoloured")
        << twice << recolored(twice, 0, clGray) << QRect(0, 0, 10, 10);
    QTest::newRow("a figure over a row, a cell under it recoloured")
        << over << recolored(over, 1, clRed) << QRect(10, 0, 10, 10);
    QTest::newRow("a figure over a row, gone") << over << over.mid(0, 3) << QRect(0, 0, 30, 10);
    QTest::newRow("a figure off the surface and the int range's ends, recoloured")
        << Figures{{INT_MIN, 0, INT_MAX, 10, clRed}, {-20, 20, -10, 30}, {110, 50, 130, 70}}
        << Figures{{INT_MIN, 0, INT_MAX, 10, clNavy}, {-20, 20, -10, 30}, {110, 50, 130, 70, clRed}}
        << QRect(0, 0, 120, 60);
}

void tst_FrameRecord::frameOverThePicture() {
    QFETCH(Figures, before);
    QFETCH(Figures, after);
    QFETCH(QRect, changed);
    RecordingCanvas canvas;
    draw(canvas, before);
    canvas.finishFrame();
    QCOMPARE(canvas.picture(), painted(before));

    draw(canvas, after);
    QCOMPARE(canvas.finishFrame(), changed);
    QCOMPARE(canvas.picture(), painted(after));
}

QTEST_MAIN(tst_FrameRecord)
#include "tst_framerecord.moc"
