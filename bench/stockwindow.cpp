// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window as a Qt Widgets program is ordinarily written, the reference a user compares
// Zorvelat with: the same geometry, captions and fonts, taken from the window's layout table,
// made of stock widgets (a QLabel with the logo, QPushButtons, QGroupBoxes of QRadioButtons)
// and a grid widget whose 5 ms precise timer steps the same walk and repaints the cells that
// changed with QPainter in its paintEvent. Everything else is Qt's default: the style, the
// palette, the backing store (with MIT-SHM where the X server offers it).
//
// The grid shows nothing before the first step; then "one cell" repaints the cell left and the
// cell landed on, and "history" the cell landed on when the walk finds it. A change of view
// repaints the whole grid at the next step.
#include "platform/qtcolors.h"
#include "ui/formlayout.h"
#include "walker/gridviews.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <variant>

namespace {

// The layout table as this program needs it, read when it is compiled: its rows name the real
// window's members and handlers, which this program neither has nor links.
enum class Shape { Label, Button, GroupBox, RadioButton, Timer };

struct StockRow {
    const char* name;
    Shape shape;
    QRect geometry;
    const char* caption;
    std::size_t group; // a radio button's group box, as its row in the table
};

constexpr auto StockLayout = [] {
    std::array<StockRow, FormLayout.size()> rows{};
    for (std::size_t index = 0; index < FormLayout.size(); ++index) {
        const FormComponent& component = FormLayout[index];
        StockRow& row = rows[index];
        row = {component.name, Shape::Timer, component.geometry, component.caption, 0};
        if (std::holds_alternative<Kind::Image>(component.kind)) {
            row.shape = Shape::Label;
        } else if (std::holds_alternative<Kind::Button>(component.kind)) {
            row.shape = Shape::Button;
        } else if (std::holds_alternative<Kind::GroupBox>(component.kind)) {
            row.shape = Shape::GroupBox;
        } else if (std::holds_alternative<Kind::Panel>(component.kind)) {
            // By reference: a pointer to the table is no constant to the sanitizers' checks.
            const auto& panel = std::get<Kind::Panel>(component.kind);
            row.shape = Shape::RadioButton;
            for (std::size_t before = 0; before < index; ++before) {
                const auto& kind = FormLayout[before].kind;
                if (std::holds_alternative<Kind::GroupBox>(kind) &&
                    std::get<Kind::GroupBox>(kind).member == panel.group) {
                    row.group = before;
                }
            }
        }
    }
    return rows;
}();

constexpr std::int32_t OneCellView = 1;

// A panel's value is the number after the separator in its name, as in "speed_50".
int valueOf(const char* name) {
    return QByteArray(name).split('_').last().toInt();
}

QFont arial(int pixels, bool bold = false) {
    QFont font(QString::fromLatin1(FormFonts::Family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class StockGrid : public QWidget {
public:
    explicit StockGrid(QWidget* parent) : QWidget(parent) {
        ResetWalk(m_walker);
        SetAnglePattern(Angle45, m_walker);
        setGeometry(0, 0, m_walker.GridCols * m_walker.CellWidth,
                    m_walker.GridRows * m_walker.CellHeight);
    }

    void step() {
        const QRect left = cell(m_walker.CurX, m_walker.CurY);
        AdvanceWalker(m_walker);
        const QRect landed = cell(m_walker.CurX, m_walker.CurY);
        if (!m_painted || m_viewChanged) {
            m_painted = true;
            m_viewChanged = false;
            update();
        } else if (m_view == OneCellView) {
            update(left);
            update(landed);
        } else if (m_walker.Visits[m_walker.CurX][m_walker.CurY] == 1) {
            update(landed);
        }
    }
    void setView(std::int32_t view) {
        m_viewChanged = m_viewChanged || view != m_view;
        m_view = view;
    }
    void setAngle(std::int32_t code) { SetAnglePattern(code, m_walker); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!m_painted) {
            return;
        }
        QPainter painter(this);
        painter.setPen(Qt::black);
        const QRect exposed = event->rect();
        const QBrush plain = palette().window();
        for (std::int32_t row = 0; row < m_walker.GridRows; ++row) {
            for (std::int32_t column = 0; column < m_walker.GridCols; ++column) {
                const QRect area = cell(column, row);
                if (!area.intersects(exposed)) {
                    continue;
                }
                const bool marked = m_view == OneCellView
                                        ? column == m_walker.CurX && row == m_walker.CurY
                                        : m_walker.Visits[column][row] > 0;
                painter.setBrush(marked ? QBrush(toQColor(MarkedCellFill)) : plain);
                // The pen's line lies on the rectangle's right and bottom edges, inside the cell.
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
        }
    }

private:
    QRect cell(std::int32_t column, std::int32_t row) const {
        return QRect(column * m_walker.CellWidth, row * m_walker.CellHeight, m_walker.CellWidth,
                     m_walker.CellHeight);
    }

    WalkerState m_walker;
    std::int32_t m_view = OneCellView;
    bool m_painted = false;
    bool m_viewChanged = false;
};

class StockWindow : public QWidget {
public:
    StockWindow() {
        setWindowTitle(QStringLiteral("Zorvelat"));
        setFixedSize(FormClientSize);
        setFont(arial(FormFonts::WindowPixels));
        auto* grid = new StockGrid(this);
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(5);
        connect(timer, &QTimer::timeout, grid, &StockGrid::step);

        std::array<QGroupBox*, StockLayout.size()> groups{};
        for (std::size_t index = 0; index < StockLayout.size(); ++index) {
            const StockRow& row = StockLayout[index];
            const QString caption = QString::fromLatin1(row.caption);
            const QByteArray name(row.name);
            switch (row.shape) {
            case Shape::Label: {
                auto* label = new QLabel(this);
                label->setGeometry(row.geometry);
                label->setPixmap(QPixmap(QStringLiteral(":/zorvelat/logo.png"))
                                     .scaled(row.geometry.size(), Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
                break;
            }
            case Shape::Button: {
                auto* button = new QPushButton(caption, this);
                button->setGeometry(row.geometry);
                if (name == "Button_step") {
                    connect(button, &QPushButton::clicked, this, [timer, grid] {
                        timer->stop();
                        grid->step();
                    });
                } else {
                    connect(button, &QPushButton::clicked, this, [timer, button] {
                        const bool running = !timer->isActive();
                        button->setText(running ? QStringLiteral("stop") : QStringLiteral("start"));
                        if (running) {
                            timer->start();
                        } else {
                            timer->stop();
                        }
                    });
                }
                break;
            }
            case Shape::GroupBox:
                groups[index] = new QGroupBox(caption, this);
                groups[index]->setGeometry(row.geometry);
                groups[index]->setFont(arial(FormFonts::GroupBoxPixels, true));
                break;
            case Shape::RadioButton: {
                auto* radio = new QRadioButton(caption, groups[row.group]);
                radio->setGeometry(row.geometry);
                radio->setFont(arial(FormFonts::PanelPixels));
                const int value = valueOf(row.name);
                if (name.startsWith("visib_")) {
                    radio->setChecked(value == OneCellView);
                    connect(radio, &QRadioButton::clicked, this,
                            [grid, value] { grid->setView(value); });
                } else if (name.startsWith("speed_")) {
                    radio->setChecked(value == 5);
                    connect(radio, &QRadioButton::clicked, this, [timer, value] {
                        timer->setInterval(value);
                        timer->start();
                    });
                } else {
                    radio->setChecked(value == Angle45);
                    connect(radio, &QRadioButton::clicked, this,
                            [grid, value] { grid->setAngle(value); });
                }
                break;
            }
            case Shape::Timer:
                break;
            }
        }
    }
};

} // namespace

// Each option panel's caption and its centre in the window, logical pixels, a line each: where
// a benchmark clicks to choose it, in this window and in Zorvelat's.
void printPanelCentres() {
    for (const StockRow& row : StockLayout) {
        if (row.shape == Shape::RadioButton) {
            const QPoint corner =
                StockLayout[row.group].geometry.topLeft() + row.geometry.topLeft();
            std::printf("%s\t%d\t%d\n", row.caption, corner.x() + row.geometry.width() / 2,
                        corner.y() + row.geometry.height() / 2);
        }
    }
}

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zorvelat's main window built from stock Qt widgets, for benchmarks."));
    parser.addHelpOption();
    const QCommandLineOption centres(
        QStringLiteral("panel-centres"),
        QStringLiteral("Prints each option panel's caption and centre in the window, and exits."));
    parser.addOption(centres);
    parser.process(application);
    if (parser.isSet(centres)) {
        printPanelCentres();
        return 0;
    }
    StockWindow window;
    window.show();
    return application.exec();
}
