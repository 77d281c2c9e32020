// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's accessible interface, its grid, its buttons and the walk's notification.
#include "ui/formaccessible.h"

#include "ui/formlayout.h"
#include "ui/shortcuts.h"
#include "ui/walkexport.h"
#include "ui/walkfigurestext.h"

#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Lines of the grid's tooltip, as a screen reader speaks them.
QString sentences(const QStringList& lines) {
    return lines.join(QStringLiteral(". ")) + u'.';
}

QString chosenCaption(const TForm1& form, QGroupBox* TForm1::*group) {
    const FormComponent* const row = chosenPanelRow(form, group);
    return row ? (form.*std::get<Kind::Panel>(row->kind).member)->Caption() : QString();
}

// The walk as it stands, asked for at any time: the figures first, as the tooltip has them,
// then where the walker heads, what this angle can reach and whether the path has closed.
QString walkDescription(const TForm1& form) {
    const WalkFigures figures = walkFigures(Walker);
    const WalkFiguresLines lines = walkFiguresLines(figures, Numbers::Spoken);
    const PathCycle& path = form.pathCycle();
    const bool closed = figures.stepsTaken - path.fromStep >= path.cycle.firstRepeat;
    QStringList parts{
        lines.steps,
        lines.cells,
        lines.walkerCell,
        headingSentence(headingOf(Walker)),
        reachableSentence(path.cycle, figures.cellCount),
        captionedValue(TForm1::tr("Angle"), chosenCaption(form, &TForm1::group_angle)),
        captionedValue(TForm1::tr("Visibility"),
                       form.showsHistory() ? TForm1::tr("history") : TForm1::tr("one cell"))};
    if (const QString repeat = pathClosedSentence(path.cycle, closed); !repeat.isEmpty()) {
        parts << repeat;
    }
    return sentences(parts);
}

// A part of the window that has no object of its own: the grid, its figures, the notification.
class FormPartAccessible : public QAccessibleInterface {
public:
    explicit FormPartAccessible(TForm1* form) : m_form(form) {}

    bool isValid() const override { return !m_form.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_form ? m_form->window()->windowHandle() : nullptr; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

protected:
    TForm1* form() const { return m_form.data(); }
    bool formShown() const { return m_form && m_form->isVisible(); }
    QRect gridRect() const {
        return formShown() ? QRect(m_form->mapToGlobal(QPoint(0, 0)), gridArea(Walker).size())
                           : QRect();
    }

private:
    QPointer<TForm1> m_form;
};

// The grid's figures as text where the grid is, for screen readers that read the window line
// by line (Orca's flat review) and take only names there.
class GridFiguresAccessible : public FormPartAccessible {
public:
    GridFiguresAccessible(TForm1* form, QAccessibleInterface* grid)
        : FormPartAccessible(form), m_grid(grid) {}

    QAccessibleInterface* parent() const override { return m_grid; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && form() ? walkDescription(*form()) : QString();
    }
    QRect rect() const override { return gridRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !formShown();
        return state;
    }

private:
    QAccessibleInterface* const m_grid;
};

// The grid. Its figures are worked out whenever they are read, so the walk's steps, up to 200
// a second, send screen readers no events.
class GridAccessible : public FormPartAccessible {
public:
    explicit GridAccessible(TForm1* form)
        : FormPartAccessible(form), m_figures(QAccessible::registerAccessibleInterface(
                                        new GridFiguresAccessible(form, this))) {}
    ~GridAccessible() override { QAccessible::deleteAccessibleInterface(m_figures); }
    GridAccessible(const GridAccessible&) = delete;
    GridAccessible& operator=(const GridAccessible&) = delete;

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(form());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(m_figures) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == QAccessible::accessibleInterface(m_figures) ? 0 : -1;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return TForm1::tr("Grid");
        case QAccessible::Description:
            return form() ? walkDescription(*form()) : QString();
        default:
            return {};
        }
    }
    QRect rect() const override { return gridRect(); }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !formShown();
        state.focusable = true;
        state.focused = form() && form()->hasFocus();
        return state;
    }

private:
    const QAccessible::Id m_figures;
};

// What the walk's notification said last; screen readers are told when it says something.
class NotificationAccessible : public FormPartAccessible {
public:
    using FormPartAccessible::FormPartAccessible;

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(form());
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_message : QString();
    }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = m_message.isEmpty() || !formShown();
        return state;
    }

    // Orca speaks a notification when it shows, after a name change has made it read the
    // name anew.
    void announce(const QString& message) {
        m_message = message;
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QString m_message;
};

// Step and Start/Stop as Qt's buttons, but Start/Stop reads checked while the walk runs,
// whatever its caption says, and each names its shortcut. Which button is which is known only
// once the window has filled in its members, so it is looked up when asked.
class FormButtonAccessible : public QAccessibleWidget {
public:
    explicit FormButtonAccessible(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
            return button()->text();
        }
        // Orca speaks neither checked nor pressed for a push button, and the caption may say
        // the opposite of the walk's state, which the description therefore says.
        if (const TForm1* form = this->form();
            t == QAccessible::Description && form && form->Button_start == button()) {
            return form->Timer1->isActive() ? TForm1::tr("running") : TForm1::tr("stopped");
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (const TForm1* form = this->form(); form && form->Button_start == button()) {
            state.checkable = true;
            state.checked = form->Timer1->isActive();
        }
        return state;
    }

    QStringList actionNames() const override {
        if (!button()->isEnabled()) {
            return {};
        }
        return {pressAction(), setFocusAction()};
    }
    void doAction(const QString& actionName) override {
        if (!button()->isEnabled()) {
            return;
        }
        if (actionName == pressAction()) {
            button()->click();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        const TForm1* form = this->form();
        if (actionName != pressAction() || form == nullptr) {
            return {};
        }
        const QKeyCombination key = form->Button_step == button()    ? StepKey
                                    : form->Button_start == button() ? StartStopKey
                                                                     : QKeyCombination();
        if (key == QKeyCombination()) {
            return {};
        }
        return {QKeySequence(key).toString(QKeySequence::NativeText)};
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
    const TForm1* form() const { return qobject_cast<const TForm1*>(button()->parent()); }
};

// A message box that the window shows without a standard icon is About Zorvelat or About Qt,
// which tell, not warn: it reads as a dialog, not as an alert. The icon is set after the box is
// made, so the role is decided when asked.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QAccessible::Role role() const override {
        const auto* box = qobject_cast<const QMessageBox*>(widget());
        return box != nullptr && box->icon() == QMessageBox::NoIcon ? QAccessible::Dialog
                                                                    : QAccessible::AlertMessage;
    }
};

QAccessibleInterface* formInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        if (auto* form = qobject_cast<TForm1*>(object)) {
            return new TForm1Accessible(form);
        }
    }
    if (className == QLatin1String(QPushButton::staticMetaObject.className()) &&
        qobject_cast<TForm1*>(object->parent()) != nullptr) {
        return new FormButtonAccessible(static_cast<QPushButton*>(object));
    }
    if (className == QLatin1String(QMessageBox::staticMetaObject.className()) &&
        qobject_cast<TForm1*>(object->parent()) != nullptr) {
        return new MessageBoxAccessible(static_cast<QMessageBox*>(object));
    }
    return nullptr;
}

TForm1Accessible* formAccessible(TForm1& form) {
    return dynamic_cast<TForm1Accessible*>(QAccessible::queryAccessibleInterface(&form));
}

} // namespace

TForm1Accessible::TForm1Accessible(TForm1* form)
    : QAccessibleWidget(form, QAccessible::Window),
      m_grid(QAccessible::registerAccessibleInterface(new GridAccessible(form))),
      m_notification(QAccessible::registerAccessibleInterface(new NotificationAccessible(form))),
      m_reportedRunning(form->Timer1 != nullptr && form->Timer1->isActive()) {}

// The cache owns the parts' interfaces, as every registered one; the window's goes with the
// window, and takes the parts along.
TForm1Accessible::~TForm1Accessible() {
    QAccessible::deleteAccessibleInterface(m_notification);
    QAccessible::deleteAccessibleInterface(m_grid);
}

QAccessibleInterface* TForm1Accessible::grid() const {
    return QAccessible::accessibleInterface(m_grid);
}

int TForm1Accessible::logoIndex() const {
    const auto* form = static_cast<const TForm1*>(widget());
    if (form->Image1 == nullptr) {
        return -1;
    }
    return QAccessibleWidget::indexOfChild(QAccessible::queryAccessibleInterface(form->Image1));
}

int TForm1Accessible::widgetCount() const {
    return QAccessibleWidget::childCount() - (logoIndex() < 0 ? 0 : 1);
}

int TForm1Accessible::childCount() const {
    return 1 + widgetCount() + 1;
}

QAccessibleInterface* TForm1Accessible::child(int index) const {
    if (index == 0) {
        return grid();
    }
    const int widgetIndex = index - 1;
    if (widgetIndex == widgetCount()) {
        return QAccessible::accessibleInterface(m_notification);
    }
    if (widgetIndex < 0 || widgetIndex > widgetCount()) {
        return nullptr;
    }
    const int logo = logoIndex();
    return QAccessibleWidget::child(logo >= 0 && widgetIndex >= logo ? widgetIndex + 1
                                                                     : widgetIndex);
}

int TForm1Accessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == grid()) {
        return 0;
    }
    if (child == QAccessible::accessibleInterface(m_notification)) {
        return 1 + widgetCount();
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    const int logo = logoIndex();
    if (index < 0 || index == logo) {
        return -1;
    }
    return 1 + (logo >= 0 && index > logo ? index - 1 : index);
}

QAccessibleInterface* TForm1Accessible::focusChild() const {
    if (widget()->hasFocus()) {
        return grid();
    }
    return QAccessibleWidget::focusChild();
}

QAccessible::State TForm1Accessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = false; // the grid has it
    return state;
}

void TForm1Accessible::runControlUsed(RunControl press) {
    auto* form = static_cast<TForm1*>(widget());
    const bool running = form->Timer1->isActive();
    const bool changed = running != m_reportedRunning;
    m_reportedRunning = running;
    if (changed) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(form->Button_start, checked);
        QAccessible::updateAccessibility(&event);
    }

    // Start/Stop always tells whether the walk runs; a step or a speed choice tells of the start
    // or stop it made, and a step that made none, the step.
    const bool tellRun = press == RunControl::StartStop || changed;
    const WalkFiguresLines lines = walkFiguresLines(walkFigures(Walker), Numbers::Spoken);
    const QString heading = headingSentence(headingOf(Walker));
    if (tellRun && running) {
        // The walk runs at the chosen speed.
        announce(
            sentences({TForm1::tr("Walk running"), chosenCaption(*form, &TForm1::group_speed)}));
    } else if (tellRun) {
        announce(sentences(
            {TForm1::tr("Walk stopped"), lines.steps, lines.cells, lines.walkerCell, heading}));
    } else if (press == RunControl::Step) {
        QStringList parts{lines.steps, lines.walkerCell};
        if (const QString bounce = bounceSentence(form->lastStepWalls()); !bounce.isEmpty()) {
            parts << bounce;
        }
        parts << heading;
        announce(sentences(parts));
    }
}

void TForm1Accessible::walkChanged(WalkChange change) {
    const auto* form = static_cast<const TForm1*>(widget());
    switch (change) {
    case WalkChange::Restarted:
        announce(sentences({TForm1::tr("Walk restarted"),
                            walkFiguresLines(walkFigures(Walker), Numbers::Spoken).walkerCell}));
        break;
    case WalkChange::AngleChosen:
        announce(sentences({TForm1::tr("Angle %1: the walker follows it from the next step")
                                .arg(chosenCaption(*form, &TForm1::group_angle))}));
        break;
    case WalkChange::ViewChosen:
        announce(sentences({form->visib_2->isChosen()
                                ? TForm1::tr("History: every visited cell is shown from the "
                                             "next step")
                                : TForm1::tr("One cell: only the walker's cell is shown from "
                                             "the next step")}));
        break;
    }
}

void TForm1Accessible::reviewCellMoved() {
    const QPoint cell = static_cast<const TForm1*>(widget())->reviewCell();
    announce(sentences({reviewCellSentence(Walker, cell.x(), cell.y())}));
}

void TForm1Accessible::announce(const QString& message) {
    // Once the press has done all it does, the arrow keys' move of the focus to the chosen
    // panel included: a screen reader that speaks the focus first is then told this last.
    QMetaObject::invokeMethod(
        widget(),
        [id = m_notification, message] {
            if (auto* notification =
                    static_cast<NotificationAccessible*>(QAccessible::accessibleInterface(id))) {
                notification->announce(message);
            }
        },
        Qt::QueuedConnection);
}

void installFormAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
}

namespace {

// Watches the window for the presses it reports and the focus it takes.
class FormWatcher final : public QObject {
public:
    explicit FormWatcher(TForm1& form) : QObject(&form), m_form(form) {
        connect(&form, &TForm1::runControlUsed, this, [this](RunControl press) {
            if (TForm1Accessible* window = formAccessible(m_form)) {
                window->runControlUsed(press);
            }
        });
        connect(&form, &TForm1::walkChanged, this, [this](WalkChange change) {
            if (TForm1Accessible* window = formAccessible(m_form)) {
                window->walkChanged(change);
            }
        });
        connect(&form, &TForm1::reviewCellMoved, this, [this] {
            if (TForm1Accessible* window = formAccessible(m_form)) {
                window->reviewCellMoved();
            }
        });
        form.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_form && event->type() == QEvent::FocusIn) {
            reportGridFocus();
        }
        return false;
    }

private:
    void reportGridFocus() {
        // After Qt's own report of the window's focus, which comes once the window has the
        // focus.
        QMetaObject::invokeMethod(
            &m_form,
            [form = &m_form] {
                TForm1Accessible* window = formAccessible(*form);
                if (window != nullptr && form->hasFocus()) {
                    QAccessibleEvent event(window->grid(), QAccessible::Focus);
                    QAccessible::updateAccessibility(&event);
                }
            },
            Qt::QueuedConnection);
    }

    TForm1& m_form;
};

} // namespace

void watchFormForScreenReaders(TForm1& form) {
    new FormWatcher(form);
}
