// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's cycle for each angle, checked against the walk itself step by step, and the walk
// taken many steps at once against as many single steps.
#include "walker/walkcycle.h"
#include "walker/walkerinvariants.h"
#include "walkerfixture.h"

#include <QTest>

#include <map>
#include <tuple>

namespace {

using State = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>;

State stateOf(const WalkerState& walker) {
    return {walker.PosX, walker.PosY, walker.DirX, walker.DirY, walker.StepIndex};
}

} // namespace

class tst_WalkCycle : public QObject {
    Q_OBJECT

private slots:
    void cycle_data();
    void cycle();
    void advanceWalkerBy_data();
    void advanceWalkerBy();
};

void tst_WalkCycle::cycle_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("reachableCells");
    QTest::addColumn<qint64>("firstRepeat");
    QTest::addColumn<qint64>("period");

    // The start in the corner is never come back to: the cycle begins a step per pattern
    // entry later. 45 reaches the cells whose column and row add up to an even number only.
    QTest::newRow("45") << Angle45 << 780 << qint64(2965) << qint64(2964);
    QTest::newRow("30") << Angle30 << 1160 << qint64(2966) << qint64(2964);
    QTest::newRow("19.47") << Angle19_47 << 1560 << qint64(8895) << qint64(8892);
    QTest::newRow("14.48") << Angle14_48 << 1560 << qint64(5932) << qint64(5928);
}

void tst_WalkCycle::cycle() {
    QFETCH(int, angle);
    QFETCH(int, reachableCells);
    QFETCH(qint64, firstRepeat);
    QFETCH(qint64, period);
    const auto walker = freshWalker(angle);

    const WalkCycle found = walkCycle(*walker);

    QCOMPARE(found.reachableCells, reachableCells);
    QCOMPARE(found.firstRepeat, firstRepeat);
    QCOMPARE(found.period, period);
    // The walk itself: no state twice before the first repeat, which is of the state a period
    // before, and twice as many steps land on no further cell.
    std::map<State, qint64> seenAt;
    for (qint64 step = 0; step < firstRepeat; ++step) {
        QVERIFY2(seenAt.emplace(stateOf(*walker), step).second, qPrintable(QString::number(step)));
        AdvanceWalker(*walker);
    }
    QCOMPARE(seenAt.at(stateOf(*walker)), firstRepeat - period);
    for (qint64 step = 0; step < firstRepeat; ++step) {
        AdvanceWalker(*walker);
    }
    QCOMPARE(qsizetype(visitedCells(*walker).size()), reachableCells);
}

void tst_WalkCycle::advanceWalkerBy_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<qint64>("steps");

    QTest::newRow("none") << Angle45 << qint64(0);
    QTest::newRow("45, up to the first repeat") << Angle45 << qint64(2965);
    QTest::newRow("45, one past it") << Angle45 << qint64(2966);
    QTest::newRow("30, rounds and a part") << Angle30 << qint64(4 * 2964 + 1000);
    QTest::newRow("19.47, rounds and a part") << Angle19_47 << qint64(3 * 8892 + 17);
    QTest::newRow("14.48, whole rounds") << Angle14_48 << qint64(5932 + 4 * 5928);
    QTest::newRow("14.48, a thousand million") << Angle14_48 << qint64(1000000000);
}

void tst_WalkCycle::advanceWalkerBy() {
    QFETCH(int, angle);
    QFETCH(qint64, steps);
    const auto many = freshWalker(angle);
    const auto single = freshWalker(angle);

    ::advanceWalkerBy(*many, steps);

    // Step by step, as far as a test can walk: past the first repeat, the step a whole number
    // of periods before, which is in the same state.
    const WalkCycle cycle = walkCycle(*single);
    const qint64 walked =
        steps <= 100000 ? steps : steps - (steps - cycle.firstRepeat) / cycle.period * cycle.period;
    for (qint64 step = 0; step < walked; ++step) {
        AdvanceWalker(*single);
    }
    QCOMPARE(stateOf(*many), stateOf(*single));
    QCOMPARE(std::pair(many->PrevX, many->PrevY), std::pair(single->PrevX, single->PrevY));
    QCOMPARE(std::pair(many->CurX, many->CurY), std::pair(single->CurX, single->CurY));
    QCOMPARE(visitedCells(*many), visitedCells(*single));
    QCOMPARE(QString::fromStdString(firstViolation(*many, steps)), QString());
    if (walked == steps) {
        QVERIFY(many->Visits == single->Visits);
    }
}

QTEST_GUILESS_MAIN(tst_WalkCycle)
#include "tst_walkcycle.moc"
