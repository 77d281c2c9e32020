// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's layout, start-up and event handlers.
#include "ui/unit1.h"

#include "platform/errorreporting.h"
#include "platform/qtcolors.h"
#include "toolkit/namedvalues.h"
#include "toolkit/panelgroups.h"
#include "walker/gridviews.h"
#include "walker/walkerengine.h"

#include <QGroupBox>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace VestralToolkit;

TForm1* Form1 = nullptr;

namespace {

constexpr const char* FontFamily = "Arial";
constexpr int FormFontPixels = 21;
constexpr int GroupFontPixels = 16;
constexpr int PanelFontPixels = 27;

constexpr const char* VisibilityOption = "visib";
constexpr const char* SpeedOption = "speed";
constexpr const char* AngleOption = "angle";
constexpr char OptionNameSeparator = '_';
constexpr std::int32_t OneCellView = 1;
constexpr std::int32_t StartSpeed = 5; // milliseconds per step: "very fast"

constexpr QSize PanelSize{160, 50};
constexpr int PanelLeft = 10;

// An etched frame whose top line runs through the middle of the caption, with the panels'
// coordinates counted from the box's own top-left corner.
constexpr const char* GroupBoxStyle =
    "QGroupBox { border: 2px groove rgb(160, 160, 160); margin-top: 9px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 8px;"
    " padding: 0px 2px; background-color: palette(window); }";

QFont arial(int pixels, bool bold = false) {
    QFont font(FontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A timer's Enabled and Interval as the handlers mean them: enabling a running timer, or
// giving it the interval it already has, does not restart its period.
void setTimerEnabled(QTimer& timer, bool enabled) {
    if (!enabled) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();
    }
}

void setTimerInterval(QTimer& timer, int milliseconds) {
    if (timer.interval() != milliseconds) {
        timer.setInterval(milliseconds);
    }
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_canvas(ClientSize, clBtnFace) {
    Form1 = this;
    setWindowTitle(QStringLiteral("Zorvelat"));
    setFixedSize(ClientSize);
    setFont(arial(FormFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(clBtnFace));
    palette.setColor(QPalette::WindowText, toQColor(clWindowText));
    setPalette(palette);
    // The surface covers the whole client area, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    createComponents();
    runHandler([this] { FormCreate(); });

    if (const QScreen* desktop = screen()) {
        move(desktop->geometry().center() - rect().center());
    }
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createComponents() {
    Image1 = createComponent<QLabel>(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(424, 440, 210, 112);
    const QPixmap logo(QStringLiteral(":/zorvelat/logo.png"));
    Image1->setPixmap(logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    const auto createButton = [this](const char* name, int top, const QString& caption,
                                     void (TForm1::*handler)()) {
        auto* button = createComponent<QPushButton>(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(437, top, 190, 60);
        connect(button, &QPushButton::clicked, this,
                [this, handler] { runHandler([this, handler] { (this->*handler)(); }); });
        return button;
    };
    Button_step =
        createButton("Button_step", 24, QStringLiteral("step"), &TForm1::Button_stepClick);
    Button_start =
        createButton("Button_start", 104, QStringLiteral("start"), &TForm1::Button_startClick);

    const auto createGroup = [this](const char* name, QRect geometry, const QString& caption) {
        auto* group = createComponent<QGroupBox>(caption, this);
        group->setObjectName(QString::fromLatin1(name));
        group->setGeometry(geometry);
        group->setFont(arial(GroupFontPixels, true));
        group->setStyleSheet(GroupBoxStyle);
        return group;
    };
    group_visib = createGroup("group_visib", {21, 424, 190, 140}, QStringLiteral("Visibility"));
    visib_1 =
        createPanel(group_visib, "visib_1", 20, QStringLiteral("one cell"), &TForm1::visib_1Click);
    visib_2 =
        createPanel(group_visib, "visib_2", 70, QStringLiteral("history"), &TForm1::visib_1Click);

    group_speed = createGroup("group_speed", {229, 424, 190, 185}, QStringLiteral("Speed"));
    speed_1000 = createPanel(group_speed, "speed_1000", 20, QStringLiteral("slow"),
                             &TForm1::speed_1000Click);
    speed_50 =
        createPanel(group_speed, "speed_50", 70, QStringLiteral("fast"), &TForm1::speed_1000Click);
    speed_5 = createPanel(group_speed, "speed_5", 120, QStringLiteral("very fast"),
                          &TForm1::speed_1000Click);

    group_angle = createGroup("group_angle", {437, 192, 190, 241}, QStringLiteral("Angle"));
    angle_4500 =
        createPanel(group_angle, "angle_4500", 20, QStringLiteral("45"), &TForm1::angle_4500Click);
    angle_3000 =
        createPanel(group_angle, "angle_3000", 70, QStringLiteral("30"), &TForm1::angle_4500Click);
    angle_1947 = createPanel(group_angle, "angle_1947", 120, QStringLiteral("19.47"),
                             &TForm1::angle_4500Click);
    angle_1448 = createPanel(group_angle, "angle_1448", 170, QStringLiteral("14.48"),
                             &TForm1::angle_4500Click);

    Timer1 = createComponent<QTimer>(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // "very fast" asks for 5 ms; a coarse timer may stretch that by several percent.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });

    setTabOrder(Button_step, Button_start);
    setTabOrder(Button_start, group_visib);
    setTabOrder(group_visib, group_speed);
    setTabOrder(group_speed, group_angle);
}

TPanel* TForm1::createPanel(QGroupBox* group, const char* name, int top, const QString& caption,
                            void (TForm1::*handler)(TPanel*)) {
    auto* panel = createComponent<TPanel>(group);
    panel->setName(QString::fromLatin1(name));
    panel->setGeometry(QRect(QPoint(PanelLeft, top), PanelSize));
    panel->setBevelOuter(TBevelCut::bvRaised);
    panel->setColor(clGray);
    panel->setCaption(caption);
    panel->setCaptionFont(arial(PanelFontPixels));
    panel->setCaptionColor(clWhite);
    connect(panel, &TPanel::clicked, this, [this, panel, handler] {
        runHandler([this, panel, handler] { (this->*handler)(panel); });
    });
    return panel;
}

void TForm1::FormCreate() {
    ResetWalk();

    NamVals.clear();
    AddNamVal(VisibilityOption);
    AddNamVal(SpeedOption);
    AddNamVal(AngleOption);
    SetNamVal(VisibilityOption, OneCellView);
    SetNamVal(SpeedOption, StartSpeed);
    SetNamVal(AngleOption, Angle45);

    Separator.assign(1, OptionNameSeparator);
    NumberPanelGroups(*Form1);
    angle_4500Click(angle_4500);
}

void TForm1::FormActivate() {
    SelectPanel(*Form1, *visib_1);
}

void TForm1::Func_Start() {
    AdvanceWalker();
    if (GetNamVal(VisibilityOption) == OneCellView) {
        DrawOneCell(m_canvas);
    } else {
        DrawHistory(m_canvas);
    }
    update(m_canvas.takeChangedRect());
}

void TForm1::Timer1Timer() {
    Func_Start();
}

void TForm1::Button_stepClick() {
    setTimerEnabled(*Timer1, false);
    Func_Start();
}

void TForm1::Button_startClick() {
    Walker.Running = !Walker.Running;
    Button_start->setText(Walker.Running ? QStringLiteral("stop") : QStringLiteral("start"));
    setTimerInterval(*Timer1, GetNamVal(SpeedOption));
    setTimerEnabled(*Timer1, Walker.Running);
}

void TForm1::visib_1Click(TPanel* sender) {
    // The chosen view is drawn from the next step on.
    SelectPanel(*Form1, *sender);
}

void TForm1::speed_1000Click(TPanel* sender) {
    // Choosing a speed always sets the walk going, whatever Start/Stop shows.
    SelectPanel(*Form1, *sender);
    setTimerInterval(*Timer1, GetNamVal(SpeedOption));
    setTimerEnabled(*Timer1, true);
}

void TForm1::angle_4500Click(TPanel* sender) {
    SelectPanel(*Form1, *sender);
    SetAnglePattern(GetNamVal(AngleOption));
}

void TForm1::paintEvent(QPaintEvent* event) {
    // The last picture is kept on the surface, so every repaint shows it again.
    QPainter painter(this);
    painter.drawImage(event->rect(), m_canvas.image(), event->rect());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Activation happens once, on first show: the only form of the program stays active
    // when the user switches to other applications and back.
    if (!m_activated) {
        m_activated = true;
        runHandler([this] { FormActivate(); });
    }
}
