// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What the two views ask of the canvas: every cell in order, and its colours.
#include "walker/gridviews.h"
#include "walkerfixture.h"

#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// Keeps every figure the views draw, in order, with the colours it is drawn in.
class RecordingCanvas final : public TCanvas {
public:
    RecordingCanvas() { makeRoom(); }

    std::vector<CanvasShape> shapes() const { return taken(m_shapes); }
    std::vector<CanvasColors> colors() const { return taken(m_colors); }

private:
    template <class T>
    std::vector<T> taken(const std::vector<T>& storage) const {
        return {storage.begin(), storage.begin() + std::ptrdiff_t(recordNext())};
    }
    void makeRoom() override {
        const std::size_t room = std::max<std::size_t>(64, 2 * m_shapes.size());
        m_shapes.resize(room);
        m_colors.resize(room);
        recordInto(m_shapes.data(), m_colors.data(), recordNext(), room);
    }

    std::vector<CanvasShape> m_shapes;
    std::vector<CanvasColors> m_colors;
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
    // Colours the views never use, so that a cell drawn before its colours are set shows.
    canvas.setPenColor(clNavy);
    canvas.setBrushColor(clNavy);
    if (view == View::OneCell) {
        DrawOneCell(canvas, *walker);
    } else {
        DrawHistory(canvas, *walker);
    }

    const std::vector<CanvasShape> shapes = canvas.shapes();
    const std::vector<CanvasColors> colors = canvas.colors();
    QCOMPARE(shapes.size(), std::size_t(walker->GridCols * walker->GridRows));
    auto shape = shapes.begin();
    auto color = colors.begin();
    const int side = walker->CellWidth;
    for (int row = 0; row < walker->GridRows; ++row) {
        for (int column = 0; column < walker->GridCols; ++column, ++shape, ++color) {
            const bool marked = view == View::OneCell
                                    ? (column == walker->CurX && row == walker->CurY)
                                    : visited.count({column, row}) > 0;
            const QString cell = QString("cell (%1, %2)").arg(column).arg(row);
            QVERIFY2(color->pen == argb32(clBlack), qPrintable(cell));
            QVERIFY2(color->brush == argb32(marked ? MarkedCellFill : PlainCellFill),
                     qPrintable(cell));
            QCOMPARE(shape->left, column * side);
            QCOMPARE(shape->top, row * side);
            QCOMPARE(shape->right, column * side + side);
            QCOMPARE(shape->bottom, row * side + side);
        }
    }
}

QTEST_GUILESS_MAIN(tst_GridViews)
#include "tst_gridviews.moc"
