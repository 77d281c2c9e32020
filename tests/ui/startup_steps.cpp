// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's start-up as main() makes it, the font configuration read on a thread of its
// own while QApplication starts, then a few steps taken. Built with ThreadSanitizer
// (scripts/test.sh tsan), it shows that the thread races with nothing the program does
// meanwhile; ThreadSanitizer ends the run with a report if it does.
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/unit1.h"
#include "walker/walkfigures.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Steps = 20;

} // namespace

int main(int argc, char* argv[]) {
    prepareWindowSystem();
    FontConfigurationReader fonts;
    QApplication application(argc, argv);
    fonts.wait();
    setUpApplication();

    const auto mainWindow = makeMainWindow();
    TForm1& form = *mainWindow;
    form.show();
    QCoreApplication::processEvents();
    for (int step = 0; step < Steps; ++step) {
        form.Func_Start();
        QCoreApplication::processEvents();
    }
    const WalkFigures figures = walkFigures(Walker);
    if (figures.stepsTaken != Steps || form.gridPicture().isNull()) {
        std::fprintf(stderr, "startup_steps: %lld steps taken, not %d\n",
                     static_cast<long long>(figures.stepsTaken), Steps);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
