// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window as a screen reader sees it through Qt's accessibility: roles, names and
// states, the panels' press action, and the grid's place and description. (Offscreen, Qt
// delivers no accessibility events; the end-to-end tests see them on the desktop's bus.)
#include "formfixture.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/optionnames.h"
#include "ui/unit1.h"

#include <QAccessible>
#include <QApplication>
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
    return QAccessible::queryAccessibleInterface(m_form->findChild<QWidget*>(name));
}

void tst_Accessibility::interfaces_data() {
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("states");

    QTest::newRow("window") << "window" << QAccessible::Window << "Zorvelat"
                            << "";
    QTest::newRow("grid") << "grid" << QAccessible::Graphic << "Grid"
                          << "";
    // The window's controls, each under its caption; the focus starts on Step, and the panels
    // chosen at start are checked.
    constexpr std::array startChoices{&TForm1::visib_1, &TForm1::speed_5, &TForm1::angle_4500};
    for (const FormComponent& component : FormLayout) {
        const QString object = QString::fromLatin1(component.name);
        if (const auto* button = std::get_if<Kind::Button>(&component.kind)) {
            QTest::newRow(component.caption)
                << object << QAccessible::PushButton << component.caption
                << (button->member == &TForm1::Button_step ? "focusable focused" : "focusable");
        } else if (std::holds_alternative<Kind::GroupBox>(component.kind)) {
            QTest::newRow(component.caption)
                << object << QAccessible::Grouping << component.caption << "";
        } else if (const auto* panel = std::get_if<Kind::Panel>(&component.kind)) {
            const bool chosen =
                std::ranges::find(startChoices, panel->member) != startChoices.end();
            QTest::newRow(component.caption)
                << object << QAccessible::RadioButton << component.caption
                << (chosen ? "checkable checked focusable" : "checkable focusable");
        }
    }
}

void tst_Accessibility::interfaces() {
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, states);
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get(), WindowDeadlineMs));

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
    // A control is where the screen shows it, which screen readers and the end-to-end tests
    // rely on.
    auto* const widget = qobject_cast<QWidget*>(iface->object());
    if (widget != nullptr && widget != m_form.get()) {
        QCOMPARE(iface->rect(), QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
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
    for (TPanel* member : m_form->findChildren<TPanel*>()) {
        QCOMPARE(QAccessible::queryAccessibleInterface(member)->state().checked,
                 member->isChosen());
    }
    QCOMPARE(chosenPanels(*m_form) + " | " + optionValues() + " | " + runControl(*m_form),
             expected);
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
    const QRect area(m_form->mapToGlobal(QPoint(0, 0)), startGridArea().size());
    QCOMPARE(grid()->rect(), area);
    QCOMPARE(window()->childAt(area.center().x(), area.center().y()), grid());
    const QPoint onPanel = m_form->visib_2->mapToGlobal(m_form->visib_2->rect().center());
    QCOMPARE(window()->childAt(onPanel.x(), onPanel.y()), interfaceOf("group_visib"));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
