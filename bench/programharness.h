// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Shared by the whole-program benchmarks: the real main window started as main() starts it,
// driven through its own widgets, and read back through the walker's state.
#pragma once

#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"
#include "walker/walkfigures.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

// Must run before QApplication exists; an explicit QT_QPA_PLATFORM (e.g. xcb) is respected,
// and there the window system is prepared as main() prepares it.
inline void preferOffscreenPlatform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    prepareWindowSystem();
}

inline bool isOffscreen() {
    return QGuiApplication::platformName() == QLatin1String("offscreen");
}

// Since the walk was last reset.
inline std::int64_t stepsTaken(const WalkerState& state) {
    return walkFigures(state).stepsTaken;
}

// Shows the window as main() does and waits until it is on screen; false, said on stderr, if
// it never gets there.
inline bool showWindow(TForm1& form) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return false;
    }
    return true;
}

// A real left click in the middle of a panel or button, as the user gives it.
inline void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Lets the program's event loop run, timers and all, for the given time.
inline void runEventLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

inline double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // KiB on Linux. The kernel raises this high-water mark lazily, so it can read a few hundred
    // KiB below the current figure from /proc/self/statm.
    return usage.ru_maxrss;
}

inline long currentResidentKiB() {
    long totalPages = 0;
    long residentPages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &totalPages, &residentPages) != 2) {
            residentPages = 0;
        }
        std::fclose(statm);
    }
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}
