// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Speed of the whole program: the real main window run at each Speed setting through clicks on
// its panels, the CPU it spends at "very fast", and what one timer-driven step costs from the
// tick to the window's repaint of the grid, against one plain fill of the grid's area.
#include "platform/qtcolors.h"
#include "programharness.h"
#include "timing.h"
#include "walker/gridviews.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr double RatioTarget = 0.97;
constexpr double CpuPercentTarget = 5.0;
constexpr int WarmUpMilliseconds = 500;
constexpr int StepsPerBatch = 200;
constexpr int CpuWindows = 5;
constexpr double CpuWindowSeconds = 1.0;

struct SpeedSetting {
    const char* caption;
    TPanel* TForm1::*panel;
    double seconds;
};

constexpr SpeedSetting SpeedSettings[] = {
    {"slow", &TForm1::speed_1000, 5.0},
    {"fast", &TForm1::speed_50, 3.0},
    {"very fast", &TForm1::speed_5, 3.0},
};

// The time and the step count at every tick of the window's timer. Connected after the window's
// own handler, so Qt calls it once that tick's step has been taken.
class TickRecorder {
public:
    struct Tick {
        std::int64_t nanoseconds = 0;
        std::int64_t steps = 0;
    };

    explicit TickRecorder(QTimer& timer) {
        m_clock.start();
        m_connection = QObject::connect(&timer, &QTimer::timeout, [this] { onTick(); });
    }
    ~TickRecorder() { QObject::disconnect(m_connection); }
    TickRecorder(const TickRecorder&) = delete;
    TickRecorder& operator=(const TickRecorder&) = delete;

    // Runs the event loop until a tick satisfies `until`, and returns that tick; nothing if the
    // ticks stopped coming for `timeoutMilliseconds`.
    std::optional<Tick> runUntil(std::function<bool(const Tick&)> until, int timeoutMilliseconds) {
        QEventLoop loop;
        QTimer::singleShot(timeoutMilliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        m_loop = &loop;
        m_until = std::move(until);
        m_found.reset();
        loop.exec();
        m_loop = nullptr;
        m_until = nullptr;
        return m_found;
    }

private:
    void onTick() {
        const Tick tick{m_clock.nsecsElapsed(), stepsTaken(Walker)};
        if (m_until && m_until(tick)) {
            m_found = tick;
            m_until = nullptr;
            m_loop->quit();
        }
    }

    QElapsedTimer m_clock;
    QMetaObject::Connection m_connection;
    QEventLoop* m_loop = nullptr;
    std::function<bool(const Tick&)> m_until;
    std::optional<Tick> m_found;
};

struct RateFigure {
    double requested = 0;
    std::int64_t steps = 0;
    double seconds = 0;
};

// Measured from one tick to a later one, so that even "slow", at one step a second, is not
// rounded to whole steps by where the window happens to start and end.
std::optional<RateFigure> measureSpeed(TForm1& form, TPanel* panel, double seconds) {
    click(panel);
    const int interval = form.Timer1->interval();
    TickRecorder recorder(*form.Timer1);
    const int timeout = 4 * interval + 2000;

    int warmUpTicks = std::max(1, WarmUpMilliseconds / interval);
    const auto reference =
        recorder.runUntil([&](const TickRecorder::Tick&) { return --warmUpTicks <= 0; }, timeout);
    if (!reference) {
        return std::nullopt;
    }
    const auto closing = static_cast<std::int64_t>((seconds * 1000.0 - interval / 2.0) * 1e6);
    const auto last = recorder.runUntil(
        [&](const TickRecorder::Tick& tick) {
            return tick.nanoseconds - reference->nanoseconds >= closing;
        },
        static_cast<int>(seconds * 2000.0) + timeout);
    if (!last) {
        return std::nullopt;
    }
    return RateFigure{1000.0 / interval, last->steps - reference->steps,
                      static_cast<double>(last->nanoseconds - reference->nanoseconds) * 1e-9};
}

// Counts the window's paint events and the area they cover, to show that the timed step really
// ends with the grid repainted.
class PaintCounter : public QObject {
public:
    int paints = 0;
    QRect last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            last = static_cast<QPaintEvent*>(event)->rect();
        }
        return QObject::eventFilter(watched, event);
    }
};

double loadAverage() {
    double load = -1;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) {
            load = -1;
        }
        std::fclose(file);
    }
    return load;
}

constexpr int PauseMilliseconds = 5;
constexpr int PauseTicks = 400;
constexpr int PauseTicksPerTurn = 40;

struct PauseFigure {
    const char* what;
    double microseconds = 0;
};

constexpr std::size_t EvictionBytes = std::size_t(64) << 20; // beyond any cache of the machine

// Times `tick` after each kind of pause, taking turns in groups so that every kind sees the
// same phases of the machine; `repaint` runs untimed after every tick.
std::vector<PauseFigure> measureAfterPauses(const std::function<void()>& tick,
                                            const std::function<void()>& repaint) {
    using Clock = std::chrono::steady_clock;
    const auto pause = std::chrono::milliseconds(PauseMilliseconds);
    std::vector<char> eviction(EvictionBytes);
    char generation = 0;
    const std::function<void()> waits[] = {
        [] {},
        [&] { std::this_thread::sleep_for(pause); },
        [&] {
            const auto until = Clock::now() + pause;
            while (Clock::now() < until) {
            }
        },
        [&] { std::fill(eviction.begin(), eviction.end(), ++generation); },
    };
    std::vector<PauseFigure> figures{{"back to back"},
                                     {"after sleeping, as between the timer's ticks"},
                                     {"after busy waiting as long"},
                                     {"back to back, but after writing 64 MiB elsewhere"}};
    std::vector<std::vector<double>> samples(figures.size());
    for (int turn = 0; turn * PauseTicksPerTurn < PauseTicks; ++turn) {
        for (std::size_t offset = 0; offset < figures.size(); ++offset) {
            const std::size_t kind = (turn + offset) % figures.size();
            for (int index = 0; index < PauseTicksPerTurn; ++index) {
                waits[kind]();
                const auto start = Clock::now();
                tick();
                const std::chrono::duration<double, std::micro> elapsed = Clock::now() - start;
                samples[kind].push_back(elapsed.count());
                repaint();
            }
        }
    }
    for (std::size_t kind = 0; kind < figures.size(); ++kind) {
        std::vector<double>& values = samples[kind];
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        figures[kind].microseconds = values[values.size() / 2];
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    preferOffscreenPlatform();
    QApplication app(argc, argv);
    // Before setUpApplication() names the application zorvelat: errors name the benchmark.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Runs the main window offscreen at each speed for 5 s, 3 s and 3 s, then "
                       "the CPU and per-step figures."));
    parser.addHelpOption();
    const QCommandLineOption scale(
        QStringLiteral("seconds-scale"),
        QStringLiteral("Multiplies the times at each speed, e.g. by 0.2 for a quick look."),
        QStringLiteral("FACTOR"), QStringLiteral("1"));
    parser.addOption(scale);
    parser.process(app);
    bool valid = false;
    const double secondsScale = parser.value(scale).toDouble(&valid);
    if (!valid || secondsScale <= 0) {
        std::fprintf(stderr, "bench_program: --seconds-scale takes a positive number, not '%s'\n",
                     qPrintable(parser.value(scale)));
        return EXIT_FAILURE;
    }
    setUpApplication();

    const auto mainWindow = makeMainWindow();
    TForm1& form = *mainWindow;
    if (!showWindow(form)) {
        return EXIT_FAILURE;
    }
    const bool offscreen = isOffscreen();
    std::printf("Zorvelat whole-program benchmark: the real main window on the \"%s\" platform%s\n",
                qPrintable(QGuiApplication::platformName()),
                offscreen ? " (no display server; painted into memory)" : "");
    std::printf("machine: %d cores online, load average %.2f at start (other work skews figures)\n",
                static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)), loadAverage());

    // The costlier view for every figure: it repaints all cells from the counters.
    click(form.visib_2);
    std::printf("view: \"history\"; speeds set by clicking the Speed panels; steps counted from "
                "the walker's counters\n\n");

    std::printf("%-10s %10s %10s %10s %12s   %s\n", "speed", "requested", "achieved", "achieved/",
                "target", "measured over");
    const QByteArray ratioTarget = ">= " + QByteArray::number(RatioTarget, 'f', 2);
    std::printf("%-10s %10s %10s %10s %12s\n", "", "steps/s", "steps/s", "requested",
                ratioTarget.constData());
    for (const SpeedSetting& setting : SpeedSettings) {
        const auto figure = measureSpeed(form, form.*setting.panel, setting.seconds * secondsScale);
        if (!figure) {
            std::printf("%-10s the timer stopped ticking\n", setting.caption);
            continue;
        }
        const double achieved = static_cast<double>(figure->steps) / figure->seconds;
        const double ratio = achieved / figure->requested;
        std::printf("%-10s %10.1f %10.2f %10.3f %12s   %lld steps in %.3f s\n", setting.caption,
                    figure->requested, achieved, ratio, ratio >= RatioTarget ? "met" : "MISSED",
                    static_cast<long long>(figure->steps), figure->seconds);
    }

    // Still at "very fast", the last speed clicked; nothing of the benchmark's own runs per tick.
    // The median of several windows, so that one burst of other work on the machine does not
    // decide the figure.
    const int cpuMilliseconds =
        std::max(200, static_cast<int>(CpuWindowSeconds * 1000.0 * secondsScale));
    std::vector<double> cpuPercents;
    std::int64_t cpuSteps = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    for (int window = 0; window < CpuWindows; ++window) {
        const std::int64_t stepsBefore = stepsTaken(Walker);
        const double cpuBefore = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(cpuMilliseconds);
        const double windowWall = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
        const double windowCpu = processCpuSeconds() - cpuBefore;
        cpuPercents.push_back(100.0 * windowCpu / windowWall);
        cpuSteps += stepsTaken(Walker) - stepsBefore;
        cpuSeconds += windowCpu;
        wallSeconds += windowWall;
    }
    std::sort(cpuPercents.begin(), cpuPercents.end());
    const double cpuPercent = cpuPercents[cpuPercents.size() / 2];
    std::printf(
        "\nCPU at \"very fast\" with \"history\": %.2f%% of one core (target <= %.0f%%: %s)\n",
        cpuPercent, CpuPercentTarget, cpuPercent <= CpuPercentTarget ? "met" : "MISSED");
    std::printf(
        "  median of %d windows of %.1f s (lowest %.2f%%, highest %.2f%%); in all %lld steps "
        "in %.2f s,\n  %.1f us of process CPU time per step\n",
        CpuWindows, cpuMilliseconds / 1000.0, cpuPercents.front(), cpuPercents.back(),
        static_cast<long long>(cpuSteps), wallSeconds,
        cpuSteps > 0 ? 1e6 * cpuSeconds / static_cast<double>(cpuSteps) : 0.0);

    // A tick exactly as the event dispatcher delivers it, then the repaint that update() asked
    // for; the running timer itself is not serviced in between, so it adds no steps.
    const int timerId = form.Timer1->timerId();
    const auto tick = [&] {
        QTimerEvent event(timerId);
        QCoreApplication::sendEvent(form.Timer1, &event);
    };
    const auto repaint = [&] { QCoreApplication::sendPostedEvents(&form, QEvent::UpdateRequest); };
    const QRect gridArea(0, 0, Walker.GridCols * Walker.CellWidth,
                         Walker.GridRows * Walker.CellHeight);

    // "one cell": every step changes two cells, the old one and the new one, and the window
    // repaints just those. Then the worst case: the whole grid repainted after the step, as
    // when the window is uncovered.
    click(form.visib_1);
    const auto stepWithRepaint = [&] {
        tick();
        repaint();
    };
    const auto stepWithFullRepaint = [&] {
        tick();
        form.update(gridArea);
        repaint();
    };
    struct StepFigure {
        const char* what;
        std::function<void()> step;
        double microseconds = 0;
        int paintEvents = 0;
        QRect lastPaint;
    };
    StepFigure figures[] = {{"repainting the two changed cells", stepWithRepaint, 0, 0, {}},
                            {"repainting the whole grid", stepWithFullRepaint, 0, 0, {}},
                            {"without any repaint", tick, 0, 0, {}}};
    for (StepFigure& figure : figures) {
        PaintCounter paints;
        form.installEventFilter(&paints);
        figure.microseconds = nanosecondsPerCall(figure.step, StepsPerBatch) / 1000.0;
        form.removeEventFilter(&paints);
        figure.paintEvents = paints.paints;
        figure.lastPaint = paints.last;
        repaint();
    }

    QImage sameSize(gridArea.size(), QImage::Format_RGB32);
    const double fillUs = nanosecondsPerCall(
                              [&] {
                                  QPainter painter(&sameSize);
                                  painter.fillRect(gridArea, toQColor(PlainCellFill));
                              },
                              StepsPerBatch) /
                          1000.0;

    std::printf("\none whole step, timer tick -> walker step -> \"one cell\" view -> window "
                "repaint (median of 15 batches of %d):\n",
                StepsPerBatch);
    for (const StepFigure& figure : figures) {
        std::printf("  %8.1f us   %-34s (%d paint events, last %dx%d)\n", figure.microseconds,
                    figure.what, figure.paintEvents, figure.lastPaint.width(),
                    figure.lastPaint.height());
    }
    if (offscreen) {
        std::printf("  offscreen, the repaint paints into Qt's offscreen backing store (a QImage "
                    "in memory); no display server is involved\n");
    }
    std::printf("one QPainter fill of the %dx%d grid area on a same-size QImage:\n",
                gridArea.width(), gridArea.height());
    std::printf("  %8.1f us\n", fillUs);
    std::printf("whole step with the whole grid repainted / fill: %.2f\n",
                figures[1].microseconds / fillUs);

    // The same tick as the timer gives it at "very fast": after the thread has slept for a
    // tick's time, against back to back, and against after busy waiting as long, which keeps
    // the core to the thread without letting it idle.
    // Writing far more memory than any cache holds shows what cold caches alone cost.
    const struct {
        const char* name;
        TPanel* panel;
    } views[] = {{"one cell", form.visib_1}, {"history", form.visib_2}};
    for (const auto& view : views) {
        click(view.panel);
        const std::vector<PauseFigure> pauses = measureAfterPauses(tick, repaint);
        std::printf("\none tick and step in \"%s\" after a pause of one \"very fast\" interval "
                    "(%d ms),\n%d ticks each, taking turns in groups of %d; median / the median "
                    "back to back (%.1f us):\n",
                    view.name, PauseMilliseconds, PauseTicks, PauseTicksPerTurn,
                    pauses.front().microseconds);
        for (const PauseFigure& pause : pauses) {
            std::printf("  %6.2f   %-50s %6.1f us\n",
                        pause.microseconds / pauses.front().microseconds, pause.what,
                        pause.microseconds);
        }
    }
    return EXIT_SUCCESS;
}
