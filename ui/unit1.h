// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window: the grid on the left, Step and Start/Stop buttons, the Visibility, Speed
// and Angle option panels, and the timer that drives the walk.
#pragma once

#include "platform/colors.h"
#include "platform/componentowner.h"
#include "platform/tpanel.h"
#include "walker/walkcycle.h"
#include "walker/walkerengine.h"
#include "walker/walkheading.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidgetCanvas;
class TCanvas;

// The presses that can start or stop the walk.
enum class RunControl { StartStop, Step, Speed };
// What else the user can change of the walk.
enum class WalkChange { Restarted, AngleChosen, ViewChosen };

// The walk's cycle as found when its angle was last chosen or the walk restarted: until the
// next such change the walker keeps to that path, so it is found once, not per step.
struct PathCycle {
    WalkCycle cycle;
    std::int64_t fromStep = 0; // steps taken when it was found
};

class TForm1 : public QWidget, public TComponentOwner {
    Q_OBJECT

public:
    // Builds the components from FormLayout (formlayout.h), then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The grid as the last step drew it, drawn again by the view it showed onto an image of
    // the grid's size in the device pixels of the window's screen: what the window shows of
    // the grid.
    QImage gridPicture() const;
    // The same figures drawn onto any canvas, nothing before the first step; and whether the
    // view the last step drew is the history.
    void drawShownGrid(TCanvas& canvas) const;
    bool showsHistory() const { return m_shownView == GridView::History; }
    // The desktop's system colours, in which the window and its pictures are drawn.
    const SystemColors& systemColors() const { return m_systemColors; }

    // The components, in their order of creation; createComponents fills them in.
    QLabel* Image1 = nullptr;
    QPushButton* Button_step = nullptr;
    QPushButton* Button_start = nullptr;
    QGroupBox* group_visib = nullptr;
    TPanel* visib_1 = nullptr;
    TPanel* visib_2 = nullptr;
    QGroupBox* group_speed = nullptr;
    TPanel* speed_1000 = nullptr;
    TPanel* speed_50 = nullptr;
    TPanel* speed_5 = nullptr;
    QGroupBox* group_angle = nullptr;
    TPanel* angle_4500 = nullptr;
    TPanel* angle_3000 = nullptr;
    TPanel* angle_1947 = nullptr;
    TPanel* angle_1448 = nullptr;
    QTimer* Timer1 = nullptr;

    // One step of the walk and its picture: the only place where the walker moves.
    void Func_Start();

    void FormCreate();
    void FormActivate();
    void Timer1Timer();
    void Button_stepClick();
    void Button_startClick();
    void visib_1Click(TPanel* sender);
    void speed_1000Click(TPanel* sender);
    void angle_4500Click(TPanel* sender);

    // The walk from its start again, with the chosen angle, on a blank grid; run control, the
    // options and the chosen view stay as they are.
    void restartWalk();

    // The walls the last step bounced off; none before the first step.
    WallsMet lastStepWalls() const { return m_lastStepWalls; }
    const PathCycle& pathCycle() const { return m_pathCycle; }
    // The cell that the arrow keys move over the grid while it has the focus, for the user to
    // explore the picture without touching the walk.
    QPoint reviewCell() const { return m_reviewCell; }

signals:
    // A press of Step or Start/Stop, or a choice of speed, has done its work.
    void runControlUsed(RunControl press);
    void walkChanged(WalkChange change);
    void reviewCellMoved();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window itself takes the focus as the grid's stand-in, and marks the grid while it
    // has it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class GridView { OneCell, History };

    void createComponents();
    void followPath();
    bool showsFocusMarks() const;

    // The shown view drawn from the walk, as the last step drew it.
    void paintGrid(TCanvas& canvas) const;
    // Repaints what a frame changed.
    void showChange(const QRect& changed);
    // On a move to another screen: the logo made again for its ratio.
    void followScreen();
    void followDevicePixelRatio();
    void showLogo();
    // The window's colours and the grid's from the desktop's palette, as it is now.
    void followDesktopColors();
    void centreFrame();
    void centreAgainOnceFramed();

    // Behind a pointer, so that a change in it rebuilds only what draws with it.
    const std::unique_ptr<QWidgetCanvas> m_canvas;
    GridView m_shownView = GridView::OneCell; // the view the last step drew
    SystemColors m_systemColors;
    WallsMet m_lastStepWalls;
    PathCycle m_pathCycle;
    QPoint m_reviewCell; // column, row
    bool m_activated = false;
    QSize m_centredFrameSize; // the frame's size when the window was centred; none before
    bool m_centredWhenFramed = false;
};

// The program's one walker, alive for the whole run; only the window steps and draws it.
extern WalkerState Walker;

// Where the window paints the grid of that walk: at the client area's top-left corner, in
// logical pixels.
QRect gridArea(const WalkerState& walker);

// The program's main window while it exists; the option toolkit is always given this owner.
extern TForm1* Form1;
