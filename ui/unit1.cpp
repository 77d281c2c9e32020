// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's layout, start-up and event handlers.
#include "ui/unit1.h"

#include "platform/errorreporting.h"
#include "platform/focusring.h"
#include "platform/pngpictures.h"
#include "platform/qimagecanvas.h"
#include "platform/qtcolors.h"
#include "platform/qwidgetcanvas.h"
#include "toolkit/namedvalues.h"
#include "toolkit/panelgroups.h"
#include "ui/buttonlook.h"
#include "ui/formlayout.h"
#include "ui/groupboxlook.h"
#include "ui/optionnames.h"
#include "walker/gridviews.h"
#include "walker/walkerengine.h"
#include "walker/walkfigures.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <utility>
#include <variant>

using namespace VestralToolkit;

WalkerState Walker;
TForm1* Form1 = nullptr;

QRect gridArea(const WalkerState& walker) {
    return QRect(0, 0, walker.GridCols * walker.CellWidth, walker.GridRows * walker.CellHeight);
}

namespace {

constexpr std::int32_t OneCellView = 1;
// Between the grid's edge and its focus mark, as inside a panel's bevel.
constexpr int FocusMarkInset = TPanel::FocusMarkInset;

QFont arial(int pixels, bool bold = false) {
    QFont font(FormFonts::Family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The logo as the build scaled it for a box of that many device pixels, bare RGB pixels row
// after row (see assets/scalepicture.cpp); null if the build did not scale it for that box.
// The picture's pixels are the resource's unpacked bytes, which it keeps.
QImage scaledLogo(QSize box) {
    const QResource resource(
        QStringLiteral(":/zorvelat/logo/%1x%2.rgb888").arg(box.width()).arg(box.height()));
    auto pixels = std::make_unique<QByteArray>(resource.uncompressedData());
    const qsizetype rowBytes = qsizetype(box.width()) * 3;
    if (!resource.isValid() || pixels->size() != rowBytes * box.height()) {
        return {};
    }
    uchar* const bits = reinterpret_cast<uchar*>(pixels->data());
    return QImage(
        bits, box.width(), box.height(), rowBytes, QImage::Format_RGB888,
        [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, pixels.release());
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

// A slot that calls the form's handler through runHandler, as all of the window's handlers run.
template <class... Args>
auto handlerSlot(TForm1& form, void (TForm1::*handler)(Args...), Args... args) {
    return [&form, handler, args...] {
        runHandler([&form, handler, args...] { (form.*handler)(args...); });
    };
}

// Makes the component of one row of FormLayout, as its kind says, and stores it in the form's
// member for it.
class ComponentBuilder {
public:
    ComponentBuilder(TForm1& form, const FormComponent& row) : m_form(form), m_row(row) {}

    QObject* operator()(const Kind::Image& image) const {
        auto* label = m_form.createComponent<QLabel>(&m_form);
        label->setGeometry(m_row.geometry);
        return m_form.*image.member = label;
    }

    QObject* operator()(const Kind::Button& button) const {
        auto* made = m_form.createComponent<QPushButton>(caption(), &m_form);
        made->setGeometry(m_row.geometry);
        setButtonLook(*made);
        QObject::connect(made, &QPushButton::clicked, &m_form, handlerSlot(m_form, button.onClick));
        return m_form.*button.member = made;
    }

    QObject* operator()(const Kind::GroupBox& group) const {
        auto* box = m_form.createComponent<QGroupBox>(caption(), &m_form);
        box->setGeometry(m_row.geometry);
        box->setFont(arial(FormFonts::GroupBoxPixels, true));
        setGroupBoxLook(*box);
        return m_form.*group.member = box;
    }

    QObject* operator()(const Kind::Panel& panel) const {
        auto* made = m_form.createComponent<TPanel>(m_form.*panel.group);
        made->setGeometry(m_row.geometry);
        made->setBevelOuter(TBevelCut::bvRaised);
        made->setColor(clGray);
        made->setCaption(caption());
        made->setCaptionFont(arial(FormFonts::PanelPixels));
        made->setCaptionColor(clWhite);
        QObject::connect(made, &TPanel::clicked, &m_form, handlerSlot(m_form, panel.onClick, made));
        return m_form.*panel.member = made;
    }

    QObject* operator()(const Kind::Timer& timer) const {
        auto* made = m_form.createComponent<QTimer>(&m_form);
        // "very fast" asks for 5 ms; a coarse timer may stretch that by several percent.
        made->setTimerType(Qt::PreciseTimer);
        QObject::connect(made, &QTimer::timeout, &m_form, handlerSlot(m_form, timer.onTimer));
        return m_form.*timer.member = made;
    }

private:
    QString caption() const { return shownCaption(m_row.caption); }

    TForm1& m_form;
    const FormComponent& m_row;
};

} // namespace

const FormComponent* chosenPanelRow(const TForm1& form, QGroupBox* TForm1::*group) {
    for (const FormComponent& component : FormLayout) {
        const auto* panel = std::get_if<Kind::Panel>(&component.kind);
        if (panel != nullptr && panel->group == group && (form.*panel->member)->isChosen()) {
            return &component;
        }
    }
    return nullptr;
}

QString shownCaption(const char* caption, const QLocale& locale) {
    const QString text = QString::fromLatin1(caption);
    bool isNumber = false;
    const double number = QLocale::c().toDouble(text, &isNumber);
    if (!isNumber) {
        return QCoreApplication::translate("TForm1", caption);
    }
    const qsizetype point = text.indexOf(u'.');
    return locale.toString(number, 'f', point < 0 ? 0 : int(text.size() - point - 1));
}

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      m_canvas(std::make_unique<QWidgetCanvas>(FormClientSize, devicePixelRatioF())) {
    Form1 = this;
    setWindowTitle(QStringLiteral("Zorvelat"));
    setFixedSize(FormClientSize);
    // Where Qt draws the title bar itself, on Wayland, it offers to maximise a window of a
    // fixed size unless the window's hints leave that out; a window manager goes by the size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowCloseButtonHint);
    }
    setFont(arial(FormFonts::WindowPixels));
    followDesktopColors();
    // A new desktop palette is told to the application; its windows' own palettes hold the
    // roles set on them.
    QCoreApplication::instance()->installEventFilter(this);
    // Only the keyboard brings the focus to the grid: a click leaves it where it is.
    setFocusPolicy(Qt::TabFocus);

    createComponents();
    runHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::createComponents() {
    for (const FormComponent& row : FormLayout) {
        QObject* const component = std::visit(ComponentBuilder(*this, row), row.kind);
        component->setObjectName(QLatin1String(row.name));
    }
    showLogo();

    setTabOrder(Button_step, Button_start);
    setTabOrder(Button_start, group_visib);
    setTabOrder(group_visib, group_speed);
    setTabOrder(group_speed, group_angle);
}

// The handlers hand the option toolkit the global Form1, not this: the options in NamVals are
// program-wide, so the panels they colour are those of the program's one window, whichever
// object runs the handler. Form1 refers to this window from the start of its construction.
void TForm1::FormCreate() {
    ResetWalk(Walker);

    NamVals.clear();
    AddNamVal(VisibilityOption);
    AddNamVal(SpeedOption);
    AddNamVal(AngleOption);
    SetNamVal(VisibilityOption, OneCellView);
    Separator.assign(1, OptionNameSeparator);
    // "very fast", whose panel's name gives its milliseconds per step.
    SetNamVal(SpeedOption, StrToInt(SuffixAfterSeparator(speed_5->objectName().toStdString())));
    SetNamVal(AngleOption, Angle45);

    NumberPanelGroups(*Form1);
    angle_4500Click(angle_4500);
}

void TForm1::FormActivate() {
    SelectPanel(*Form1, *visib_1);
}

void TForm1::Func_Start() {
    const Heading before = headingOf(Walker);
    AdvanceWalker(Walker);
    m_lastStepWalls = wallsMet(before, headingOf(Walker));
    m_shownView =
        GetNamVal(VisibilityOption) == OneCellView ? GridView::OneCell : GridView::History;
    paintGrid(*m_canvas);
    showChange(m_canvas->finishFrame());
}

void TForm1::paintGrid(TCanvas& canvas) const {
    switch (m_shownView) {
    case GridView::OneCell:
        DrawOneCell(canvas, Walker);
        break;
    case GridView::History:
        DrawHistory(canvas, Walker);
        break;
    }
}

void TForm1::showChange(const QRect& changed) {
    // Most steps in "history" change nothing, and Qt would only find that out again, from
    // its own memory, which the pause between steps leaves cold: 1.7 us of a tick (measured).
    if (changed.isEmpty()) {
        return;
    }
    // Without shared memory Qt sends a changed part of the window through a buffer of its
    // own, which it keeps as large as the largest part sent, and sends the whole window
    // without one: a change as large as many cells, as the first step or a change of view
    // makes, goes out as the whole window, and the buffer stays as small as a step's cells.
    const QRect grid = gridArea(Walker);
    if (qint64(changed.width()) * changed.height() * 10 > qint64(grid.width()) * grid.height()) {
        update();
    } else {
        update(changed);
    }
}

QImage TForm1::gridPicture() const {
    QImageCanvas picture(gridArea(Walker).size(), m_systemColors.btnFace, devicePixelRatioF());
    drawShownGrid(picture);
    picture.finishFrame();
    return picture.image();
}

void TForm1::drawShownGrid(TCanvas& canvas) const {
    canvas.setSystemColors(m_systemColors);
    if (!m_canvas->isBlank()) {
        paintGrid(canvas);
    }
}

void TForm1::followDesktopColors() {
    // The application's palette, not the window's own, which holds the values set here.
    m_systemColors = ::systemColors(QApplication::palette(this));
    // Only these two roles are the window's own; the others follow the desktop's.
    QPalette palette;
    palette.setColor(QPalette::Window, toQColor(m_systemColors.btnFace));
    palette.setColor(QPalette::WindowText, toQColor(m_systemColors.windowText));
    setPalette(palette);
    m_canvas->setSystemColors(m_systemColors);
    // The grid in the new colours at once, not only from the next step on.
    if (!m_canvas->isBlank()) {
        paintGrid(*m_canvas);
        showChange(m_canvas->finishFrame());
    }
}

void TForm1::Timer1Timer() {
    Func_Start();
}

void TForm1::Button_stepClick() {
    setTimerEnabled(*Timer1, false);
    Func_Start();
    emit runControlUsed(RunControl::Step);
}

void TForm1::Button_startClick() {
    Walker.Running = !Walker.Running;
    Button_start->setText(Walker.Running ? tr("stop") : tr("start"));
    setTimerInterval(*Timer1, GetNamVal(SpeedOption));
    setTimerEnabled(*Timer1, Walker.Running);
    emit runControlUsed(RunControl::StartStop);
}

void TForm1::visib_1Click(TPanel* sender) {
    // The chosen view is drawn from the next step on.
    SelectPanel(*Form1, *sender);
    emit walkChanged(WalkChange::ViewChosen);
}

void TForm1::speed_1000Click(TPanel* sender) {
    // Choosing a speed always sets the walk going, whatever Start/Stop shows.
    SelectPanel(*Form1, *sender);
    setTimerInterval(*Timer1, GetNamVal(SpeedOption));
    setTimerEnabled(*Timer1, true);
    emit runControlUsed(RunControl::Speed);
}

void TForm1::angle_4500Click(TPanel* sender) {
    SelectPanel(*Form1, *sender);
    SetAnglePattern(GetNamVal(AngleOption), Walker);
    followPath();
    emit walkChanged(WalkChange::AngleChosen);
}

void TForm1::restartWalk() {
    // ResetWalk also clears Running, which is run control's and stays: a running walk goes on
    // from the start, a stopped one waits there.
    const bool running = Walker.Running;
    ResetWalk(Walker);
    Walker.Running = running;
    SetAnglePattern(GetNamVal(AngleOption), Walker);
    m_lastStepWalls = {};
    followPath();
    m_canvas->clear();
    showChange(gridArea(Walker));
    emit walkChanged(WalkChange::Restarted);
}

void TForm1::followPath() {
    m_pathCycle = {walkCycle(Walker), walkFigures(Walker).stepsTaken};
}

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        centreAgainOnceFramed();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
        runHandler([this] { followDesktopColors(); });
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Exploring starts where the walker is.
    m_reviewCell = QPoint(Walker.PosX, Walker.PosY);
    update(gridArea(Walker));
}

void TForm1::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(gridArea(Walker));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    QPoint cell = m_reviewCell;
    switch (event->key()) {
    case Qt::Key_Left:
        cell.rx() -= 1;
        break;
    case Qt::Key_Right:
        cell.rx() += 1;
        break;
    case Qt::Key_Up:
        cell.ry() -= 1;
        break;
    case Qt::Key_Down:
        cell.ry() += 1;
        break;
    case Qt::Key_Home:
        cell = QPoint(Walker.PosX, Walker.PosY);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // At a wall the cell stays, and is told again, so the user hears where the grid ends.
    m_reviewCell = QPoint(std::clamp(cell.x(), 0, Walker.GridCols - 1),
                          std::clamp(cell.y(), 0, Walker.GridRows - 1));
    update(gridArea(Walker));
    emit reviewCellMoved();
}

bool TForm1::showsFocusMarks() const {
    return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::paintEvent(QPaintEvent* event) {
    // The last frame is drawn again wherever the window is painted, straight into its backing
    // store: nothing else keeps a picture of the grid.
    QPainter painter(this);
    m_canvas->paint(painter, event->region());
    // As the panels' mark, the grid's shows only once the keyboard has moved the focus in
    // this window, so a mouse user never sees it; it goes on the screen only, never into the
    // pictures taken of the grid. Two tones, one of which stands out against the cells' fill, their
    // outlines and the red alike; a band four times as wide as an outline, which no outline is
    // taken for. The review cell gets a ring of the same kind, over its neighbours' outlines.
    if (showsFocusMarks()) {
        drawTwoToneFocusRing(painter, gridArea(Walker).adjusted(FocusMarkInset, FocusMarkInset,
                                                                -FocusMarkInset, -FocusMarkInset));
        const QRect reviewCell(m_reviewCell.x() * Walker.CellWidth,
                               m_reviewCell.y() * Walker.CellHeight, Walker.CellWidth,
                               Walker.CellHeight);
        // Kept inside the grid, which is all that is painted again when the cell moves.
        drawTwoToneFocusRing(painter, reviewCell.adjusted(-FocusLineWidth, -FocusLineWidth,
                                                          FocusLineWidth, FocusLineWidth) &
                                          gridArea(Walker));
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system's window exists from the first show on; inside a scrolling window,
    // the form follows that window's screen.
    if (const QWindow* const window = this->window()->windowHandle()) {
        connect(window, &QWindow::screenChanged, this, &TForm1::followScreen, Qt::UniqueConnection);
    }
    // The window may come up on another screen than the one it was made for.
    runHandler([this] { followDevicePixelRatio(); });
    // Placement and activation happen once, on first show: the only form of the program stays
    // active when the user switches to other applications and back.
    if (!m_activated) {
        m_activated = true;
        centreFrame();
        runHandler([this] { FormActivate(); });
    }
}

void TForm1::followScreen() {
    runHandler([this] { followDevicePixelRatio(); });
    // Qt's X11 window keeps its device pixels when it moves to a screen of another ratio, and
    // so its size in the window's pixels changes, a pixel off on the way back; asked again,
    // the window system gives the window its fixed size at the new ratio.
    if (QWindow* const window = windowHandle(); window != nullptr && window->size() != size()) {
        window->resize(size());
    }
}

void TForm1::followDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == Image1->pixmap().devicePixelRatio()) {
        return;
    }
    // The grid is drawn again wherever the window is painted, at its ratio; the logo is made
    // for one.
    m_canvas->setDevicePixelRatio(ratio);
    showLogo();
}

void TForm1::showLogo() {
    // Scaled to the box's device pixels, so that it is drawn one to one and stays sharp. The
    // build has scaled it for the common ratios already, just as this would.
    const qreal ratio = devicePixelRatioF();
    const QSize box = Image1->size() * ratio;
    QImage picture = scaledLogo(box);
    if (picture.isNull()) {
        picture = readPng(QStringLiteral(":/zorvelat/logo.png"))
                      .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // In the picture's own format: three bytes a pixel where the screen's takes four, and
    // painting it converts the few pixels it paints.
    QPixmap logo = QPixmap::fromImage(std::move(picture), Qt::NoFormatConversion);
    logo.setDevicePixelRatio(ratio);
    Image1->setPixmap(logo);
}

// The whole window, frame included, goes to the middle of the screen's available area, or as
// near as it can with its title bar on the screen. Its frame position is set, so that a window
// manager puts the frame there and not the client area. The frame's size is known only once a
// window manager has framed the window, after it was first shown: when the size changes from the
// one centred for, it is centred once more, and never again, so that the window stays where the
// user puts it.
void TForm1::centreFrame() {
    QWindow* const window = windowHandle();
    const QScreen* const desktop = screen();
    if (window == nullptr || desktop == nullptr) {
        return;
    }
    const QRect available = desktop->availableGeometry();
    QRect frame(QPoint(0, 0), window->frameGeometry().size());
    frame.moveCenter(available.center());
    // A frame larger than the screen starts at its top and left edges, so that the title bar,
    // by which the window is moved, is on the screen.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    m_centredFrameSize = frame.size();
    window->setFramePosition(frame.topLeft());
}

void TForm1::centreAgainOnceFramed() {
    const QWindow* const window = windowHandle();
    if (m_centredWhenFramed || !m_centredFrameSize.isValid() || window == nullptr ||
        window->frameGeometry().size() == m_centredFrameSize) {
        return;
    }
    m_centredWhenFramed = true;
    centreFrame();
}
