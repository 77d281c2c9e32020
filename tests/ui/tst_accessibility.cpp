// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window as a screen reader sees it through Qt's accessibility: roles, names, states
// and shortcuts, the panels' press action, the grid's place, description and focus, and what
// the walk's notification says. (Offscreen, Qt delivers no accessibility events; the
// end-to-end tests see them on the desktop's bus.)
#include "formfixture.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/mainwindow.h"
#include "ui/optionnames.h"
#include "ui/unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <array>
#include <memory>
#include <variant>

using namespace formfixture;
using VestralToolkit::GetNamVal;

namespace {

QString states(const QAccessible::State& state) {
    QStringList set;
    if (state.checkable) {
        set << "checkable";
    }
    if (state.checked) {
        set << "checked";
    }
    if (state.focusable) {
        set << "focusable";
    }
    if (state.focused) {
        set << "focused";
    }
    if (state.invisible) {
        set << "invisible";
    }
    return set.join(u' ');
}

} // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void interfaces_data();
    void interfaces();
    void windowChildrenAreConsistent();
    void pressAction_data();
    void pressAction();
    void setFocusActionFocusesThePanel();
    void gridDescribesTheWalk_data();
    void gridDescribesTheWalk();
    void gridIsFoundAtItsPlace();
    void gridTakesTheFocus();
    void runControlIsReported_data();
    void runControlIsReported();

private:
    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(m_form.get());
    }
    QAccessibleInterface* grid() const { return window()->child(0); }
    QAccessibleInterface* notification() const {
        return window()->child(window()->childCount() - 1);
    }
    QAccessibleInterface* interfaceOf(const QString& name) const;

    std::unique_ptr<TForm1> m_form;
};

void tst_Accessibility::initTestCase() {
    setUpApplication();
}

void tst_Accessibility::init() {
    m_form = makeMainWindow();
    QVERIFY(showAndWait(*m_form));
}

void tst_Accessibility::cleanup() {
    m_form.reset();
}

QAccessibleInterface* tst_Accessibility::interfaceOf(const QString& name) const {
    if (name == QLatin1String("window")) {
        return window();
    }
    if (name == QLatin1String("grid")) {
        return grid();
    }
    if (name == QLatin1String("figures")) {
        return grid()->child(0);
    }
    if (name == QLatin1String("notification")) {
        return notification();
    }
    return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(name));
}

void tst_Accessibility::interfaces_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("states");
    QTest::addColumn<QString>("key"); // that the press action names

    // The window takes the focus as the grid's stand-in; the grid's figures are also a text
    // of their own, for screen readers that read the window line by line; the notification
    // shows once run control has something to say.
    const QString figures =
        "No steps yet. Cells visited: 0 of 1560. Walker's cell: column 0, row 0, where it starts."
        " Heading down and to the right. Cells this angle reaches: 780 of 1560. Angle: 45."
        " Visibility: one cell.";
    QTest::newRow("window") << "window" << QAccessible::Window << "Zorvelat"
                            << "focusable"
                            << "";
    QTest::newRow("grid") << "grid" << QAccessible::Graphic << "Grid"
                          << "focusable"
                          << "";
    QTest::newRow("figures") << "figures" << QAccessible::StaticText << figures << ""
                             << "";
    QTest::newRow("notification") << "notification" << QAccessible::Notification << ""
                                  << "invisible"
                                  << "";
    // The window's controls, each under its caption; the focus starts on Step, Start/Stop is
    // checkable, checked while the walk runs, and the panels chosen at start are checked.
    constexpr std::array startChoices{&TForm1::visib_1, &TForm1::speed_5, &TForm1::angle_4500};
    for (const FormComponent& component : FormLayout) {
        const QString object = QString::fromLatin1(component.name);
        if (const auto* button = std::get_if<Kind::Button>(&component.kind)) {
            const bool step = button->member == &TForm1::Button_step;
            QTest::newRow(component.caption)
                << object << QAccessible::PushButton << component.caption
                << (step ? "focusable focused" : "checkable focusable") << (step ? "F10" : "F5");
        } else if (std::holds_alternative<Kind::GroupBox>(component.kind)) {
            QTest::newRow(component.caption)
                << object << QAccessible::Grouping << component.caption << ""
                << "";
        } else if (const auto* panel = std::get_if<Kind::Panel>(&component.kind)) {
            const bool chosen =
                std::ranges::find(startChoices, panel->member) != startChoices.end();
            QTest::newRow(component.caption)
                << object << QAccessible::RadioButton << component.caption
                << (chosen ? "checkable checked focusable" : "checkable focusable") << "Space";
        }
    }
}

void tst_Accessibility::interfaces() {
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, states);
    QFETCH(QString, key);
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), WindowDeadlineMs));

    QAccessibleInterface* const iface = interfaceOf(object);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(::states(iface->state()), states);
    // Nothing is labelled by another: a group's caption names the group alone, once.
    QVERIFY(iface->relations(QAccessible::Label).isEmpty());
    if (QAccessibleActionInterface* const actions = iface->actionInterface()) {
        QCOMPARE(
            actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).join(u' '),
            key);
    }
    if (role == QAccessible::RadioButton) {
        QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QCOMPARE(iface->parent()->role(), QAccessible::Grouping);
    }
    // A control is where the screen shows it, which screen readers and the end-to-end tests
    // rely on.
    auto* const widget = qobject_cast<QWidget*>(iface->object());
    if (widget != nullptr && widget != m_form.get()) {
        QCOMPARE(iface->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
    }
}

void tst_Accessibility::windowChildrenAreConsistent() {
    QAccessibleInterface* const form = window();
    // The grid, the buttons, the group boxes and the notification, but not the logo.
    QCOMPARE(form->childCount(), 1 + 5 + 1);
    for (int index = 0; index < form->childCount(); ++index) {
        QAccessibleInterface* const child = form->child(index);
        QVERIFY(child);
        QCOMPARE(child->parent(), form);
        QCOMPARE(form->indexOfChild(child), index);
        QVERIFY(child->object() != m_form->Image1);
    }
    QCOMPARE(form->child(form->childCount()), nullptr);
    QCOMPARE(form->indexOfChild(QAccessible::queryAccessibleInterface(m_form->Image1)), -1);
    QCOMPARE(grid()->childCount(), 1);
    QCOMPARE(grid()->child(0)->parent(), grid());
    QCOMPARE(grid()->indexOfChild(grid()->child(0)), 0);
}

void tst_Accessibility::pressAction_data() {
    // After the press: the chosen panels | visib speed angle | the run state, as in the
    // window's own tests.
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");

    QTest::newRow("history") << "visib_2"
                             << "history, very fast, 45 | 2 5 4500 | 0 start off 0";
    QTest::newRow("slow sets the walk going while the button reads start")
        << "speed_1000"
        << "one cell, slow, 45 | 1 1000 4500 | 0 start on 1000";
    QTest::newRow("the chosen very fast sets it going too")
        << "speed_5"
        << "one cell, very fast, 45 | 1 5 4500 | 0 start on 5";
    QTest::newRow("30 changes the pattern") << "angle_3000"
                                            << "one cell, very fast, 30 | 1 5 3000 | 0 start off 0";
}

void tst_Accessibility::pressAction() {
    QFETCH(QString, object);
    QFETCH(QString, expected);
    QAccessibleInterface* const panel = interfaceOf(object);

    panel->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QVERIFY(panel->state().checked);
    for (TPanel* member : m_form->findChildren<TPanel*>()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(member)->state().checked,
                 member->isChosen());
    }
    QCOMPARE(chosenPanels(*m_form) + " | " + optionValues() + " | " + runControl(*m_form),
             expected);
    QCOMPARE(interfaceOf("Button_start")->state().checked, m_form->Timer1->isActive());
    QCOMPARE(Walker.StepCount, GetNamVal(AngleOption) == 3000 ? 2 : 1);
}

void tst_Accessibility::setFocusActionFocusesThePanel() {
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), WindowDeadlineMs));
    QAccessibleInterface* const history = interfaceOf("visib_2");

    history->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());

    QVERIFY(m_form->visib_2->hasFocus());
    QVERIFY(history->state().focused);
    QVERIFY(!history->state().checked); // focusing is not choosing
    QCOMPARE(window()->focusChild(), history);
}

void tst_Accessibility::gridDescribesTheWalk_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("description");

    const QString at45 = QStringLiteral(" Cells this angle reaches: 780 of 1560. Angle: 45.");
    QTest::newRow("at the start")
        << 0
        << "No steps yet. Cells visited: 0 of 1560. Walker's cell: column 0, row 0, where it "
           "starts. Heading down and to the right." +
               at45 + " Visibility: one cell.";
    // At 45: down the diagonal to (38, 38), mirrored at the right wall to (37, 39), then at
    // the bottom wall to (36, 38).
    QTest::newRow("after both bounces")
        << 40
        << "Steps taken: 40. Cells visited: 40 of 1560. Walker's cell: column 36, row 38. "
           "Heading up and to the left." +
               at45 + " Visibility: one cell.";
    // The path closes on the step that brings back a state it had, not one before.
    QTest::newRow("a step before the path closes")
        << 2964
        << "Steps taken: 2964. Cells visited: 780 of 1560. Walker's cell: column 0, row 0. "
           "Heading up and to the left." +
               at45 + " Visibility: one cell.";
    QTest::newRow("the path closed")
        << 2965
        << "Steps taken: 2965. Cells visited: 780 of 1560. Walker's cell: column 1, row 1. "
           "Heading down and to the right." +
               at45 +
               " Visibility: one cell. The path repeats every 2964 steps; all reachable cells "
               "are visited.";
}

// Worked out when read, so the steps need send no events.
void tst_Accessibility::gridDescribesTheWalk() {
    QFETCH(int, steps);
    QFETCH(QString, description);

    for (int step = 0; step < steps; ++step) {
        m_form->Timer1Timer();
    }

    QCOMPARE(grid()->text(QAccessible::Description), description);
    QCOMPARE(grid()->child(0)->text(QAccessible::Name), description);
}

void tst_Accessibility::gridIsFoundAtItsPlace() {
    const QRect area(m_form->mapToGlobal(QPoint(0, 0)), startGridArea().size());
    QCOMPARE(grid()->rect(), area);
    QCOMPARE(window()->childAt(area.center().x(), area.center().y()), grid());
    const QPoint onPanel = m_form->visib_2->mapToGlobal(m_form->visib_2->rect().center());
    QCOMPARE(window()->childAt(onPanel.x(), onPanel.y()), interfaceOf("group_visib"));
}

// Tab's last stop, and the first of Shift+Tab, is the window itself, which screen readers
// meet as the grid.
void tst_Accessibility::gridTakesTheFocus() {
    QVERIFY(showAndWait(*m_form, Shown::Active));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);

    QVERIFY(m_form->hasFocus());
    QCOMPARE(window()->focusChild(), grid());
    QCOMPARE(::states(grid()->state()), "focusable focused");
    QCOMPARE(::states(window()->state()), "focusable");
}

void tst_Accessibility::runControlIsReported_data() {
    // Clicks on the control of that caption, the shortcuts, or a tick of the timer; what the
    // notification says after each, which is what it said before when a press tells nothing.
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("expected");

    const QString stoppedAfterOne =
        QStringLiteral("Walk stopped. Steps taken: 1. Cells visited: 1 of 1560. Walker's cell: "
                       "column 1, row 1. Heading down and to the right.");
    const QString heading = QStringLiteral(" Heading down and to the right.");
    QTest::newRow("Start/Stop: running at its speed, then stopped, with the walk's figures")
        << QStringList{"start", "stop"}
        << QStringList{"Walk running. very fast.",
                       "Walk stopped. No steps yet. Cells visited: 0 of 1560. Walker's cell: "
                       "column 0, row 0, where it starts." +
                           heading};
    QTest::newRow("a step: the steps taken and the walker's cell")
        << QStringList{"step", "F10"}
        << QStringList{"Steps taken: 1. Walker's cell: column 1, row 1." + heading,
                       "Steps taken: 2. Walker's cell: column 2, row 2." + heading};
    QTest::newRow("a speed that sets the walk going says so, and Start/Stop that keeps it")
        << QStringList{"slow", "fast", "start"}
        << QStringList{"Walk running. slow.", "Walk running. slow.", "Walk running. fast."};
    QTest::newRow("a step that stops the walk says so, with the figures")
        << QStringList{"F5", "F10", "F10"}
        << QStringList{"Walk running. very fast.", stoppedAfterOne,
                       "Steps taken: 2. Walker's cell: column 2, row 2." + heading};
    QTest::newRow("Start/Stop that leaves the walk stopped says so again")
        << QStringList{"F5", "F10", "F10", "F5"}
        << QStringList{"Walk running. very fast.", stoppedAfterOne,
                       "Steps taken: 2. Walker's cell: column 2, row 2." + heading,
                       "Walk stopped. Steps taken: 2. Cells visited: 2 of 1560. Walker's cell: "
                       "column 2, row 2." +
                           heading};
    // 38 steps down the diagonal, then the right wall, then the bottom one.
    QTest::newRow("a step that bounces names the wall")
        << QStringList{"tick37", "step", "step", "step"}
        << QStringList{"", "Steps taken: 38. Walker's cell: column 38, row 38." + heading,
                       "Steps taken: 39. Walker's cell: column 37, row 39. Bounced off the right "
                       "wall. Heading down and to the left.",
                       "Steps taken: 40. Walker's cell: column 36, row 38. Bounced off the bottom "
                       "wall. Heading up and to the left."};
    QTest::newRow("a restart says so, with the start cell")
        << QStringList{"F10", "restart"}
        << QStringList{"Steps taken: 1. Walker's cell: column 1, row 1." + heading,
                       "Walk restarted. Walker's cell: column 0, row 0, where it starts."};
    QTest::newRow("an angle or a view chosen tells what the next step shows")
        << QStringList{"30", "history", "one cell"}
        << QStringList{"Angle 30: the walker follows it from the next step.",
                       "History: every visited cell is shown from the next step.",
                       "One cell: only the walker's cell is shown from the next step."};
    // The arrow keys on the focused grid move the review cell from the walker's, and stop at
    // the walls; Home brings it back.
    QTest::newRow("the review cell explores the picture")
        << QStringList{"F10", "grid", "Left", "Up", "Up", "Right", "Home"}
        << QStringList{"Steps taken: 1. Walker's cell: column 1, row 1." + heading,
                       "Steps taken: 1. Walker's cell: column 1, row 1." + heading,
                       "Column 0, row 1: not visited.",
                       "Column 0, row 0: not visited.",
                       "Column 0, row 0: not visited.",
                       "Column 1, row 0: not visited.",
                       "Column 1, row 1: the walker."};
    QTest::newRow("the steps of a running walk tell nothing")
        << QStringList{"very fast", "tick", "tick"}
        << QStringList{"Walk running. very fast.", "Walk running. very fast.",
                       "Walk running. very fast."};
}

// A press is told once it has been handled, after what Qt posts meanwhile. No timer runs
// between the presses, so the figures are those of the presses alone.
void tst_Accessibility::runControlIsReported() {
    QFETCH(QStringList, presses);
    QFETCH(QStringList, expected);
    QCOMPARE(presses.size(), expected.size());
    QVERIFY(showAndWait(*m_form, Shown::Active));

    for (qsizetype index = 0; index < presses.size(); ++index) {
        const QString& press = presses[index];
        if (press.startsWith(QLatin1String("tick"))) {
            const int ticks = press.size() > 4 ? press.mid(4).toInt() : 1;
            for (int tick = 0; tick < ticks; ++tick) {
                m_form->Timer1Timer();
            }
        } else if (press == QLatin1String("restart")) {
            m_form->restartWalk();
        } else if (press == QLatin1String("grid")) {
            m_form->setFocus(Qt::TabFocusReason);
        } else if (press == QLatin1String("Left") || press == QLatin1String("Up") ||
                   press == QLatin1String("Right") || press == QLatin1String("Home")) {
            QTest::keyClick(m_form.get(), QKeySequence(press)[0].key());
        } else if (press.startsWith(u'F')) {
            QTest::keyClick(QApplication::focusWidget(), QKeySequence(press)[0].key());
        } else {
            clickByCaption(*m_form, press);
        }
        QCoreApplication::sendPostedEvents();
        QCOMPARE(notification()->text(QAccessible::Name), expected[index]);
        // Nothing said yet, nothing shown.
        QCOMPARE(::states(notification()->state()), expected[index].isEmpty() ? "invisible" : "");
        QCOMPARE(interfaceOf("Button_start")->state().checked, m_form->Timer1->isActive());
        QCOMPARE(interfaceOf("Button_start")->text(QAccessible::Description),
                 m_form->Timer1->isActive() ? "running" : "stopped");
    }
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
