// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The reference the whole-program benchmark measures Zorvelat against: the least a Qt Widgets
// window can do at "very fast". A window of the main window's client size whose 5 ms precise
// timer repaints one 10 x 10 cell a tick, with Qt's defaults for everything else.
//
// The cell moves on every tick, row by row over a 39 x 40 grid in the top-left corner, and is
// filled red on one sweep and plain on the next. So no tick repaints the pixels the tick before
// sent to the X server, and Qt's shared-memory backing store never waits for the server to
// finish reading them: a fixed cell would make it wait on every tick, two alternating cells on
// every other one. That makes this the floor of what a repaint each tick costs.
#include "platform/qtcolors.h"
#include "ui/formlayout.h"
#include "walker/gridviews.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int Columns = 39;
constexpr int Rows = 40;
constexpr int CellPixels = 10;
constexpr int TickMilliseconds = 5;
const QColor Background = toQColor(PlainCellFill);
const QColor Marked = toQColor(MarkedCellFill);

class ReferenceWindow : public QWidget {
public:
    ReferenceWindow() {
        setWindowTitle(QStringLiteral("Zorvelat reference window"));
        setFixedSize(FormClientSize);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Background);
        setPalette(palette);

        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this] {
            m_tick = (m_tick + 1) % (2 * Columns * Rows);
            update(cell());
        });
        timer->start(TickMilliseconds);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Background);
        const bool markingSweep = m_tick < Columns * Rows;
        painter.fillRect(cell() & event->rect(), markingSweep ? Marked : Background);
    }

private:
    QRect cell() const {
        const int index = m_tick % (Columns * Rows);
        return {(index % Columns) * CellPixels, (index / Columns) * CellPixels, CellPixels,
                CellPixels};
    }

    int m_tick = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ReferenceWindow window;
    window.show();
    return application.exec();
}
