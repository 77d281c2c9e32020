// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Option panel groups on small owners: group numbering, and selection with the recolouring of
// every registered option's panels.
#include "toolkit/namedvalues.h"
#include "toolkit/panelgroups.h"
#include "ui/formlayout.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <variant>

using namespace VestralToolkit;
using namespace std::string_literals;

namespace {

// An owner made from a list of names in creation order: a name makes a panel, a name in
// brackets a label, which is a widget like the panel but not a panel.
class Owner : public QWidget, public TComponentOwner {
public:
    // A bracketed name loses its first and last characters: "[a_1]" has size 5, so mid(1, 3)
    // leaves "a_1". The label then has a name like a group member's, and its type alone tells it
    // from a panel.
    explicit Owner(const QStringList& names) {
        for (const QString& name : names) {
            QObject* component = nullptr;
            if (name.startsWith('[')) {
                component = createComponent<QLabel>(this);
                component->setObjectName(name.mid(1, name.size() - 2));
            } else {
                component = createComponent<TPanel>(this);
                component->setObjectName(name);
            }
        }
    }

    // The name must belong to a panel of this owner. For a missing name or a label's, findChild
    // returns null, which is dereferenced here.
    TPanel& panel(const QString& name) const { return *findChild<TPanel*>(name); }

    // Walks the components by index, which gives the order the expected lists are written in. A
    // label counts in ComponentCount() but fails the cast and drops out.
    QList<TPanel*> panels() const {
        QList<TPanel*> found;
        for (int i = 0; i < ComponentCount(); ++i) {
            if (auto* panel = qobject_cast<TPanel*>(Components(i))) {
                found << panel;
            }
        }
        return found;
    }

    // "name Tag Hint" for every panel.
    QStringList groups() const {
        // Tag and Hint are both printed because the group number must be in each: an empty hint
        // would give "a_1 1 " and not match "a_1 1 1".
        QStringList lines;
        for (const TPanel* panel : panels()) {
            lines << panel->Name() + ' ' + QString::number(panel->Tag()) + ' ' + panel->Hint();
        }
        return lines;
    }

    // "name look" for every panel; a new panel's clBtnFace marks it as untouched.
    QStringList looks() const {
        QStringList lines;
        for (const TPanel* panel : panels()) {
            lines << panel->Name() + ' ' + lookOf(*panel);
        }
        return lines;
    }

private:
    // A look is a colour and a bevel together. Raised and untouched panels share bvRaised, so the
    // colour separates them. Any other pair, such as clNavy with bvRaised, reads "mixed", which no
    // row expects, so a half-done recolouring fails the test.
    static QString lookOf(const TPanel& panel) {
        const TColor color = panel.Color();
        const TBevelCut bevel = panel.BevelOuter();
        if (color == clNavy && bevel == TBevelCut::bvLowered) {
            return "selected";
        }
        if (color == clGray && bevel == TBevelCut::bvRaised) {
            return "raised";
        }
        if (color == clBtnFace && bevel == TBevelCut::bvRaised) {
            return "untouched";
        }
        return "mixed";
    }
};

// The main window's components as its layout makes them, in the owner's notation.
QStringList mainWindowComponents() {
    QStringList names;
    for (const FormComponent& component : FormLayout) {
        const QString name = QString::fromLatin1(component.name);
        names << (std::holds_alternative<Kind::Panel>(component.kind) ? name : '[' + name + ']');
    }
    return names;
}

// Reads the global NamVals in its stored order, so the expected lists follow the order set in
// init(): visib, speed, angle.
QStringList options() {
    QStringList lines;
    for (const TNamVal& option : NamVals) {
        lines << QString::fromStdString(option.Name) + '=' + QString::number(option.Value);
    }
    return lines;
}

} // namespace

class tst_PanelGroups : public QObject {
    Q_OBJECT

private slots:
    void init();

    void numberPanelGroups_data();
    void numberPanelGroups();
    void selectPanel_data();
    void selectPanel();
    void malformedNumberStopsAtThatPanel_data();
    void malformedNumberStopsAtThatPanel();
};

// Qt Test calls this before each data row. SelectPanel writes to the global NamVals, so without
// the reset a row that stores speed=50 would change the start of the next one.
void tst_PanelGroups::init() {
    NamVals = {{"visib", 1}, {"speed", 5}, {"angle", 4500}};
    Separator = "_"s; // not = "_": g++ 12 at -O2 warns falsely (-Wrestrict) on that
}

void tst_PanelGroups::numberPanelGroups_data() {
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QStringList>("groups");

    QTest::newRow("main window: visib 1, speed 2, angle 3")
        << mainWindowComponents()
        << QStringList{"visib_1 1 1",    "visib_2 1 1",    "speed_1000 2 2",
                       "speed_50 2 2",   "speed_5 2 2",    "angle_4500 3 3",
                       "angle_3000 3 3", "angle_1947 3 3", "angle_1448 3 3"};
    // A_1 gives 1 to itself and to A_2 before B_1 is numbered, so B gets 2 although B_1 stands
    // before A_2.
    QTest::newRow("spread-out members numbered in their first member's pass")
        << QStringList{"A_1", "B_1", "A_2", "B_2"}
        << QStringList{"A_1 1 1", "B_1 2 2", "A_2 1 1", "B_2 2 2"};
    QTest::newRow("a lone panel keeps 0 and uses up no number")
        << QStringList{"a_1", "lone_1", "a_2", "b_1", "b_2"}
        << QStringList{"a_1 1 1", "lone_1 0 0", "a_2 1 1", "b_1 2 2", "b_2 2 2"};
    QTest::newRow("only one panel") << QStringList{"lone_1"} << QStringList{"lone_1 0 0"};
    // The label a_1 does not count as a member, which leaves a_2 alone with 0, and group b takes
    // the first number, 1.
    QTest::newRow("a non-panel component does not join a group")
        << QStringList{"[a_1]", "a_2", "b_1", "b_2"}
        << QStringList{"a_2 0 0", "b_1 1 1", "b_2 1 1"};
    // If a name without "_" counted as an empty group name, both panels would share one group and
    // read "1 1".
    QTest::newRow("names without a separator are groups of their own")
        << QStringList{"Panel1", "Panel2"} << QStringList{"Panel1 0 0", "Panel2 0 0"};
}

void tst_PanelGroups::numberPanelGroups() {
    QFETCH(QStringList, components);
    QFETCH(QStringList, groups);
    const Owner owner(components);

    NumberPanelGroups(owner);

    QCOMPARE(owner.groups(), groups);
}

void tst_PanelGroups::selectPanel_data() {
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("looks");

    // The click changes speed from 5 to 50. The visib and angle panels start untouched, so their
    // looks show that they too are coloured, by the stored 1 and 4500.
    QTest::newRow("speed_50 while speed holds 5: every option recoloured")
        << mainWindowComponents() << "speed_50" << QStringList{"visib=1", "speed=50", "angle=4500"}
        << QStringList{"visib_1 selected",  "visib_2 raised",    "speed_1000 raised",
                       "speed_50 selected", "speed_5 raised",    "angle_4500 selected",
                       "angle_3000 raised", "angle_1947 raised", "angle_1448 raised"};
    QTest::newRow("unregistered group: nothing stored, registered options still recoloured")
        << QStringList{"zoom_2", "visib_1", "visib_2"} << "zoom_2"
        << QStringList{"visib=1", "speed=5", "angle=4500"}
        << QStringList{"zoom_2 untouched", "visib_1 selected", "visib_2 raised"};
    // Panels are matched by number, not by text: "050" reads as decimal 50, so speed_50 is
    // selected along with the clicked speed_050.
    QTest::newRow("two panels with the same number both selected")
        << QStringList{"speed_50", "speed_5", "speed_050"} << "speed_050"
        << QStringList{"visib=1", "speed=50", "angle=4500"}
        << QStringList{"speed_50 selected", "speed_5 raised", "speed_050 selected"};
    // On a panel the name speed_x would raise EConvertError, as the rows of
    // malformedNumberStopsAtThatPanel show. Here it is a label between two panels, and speed_5
    // behind it is still recoloured.
    QTest::newRow("a non-panel component with a malformed name is skipped")
        << QStringList{"speed_50", "[speed_x]", "speed_5"} << "speed_5"
        << QStringList{"visib=1", "speed=5", "angle=4500"}
        << QStringList{"speed_50 raised", "speed_5 selected"};
}

void tst_PanelGroups::selectPanel() {
    QFETCH(QStringList, components);
    QFETCH(QString, clicked);
    QFETCH(QStringList, options);
    QFETCH(QStringList, looks);
    const Owner owner(components);

    SelectPanel(owner, owner.panel(clicked));

    // The fetched local named options hides the function, hence the leading "::".
    QCOMPARE(::options(), options);
    QCOMPARE(owner.looks(), looks);
}

void tst_PanelGroups::malformedNumberStopsAtThatPanel_data() {
    QTest::addColumn<QStringList>("components");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<QString>("message");

    // The new value is stored before the recolouring starts, so speed is 50 even though the call
    // throws. speed_5 is raised because 5 is not 50, then speed_x throws, and speed_50 is not
    // reached although it is the clicked panel.
    QTest::newRow("malformed panel in the middle: earlier recoloured, later untouched")
        << QStringList{"speed_5", "speed_x", "speed_50"} << "speed_50"
        << QStringList{"visib=1", "speed=50", "angle=4500"}
        << QStringList{"speed_5 raised", "speed_x untouched", "speed_50 untouched"}
        << "'x' is not a valid integer value";
    // The clicked panel's number is read before anything is stored, so speed stays 5 and even
    // speed_5, first in order, is untouched. The message quotes an empty text, not 'x' as above,
    // because here the trailing digits are converted.
    QTest::newRow("clicked panel without trailing digits: nothing stored or recoloured")
        << QStringList{"speed_5", "speed_x"} << "speed_x"
        << QStringList{"visib=1", "speed=5", "angle=4500"}
        << QStringList{"speed_5 untouched", "speed_x untouched"}
        << "'' is not a valid integer value";
}

void tst_PanelGroups::malformedNumberStopsAtThatPanel() {
    QFETCH(QStringList, components);
    QFETCH(QString, clicked);
    QFETCH(QStringList, options);
    QFETCH(QStringList, looks);
    QFETCH(QString, message);
    const Owner owner(components);

    // QFAIL ends the test if the call returns normally. After the catch the test goes on, since
    // what matters is also the state the exception leaves behind: the stored values and the panels
    // already recoloured.
    try {
        SelectPanel(owner, owner.panel(clicked));
        QFAIL("no EConvertError");
    } catch (const EConvertError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QCOMPARE(::options(), options);
    QCOMPARE(owner.looks(), looks);
}

QTEST_MAIN(tst_PanelGroups)
#include "tst_panelgroups.moc"
