// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The reflecting walk: presets, wall and corner bounces, reachable cells, angle changes.
#include "walker/walkerinvariants.h"
#include "walker/walkfigures.h"
#include "walkerfixture.h"

#include <QList>
#include <QPoint>
#include <QTest>

// Steps a walker against known cells, hand-set bounces and long walks, and checks what a reset, a
// change of angle and a sign flip do to its state. Each test that walks takes its own state from
// freshWalker(), at cell (0, 0) with both signs 1 and the pattern at entry 0, so no test depends
// on another's steps. Qt Test runs a slot once for each row that the slot of the same name ending
// in _data adds. The expected figures rest on a grid of 39 columns and 40 rows, whose last column
// is 38 and last row 39.
class tst_WalkerEngine : public QObject {
    Q_OBJECT

private slots:
    void firstCells_data();
    void firstCells();
    void wallBounce_data();
    void wallBounce();
    void reachableCells_data();
    void reachableCells();
    void invariantsHoldOnEveryStep_data();
    void invariantsHoldOnEveryStep();
    void resetClearsTheWalkButKeepsThePattern();
    void angleChangeKeepsTheWalk();
    void unknownAngleKeepsPatternAndRestartsIt();
    void flipSign_data();
    void flipSign();
};

// Both ends are included, so diagonal(1, 38) gives 38 cells and a cell appended to it belongs to
// step 39. Empty if from is above to.
static QList<QPoint> diagonal(int from, int to) {
    QList<QPoint> cells;
    for (int i = from; i <= to; ++i) {
        cells << QPoint(i, i);
    }
    return cells;
}

void tst_WalkerEngine::firstCells_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QList<QPoint>>("cells");

    // Step 38 reaches (38, 38) in the last column. Step 39 would enter column 39, so the column
    // turns back to 37 while the row goes on to 39; step 40 turns the row back to 38.
    QTest::newRow("45: diagonal, right wall at step 39, bottom wall at step 40")
        << Angle45 << (diagonal(1, 38) << QPoint(37, 39) << QPoint(36, 38));
    QTest::newRow("30") << Angle30 << QList<QPoint>{{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    QTest::newRow("19.47") << Angle19_47
                           << QList<QPoint>{{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 2}};
    QTest::newRow("14.48") << Angle14_48 << QList<QPoint>{{1, 0}, {2, 0}, {3, 0}, {4, 1}};
}

void tst_WalkerEngine::firstCells() {
    QFETCH(int, angle);
    QFETCH(QList<QPoint>, cells);
    const auto walker = freshWalker(angle);

    for (qsizetype step = 0; step < cells.size(); ++step) {
        AdvanceWalker(*walker);
        QCOMPARE(QPoint(walker->CurX, walker->CurY), cells[step]);
        // A step leaves the walker's position and the displayed cell equal; after ResetWalk() they
        // may differ, so both are compared.
        QCOMPARE(QPoint(walker->PosX, walker->PosY), cells[step]);
    }
}

void tst_WalkerEngine::wallBounce_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("direction");
    QTest::addColumn<QPoint>("landing");
    QTest::addColumn<QPoint>("newDirection");

    QTest::newRow("right wall") << Angle45 << QPoint(38, 10) << QPoint(1, 1) << QPoint(37, 11)
                                << QPoint(-1, 1);
    QTest::newRow("left wall") << Angle45 << QPoint(0, 10) << QPoint(-1, -1) << QPoint(1, 9)
                               << QPoint(1, -1);
    QTest::newRow("top wall") << Angle45 << QPoint(10, 0) << QPoint(1, -1) << QPoint(11, 1)
                              << QPoint(1, 1);
    QTest::newRow("bottom wall") << Angle45 << QPoint(10, 39) << QPoint(-1, 1) << QPoint(9, 38)
                                 << QPoint(-1, -1);
    QTest::newRow("bottom-right corner flips both signs in one try")
        << Angle45 << QPoint(38, 39) << QPoint(1, 1) << QPoint(37, 38) << QPoint(-1, -1);
    QTest::newRow("top-left corner")
        << Angle45 << QPoint(0, 0) << QPoint(-1, -1) << QPoint(1, 1) << QPoint(1, 1);
    QTest::newRow("top-right corner")
        << Angle45 << QPoint(38, 0) << QPoint(1, -1) << QPoint(37, 1) << QPoint(-1, 1);
    QTest::newRow("bottom-left corner")
        << Angle45 << QPoint(0, 39) << QPoint(-1, 1) << QPoint(1, 38) << QPoint(1, -1);
    // The first entry of the 30 pattern moves one column and no row. The column sign flips at the
    // wall, and the row sign stays 1 although the row does not move.
    QTest::newRow("horizontal move into the left wall keeps the row")
        << Angle30 << QPoint(0, 5) << QPoint(-1, 1) << QPoint(1, 5) << QPoint(1, 1);
    QTest::newRow("horizontal move along the bottom row flips nothing vertical")
        << Angle30 << QPoint(10, 39) << QPoint(1, 1) << QPoint(11, 39) << QPoint(1, 1);
}

void tst_WalkerEngine::wallBounce() {
    QFETCH(int, angle);
    QFETCH(QPoint, from);
    QFETCH(QPoint, direction);
    QFETCH(QPoint, landing);
    QFETCH(QPoint, newDirection);
    const auto walker = freshWalker(angle);
    // Only position and signs are replaced. The pattern stays at entry 0, so the step under test
    // applies the angle's first entry, and the visit counts are still zero, so the landing cell
    // must hold exactly 1.
    walker->PosX = from.x();
    walker->PosY = from.y();
    walker->DirX = direction.x();
    walker->DirY = direction.y();

    AdvanceWalker(*walker);

    QCOMPARE(QPoint(walker->CurX, walker->CurY), landing);
    QCOMPARE(QPoint(walker->DirX, walker->DirY), newDirection);
    QCOMPARE(walker->Visits[landing.x()][landing.y()], 1);
    QCOMPARE(QPoint(walker->PrevX, walker->PrevY), from);
}

void tst_WalkerEngine::reachableCells_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("reachable");

    // 45 keeps column + row even; 30 cannot reach every cell either.
    QTest::newRow("45") << Angle45 << 780;
    QTest::newRow("30") << Angle30 << 1160;
    // 39 * 40 = 1560, the whole grid; the 780 of the 45 pattern is half of it.
    QTest::newRow("19.47") << Angle19_47 << 1560;
    QTest::newRow("14.48") << Angle14_48 << 1560;
}

void tst_WalkerEngine::reachableCells() {
    QFETCH(int, angle);
    QFETCH(int, reachable);
    const auto walker = freshWalker(angle);

    for (int step = 0; step < 20000; ++step) {
        AdvanceWalker(*walker);
    }
    const auto visited = visitedCells(*walker);
    QCOMPARE(walkFigures(*walker).cellsVisited, reachable);

    // A second walk of the same length must add no cell, which shows that the count above is the
    // limit of the pattern and not just where the walk stopped.
    for (int step = 0; step < 20000; ++step) {
        AdvanceWalker(*walker);
    }
    QCOMPARE(visitedCells(*walker), visited);
}

void tst_WalkerEngine::invariantsHoldOnEveryStep_data() {
    // Reuses the four angles; the reachable column comes along and is not fetched.
    reachableCells_data();
}

void tst_WalkerEngine::invariantsHoldOnEveryStep() {
    QFETCH(int, angle);
    const auto walker = freshWalker(angle);
    constexpr int Steps = 10000;

    // Counts from 1 because firstViolation() is given the number of steps taken so far, the
    // current one included.
    for (int step = 1; step <= Steps; ++step) {
        AdvanceWalker(*walker);
        const std::string problem = firstViolation(*walker, step);
        QVERIFY2(problem.empty(),
                 qPrintable(QString("step %1: %2").arg(step).arg(problem.c_str())));
    }
}

void tst_WalkerEngine::resetClearsTheWalkButKeepsThePattern() {
    const auto walker = freshWalker(Angle19_47);
    for (int step = 0; step < 100; ++step) {
        AdvanceWalker(*walker);
    }
    walker->Running = true;
    // ResetWalk() moves the position back but leaves the displayed cell alone, so that cell is
    // kept here for comparison.
    const QPoint current(walker->CurX, walker->CurY);

    ResetWalk(*walker);

    QCOMPARE(QPoint(walker->PosX, walker->PosY), QPoint(0, 0));
    QCOMPARE(QPoint(walker->DirX, walker->DirY), QPoint(1, 1));
    QCOMPARE(walker->StepIndex, 0);
    QVERIFY(!walker->Running);
    QCOMPARE(walkFigures(*walker).cellsVisited, 0); // the starting cell is not counted either
    QCOMPARE(walker->StepCount, 3);
    QCOMPARE(QPoint(walker->CurX, walker->CurY), current);
    QCOMPARE(QPoint(walker->GridCols, walker->GridRows), QPoint(39, 40));
    QCOMPARE(QPoint(walker->CellWidth, walker->CellHeight), QPoint(10, 10));
}

void tst_WalkerEngine::angleChangeKeepsTheWalk() {
    const auto walker = freshWalker(Angle45);
    // The right wall is met at step 39 and the bottom wall at step 40, so after 45 steps the
    // walker is at (31, 33) with both signs -1.
    for (int step = 0; step < 45; ++step) { // past the right wall: heading left and down
        AdvanceWalker(*walker);
    }
    // A full copy, because SetAnglePattern() and the next step change the walker in place.
    const WalkerState before = *walker;

    SetAnglePattern(Angle30, *walker);

    QCOMPARE(QPoint(walker->PosX, walker->PosY), QPoint(before.PosX, before.PosY));
    QCOMPARE(QPoint(walker->DirX, walker->DirY), QPoint(before.DirX, before.DirY));
    QVERIFY(walker->Visits == before.Visits);
    QCOMPARE(walker->StepIndex, 0);
    QCOMPARE(walker->StepCount, 2);

    // The next step applies the new pattern's first entry, a horizontal move, leftwards.
    AdvanceWalker(*walker);
    QCOMPARE(QPoint(walker->CurX, walker->CurY), QPoint(before.PosX - 1, before.PosY));
    QCOMPARE(walker->Visits[walker->CurX][walker->CurY],
             before.Visits[before.PosX - 1][before.PosY] + 1);
}

void tst_WalkerEngine::unknownAngleKeepsPatternAndRestartsIt() {
    const auto walker = freshWalker(Angle30);
    AdvanceWalker(*walker);
    QCOMPARE(walker->StepIndex, 1);

    // No preset has this code. The two entries of the 30 pattern must stay, but the index must
    // return from 1 to 0: the next step then goes from (1, 0) to (2, 0), where entry 1 would lead
    // to (2, 1).
    SetAnglePattern(1234, *walker);

    QCOMPARE(walker->StepIndex, 0);
    QCOMPARE(walker->StepCount, 2);
    AdvanceWalker(*walker); // entry 0 of the 30 pattern again: one column, same row
    QCOMPARE(QPoint(walker->CurX, walker->CurY), QPoint(2, 0));
}

void tst_WalkerEngine::flipSign_data() {
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("flipped");

    QTest::newRow("1") << 1 << -1;
    QTest::newRow("-1") << -1 << 1;
    // Only 1 turns into -1; any other value tried here becomes 1. Plain negation would leave 0 at
    // 0 and turn 2 into -2.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("2") << 2 << 1;
}

void tst_WalkerEngine::flipSign() {
    QFETCH(int, sign);
    QFETCH(int, flipped);
    std::int32_t value = sign;
    FlipSign(value);
    QCOMPARE(value, flipped);
}

QTEST_GUILESS_MAIN(tst_WalkerEngine)
#include "tst_walkerengine.moc"
