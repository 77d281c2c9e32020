// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window from the keyboard: the tab chain, the option groups' arrow keys, Space and
// Return, the shortcuts, key repeat, and the focus mark that only the keyboard brings up.
#include "formfixture.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/shortcuts.h"
#include "ui/unit1.h"
#include "walker/walkfigures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace formfixture;

namespace {

// Pixels of the caption's colour on the line where a panel draws its focus mark.
int focusMarkPixels(QWidget& window, TPanel& panel) {
    // The whole window is grabbed, not the panel, so the count is of what ends up on screen. The
    // points on the panel therefore have to be mapped to the window.
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect line =
        panel.contentsRect().adjusted(TPanel::FocusMarkInset, 0, -TPanel::FocusMarkInset, 0);
    // The side edges were moved in above but the top was not, so the inset is added here. With an
    // inset of 3 and contents from (0, 0) to x 99, the pixels looked at are x 3 to 96 on y 3.
    const int y = line.top() + TPanel::FocusMarkInset;
    int pixels = 0;
    for (int x = line.left(); x <= line.right(); ++x) {
        // The comparison counts as 1 or 0. Another use of the caption's colour on this line would
        // be counted too.
        pixels += picture.pixel(panel.mapTo(&window, QPoint(x, y))) == rgb(panel.captionColor());
    }
    return pixels;
}

// Pixels of the window's text colour on the top line of the grid's focus mark; the grid must
// be blank.
int gridFocusMarkPixels(QWidget& window) {
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect grid = startGridArea();
    int pixels = 0;
    for (int x = grid.left(); x <= grid.right(); ++x) {
        // The grid's coordinates are used as the window's without mapping. Drawn cells could cover
        // the line or add pixels of the same colour, hence the need for a blank grid.
        pixels += picture.pixel(x, grid.top() + TPanel::FocusMarkInset) == rgb(clWindowText);
    }
    return pixels;
}

// Pixels of the window's text colour on the top line of the review cell's frame around that
// cell of a blank grid, in a picture of the window or of the grid.
int reviewFramePixels(const QImage& shown, QPoint cell) {
    const QImage picture = shown.convertToFormat(QImage::Format_RGB32);
    // Cells are taken as square: the size found from the width serves for the rows as well.
    const int cellSize = startGridArea().width() / Walker.GridCols;
    int pixels = 0;
    // Covers just the cell's own columns. Were a cell 10 pixels wide, cell (2, 0) would give x 20
    // to 29 on y 0.
    for (int x = cell.x() * cellSize; x < (cell.x() + 1) * cellSize; ++x) {
        pixels += picture.pixel(x, cell.y() * cellSize) == rgb(clWindowText);
    }
    return pixels;
}

// Counts the close events of the object it is installed on as an event filter.
class CloseEvents : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        count += event->type() == QEvent::Close ? 1 : 0;
        // False lets the event go on to the window, which must still close as usual.
        return false;
    }
};

} // namespace

// Most tests feed press() from a table of key names and then compare: keys() takes the whole state
// as one line of text after each key, and the focus mark tests look at pixels of the grabbed
// window. A new window is made for each row, so the expected values can start from the same
// defaults: focus on Step, one cell, very fast, 45 degrees, no steps.
class tst_Keyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keys_data();
    void keys();
    void keyRepeatIsHandledAtOnce_data();
    void keyRepeatIsHandledAtOnce();
    void quitClosesTheWindow();
    void focusMark_data();
    void focusMark();
    void focusMarkIsWideAndStandsOut_data();
    void focusMarkIsWideAndStandsOut();

private:
    // Presses and releases key (as QKeySequence names it) where the focus is, or clicks
    // the control of that caption for "click CAPTION", or the grid for "click grid".
    void press(const QString& key);
    QString state() const;

    // Made in init() and destroyed in cleanup(). press() and state() use it without a check, so
    // they may only be called in between.
    std::unique_ptr<TForm1> m_form;
};

void tst_Keyboard::initTestCase() {
    setUpApplication();
}

void tst_Keyboard::init() {
    m_form = makeMainWindow();
    QVERIFY(showAndWait(*m_form, Shown::Active));
    // The rows count their Tabs from here, so a different first focus would shift every one of
    // them. It is checked at once, to fail here and not in a long list of wrong states.
    QCOMPARE(QApplication::focusWidget(), m_form->Button_step);
}

void tst_Keyboard::cleanup() {
    m_form.reset();
}

void tst_Keyboard::press(const QString& key) {
    // Has to come before the test for "click " below, which this text matches too; it would then
    // be looked up as a control with the caption "grid".
    if (key == QLatin1String("click grid")) {
        QTest::mouseClick(m_form.get(), Qt::LeftButton, {}, startGridArea().center());
        return;
    }
    if (key.startsWith(QLatin1String("click "))) {
        // Drops the six characters of "click ", so "click history" clicks the control with the
        // caption "history".
        clickByCaption(*m_form, key.mid(6));
        return;
    }
    const QKeySequence sequence(key);
    // Only the first key combination is sent, so the text has to name exactly one: "Shift+Tab" is
    // one, "F5, F10" would be two and an empty text none.
    QCOMPARE(sequence.count(), 1);
    // The focus is looked up anew for each key, because the key before may have moved it. With no
    // focus widget the key goes to the window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
    QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
}

// Focus (the window itself is the grid) | chosen panels | visib speed angle | Running,
// Start/Stop caption, timer, interval | steps taken.
QString tst_Keyboard::state() const {
    const QWidget* focus = QApplication::focusWidget();
    // A new window gives "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0".
    // The angle is held in hundredths of a degree, so 19.47 reads 1947. The speed value is the
    // timer's interval once the timer has been switched on; until then the interval reads 0.
    return QStringLiteral("%1 | %2 | %3 | %4 | %5")
        .arg(focus == m_form.get() ? QStringLiteral("grid")
             : focus               ? focus->objectName()
                                   : QStringLiteral("none"))
        .arg(chosenPanels(*m_form))
        .arg(optionValues())
        .arg(runControl(*m_form))
        .arg(walkFigures(Walker).stepsTaken);
}

void tst_Keyboard::keys_data() {
    // The two lists run in parallel: expected[i] is the state after keys[i], on top of all keys
    // before it. Since the step counts are exact, no timer tick may be handled between two keys,
    // even with the timer on at 5.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("expected");

    // Each option group is a single tab stop, its chosen panel. With the two buttons and the grid
    // that makes six stops, so the sixth Tab is back on Step.
    QTest::newRow("Tab: step, start, each group's chosen panel, the grid, and round again")
        << QStringList{"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"}
        << QStringList{"Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_5 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0"};
    // The grid is the last stop, so it is the first one reached going backwards from Step. Other
    // rows use this as the short way to the grid, the angles and the speeds.
    QTest::newRow("Shift+Tab goes the other way")
        << QStringList{"Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_5 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0"};
    // Space, Return and Down leave the count at 0 and the run control as it was; F10 then makes it
    // 1, and F5 sets the interval from 0 to 5.
    QTest::newRow("the grid's keys change nothing of the walk; the shortcuts work there")
        << QStringList{"Shift+Tab", "Space", "Return", "Down", "F10", "F5"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "grid | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 1"};
    // The focus is first moved to Start, so that a click that took it to the grid, or sent it back
    // to Step, would show.
    QTest::newRow("a click on the grid moves no focus")
        << QStringList{"Tab", "click grid"}
        << QStringList{"Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0"};
    // The second Down stays on visib_2 and the second Up on visib_1: the arrows do not wrap round.
    QTest::newRow("Down and Up choose in the group and stop at its ends")
        << QStringList{"Tab", "Tab", "Down", "Down", "Up", "Up"}
        << QStringList{"Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_2 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "visib_2 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0"};
    // The panels stand in the order slow, fast, very fast from the top, so Up goes from 5 to 50 to
    // 1000. Each choice switches the timer on at the new interval while Running stays 0 and the
    // caption stays start.
    QTest::newRow("a Speed chosen by key sets the walk going while the button reads start")
        << QStringList{"Shift+Tab", "Shift+Tab", "Shift+Tab", "Up", "Up", "Down"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_5 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_50 | one cell, fast, 45 | 1 50 4500 | 0 start on 50 | 0",
                       "speed_1000 | one cell, slow, 45 | 1 1000 4500 | 0 start on 1000 | 0",
                       "speed_50 | one cell, fast, 45 | 1 50 4500 | 0 start on 50 | 0"};
    // The fourth Right finds 14.48 already at the end and changes nothing. Unlike a speed, an
    // angle leaves the timer off.
    QTest::newRow("Left and Right choose like Up and Down")
        << QStringList{"Shift+Tab", "Shift+Tab", "Right", "Right", "Right", "Right", "Left"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_3000 | one cell, very fast, 30 | 1 5 3000 | 0 start off 0 | 0",
                       "angle_1947 | one cell, very fast, 19.47 | 1 5 1947 | 0 start off 0 | 0",
                       "angle_1448 | one cell, very fast, 14.48 | 1 5 1448 | 0 start off 0 | 0",
                       "angle_1448 | one cell, very fast, 14.48 | 1 5 1448 | 0 start off 0 | 0",
                       "angle_1947 | one cell, very fast, 19.47 | 1 5 1947 | 0 start off 0 | 0"};
    // The stop of a group moves with the choice: after Down it is visib_2, and Shift+Tab from the
    // speeds goes there and not to visib_1.
    QTest::newRow("Tab leaves a group from its chosen panel and comes back to it")
        << QStringList{"Tab", "Tab", "Down", "Tab", "Shift+Tab"}
        << QStringList{"Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_2 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "speed_5 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "visib_2 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0"};
    // A click changes the choice but not the focus, so the two can differ: after "click history"
    // the focus is still on visib_1, and Space or Return chooses one cell again.
    QTest::newRow("Space and Return choose the focused panel; a click moves no focus")
        << QStringList{"Tab", "Tab", "click history", "Space", "click history", "Return"}
        << QStringList{"Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "visib_1 | history, very fast, 45 | 2 5 4500 | 0 start off 0 | 0",
                       "visib_1 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0"};
    // The panel is chosen already, yet choosing it again still has its effect: the timer goes on
    // at 5.
    QTest::newRow("Space on the chosen Speed panel sets the walk going")
        << QStringList{"Shift+Tab", "Shift+Tab", "Shift+Tab", "Space"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_5 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "speed_5 | one cell, very fast, 45 | 1 5 4500 | 0 start on 5 | 0"};
    // After F10 the button still reads stop, so the next F5 ends the run and does not resume it:
    // Running goes to 0 with the timer already off. Only the F5 after that starts again. The two
    // F10 presses make the steps 1 and 2.
    QTest::newRow("F5 starts and stops, F10 steps and stops the timer but keeps stop")
        << QStringList{"F5", "F10", "F5", "F5", "F10"}
        << QStringList{"Button_step | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 0",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 1 stop off 5 | 1",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 5 | 1",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 1",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 1 stop off 5 | 2"};
    // Right changes the angle in the middle of a run: Running, the caption, the timer and the step
    // count all stay as they were.
    QTest::newRow("the shortcuts work from a panel, whose arrows go on working")
        << QStringList{"Shift+Tab", "Shift+Tab", "F10", "F5", "Right"}
        << QStringList{"grid | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 0",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "angle_4500 | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 1",
                       "angle_3000 | one cell, very fast, 30 | 1 5 3000 | 1 stop on 5 | 1"};
    // Return and Enter are different keys in Qt, the second being the one on the number pad. Both
    // must press the button: Return starts the run and Enter ends it.
    QTest::newRow("Return presses the focused buttons too")
        << QStringList{"Return", "Tab", "Return", "Enter"}
        << QStringList{"Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 5 | 1"};
    QTest::newRow("the focused buttons keep their own Space")
        << QStringList{"Space", "Tab", "Space", "Space"}
        << QStringList{"Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 1 stop on 5 | 1",
                       "Button_start | one cell, very fast, 45 | 1 5 4500 | 0 start off 5 | 1"};
}

void tst_Keyboard::keys() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, expected);
    // The loop indexes both lists with one counter, so a row with a state missing has to stop
    // here.
    QCOMPARE(keys.size(), expected.size());

    for (qsizetype index = 0; index < keys.size(); ++index) {
        press(keys[index]);
        const QString after = state();
        // Compared by hand and not with QCOMPARE, so that the message can name the key and its
        // place in the row; the place counts from 1.
        if (after != expected[index]) {
            QFAIL(qPrintable(QStringLiteral("after %1 (key %2):\n   actual: %3\n expected: %4")
                                 .arg(keys[index])
                                 .arg(index + 1)
                                 .arg(after, expected[index])));
        }
    }
}

void tst_Keyboard::keyRepeatIsHandledAtOnce_data() {
    QTest::addColumn<QString>("focus");
    // Held as an int because the QKeyEvent constructor takes the key as one.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected"); // after each repeat

    // One step per repeat, four repeats, four steps. The timer was never on, so it stays off at
    // interval 0.
    QTest::newRow("F10 held down: a step for each repeat")
        << "Button_step" << int(Qt::Key_F10)
        << QStringList{"Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 1",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 2",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 3",
                       "Button_step | one cell, very fast, 45 | 1 5 4500 | 0 start off 0 | 4"};
    // The third repeat meets the top of the group and must leave everything as it was, the timer
    // included.
    QTest::newRow("Up held down in Speed: a choice for each repeat, then the top")
        << "speed_5" << int(Qt::Key_Up)
        << QStringList{"speed_50 | one cell, fast, 45 | 1 50 4500 | 0 start on 50 | 0",
                       "speed_1000 | one cell, slow, 45 | 1 1000 4500 | 0 start on 1000 | 0",
                       "speed_1000 | one cell, slow, 45 | 1 1000 4500 | 0 start on 1000 | 0"};
}

// Each auto-repeated press has had its whole effect when it returns, and leaves nothing
// queued behind it.
void tst_Keyboard::keyRepeatIsHandledAtOnce() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QStringList, expected);
    // The name has to be that of a control in the window, as the result is used without a check.
    // The reason given is Tab's, so the focus arrives as if by keyboard.
    m_form->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);

    for (const QString& wanted : expected) {
        // The last argument marks the press as an auto-repeat. QTest::keyClick() would send a full
        // press and release each time, which is not what a held key does.
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        // sendEvent() returns after the event has been handled, so state() can be read straight
        // away. The receiver is looked up each time because Up moves the focus from panel to
        // panel.
        QApplication::sendEvent(QApplication::focusWidget(), &repeat);
        QCOMPARE(state(), wanted);
    }
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    // Gives anything left in the queue its chance to run. A repeat that had put off its work would
    // change the state now and fail the comparison below.
    QCoreApplication::processEvents();
    QCOMPARE(state(), expected.last());
}

// As the close button does: a close event, after which the window is gone from the screen.
void tst_Keyboard::quitClosesTheWindow() {
    CloseEvents closes;
    // The filter is a local object; Qt drops it from the window when it is destroyed at the end of
    // the test.
    m_form->installEventFilter(&closes);

    // Only the first of the quit shortcuts is tried, and the list must not be empty.
    QTest::keySequence(QApplication::focusWidget(), quitKeys().constFirst());

    // Exactly one: closing twice for one key press would be as wrong as not closing.
    QCOMPARE(closes.count, 1);
    // The window is hidden, not deleted: m_form still owns it and cleanup() destroys it.
    QVERIFY(!m_form->isVisible());
}

void tst_Keyboard::focusMark_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused");   // the one panel or grid that shows the mark, or none
    QTest::addColumn<QPoint>("reviewCell"); // framed while the grid shows its mark

    const QPoint start(0, 0); // the walker's cell before the first step
    QTest::newRow("start") << QStringList{} << "" << start;
    // Clicks on panels and on the grid change the choice or nothing at all, but never bring up a
    // mark.
    QTest::newRow("mouse clicks") << QStringList{"click history", "click slow", "click 30",
                                                 "click grid"}
                                  << "" << start;
    QTest::newRow("Tab to a panel") << QStringList{"Tab", "Tab"} << "visib_1" << start;
    QTest::newRow("the arrow keys move it")
        << QStringList{"Shift+Tab", "Shift+Tab", "Down"} << "angle_3000" << start;
    // The click chooses slow, while the focus and its mark stay on speed_5.
    QTest::newRow("a click elsewhere keeps it where the focus is")
        << QStringList{"Tab", "Tab", "Tab", "click slow"} << "speed_5" << start;
    QTest::newRow("gone when the focus leaves the panels")
        << QStringList{"Tab", "Tab", "Shift+Tab"} << "" << start;
    QTest::newRow("on the grid, the last tab stop, with the review cell on the walker")
        << QStringList{"Shift+Tab"} << "grid" << start;
    // The cell goes (1, 0), (2, 0), (2, 1), (2, 0), and the second Up is stopped by the top wall,
    // which leaves (2, 0).
    QTest::newRow("the arrow keys move the review cell, and stop at the walls")
        << QStringList{"Shift+Tab", "Right", "Right", "Down", "Up", "Up"} << "grid" << QPoint(2, 0);
    // Down and Right lead to (1, 1); Home goes to the walker's cell, which is still (0, 0) because
    // no step was taken.
    QTest::newRow("Home takes the review cell back to the walker")
        << QStringList{"Shift+Tab", "Down", "Right", "Home"} << "grid" << start;
    // Only the frame goes. The review cell itself stays at (0, 1), where the Down before it put
    // it.
    QTest::newRow("gone when the focus leaves the grid")
        << QStringList{"Shift+Tab", "Down", "Tab"} << "" << QPoint(0, 1);
}

void tst_Keyboard::focusMark() {
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    QFETCH(QPoint, reviewCell);
    for (const QString& key : keys) {
        press(key);
    }

    // All panels are looked at, not just the focused one, so a mark left behind on the panel the
    // focus came from is found.
    for (TPanel* panel : m_form->findChildren<TPanel*>()) {
        const int marks = focusMarkPixels(*m_form, *panel);
        if (panel->objectName() == focused) {
            // The limit is well above a few stray pixels but does not fix the mark's length. For
            // the other panels the count is exactly 0, which holds only while nothing else on that
            // line has the caption's colour.
            QVERIFY2(marks > 20, qPrintable(panel->objectName() + " shows no focus mark"));
        } else {
            QVERIFY2(marks == 0, qPrintable(panel->objectName() + " shows a focus mark"));
        }
    }
    // The rows for this test take no steps, which keeps the grid blank as both counts below need
    // it.
    const int gridMarks = gridFocusMarkPixels(*m_form);
    const int reviewMarks = reviewFramePixels(m_form->grab().toImage(), reviewCell);
    // Checked in every row, even where no frame is shown, since the cell is remembered without the
    // focus.
    QCOMPARE(m_form->reviewCell(), reviewCell);
    if (focused == QLatin1String("grid")) {
        QVERIFY2(gridMarks > 100, "the grid shows no focus mark");
        // This limit is much lower than the grid's, as it counts along the top of one cell only.
        QVERIFY2(reviewMarks > 8, "the review cell is not framed");
    } else {
        QCOMPARE(gridMarks, 0);
        QCOMPARE(reviewMarks, 0);
    }
    // Never in the grid's picture.
    QCOMPARE(reviewFramePixels(m_form->gridPicture(), reviewCell), 0);
}

void tst_Keyboard::focusMarkIsWideAndStandsOut_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused"); // a component's name, or the grid

    // The QPalette constructor takes the window text first, the button second and the window last.
    // All roles between the last two get the text colour here, the light and dark edges included.
    const auto palette = [](QRgb window, QRgb text, QRgb button) {
        QPalette made(QColor::fromRgb(text), QColor::fromRgb(button), QColor::fromRgb(text),
                      QColor::fromRgb(text), QColor::fromRgb(text), QColor::fromRgb(text),
                      QColor::fromRgb(text), QColor::fromRgb(text), QColor::fromRgb(window));
        made.setColor(QPalette::Button, QColor::fromRgb(button));
        return made;
    };
    // The first palette is read while the table is being filled, before any row has put its own in
    // place.
    const std::pair<const char*, QPalette> desktops[] = {
        {"Qt's own palette", QApplication::palette()},
        {"dark", palette(qRgb(0x35, 0x35, 0x35), qRgb(0xee, 0xee, 0xec), qRgb(0x37, 0x37, 0x37))},
        {"high contrast", palette(qRgb(0, 0, 0), qRgb(0xff, 0xff, 0xff), qRgb(0, 0, 0))},
    };
    // Step has the focus from the start but without a mark, so the keys leave it and come back;
    // the focus then arrives by keyboard.
    const std::pair<QStringList, QString> controls[] = {
        {{"Tab", "Shift+Tab"}, "Button_step"},
        {{"Tab", "Tab"}, "visib_1"},
        {{"Shift+Tab"}, "grid"},
    };
    for (const auto& [desktop, colors] : desktops) {
        for (const auto& [keys, focused] : controls) {
            // Three palettes and three controls make nine rows, with names such as "dark, grid".
            QTest::addRow("%s, %s", desktop, qPrintable(focused)) << colors << keys << focused;
        }
    }
}

void tst_Keyboard::focusMarkIsWideAndStandsOut() {
    QFETCH(QPalette, desktop);
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application. The guard puts the old one back even when a
    // failed check leaves the function early, so later tests are not run in these colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QApplication::setPalette(desktop);
    // Cells drawn, so that the mark lies over the grid as a user sees it.
    press(QStringLiteral("F10"));

    // The grid has no widget of its own: the window takes the focus for it.
    QWidget* const control =
        focused == QLatin1String("grid") ? m_form.get() : m_form->findChild<QWidget*>(focused);
    QVERIFY(control);
    // Along the middle of a cell's row, or of the control, from its left edge.
    const QRect area = control == m_form.get()
                           ? startGridArea()
                           : QRect(control->mapTo(m_form.get(), QPoint(0, 0)), control->size());
    const int y = control == m_form.get() ? area.top() + 5 : area.center().y();
    // Taken after the step and before the keys. The keys only move the focus, so a pixel that
    // differs between the two pictures along this line belongs to the mark.
    const QImage unmarked = grabbed(*m_form);
    for (const QString& key : keys) {
        press(key);
    }
    // If the keys led elsewhere, the pictures would be compared in the wrong place.
    QCOMPARE(QApplication::focusWidget(), control);
    const QImage marked = grabbed(*m_form);

    // The longest run of pixels that the mark changed, and on either side of it.
    int begin = 0;
    // The run covers begin up to but not including end, so end - begin is its width, and 0 when
    // nothing changed.
    int end = 0;
    // Only the left half is searched, which is enough to find the mark's left side and keeps its
    // right side out.
    for (int x = area.left(); x < area.center().x(); ++x) {
        int runEnd = x;
        while (runEnd < area.center().x() && marked.pixel(runEnd, y) != unmarked.pixel(runEnd, y)) {
            ++runEnd;
        }
        // Of two runs of the same length the first is kept. With changes at x 3, 4 and 8 the
        // result is begin 3 and end 5, as the run at 8 is shorter.
        if (runEnd - x > end - begin) {
            begin = x;
            end = runEnd;
        }
        // The pixel at runEnd is known to be unchanged, or is the middle, so the loop's own ++x
        // may pass over it.
        x = runEnd;
    }
    const int lineWidth = 2; // device pixels at 100 %
    QVERIFY2(end - begin >= lineWidth,
             qPrintable(QStringLiteral("a mark %1 pixels wide").arg(end - begin)));
    // Against each colour around it, a part of the mark at least a line wide stands out 3 : 1.
    for (int at = begin - 1; at <= end; ++at) {
        const QRgb around = unmarked.pixel(at, y);
        int widest = 0;
        for (int x = begin, run = 0; x < end; ++x) {
            // Neighbouring pixels are counted and a weak one sets the count back to 0: contrasts
            // of 4, 1.5, 5 and 6 give a widest run of 2. Since each colour gets its own count, a
            // mark of two tones can pass with one tone against light colours and the other against
            // dark ones.
            run = gridlook::contrastRatio(marked.pixel(x, y), around) >= 3.0 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
        QVERIFY2(widest >= lineWidth,
                 qPrintable(QStringLiteral("the mark hardly stands out against %1")
                                .arg(QColor::fromRgb(around).name())));
    }
}

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
