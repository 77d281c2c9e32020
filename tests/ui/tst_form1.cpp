// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The real main window, offscreen: its start state, layout, placement, run control, drawing and
// errors. The timer is driven by its own events, one tick at a time, never by the clock.
#include "formfixture.h"
#include "platform/errorreporting.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/mainwindow.h"
#include "ui/optionnames.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>
#include <variant>

using namespace formfixture;
using VestralToolkit::GetNamVal;

// Builds a new main window for each test, drives it with clicks and hand-made timer events, and
// checks the result in three places: the widgets' properties, the shared Walker and named options,
// and the pixels of the grabbed window. init() makes and shows the window and cleanup() destroys
// it, so each test counts on a walk at its start. Error messages go through the reporter installed
// once in initTestCase() into a list that init() empties. Table functions ending in _data feed the
// tests of the same name, several of them straight from FormLayout, so the layout is both the plan
// and the expectation.
class tst_Form1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void startLookOfThePanels_data();
    void startLookOfThePanels();
    void groupTitlesOnTheWindowBackground();
    void followsTheDesktopsColours_data();
    void followsTheDesktopsColours();
    void groupFramesAreEtched_data();
    void groupFramesAreEtched();
    void builtFromTheLayout_data();
    void builtFromTheLayout();
    void componentListIsInCreationOrder();
    void centredOnTheDesktopWhenFirstShown();
    void windowIconComesBeforeTheFirstShow();
    void arialIsTheMetricCompatibleFace();
    void activationSelectsOneCellOnlyOnFirstShow();
    void runControl_data();
    void runControl();
    void stepPaintsTheFirstCell();
    void slowStepsWhileTheButtonReadsStart();
    void angleChangeWhileRunning();
    void viewChangeWhileStopped();
    void keptPictureSurvivesRepaint();
    void conversionFailureIsReportedAndTheWindowGoesOn();

private:
    // Goes to the widget's centre and returns once the click has been handled, so a test can look
    // at the outcome at once.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    bool tick();

    std::unique_ptr<TForm1> m_form;
    QStringList m_reported;
};

void tst_Form1::initTestCase() {
    setUpApplication();
    // The reporter stays installed for the whole run and keeps a pointer to this test object, so a
    // message from any test lands in m_reported.
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_Form1::init() {
    // Emptied before the window is made, so a message from building or showing it counts towards
    // the coming test.
    m_reported.clear();
    m_form = makeMainWindow();
    QVERIFY(showAndWait(*m_form));
}

void tst_Form1::cleanup() {
    m_form.reset();
}

// One tick of Timer1 through its real connection, as the end of its period gives it; false
// when the timer is not running, since then no tick would come.
bool tst_Form1::tick() {
    if (!m_form->Timer1->isActive()) {
        return false;
    }
    // QTimer emits its signal only for an event with its own timer id. sendEvent() delivers at
    // once, so the step has been taken when tick() returns, however long the interval is.
    QTimerEvent event(m_form->Timer1->timerId());
    QCoreApplication::sendEvent(m_form->Timer1, &event);
    return true;
}

void tst_Form1::startState() {
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Zorvelat"));
    QCOMPARE(m_form->size(), QSize(658, 629));
    QCOMPARE(m_form->Button_start->text(), QStringLiteral("start"));
    QVERIFY(!Walker.Running);
    QVERIFY(!m_form->Timer1->isActive());
    // The start cell is not marked as visited: marks come with steps, and none has been taken.
    // Both the kept picture and the window must therefore be plain background.
    QVERIFY(gridlook::markedCells(Walker).isEmpty());
    QVERIFY(onlyBackground(m_form->gridPicture()));
    QVERIFY(onlyBackground(grabbed(*m_form)));
    QCOMPARE(optionValues(), QStringLiteral("1 5 4500"));
    // The number of entries in the step pattern: 45 has one, while 30, used further down, has two.
    QCOMPARE(Walker.StepCount, 1);
}

void tst_Form1::startLookOfThePanels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");

    // The choices are held as pointers to members, which can be compared with those in the layout
    // without a window; the data function needs none.
    constexpr std::array startChoices{&TForm1::visib_1, &TForm1::speed_5, &TForm1::angle_4500};
    for (const FormComponent& component : FormLayout) {
        if (const auto* panel = std::get_if<Kind::Panel>(&component.kind)) {
            QTest::newRow(component.caption)
                << QString::fromLatin1(component.name)
                << (std::ranges::find(startChoices, panel->member) != startChoices.end());
        }
    }
}

void tst_Form1::startLookOfThePanels() {
    QFETCH(QString, name);
    QFETCH(bool, selected);
    auto* panel = m_form->findChild<TPanel*>(name);
    QVERIFY(panel);

    QVERIFY(panel->Color() == (selected ? clNavy : clGray));
    QVERIFY(panel->BevelOuter() == (selected ? TBevelCut::bvLowered : TBevelCut::bvRaised));

    // On screen: the fill away from the caption, and the bevel's shade at the top-left.
    const QImage picture = grabbed(*m_form);
    // The panel lies in a group box, so its own position is relative to that box and has to be
    // mapped to the window, which is what the picture shows.
    const QPoint origin = panel->mapTo(m_form.get(), QPoint(0, 0));
    QCOMPARE(picture.pixel(origin + QPoint(6, panel->height() / 2)),
             rgb(selected ? clNavy : clGray));
    // One pixel in from each of two opposite corners. A lowered bevel is darker at the top left
    // and a raised one at the bottom right, so comparing the greys tells them apart without fixing
    // the exact shades.
    const QRgb topLeftBevel = picture.pixel(origin + QPoint(1, 1));
    const QRgb bottomRightBevel =
        picture.pixel(origin + QPoint(panel->width() - 2, panel->height() - 2));
    QVERIFY2(selected ? qGray(topLeftBevel) < qGray(bottomRightBevel)
                      : qGray(topLeftBevel) > qGray(bottomRightBevel),
             "the bevel is shaded the wrong way round");
}

void tst_Form1::groupTitlesOnTheWindowBackground() {
    // The padding left of each group's caption, where its frame line is broken for the title.
    const QImage picture = grabbed(*m_form);
    for (const QGroupBox* group : {m_form->group_visib, m_form->group_speed, m_form->group_angle}) {
        // The caption's text begins at x = 10, so x = 9 is the last pixel of the padding before
        // it.
        const QPoint padding = group->mapTo(m_form.get(), QPoint(9, 1));
        QCOMPARE(picture.pixel(padding), rgb(clBtnFace));
    }
}

void tst_Form1::followsTheDesktopsColours_data() {
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<QRgb>("background");
    QTest::addColumn<QRgb>("text");

    const auto palette = [](QRgb window, QRgb text) {
        QPalette made(QColor::fromRgb(text), QColor::fromRgb(window));
        // The constructor picks the window text itself, to suit the brightness of the window
        // colour, so the wanted colour has to be set afterwards.
        made.setColor(QPalette::WindowText, QColor::fromRgb(text));
        return made;
    };
    // Qt's own palette, no desktop's: the standard desktop's colours, as without this test.
    QTest::newRow("no desktop palette")
        << QApplication::palette() << rgb(clBtnFace) << rgb(clWindowText);
    QTest::newRow("light") << palette(qRgb(0xf6, 0xf5, 0xf4), qRgb(0x2e, 0x34, 0x36))
                           << qRgb(0xf6, 0xf5, 0xf4) << qRgb(0x2e, 0x34, 0x36);
    QTest::newRow("dark") << palette(qRgb(0x35, 0x35, 0x35), qRgb(0xee, 0xee, 0xec))
                          << qRgb(0x35, 0x35, 0x35) << qRgb(0xee, 0xee, 0xec);
    QTest::newRow("high contrast") << palette(qRgb(0, 0, 0), qRgb(0xff, 0xff, 0xff))
                                   << qRgb(0, 0, 0) << qRgb(0xff, 0xff, 0xff);
}

void tst_Form1::followsTheDesktopsColours() {
    QFETCH(QPalette, desktop);
    QFETCH(QRgb, background);
    QFETCH(QRgb, text);
    const QPalette before = QApplication::palette();
    // A failed QCOMPARE returns from the function early; the guard puts the old palette back even
    // then, so the tests that follow do not run in this row's colours.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    // Changed while the program runs, after the grid was drawn.
    click(m_form->Button_step);
    QApplication::setPalette(desktop);

    const QImage picture = grabbed(*m_form);
    const QRect grid = startGridArea();
    const QPoint beside(grid.right() + 20, 10);
    QCOMPARE(picture.pixel(beside), background);
    // Well away from cell (1, 1), the one that the step has just marked, so the window's
    // background must show here.
    const QPoint plainCell(5 * 10 + 5, 5 * 10 + 5);
    QCOMPARE(picture.pixel(plainCell), background);
    // The kept picture was drawn in the old colours. It has to be drawn anew, since checking the
    // window alone would not show that gridPicture() has changed too.
    QCOMPARE(m_form->gridPicture().pixel(plainCell), background);
    for (const QGroupBox* group : {m_form->group_visib, m_form->group_speed, m_form->group_angle}) {
        const QPoint padding = group->mapTo(m_form.get(), QPoint(9, 1));
        QCOMPARE(picture.pixel(padding), background);
        // Covers the title's text alone. Within it, the pixel that stands out most from the
        // background is taken as the text's colour, so the test need not know where a letter has a
        // full stroke.
        const QRect caption(group->mapTo(m_form.get(), QPoint(10, 0)),
                            QSize(group->fontMetrics().horizontalAdvance(group->title()),
                                  group->fontMetrics().height()));
        QCOMPARE(gridlook::mostContrasting(picture, caption, background), text);
    }
}

void tst_Form1::groupFramesAreEtched_data() {
    // Negative coordinates count from the box's right or bottom edge. The frame's light line
    // is the window's colour.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("dark");

    // Each side is a pair of lines one pixel wide, the dark one above or to the left of the light
    // one. At the top they are y = 9 and y = 10, at the left x = 0 and x = 1, at the right the
    // last column but one and the last.
    QTest::newRow("above the top line") << QPoint(-20, 8) << false;
    QTest::newRow("top line") << QPoint(-20, 9) << true;
    QTest::newRow("under the top line") << QPoint(-20, 10) << false;
    QTest::newRow("left line") << QPoint(0, 60) << true;
    QTest::newRow("inside the left line") << QPoint(1, 60) << false;
    QTest::newRow("right line") << QPoint(-1, 60) << false;
    QTest::newRow("inside the right line") << QPoint(-2, 60) << true;
    QTest::newRow("bottom line") << QPoint(60, -1) << false;
    QTest::newRow("inside the bottom line") << QPoint(60, -2) << true;
    // The corners show which line wins where two meet. The dark top line runs to the last column
    // and the dark left line to the last row, while the light lines inside them cut off the dark
    // right and bottom lines, at (-2, 10) and (1, -2).
    QTest::newRow("top-left corner") << QPoint(0, 9) << true;
    QTest::newRow("top-right corner") << QPoint(-1, 9) << true;
    QTest::newRow("inside the top-right corner") << QPoint(-2, 10) << false;
    QTest::newRow("bottom-left corner") << QPoint(0, -1) << true;
    QTest::newRow("inside the bottom-left corner") << QPoint(1, -2) << false;
    QTest::newRow("bottom-right corner") << QPoint(-1, -1) << false;
    QTest::newRow("inside the bottom-right corner") << QPoint(-2, -2) << true;
    // These two neighbours fix where the line breaks for the title: x = 7 is still dark and x = 8
    // is already background.
    QTest::newRow("top line left of the caption") << QPoint(7, 9) << true;
    QTest::newRow("the caption's padding") << QPoint(8, 9) << false;
}

void tst_Form1::groupFramesAreEtched() {
    QFETCH(QPoint, at);
    QFETCH(bool, dark);
    const QImage picture = grabbed(*m_form);
    for (const QGroupBox* group : {m_form->group_visib, m_form->group_speed, m_form->group_angle}) {
        // Turns a negative coordinate into one from the far edge: in a box 200 pixels wide, -1
        // becomes 199, the last column, and -2 becomes 198.
        const QPoint inBox(at.x() < 0 ? group->width() + at.x() : at.x(),
                           at.y() < 0 ? group->height() + at.y() : at.y());
        QCOMPARE(picture.pixel(group->mapTo(m_form.get(), inBox)),
                 dark ? qRgb(160, 160, 160) : rgb(clBtnFace));
    }
}

void tst_Form1::builtFromTheLayout_data() {
    QTest::addColumn<int>("index");

    // The index is the row's value because it finds both the layout entry and the component made
    // from it; the name only labels the row.
    for (std::size_t index = 0; index < FormLayout.size(); ++index) {
        QTest::newRow(FormLayout[index].name) << int(index);
    }
}

void tst_Form1::builtFromTheLayout() {
    QFETCH(int, index);
    const FormComponent& layout = FormLayout[std::size_t(index)];
    // Relies on the form listing its components in the layout's order, which
    // componentListIsInCreationOrder() checks by itself.
    QObject* const component = m_form->Components(index);
    QCOMPARE(component->objectName(), QLatin1String(layout.name));
    const QString caption = QString::fromLatin1(layout.caption);
    QWidget* parent = m_form.get();
    QWidget* widget = nullptr;

    // An entry holds one kind, so one of these branches applies. A timer has no geometry or parent
    // widget to compare, and so leaves here.
    if (const auto* timer = std::get_if<Kind::Timer>(&layout.kind)) {
        // The member pointer is applied to get() because unique_ptr has no ->* of its own.
        QCOMPARE(m_form.get()->*timer->member, component);
        QCOMPARE(component->parent(), m_form.get());
        return;
    }
    if (const auto* image = std::get_if<Kind::Image>(&layout.kind)) {
        QLabel* const label = m_form.get()->*image->member;
        QCOMPARE(label, component);
        // A picture of exactly the label's size is neither cut off nor surrounded by a margin.
        QCOMPARE(label->pixmap().size(), layout.geometry.size());
        widget = label;
    }
    if (const auto* button = std::get_if<Kind::Button>(&layout.kind)) {
        QPushButton* const pushButton = m_form.get()->*button->member;
        QCOMPARE(pushButton, component);
        QCOMPARE(pushButton->text(), caption);
        QCOMPARE(pushButton->font().pixelSize(), 21);
        widget = pushButton;
    }
    if (const auto* group = std::get_if<Kind::GroupBox>(&layout.kind)) {
        QGroupBox* const box = m_form.get()->*group->member;
        QCOMPARE(box, component);
        QCOMPARE(box->title(), caption);
        QCOMPARE(box->font().pixelSize(), 16);
        QVERIFY(box->font().bold());
        widget = box;
    }
    if (const auto* panel = std::get_if<Kind::Panel>(&layout.kind)) {
        TPanel* const made = m_form.get()->*panel->member;
        QCOMPARE(made, component);
        QCOMPARE(made->Caption(), caption);
        QCOMPARE(made->captionFont().pixelSize(), 27);
        QVERIFY(made->captionColor() == clWhite);
        // Panels are children of their group box, so both the parent and the geometry compared
        // below are relative to the group, not to the window.
        parent = m_form.get()->*panel->group;
        widget = made;
    }
    // Still null if the layout gains a kind that no branch above handles, so such an entry fails
    // here instead of going unchecked.
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget(), parent);
    QCOMPARE(widget->geometry(), layout.geometry);
    // True only if the parents are visible as well, which holds because init() has shown the
    // window.
    QVERIFY(widget->isVisible());
    // Nothing lies on the grid.
    QVERIFY(!QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size())
                 .intersects(startGridArea()));
}

void tst_Form1::componentListIsInCreationOrder() {
    QStringList expected;
    for (const FormComponent& component : FormLayout) {
        expected << QString::fromLatin1(component.name);
    }
    QStringList names;
    for (int index = 0; index < m_form->ComponentCount(); ++index) {
        names << m_form->Components(index)->objectName();
    }
    QCOMPARE(names, expected);
    // The nearest index on each side of the list and the two extremes of int; each has to throw
    // instead of reading outside the list.
    for (const int outside : {-1, int(FormLayout.size()), INT_MAX, INT_MIN}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_form->Components(outside));
    }
    QCOMPARE(m_form->visib_1->Tag(), 1);
    QCOMPARE(m_form->speed_50->Hint(), QStringLiteral("2"));
    QCOMPARE(m_form->angle_1448->Tag(), 3);
}

void tst_Form1::centredOnTheDesktopWhenFirstShown() {
    // The whole window, frame included, whose size differs from the client area's here. On a
    // screen too small for it (tst_form1_small_screen), the title bar is on the screen all
    // the same, and the frame as near the middle as that allows.
    const QRect frame = m_form->frameGeometry();
    // If frame and client area were of one size, centring either would give the same place and the
    // checks below could not tell which was centred.
    QVERIFY(frame.size() != m_form->size());
    const QRect available = m_form->screen()->availableGeometry();
    QRect centred(QPoint(0, 0), frame.size());
    centred.moveCenter(available.center());
    // On a screen 800 pixels wide starting at 0, a frame 700 wide is expected at 50. One 1000 wide
    // would be centred at -100, so the screen's edge, 0, is expected instead.
    QCOMPARE(frame.left(), std::max(centred.left(), available.left()));
    QCOMPARE(frame.top(), std::max(centred.top(), available.top()));

    // Moved away, hidden and shown again: it stays where it was put.
    m_form->move(10, 20);
    m_form->hide();
    QVERIFY(showAndWait(*m_form));
    // move() places the frame, not the client area, so it is the frame's corner that has to be
    // found at (10, 20) again.
    QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(10, 20));
}

void tst_Form1::windowIconComesBeforeTheFirstShow() {
    // Clears the application's icon, so that the one found on the window below can only come from
    // the call to setApplicationIcon() in this test.
    QApplication::setWindowIcon(QIcon());
    // A plain assignment would build the new window while the old one still existed, with both
    // using the same Walker and options.
    m_form.reset();
    m_form = makeMainWindow();
    setApplicationIcon();
    // winId() forces the native window into being without showing it, and windowHandle() is null
    // until then. The icon therefore has to be set before this line.
    m_form->winId(); // the window system's window, not yet shown
    QVERIFY(m_form->windowHandle());
    QVERIFY2(!m_form->windowHandle()->icon().isNull(), "no icon on the window before it shows");

    QVERIFY(showAndWait(*m_form));
    const auto sizes = [](const QIcon& icon) {
        QList<int> sides;
        for (const QSize& size : icon.availableSizes()) {
            // A picture that is not square becomes -1, which the expected list does not contain,
            // so it fails the comparison.
            sides << (size.width() == size.height() ? size.width() : -1);
        }
        // availableSizes() promises no order, so the sides are sorted to match the list below.
        std::sort(sides.begin(), sides.end());
        return sides;
    };
    // Every size drawn for the theme up to 128, on the application and on the window.
    const QList<int> drawn{16, 22, 24, 32, 48, 64, 128};
    QCOMPARE(sizes(QApplication::windowIcon()), drawn);
    QCOMPARE(sizes(m_form->windowIcon()), drawn);
}

void tst_Form1::arialIsTheMetricCompatibleFace() {
    // Without fonts-liberation, "Arial" falls back to a face of other widths and the captions
    // no longer fit their controls as laid out.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form->Button_step), static_cast<QWidget*>(m_form->group_angle)}) {
        // QFontInfo tells which face is really used; the font itself would only repeat the name
        // that was asked for.
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
    }
    QCOMPARE(QFontInfo(m_form->visib_1->captionFont()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(m_form->visib_1->captionFont()).pixelSize(), 27);
}

void tst_Form1::activationSelectsOneCellOnlyOnFirstShow() {
    // Before the first show the option is changed behind the panels' back: showing the
    // window must select "one cell" again.
    m_form.reset();
    m_form = makeMainWindow();
    // Sets the option alone, without a click, so the later 1 can only come from showing the
    // window.
    VestralToolkit::SetNamVal(VisibilityOption, 2);
    QVERIFY(showAndWait(*m_form));
    QCOMPARE(GetNamVal(VisibilityOption), 1);

    // Hiding and showing again, or the window losing and regaining activation, as when the
    // user switches to another application and back, keeps "history".
    click(m_form->visib_2);
    m_form->hide();
    QVERIFY(showAndWait(*m_form));
    // The events are sent by hand, so the test does not depend on how the platform moves
    // activation between windows.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(m_form.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_form.get(), &activate);
    QCOMPARE(GetNamVal(VisibilityOption), 2);
    QVERIFY(m_form->visib_2->Color() == clNavy);
}

void tst_Form1::runControl_data() {
    // Each expectation reads: Running, caption of Start/Stop, timer on or off, interval.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("start, then stop")
        << QStringList{"start", "stop"} << QStringList{"1 stop on 5", "0 start off 5"};
    // The step finds the timer already off, so run control reads the same before and after it.
    QTest::newRow("step while stopped")
        << QStringList{"start", "stop", "step"}
        << QStringList{"1 stop on 5", "0 start off 5", "0 start off 5"};
    // A speed starts the timer but leaves Running at 0 and the caption at start. The next click on
    // start therefore does not stop the walk: it sets Running to 1 and keeps both the timer and
    // its interval of 1000.
    QTest::newRow("a speed sets the walk going while the button reads start")
        << QStringList{"slow", "start", "stop"}
        << QStringList{"0 start on 1000", "1 stop on 1000", "0 start off 1000"};
    // The step turns the timer off while Running stays 1, giving "1 stop off 5". The button has to
    // be pressed twice to go on: first to reach "0 start off 5", then to run again.
    QTest::newRow("step during a run stops it and keeps stop")
        << QStringList{"start", "step", "stop", "start"}
        << QStringList{"1 stop on 5", "1 stop off 5", "0 start off 5", "1 stop on 5"};
    QTest::newRow("a speed while running changes the interval")
        << QStringList{"start", "fast", "very fast"}
        << QStringList{"1 stop on 5", "1 stop on 50", "1 stop on 5"};
    // The step stops the timer here too, although Running was 0 all along, and the interval of 50
    // is kept until the next speed is chosen.
    QTest::newRow("speed, step, speed while the button reads start")
        << QStringList{"fast", "step", "slow"}
        << QStringList{"0 start on 50", "0 start off 50", "0 start on 1000"};
    QTest::newRow("angles and views leave run control alone")
        << QStringList{"start", "30", "history", "one cell"}
        << QStringList{"1 stop on 5", "1 stop on 5", "1 stop on 5", "1 stop on 5"};
}

void tst_Form1::runControl() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);

    for (qsizetype index = 0; index < clicks.size(); ++index) {
        // The control is looked up by the caption it has at this moment, so "stop" in a row also
        // requires that the button reads stop by then. The loop follows clicks, and each click
        // needs its own entry in expected.
        clickByCaption(*m_form, clicks[index]);
        // The namespace is needed because this test has the same name as the helper and would hide
        // it.
        QCOMPARE(formfixture::runControl(*m_form), expected[index]);
    }
}

void tst_Form1::stepPaintsTheFirstCell() {
    click(m_form->Button_step);
    // The first step leads from (0, 0) to (1, 1), and the start cell stays unmarked. The kept
    // picture and the window are checked separately, since the picture could be right and not be
    // shown.
    QCOMPARE(redCells(m_form->gridPicture()), QSet<QPoint>{QPoint(1, 1)});
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(1, 1)});
    // Its top-left corner, where the outlines of four cells meet.
    const int cell = gridlook::Grid().cell;
    QCOMPARE(grabbed(*m_form).pixel(cell, cell), rgb(clBlack));
}

void tst_Form1::slowStepsWhileTheButtonReadsStart() {
    click(m_form->speed_1000);
    QCOMPARE(m_form->Timer1->interval(), 1000);
    QVERIFY(m_form->Timer1->isActive());
    QVERIFY(gridlook::markedCells(Walker).isEmpty()); // no step before the first tick

    // Stepping must not depend on Running: the timer alone drives it, so two ticks lead to (1, 1)
    // and (2, 2) while the button still reads start.
    QVERIFY(tick());
    QCOMPARE(m_form->Button_start->text(), QStringLiteral("start"));
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), QPoint(1, 1));
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(1, 1)});
    QVERIFY(tick());
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), QPoint(2, 2));
    QVERIFY(m_form->Timer1->isActive());
}

void tst_Form1::angleChangeWhileRunning() {
    click(m_form->Button_start);
    QCOMPARE(m_form->Timer1->interval(), 5);
    // The walker reaches (38, 38) on step 38, turns at the right wall to (37, 39) and at the
    // bottom wall to (36, 38), so 45 ticks end at (31, 33), heading up and to the left. Both
    // directions are then negative, unlike at the start.
    for (int step = 0; step < 45; ++step) {
        QVERIFY(tick());
    }
    QCOMPARE(Walker.DirX, -1); // past the right wall
    const QPoint position(Walker.PosX, Walker.PosY);
    const QPoint direction(Walker.DirX, Walker.DirY);
    const auto visits = Walker.Visits;

    click(m_form->angle_3000);

    QVERIFY(m_form->Timer1->isActive());
    QCOMPARE(QPoint(Walker.PosX, Walker.PosY), position);
    QCOMPARE(QPoint(Walker.DirX, Walker.DirY), direction);
    QVERIFY(Walker.Visits == visits);
    // A new angle replaces only the step pattern, which begins again at its first entry; the
    // place, the direction and the visits have to stay as they were.
    QCOMPARE(Walker.StepIndex, 0);
    QCOMPARE(Walker.StepCount, 2);
    QVERIFY(m_form->angle_3000->Color() == clNavy);
    QVERIFY(m_form->angle_4500->Color() == clGray);

    // The next tick applies the new pattern's first entry: one column, same row.
    QVERIFY(tick());
    // From (31, 33) with a horizontal direction of -1, the next cell is (30, 33).
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), position + QPoint(direction.x(), 0));
}

void tst_Form1::viewChangeWhileStopped() {
    for (int step = 0; step < 30; ++step) {
        click(m_form->Button_step);
    }
    const QImage oneCellPicture = grabbed(*m_form);
    QCOMPARE(redCells(oneCellPicture).size(), 1);

    click(m_form->visib_2);
    // Only the grid is compared, since the click changes the look of the panels. Choosing a view
    // does not redraw the grid; the next step does.
    QCOMPARE(grabbed(*m_form).copy(startGridArea()), oneCellPicture.copy(startGridArea()));

    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
    // The 31 steps so far all lie on the diagonal before the first wall, from (1, 1) to (31, 31),
    // so no cell is visited twice and the count of cells equals that of steps.
    QCOMPARE(gridlook::markedCells(Walker).size(), 31);

    // Back to one cell and to history again: the counters are kept throughout.
    click(m_form->visib_1);
    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(Walker.CurX, Walker.CurY)});
    click(m_form->visib_2);
    click(m_form->Button_step);
    // Step 32 was taken in the one-cell view and step 33 in history. A total of 33 shows that
    // visits are counted in both views, though only one cell was drawn in between.
    QCOMPARE(gridlook::markedCells(Walker).size(), 33);
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
}

void tst_Form1::keptPictureSurvivesRepaint() {
    click(m_form->visib_2);
    for (int step = 0; step < 20; ++step) {
        click(m_form->Button_step);
    }
    m_form->hide();
    // No step is taken after this, so nothing marks the cells again: the history on the screen has
    // to come from what was kept while the window was hidden.
    QVERIFY(showAndWait(*m_form));
    m_form->repaint();
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
    QCOMPARE(gridlook::markedCells(Walker).size(), 20);
}

void tst_Form1::conversionFailureIsReportedAndTheWindowGoesOn() {
    // Under this name the click ends in a failed conversion to an integer, so the error takes the
    // same way through the real handler as it would in use.
    m_form->speed_50->setName(QStringLiteral("speed_fast"));

    click(m_form->speed_50);

    QCOMPARE(m_reported, QStringList{QStringLiteral("'' is not a valid integer value")});
    // The handler stopped at the failure: the timer was not started.
    QVERIFY(!m_form->Timer1->isActive());
    // The old speed stays as well, so the failed click has changed neither the option nor the
    // timer.
    QCOMPARE(GetNamVal(SpeedOption), 5);

    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(1, 1)});
    click(m_form->Button_start);
    QVERIFY(m_form->Timer1->isActive());
    QCOMPARE(m_form->Button_start->text(), QStringLiteral("stop"));
    // The count is still one, so neither the step nor the start after the failure has reported
    // anything, and the window works on as usual.
    QCOMPARE(m_reported.size(), 1);
}

// Makes a full QApplication before the test object, since widgets cannot be built without one.
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
