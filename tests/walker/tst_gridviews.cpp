// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What the two views ask of the canvas: the order of calls and the fill of every cell.
#include "walker/gridviews.h"
#include "walkerfixture.h"

#include <QTest>

#include <vector>

namespace {

// Records the calls the views make, in order.
class RecordingCanvas final : public TCanvas {
public:
    enum class Call { Pen, Brush, Rectangle };
    struct Entry {
        Call call;
        TColor color;
        int left, top, right, bottom;
    };

    void setPenColor(TColor color) override { entries.push_back({Call::Pen, color, 0, 0, 0, 0}); }
    void setBrushColor(TColor color) override {
        entries.push_back({Call::Brush, color, 0, 0, 0, 0});
    }
    void Rectangle(int left, int top, int right, int bottom) override {
        entries.push_back({Call::Rectangle, {}, left, top, right, bottom});
    }

    std::vector<Entry> entries;
};

enum class View { OneCell, History };

} // namespace

Q_DECLARE_METATYPE(View)

class tst_GridViews : public QObject {
    Q_OBJECT

private slots:
    void paintsEveryCellInOrder_data();
    void paintsEveryCellInOrder();
};

void tst_GridViews::paintsEveryCellInOrder_data() {
    QTest::addColumn<View>("view");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("angle");

    QTest::newRow("one cell, first step") << View::OneCell << 1 << Angle45;
    QTest::newRow("one cell, after bounces") << View::OneCell << 300 << Angle30;
    QTest::newRow("history, first step") << View::History << 1 << Angle45;
    QTest::newRow("history, after bounces") << View::History << 300 << Angle30;
    QTest::newRow("history, no step yet") << View::History << 0 << Angle45;
}

void tst_GridViews::paintsEveryCellInOrder() {
    QFETCH(View, view);
    QFETCH(int, steps);
    QFETCH(int, angle);
    const auto walker = freshWalker(angle);
    for (int step = 0; step < steps; ++step) {
        AdvanceWalker(*walker);
    }
    // A cell visited exactly once must count as visited; the start cell (0, 0) has never been
    // counted unless the walk came back to it.
    const auto visited = visitedCells(*walker);

    RecordingCanvas canvas;
    if (view == View::OneCell) {
        DrawOneCell(canvas, *walker);
    } else {
        DrawHistory(canvas, *walker);
    }

    QCOMPARE(canvas.entries.size(), std::size_t(3 * 39 * 40));
    std::size_t at = 0;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 39; ++column) {
            const bool marked = view == View::OneCell
                                    ? (column == walker->CurX && row == walker->CurY)
                                    : visited.count({column, row}) > 0;
            const auto& pen = canvas.entries[at++];
            const auto& brush = canvas.entries[at++];
            const auto& rectangle = canvas.entries[at++];
            QVERIFY(pen.call == RecordingCanvas::Call::Pen && pen.color == clBlack);
            QVERIFY(brush.call == RecordingCanvas::Call::Brush);
            QVERIFY2(brush.color == (marked ? clRed : clBtnFace),
                     qPrintable(QString("cell (%1, %2)").arg(column).arg(row)));
            QVERIFY(rectangle.call == RecordingCanvas::Call::Rectangle);
            QCOMPARE(rectangle.left, column * 10);
            QCOMPARE(rectangle.top, row * 10);
            QCOMPARE(rectangle.right, column * 10 + 10);
            QCOMPARE(rectangle.bottom, row * 10 + 10);
        }
    }
}

QTEST_GUILESS_MAIN(tst_GridViews)
#include "tst_gridviews.moc"
