// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window as a screen reader sees it through Qt's accessibility: roles, names and
// states, the panels' press action, and the grid's place and description. (Offscreen, Qt
// delivers no accessibility events; the end-to-end tests see them on the desktop's bus.)
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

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
    void gridDescribesTheWalk();
    void gridIsFoundAtItsPlace();

private:
    QAccessibleInterface* window() const {
        return QAccessible::queryAccessibleInterface(m_form.get());
    }
    QAccessibleInterface* grid() const { return window()->child(0); }
    QAccessibleInterface* interfaceOf(const QString& name) const;

    std::unique_ptr<TForm1> m_form;
};

void tst_Accessibility::initTestCase() {
    setUpApplication();
}

void tst_Accessibility::init() {
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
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
    return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(name));
}

void tst_Accessibility::interfaces_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("states");

    const QString chosen = "checkable checked focusable";
    const QString other = "checkable focusable";
    QTest::newRow("window") << "window" << QAccessible::Window << "Zorvelat"
                            << "";
    QTest::newRow("grid") << "grid" << QAccessible::Graphic << "Grid"
                          << "";
    QTest::newRow("step") << "Button_step" << QAccessible::PushButton << "step"
                          << "focusable focused";
    QTest::newRow("start") << "Button_start" << QAccessible::PushButton << "start"
                           << "focusable";
    QTest::newRow("Visibility") << "group_visib" << QAccessible::Grouping << "Visibility"
                                << "";
    QTest::newRow("one cell") << "visib_1" << QAccessible::RadioButton << "one cell" << chosen;
    QTest::newRow("history") << "visib_2" << QAccessible::RadioButton << "history" << other;
    QTest::newRow("Speed") << "group_speed" << QAccessible::Grouping << "Speed"
                           << "";
    QTest::newRow("slow") << "speed_1000" << QAccessible::RadioButton << "slow" << other;
    QTest::newRow("fast") << "speed_50" << QAccessible::RadioButton << "fast" << other;
    QTest::newRow("very fast") << "speed_5" << QAccessible::RadioButton << "very fast" << chosen;
    QTest::newRow("Angle") << "group_angle" << QAccessible::Grouping << "Angle"
                           << "";
    QTest::newRow("45") << "angle_4500" << QAccessible::RadioButton << "45" << chosen;
    QTest::newRow("30") << "angle_3000" << QAccessible::RadioButton << "30" << other;
    QTest::newRow("19.47") << "angle_1947" << QAccessible::RadioButton << "19.47" << other;
    QTest::newRow("14.48") << "angle_1448" << QAccessible::RadioButton << "14.48" << other;
}

void tst_Accessibility::interfaces() {
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, states);
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));

    QAccessibleInterface* const iface = interfaceOf(object);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(::states(iface->state()), states);
    if (role == QAccessible::RadioButton) {
        QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QCOMPARE(iface->parent()->role(), QAccessible::Grouping);
    }
}

void tst_Accessibility::windowChildrenAreConsistent() {
    QAccessibleInterface* const form = window();
    QCOMPARE(form->childCount(), 1 + 6); // the grid, the logo, the buttons, the group boxes
    for (int index = 0; index < form->childCount(); ++index) {
        QAccessibleInterface* const child = form->child(index);
        QVERIFY(child);
        QCOMPARE(child->parent(), form);
        QCOMPARE(form->indexOfChild(child), index);
    }
    QCOMPARE(form->child(form->childCount()), nullptr);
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
    QStringList chosen;
    for (TPanel* member : m_form->findChildren<TPanel*>()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(member)->state().checked,
                 member->isChosen());
        if (member->isChosen()) {
            chosen << member->Caption();
        }
    }
    const QString state = QStringLiteral("%1 | %2 %3 %4 | %5 %6 %7 %8")
                              .arg(chosen.join(QStringLiteral(", ")))
                              .arg(GetNamVal("visib"))
                              .arg(GetNamVal("speed"))
                              .arg(GetNamVal("angle"))
                              .arg(int(Walker.Running))
                              .arg(m_form->Button_start->text())
                              .arg(m_form->Timer1->isActive() ? "on" : "off")
                              .arg(m_form->Timer1->interval());
    QCOMPARE(state, expected);
    QCOMPARE(Walker.StepCount, GetNamVal("angle") == 3000 ? 2 : 1);
}

void tst_Accessibility::setFocusActionFocusesThePanel() {
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QAccessibleInterface* const history = interfaceOf("visib_2");

    history->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());

    QVERIFY(m_form->visib_2->hasFocus());
    QVERIFY(history->state().focused);
    QVERIFY(!history->state().checked); // focusing is not choosing
    QCOMPARE(window()->focusChild(), history);
}

void tst_Accessibility::gridDescribesTheWalk() {
    QCOMPARE(grid()->text(QAccessible::Description),
             QStringLiteral("The walker is at column 0, row 0; 0 of 1560 cells visited"));

    // At 45: down the diagonal to (38, 38), mirrored at the right wall to (37, 39), then at
    // the bottom wall to (36, 38). Worked out when read, so the steps need send no events.
    for (int step = 0; step < 40; ++step) {
        m_form->Timer1Timer();
    }
    QCOMPARE(grid()->text(QAccessible::Description),
             QStringLiteral("The walker is at column 36, row 38; 40 of 1560 cells visited"));
}

void tst_Accessibility::gridIsFoundAtItsPlace() {
    const QRect area(m_form->mapToGlobal(QPoint(0, 0)), QSize(390, 400));
    QCOMPARE(grid()->rect(), area);
    QCOMPARE(window()->childAt(area.center().x(), area.center().y()), grid());
    const QPoint onPanel = m_form->visib_2->mapToGlobal(m_form->visib_2->rect().center());
    QCOMPARE(window()->childAt(onPanel.x(), onPanel.y()), interfaceOf("group_visib"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
