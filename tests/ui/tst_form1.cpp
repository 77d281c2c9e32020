// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The real main window, offscreen: its start state, layout, placement, run control, drawing and
// errors. The timer is driven by its own events, one tick at a time, never by the clock.
#include "../gridlook.h"
#include "platform/errorreporting.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace {

constexpr QRect GridArea(0, 0, 390, 400);

QRgb rgb(TColor color) {
    return qRgb(color.red, color.green, color.blue);
}

QImage grabbed(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The grid cells whose inside is red in a picture of the window.
QSet<QPoint> redCells(const QImage& picture) {
    QSet<QPoint> cells;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 39; ++column) {
            if (picture.pixel(column * 10 + 5, row * 10 + 5) == rgb(clRed)) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}

bool onlyBackground(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixel(x, y) != rgb(clBtnFace)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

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
    void builtFromTheLayout_data();
    void builtFromTheLayout();
    void componentListIsInCreationOrder();
    void centredOnTheDesktopWhenFirstShown();
    void windowIconComesAfterTheFirstPaint();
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
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    void clickByCaption(const QString& caption);
    bool tick();

    std::unique_ptr<TForm1> m_form;
    QStringList m_reported;
};

void tst_Form1::initTestCase() {
    setUpApplication();
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_Form1::init() {
    m_reported.clear();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_Form1::cleanup() {
    m_form.reset();
}

void tst_Form1::clickByCaption(const QString& caption) {
    for (TPanel* panel : m_form->findChildren<TPanel*>()) {
        if (panel->Caption() == caption) {
            click(panel);
            return;
        }
    }
    for (QPushButton* button : m_form->findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            click(button);
            return;
        }
    }
    QFAIL(qPrintable("no control reads " + caption));
}

// One tick of Timer1 through its real connection, as the end of its period gives it; false
// when the timer is not running, since then no tick would come.
bool tst_Form1::tick() {
    if (!m_form->Timer1->isActive()) {
        return false;
    }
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
    QVERIFY(gridlook::markedCells(Walker).isEmpty());
    QVERIFY(onlyBackground(m_form->surface(), GridArea));
    QVERIFY(onlyBackground(grabbed(*m_form), GridArea));
    QCOMPARE(VestralToolkit::GetNamVal("visib"), 1);
    QCOMPARE(VestralToolkit::GetNamVal("speed"), 5);
    QCOMPARE(VestralToolkit::GetNamVal("angle"), 4500);
    QCOMPARE(Walker.StepCount, 1);
}

void tst_Form1::startLookOfThePanels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("selected");

    QTest::newRow("one cell") << "visib_1" << true;
    QTest::newRow("history") << "visib_2" << false;
    QTest::newRow("slow") << "speed_1000" << false;
    QTest::newRow("fast") << "speed_50" << false;
    QTest::newRow("very fast") << "speed_5" << true;
    QTest::newRow("45") << "angle_4500" << true;
    QTest::newRow("30") << "angle_3000" << false;
    QTest::newRow("19.47") << "angle_1947" << false;
    QTest::newRow("14.48") << "angle_1448" << false;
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
    const QPoint origin = panel->mapTo(m_form.get(), QPoint(0, 0));
    QCOMPARE(picture.pixel(origin + QPoint(6, panel->height() / 2)),
             rgb(selected ? clNavy : clGray));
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
        const QPoint padding = group->mapTo(m_form.get(), QPoint(9, 1));
        QCOMPARE(picture.pixel(padding), rgb(clBtnFace));
    }
}

void tst_Form1::builtFromTheLayout_data() {
    QTest::addColumn<int>("index");

    for (int index = 0; index < FormComponentCount; ++index) {
        QTest::newRow(FormLayout[std::size_t(index)].name.data()) << index;
    }
}

void tst_Form1::builtFromTheLayout() {
    QFETCH(int, index);
    const ComponentLayout& layout = FormLayout[std::size_t(index)];
    QObject* const component = m_form->Components(index);
    QCOMPARE(component->objectName(), QLatin1String(layout.name));

    if (layout.kind == ComponentKind::Timer) {
        QVERIFY(qobject_cast<QTimer*>(component));
        QCOMPARE(component->parent(), m_form.get());
        return;
    }
    auto* const widget = qobject_cast<QWidget*>(component);
    QVERIFY(widget);
    QWidget* const parent = layout.parent.empty()
                                ? m_form.get()
                                : m_form->findChild<QWidget*>(QLatin1String(layout.parent));
    QVERIFY(parent);
    QCOMPARE(widget->parentWidget(), parent);
    QCOMPARE(widget->geometry(), layout.geometry);
    QVERIFY(widget->isVisible());
    const QString caption = QString::fromLatin1(layout.caption);
    switch (layout.kind) {
    case ComponentKind::Panel: {
        auto* panel = qobject_cast<TPanel*>(widget);
        QVERIFY(panel);
        QCOMPARE(panel->Caption(), caption);
        QCOMPARE(panel->captionFont().pixelSize(), 27);
        QVERIFY(panel->captionColor() == clWhite);
        break;
    }
    case ComponentKind::Button: {
        auto* button = qobject_cast<QPushButton*>(widget);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->font().pixelSize(), 21);
        break;
    }
    case ComponentKind::GroupBox: {
        auto* group = qobject_cast<QGroupBox*>(widget);
        QVERIFY(group);
        QCOMPARE(group->title(), caption);
        QCOMPARE(group->font().pixelSize(), 16);
        QVERIFY(group->font().bold());
        break;
    }
    case ComponentKind::Image: {
        auto* image = qobject_cast<QLabel*>(widget);
        QVERIFY(image);
        QCOMPARE(image->pixmap().size(), QSize(210, 112));
        break;
    }
    case ComponentKind::Timer:
        break;
    }
    // Nothing lies on the grid.
    QVERIFY(!QRect(widget->mapTo(m_form.get(), QPoint(0, 0)), widget->size()).intersects(GridArea));
}

void tst_Form1::componentListIsInCreationOrder() {
    const QStringList expected{"Image1",     "Button_step", "Button_start", "group_visib",
                               "visib_1",    "visib_2",     "group_speed",  "speed_1000",
                               "speed_50",   "speed_5",     "group_angle",  "angle_4500",
                               "angle_3000", "angle_1947",  "angle_1448",   "Timer1"};
    QStringList names;
    for (int index = 0; index < m_form->ComponentCount(); ++index) {
        names << m_form->Components(index)->objectName();
    }
    QCOMPARE(names, expected);
    for (const int outside : {-1, 16, INT_MAX, INT_MIN}) {
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, m_form->Components(outside));
    }
    QCOMPARE(m_form->visib_1->Tag(), 1);
    QCOMPARE(m_form->speed_50->Hint(), QStringLiteral("2"));
    QCOMPARE(m_form->angle_1448->Tag(), 3);
}

void tst_Form1::centredOnTheDesktopWhenFirstShown() {
    // The whole window, frame included, whose size differs from the client area's here.
    const QRect frame = m_form->frameGeometry();
    QVERIFY(frame.size() != m_form->size());
    QCOMPARE(frame.center(), m_form->screen()->availableGeometry().center());

    // Moved away, hidden and shown again: it stays where it was put.
    m_form->move(10, 20);
    m_form->hide();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->frameGeometry().topLeft(), QPoint(10, 20));
}

void tst_Form1::windowIconComesAfterTheFirstPaint() {
    QApplication::setWindowIcon(QIcon());
    m_form.reset();
    m_form = std::make_unique<TForm1>();
    setWindowIconOncePainted(*m_form);
    QCoreApplication::processEvents();
    QVERIFY2(QApplication::windowIcon().isNull(), "the icon came before the window painted");

    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCoreApplication::sendPostedEvents();
    const auto sizes = [](const QIcon& icon) {
        QList<int> sides;
        for (const QSize& size : icon.availableSizes()) {
            sides << (size.width() == size.height() ? size.width() : -1);
        }
        std::sort(sides.begin(), sides.end());
        return sides;
    };
    // Every size drawn for the theme, on the application and on the window.
    const QList<int> drawn{16, 22, 24, 32, 48, 64, 128, 256};
    QCOMPARE(sizes(QApplication::windowIcon()), drawn);
    QCOMPARE(sizes(m_form->windowIcon()), drawn);
}

void tst_Form1::arialIsTheMetricCompatibleFace() {
    // Without fonts-liberation, "Arial" falls back to a face of other widths and the captions
    // no longer fit their controls as laid out.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_form->Button_step), static_cast<QWidget*>(m_form->group_angle)}) {
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
    }
    QCOMPARE(QFontInfo(m_form->visib_1->captionFont()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(m_form->visib_1->captionFont()).pixelSize(), 27);
}

void tst_Form1::activationSelectsOneCellOnlyOnFirstShow() {
    // Before the first show the option is changed behind the panels' back: showing the
    // window must select "one cell" again.
    m_form.reset();
    m_form = std::make_unique<TForm1>();
    VestralToolkit::SetNamVal("visib", 2);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(VestralToolkit::GetNamVal("visib"), 1);

    // Hiding and showing again, or the window losing and regaining activation, as when the
    // user switches to another application and back, keeps "history".
    click(m_form->visib_2);
    m_form->hide();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(m_form.get(), &deactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_form.get(), &activate);
    QCOMPARE(VestralToolkit::GetNamVal("visib"), 2);
    QVERIFY(m_form->visib_2->Color() == clNavy);
}

void tst_Form1::runControl_data() {
    // Each expectation reads: Running, caption of Start/Stop, timer on or off, interval.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("start, then stop")
        << QStringList{"start", "stop"} << QStringList{"1 stop on 5", "0 start off 5"};
    QTest::newRow("step while stopped")
        << QStringList{"start", "stop", "step"}
        << QStringList{"1 stop on 5", "0 start off 5", "0 start off 5"};
    QTest::newRow("a speed sets the walk going while the button reads start")
        << QStringList{"slow", "start", "stop"}
        << QStringList{"0 start on 1000", "1 stop on 1000", "0 start off 1000"};
    QTest::newRow("step during a run stops it and keeps stop")
        << QStringList{"start", "step", "stop", "start"}
        << QStringList{"1 stop on 5", "1 stop off 5", "0 start off 5", "1 stop on 5"};
    QTest::newRow("a speed while running changes the interval")
        << QStringList{"start", "fast", "very fast"}
        << QStringList{"1 stop on 5", "1 stop on 50", "1 stop on 5"};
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
        clickByCaption(clicks[index]);
        const QString state = QStringLiteral("%1 %2 %3 %4")
                                  .arg(int(Walker.Running))
                                  .arg(m_form->Button_start->text())
                                  .arg(m_form->Timer1->isActive() ? "on" : "off")
                                  .arg(m_form->Timer1->interval());
        QCOMPARE(state, expected[index]);
    }
}

void tst_Form1::stepPaintsTheFirstCell() {
    click(m_form->Button_step);
    QCOMPARE(redCells(m_form->surface()), QSet<QPoint>{QPoint(1, 1)});
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(1, 1)});
    QCOMPARE(grabbed(*m_form).pixel(10, 10), rgb(clBlack));
}

void tst_Form1::slowStepsWhileTheButtonReadsStart() {
    click(m_form->speed_1000);
    QCOMPARE(m_form->Timer1->interval(), 1000);
    QVERIFY(m_form->Timer1->isActive());
    QVERIFY(gridlook::markedCells(Walker).isEmpty()); // no step before the first tick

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
    QCOMPARE(Walker.StepIndex, 0);
    QCOMPARE(Walker.StepCount, 2);
    QVERIFY(m_form->angle_3000->Color() == clNavy);
    QVERIFY(m_form->angle_4500->Color() == clGray);

    // The next tick applies the new pattern's first entry: one column, same row.
    QVERIFY(tick());
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), position + QPoint(direction.x(), 0));
}

void tst_Form1::viewChangeWhileStopped() {
    for (int step = 0; step < 30; ++step) {
        click(m_form->Button_step);
    }
    const QImage oneCellPicture = grabbed(*m_form);
    QCOMPARE(redCells(oneCellPicture).size(), 1);

    click(m_form->visib_2);
    QCOMPARE(grabbed(*m_form).copy(GridArea), oneCellPicture.copy(GridArea));

    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
    QCOMPARE(gridlook::markedCells(Walker).size(), 31);

    // Back to one cell and to history again: the counters are kept throughout.
    click(m_form->visib_1);
    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(Walker.CurX, Walker.CurY)});
    click(m_form->visib_2);
    click(m_form->Button_step);
    QCOMPARE(gridlook::markedCells(Walker).size(), 33);
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
}

void tst_Form1::keptPictureSurvivesRepaint() {
    click(m_form->visib_2);
    for (int step = 0; step < 20; ++step) {
        click(m_form->Button_step);
    }
    m_form->hide();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->repaint();
    QCOMPARE(redCells(grabbed(*m_form)), gridlook::markedCells(Walker));
    QCOMPARE(gridlook::markedCells(Walker).size(), 20);
}

void tst_Form1::conversionFailureIsReportedAndTheWindowGoesOn() {
    m_form->speed_50->setName(QStringLiteral("speed_fast"));

    click(m_form->speed_50);

    QCOMPARE(m_reported, QStringList{QStringLiteral("'' is not a valid integer value")});
    // The handler stopped at the failure: the timer was not started.
    QVERIFY(!m_form->Timer1->isActive());
    QCOMPARE(VestralToolkit::GetNamVal("speed"), 5);

    click(m_form->Button_step);
    QCOMPARE(redCells(grabbed(*m_form)), QSet<QPoint>{QPoint(1, 1)});
    click(m_form->Button_start);
    QVERIFY(m_form->Timer1->isActive());
    QCOMPARE(m_form->Button_start->text(), QStringLiteral("stop"));
    QCOMPARE(m_reported.size(), 1);
}

QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
