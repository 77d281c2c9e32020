// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A long run of the real main window at "very fast" with "history": the walker's invariants are
// checked after every step, and resident memory is reported at the start and at the end.
//
// By default the window's own timer takes every step, as in the program (100,000 steps at
// 200 per second take about 500 s). With --fast the timer keeps running while the loop also
// calls the window's step directly, with the event loop serviced between calls, so the same
// number of steps, views and repaints takes seconds.
#include "programharness.h"
#include "walker/walkerinvariants.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr std::int64_t DefaultSteps = 100000;
constexpr int ReportsPerRun = 10;
constexpr int StallMilliseconds = 5000;

// Counts the steps independently of the walker and checks the invariants after each one; the
// first violation ends the run.
class StepChecker {
public:
    StepChecker(std::int64_t target, QElapsedTimer& clock) : m_target(target), m_clock(clock) {}

    bool done() const { return m_steps >= m_target || !m_violation.empty(); }
    std::int64_t steps() const { return m_steps; }
    const std::string& violation() const { return m_violation; }

    void afterStep() {
        if (done()) {
            return;
        }
        ++m_steps;
        m_violation = firstViolation(Walker, m_steps);
        if (m_steps % (m_target / ReportsPerRun > 0 ? m_target / ReportsPerRun : 1) == 0) {
            std::printf("  step %7lld  %7.1f s  RSS %6ld KiB  peak %6ld KiB\n",
                        static_cast<long long>(m_steps),
                        static_cast<double>(m_clock.nsecsElapsed()) * 1e-9, currentResidentKiB(),
                        peakResidentKiB());
            std::fflush(stdout);
        }
    }

private:
    const std::int64_t m_target;
    QElapsedTimer& m_clock;
    std::int64_t m_steps = 0;
    std::string m_violation;
};

} // namespace

int main(int argc, char** argv) {
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    // Before setUpApplication() names the application zorvelat: errors name the benchmark.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the main window offscreen at \"very fast\" with \"history\" for N "
                       "steps, checking the walker after every step. By default every step "
                       "comes from the window's timer, about N / 200 seconds."));
    parser.addHelpOption();
    const QCommandLineOption stepsOption(
        QStringLiteral("steps"),
        QStringLiteral("The number of steps (default %1).").arg(DefaultSteps), QStringLiteral("N"),
        QString::number(DefaultSteps));
    const QCommandLineOption fastOption(
        QStringLiteral("fast"), QStringLiteral("The timer keeps running and the loop also takes "
                                               "steps directly, servicing the event loop "
                                               "(repaints, ticks) between them."));
    parser.addOption(stepsOption);
    parser.addOption(fastOption);
    parser.process(app);
    bool valid = false;
    const std::int64_t targetSteps = parser.value(stepsOption).toLongLong(&valid);
    if (!valid || targetSteps <= 0) {
        std::fprintf(stderr, "soak: --steps takes a positive whole number, not '%s'\n",
                     qPrintable(parser.value(stepsOption)));
        return EXIT_FAILURE;
    }
    const bool fast = parser.isSet(fastOption);
    setUpApplication();

    const auto mainWindow = makeMainWindow();
    TForm1& form = *mainWindow;
    if (!showWindow(form)) {
        return EXIT_FAILURE;
    }
    if (stepsTaken(Walker) != 0) {
        std::fprintf(stderr, "the walk has already moved before the first click\n");
        return EXIT_FAILURE;
    }

    const long startResident = currentResidentKiB();
    const long startPeak = peakResidentKiB();
    std::printf("soak: %lld steps at \"very fast\" with \"history\", %s, on the \"%s\" platform\n",
                static_cast<long long>(targetSteps),
                fast ? "timer plus direct steps (--fast)" : "every step from the window's timer",
                qPrintable(QGuiApplication::platformName()));
    std::printf("start: RSS %ld KiB, peak RSS %ld KiB\n", startResident, startPeak);

    QElapsedTimer clock;
    clock.start();
    StepChecker checker(targetSteps, clock);
    QEventLoop loop;
    // After the window's own connection, so Qt calls it once the tick's step has been taken.
    QObject::connect(form.Timer1, &QTimer::timeout, &loop, [&] {
        checker.afterStep();
        if (checker.done()) {
            form.Timer1->stop();
            loop.quit();
        }
    });
    std::int64_t lastSeen = 0;
    bool stalled = false;
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        stalled = checker.steps() == lastSeen;
        lastSeen = checker.steps();
        if (stalled) {
            loop.quit();
        }
    });
    watchdog.start(StallMilliseconds);

    click(form.visib_2);
    click(form.speed_5);
    if (fast) {
        while (!checker.done() && !stalled) {
            form.Func_Start();
            checker.afterStep();
            QCoreApplication::processEvents();
        }
        form.Timer1->stop();
    } else {
        loop.exec();
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;

    // Pending repaints belong to the run; let them finish before the memory is read.
    QCoreApplication::processEvents();
    const long endResident = currentResidentKiB();
    const long endPeak = peakResidentKiB();
    std::printf("end:   RSS %ld KiB, peak RSS %ld KiB  (%+ld KiB and %+ld KiB since the start)\n",
                endResident, endPeak, endResident - startResident, endPeak - startPeak);
    std::printf("%lld steps in %.1f s (%.0f steps/s)\n", static_cast<long long>(checker.steps()),
                seconds, static_cast<double>(checker.steps()) / seconds);

    if (!checker.violation().empty()) {
        std::printf("invariant broken after step %lld: %s\n",
                    static_cast<long long>(checker.steps()), checker.violation().c_str());
        return EXIT_FAILURE;
    }
    if (checker.steps() < targetSteps) {
        std::printf("the walk stopped after %lld steps\n", static_cast<long long>(checker.steps()));
        return EXIT_FAILURE;
    }
    std::printf("invariants held for %lld steps\n", static_cast<long long>(checker.steps()));
    return EXIT_SUCCESS;
}
