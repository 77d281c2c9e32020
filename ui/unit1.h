// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window: the grid on the left, Step and Start/Stop buttons, the Visibility, Speed
// and Angle option panels, and the timer that drives the walk.
#pragma once

#include "platform/componentowner.h"
#include "platform/qimagecanvas.h"
#include "platform/tpanel.h"
#include "ui/formlayout.h"
#include "ui/gridmenu.h"
#include "walker/walkerengine.h"

#include <QWidget>

#include <stdexcept>
#include <string>
#include <string_view>

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class TForm1 : public QWidget, public TComponentOwner {
    Q_OBJECT

public:
    // Client area of the window; the grid is painted at its top-left corner.
    static constexpr QSize ClientSize{658, 629};

    // Builds the components in their order of creation, then runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The surface the grid views paint on, in the device pixels of the window's screen; the
    // window shows it as its background.
    const QImage& surface() const { return m_canvas.image(); }

    // The components, in their order of creation.
    QLabel* Image1;
    QPushButton* Button_step;
    QPushButton* Button_start;
    QGroupBox* group_visib;
    TPanel* visib_1;
    TPanel* visib_2;
    QGroupBox* group_speed;
    TPanel* speed_1000;
    TPanel* speed_50;
    TPanel* speed_5;
    QGroupBox* group_angle;
    TPanel* angle_4500;
    TPanel* angle_3000;
    TPanel* angle_1947;
    TPanel* angle_1448;
    QTimer* Timer1;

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

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class GridView { OneCell, History };

    void createComponents();
    TPanel* createPanel(QWidget* group, const QRect& geometry, const QString& caption,
                        void (TForm1::*handler)(TPanel*));
    static void (TForm1::*buttonHandler(ComponentHandler handler))();
    static void (TForm1::*panelHandler(ComponentHandler handler))(TPanel*);

    // The component of that name among those built so far; throws if there is none.
    QObject* builtComponent(std::string_view name) const;
    QWidget* builtWidget(std::string_view name) const;
    template <class T>
    T* built(std::string_view name) const {
        T* component = qobject_cast<T*>(builtComponent(name));
        if (component == nullptr) {
            throw std::logic_error("the layout gives " + std::string(name) + " another class");
        }
        return component;
    }

    // The shown view drawn again from the walk, as the last step drew it.
    void paintGrid();
    void followDevicePixelRatio();
    void showLogo();
    void centreFrame();
    void centreAgainOnceFramed();

    QImageCanvas m_canvas;
    GridMenu m_gridMenu; // the grid's context menu, its shortcuts and its tooltip
    GridView m_shownView = GridView::OneCell; // the view the last step drew
    bool m_activated = false;
    QSize m_centredFrameSize; // the frame's size when the window was centred; none before
    bool m_centredWhenFramed = false;
};

// The program's one walker, alive for the whole run; only the window steps and draws it.
extern WalkerState Walker;

// The program's main window while it exists; the option toolkit is always given this owner.
extern TForm1* Form1;
