// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's figures: steps, cells visited and the walker's cell, against known walks.
#include "walker/walkfigures.h"
#include "walkerfixture.h"

#include <QPoint>
#include <QTest>

class tst_WalkFigures : public QObject {
    Q_OBJECT

private slots:
    void afterSteps_data();
    void afterSteps();
    void resetWalkHasNoStepsAndStandsOnTheStart();
};

void tst_WalkFigures::afterSteps_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("cellsVisited");
    QTest::addColumn<QPoint>("cell");

    QTest::newRow("no steps yet: on the start cell") << Angle45 << 0 << 0 << QPoint(0, 0);
    QTest::newRow("45, first step") << Angle45 << 1 << 1 << QPoint(1, 1);
    QTest::newRow("45, mirrored at the right and the bottom wall")
        << Angle45 << 40 << 40 << QPoint(36, 38);
    // From here on the walk comes back over its own cells, so steps and cells part.
    QTest::newRow("45, a few hundred steps") << Angle45 << 300 << 279 << QPoint(4, 12);
    QTest::newRow("45, all it can reach") << Angle45 << 20000 << 780 << QPoint(12, 32);
    QTest::newRow("30, all it can reach") << Angle30 << 20000 << 1160 << QPoint(12, 16);
    QTest::newRow("19.47, every cell") << Angle19_47 << 20000 << 1560 << QPoint(12, 36);
}

void tst_WalkFigures::afterSteps() {
    QFETCH(int, angle);
    QFETCH(int, steps);
    QFETCH(int, cellsVisited);
    QFETCH(QPoint, cell);
    const auto walker = freshWalker(angle);
    for (int step = 0; step < steps; ++step) {
        AdvanceWalker(*walker);
    }

    const WalkFigures figures = walkFigures(*walker);

    QCOMPARE(figures.stepsTaken, steps);
    QCOMPARE(figures.cellsVisited, cellsVisited);
    QCOMPARE(figures.cellCount, 1560);
    QCOMPARE(QPoint(figures.column, figures.row), cell);
}

void tst_WalkFigures::resetWalkHasNoStepsAndStandsOnTheStart() {
    const auto walker = freshWalker(Angle30);
    for (int step = 0; step < 123; ++step) {
        AdvanceWalker(*walker);
    }
    ResetWalk(*walker);
    // The one-cell view's cell is left over from the walk; the walker itself is back at the start.
    QVERIFY(QPoint(walker->CurX, walker->CurY) != QPoint(0, 0));

    const WalkFigures figures = walkFigures(*walker);

    QCOMPARE(figures.stepsTaken, 0);
    QCOMPARE(figures.cellsVisited, 0);
    QCOMPARE(QPoint(figures.column, figures.row), QPoint(0, 0));
}

QTEST_GUILESS_MAIN(tst_WalkFigures)
#include "tst_walkfigures.moc"
