// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walls a real step bounces off, read from the heading before and after it: at each wall,
// at corners, and on a flat move along a wall, which meets none.
#include "walker/walkheading.h"
#include "walkerfixture.h"

#include <QTest>

namespace {

QString wallNames(const WallsMet& met) {
    QStringList names;
    if (met.left) {
        names << QStringLiteral("left");
    }
    if (met.top) {
        names << QStringLiteral("top");
    }
    if (met.right) {
        names << QStringLiteral("right");
    }
    if (met.bottom) {
        names << QStringLiteral("bottom");
    }
    return names.join(u' ');
}

} // namespace

class tst_WalkHeading : public QObject {
    Q_OBJECT

private slots:
    void wallsOfAStep_data();
    void wallsOfAStep();
};

void tst_WalkHeading::wallsOfAStep_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dirX");
    QTest::addColumn<int>("dirY");
    QTest::addColumn<QString>("walls");
    QTest::addColumn<int>("dirXAfter");
    QTest::addColumn<int>("dirYAfter");

    // The grid is 39 x 40: column 38 and row 39 are the last.
    QTest::newRow("from the start") << Angle45 << 0 << 0 << 1 << 1 << "" << 1 << 1;
    QTest::newRow("right wall") << Angle45 << 38 << 38 << 1 << 1 << "right" << -1 << 1;
    QTest::newRow("bottom wall") << Angle45 << 37 << 39 << -1 << 1 << "bottom" << -1 << -1;
    QTest::newRow("left wall") << Angle45 << 0 << 5 << -1 << 1 << "left" << 1 << 1;
    QTest::newRow("top wall") << Angle45 << 5 << 0 << 1 << -1 << "top" << 1 << 1;
    QTest::newRow("bottom-right corner")
        << Angle45 << 38 << 39 << 1 << 1 << "right bottom" << -1 << -1;
    QTest::newRow("top-left corner") << Angle45 << 0 << 0 << -1 << -1 << "left top" << 1 << 1;
    // "30" starts its pattern with a move along the row: only the side wall can turn it.
    QTest::newRow("30, flat, right wall") << Angle30 << 38 << 5 << 1 << 1 << "right" << -1 << 1;
    QTest::newRow("30, flat, along the floor") << Angle30 << 5 << 39 << 1 << 1 << "" << 1 << 1;
}

void tst_WalkHeading::wallsOfAStep() {
    QFETCH(int, angle);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, dirX);
    QFETCH(int, dirY);
    QFETCH(QString, walls);
    QFETCH(int, dirXAfter);
    QFETCH(int, dirYAfter);
    const auto walker = freshWalker(angle);
    walker->PosX = column;
    walker->PosY = row;
    walker->DirX = dirX;
    walker->DirY = dirY;

    const Heading before = headingOf(*walker);
    AdvanceWalker(*walker);
    const WallsMet met = wallsMet(before, headingOf(*walker));

    QCOMPARE(wallNames(met), walls);
    QCOMPARE(met.any(), !walls.isEmpty());
    QCOMPARE(headingOf(*walker), (Heading{dirXAfter, dirYAfter}));
}

QTEST_GUILESS_MAIN(tst_WalkHeading)
#include "tst_walkheading.moc"
