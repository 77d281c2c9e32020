// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The real main window at the display scale QT_SCALE_FACTOR gives it, offscreen on two screens
// of which the second has half as many device pixels again: a crisp grid in whole device
// pixels, the changed cells reaching the screen, a sharp logo, the window centred, and all of it
// again after a move to the other screen.
#include "formfixture.h"
#include "platform/errorreporting.h"
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/mainwindow.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The second screen's ratio to the first's, from its logical dots per inch.
constexpr qreal SecondScreenFactor = 1.5;

using formfixture::grabbed;

QRect deviceGridArea(qreal ratio) {
    const QRect area = formfixture::startGridArea();
    return QRect(0, 0, gridlook::deviceEdge(area.width(), ratio),
                 gridlook::deviceEdge(area.height(), ratio));
}

} // namespace

class tst_Form1Scaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsAtTheScreensRatio();
    void gridIsCrisp_data();
    void gridIsCrisp();
    void changedCellsReachTheScreen();
    void logoIsDrawnOneToOne();
    void centredOnTheDesktop();
    void followsTheWindowToAScreenOfAnotherRatio();
    void blankGridStaysBlankOnAnotherScreen_data();
    void blankGridStaysBlankOnAnotherScreen();

private:
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    bool moveTo(QScreen* screen);
    QString screenMismatch(qreal ratio);
    QString logoMismatch(qreal ratio);

    qreal m_ratio = 1.0; // what QT_SCALE_FACTOR asks of the first screen
    std::unique_ptr<TForm1> m_form;
    QStringList m_reported;
};

void tst_Form1Scaling::initTestCase() {
    setUpApplication();
    setErrorReporter([this](const QString& message) { m_reported << message; });
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        bool isNumber = false;
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
        QVERIFY2(isNumber, "QT_SCALE_FACTOR is not a number");
    }
}

void tst_Form1Scaling::init() {
    m_reported.clear();
    m_form = makeMainWindow();
    QVERIFY(formfixture::showAndWait(*m_form));
}

void tst_Form1Scaling::cleanup() {
    m_form.reset();
    QCOMPARE(m_reported, QStringList());
}

// Moves the window onto the screen, as a drag would; false if it did not get there.
bool tst_Form1Scaling::moveTo(QScreen* screen) {
    m_form->move(screen->geometry().topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    return m_form->screen() == screen;
}

// Empty when what the window system shows of the grid, repaints of changed cells included,
// is exactly the grid's picture at that ratio; otherwise where it is not.
QString tst_Form1Scaling::screenMismatch(qreal ratio) {
    QCoreApplication::processEvents(); // the repaints the steps asked for
    const auto* shown = dynamic_cast<const QImage*>(m_form->backingStore()->paintDevice());
    if (shown == nullptr) {
        return QStringLiteral("the window system keeps no picture of the window to compare");
    }
    if (!qFuzzyCompare(shown->devicePixelRatio(), ratio)) {
        return QStringLiteral("the screen shows the window at %1").arg(shown->devicePixelRatio());
    }
    const QRect area = deviceGridArea(ratio);
    const QImage onScreen = shown->copy(area).convertToFormat(QImage::Format_RGB32);
    const QImage picture = m_form->gridPicture().convertToFormat(QImage::Format_RGB32);
    if (picture.size() != area.size()) {
        return QStringLiteral("the grid's picture is %1 x %2 device pixels")
            .arg(picture.width())
            .arg(picture.height());
    }
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (onScreen.pixel(x, y) != picture.pixel(x, y)) {
                return QStringLiteral("device pixel (%1, %2) on screen differs from the picture")
                    .arg(x)
                    .arg(y);
            }
        }
    }
    return {};
}

// Empty when the logo is the large picture scaled to the box's device size at that ratio and
// is shown with its pixels one to one; otherwise how it is not.
QString tst_Form1Scaling::logoMismatch(qreal ratio) {
    const QPixmap logo = m_form->Image1->pixmap();
    if (!qFuzzyCompare(logo.devicePixelRatio(), ratio)) {
        return QStringLiteral("the logo is made for ratio %1").arg(logo.devicePixelRatio());
    }
    // The logo keeps its proportions, 525 : 280, so one side fills the box exactly.
    const QSize box = m_form->Image1->size() * ratio;
    if (logo.width() > box.width() || logo.height() > box.height() ||
        (logo.width() != box.width() && logo.height() != box.height())) {
        return QStringLiteral("the logo is %1 x %2 device pixels for a box of %3 x %4")
            .arg(logo.width())
            .arg(logo.height())
            .arg(box.width())
            .arg(box.height());
    }
    // At every ratio, whether the build scaled it ahead or the window scales it, the picture
    // is the large logo scaled smoothly.
    const QImage source = logo.toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = QImage(QStringLiteral(":/zorvelat/logo.png"))
                                .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    if (source != expected) {
        return QStringLiteral("the logo is not the large picture scaled smoothly to the box");
    }
    const QImage shown = grabbed(*m_form->Image1);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            if (shown.pixel(x, y) != source.pixel(x, y)) {
                return QStringLiteral("the logo is resampled on screen, first at (%1, %2)")
                    .arg(x)
                    .arg(y);
            }
        }
    }
    return {};
}

void tst_Form1Scaling::runsAtTheScreensRatio() {
    QVERIFY(qFuzzyCompare(m_form->devicePixelRatioF(), m_ratio));
    QCOMPARE(m_form->gridPicture().devicePixelRatio(), m_ratio);
    QCOMPARE(m_form->gridPicture().size(), deviceGridArea(m_ratio).size());
    const QSize client = FormClientSize;
    QCOMPARE(grabbed(*m_form).size(),
             QSize(std::lround(client.width() * m_ratio), std::lround(client.height() * m_ratio)));
}

void tst_Form1Scaling::gridIsCrisp_data() {
    QTest::addColumn<bool>("history");
    QTest::addColumn<int>("steps");

    QTest::newRow("one cell after the first step") << false << 1;
    QTest::newRow("history after bounces off every wall") << true << 150;
}

void tst_Form1Scaling::gridIsCrisp() {
    QFETCH(bool, history);
    QFETCH(int, steps);
    if (history) {
        click(m_form->visib_2);
    }
    for (int step = 0; step < steps; ++step) {
        click(m_form->Button_step);
    }

    const QSet<QPoint> red =
        history ? gridlook::markedCells(Walker) : QSet<QPoint>{{Walker.CurX, Walker.CurY}};
    const QImage picture = grabbed(*m_form);
    const QString problem = gridlook::gridMismatch(picture, m_ratio, red);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Nothing of it lies beside the grid: a strip to its right and one below it, where no
    // control lies either, show the window's background.
    const QRect grid = formfixture::startGridArea();
    const QRegion beside = QRegion(grid.right() + 1, 0, 10, grid.height() + 10) +
                           QRegion(0, grid.bottom() + 1, grid.width(), 10);
    for (const QRect& strip : beside) {
        const QRect device = QRect(QPoint(gridlook::deviceEdge(strip.left(), m_ratio),
                                          gridlook::deviceEdge(strip.top(), m_ratio)),
                                   QPoint(gridlook::deviceEdge(strip.right() + 1, m_ratio) - 1,
                                          gridlook::deviceEdge(strip.bottom() + 1, m_ratio) - 1));
        for (int y = device.top(); y <= device.bottom(); ++y) {
            for (int x = device.left(); x <= device.right(); ++x) {
                QVERIFY2(
                    picture.pixel(x, y) == gridlook::rgb(clBtnFace),
                    qPrintable(
                        QStringLiteral("device pixel (%1, %2) beside the grid").arg(x).arg(y)));
            }
        }
    }
}

void tst_Form1Scaling::changedCellsReachTheScreen() {
    // Each step repaints only the cells it changed, at device edges that need not fall on
    // logical ones: the screen must still show every device pixel of the new picture.
    QVERIFY2(screenMismatch(m_ratio).isEmpty(), qPrintable(screenMismatch(m_ratio)));
    for (int step = 0; step < 45; ++step) {
        click(step == 20 ? static_cast<QWidget*>(m_form->visib_2) : m_form->Button_step);
        const QString problem = screenMismatch(m_ratio);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(problem)));
    }
}

void tst_Form1Scaling::logoIsDrawnOneToOne() {
    const QString problem = logoMismatch(m_ratio);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_Form1Scaling::centredOnTheDesktop() {
    // Within a pixel: at a fractional ratio the frame lands on whole device pixels.
    const QPoint offset =
        m_form->frameGeometry().center() - m_form->screen()->availableGeometry().center();
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("the frame's centre is off by (%1, %2)")
                            .arg(offset.x())
                            .arg(offset.y())));
}

void tst_Form1Scaling::followsTheWindowToAScreenOfAnotherRatio() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) {
        QSKIP(
            "needs the two screens of twoscreens.json (QT_QPA_PLATFORM=offscreen:configfile=...)");
    }
    click(m_form->visib_2);
    for (int step = 0; step < 60; ++step) {
        click(m_form->Button_step);
    }
    const QSet<QPoint> visited = gridlook::markedCells(Walker);

    // There and back: the kept picture is drawn again from the walk at each screen's ratio.
    for (QScreen* const screen : {screens[1], screens[0]}) {
        const qreal ratio = screen == screens[1] ? m_ratio * SecondScreenFactor : m_ratio;
        QVERIFY(moveTo(screen));
        QVERIFY(qFuzzyCompare(m_form->devicePixelRatioF(), ratio));

        QString problem = gridlook::gridMismatch(grabbed(*m_form), ratio, visited);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = screenMismatch(ratio);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = logoMismatch(ratio);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Stepping on goes on from the same picture.
    click(m_form->Button_step);
    QString problem =
        gridlook::gridMismatch(grabbed(*m_form), m_ratio, gridlook::markedCells(Walker));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    problem = screenMismatch(m_ratio);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void tst_Form1Scaling::blankGridStaysBlankOnAnotherScreen_data() {
    QTest::addColumn<bool>("restart");

    QTest::newRow("before the first step") << false;
    QTest::newRow("after the walk was restarted") << true;
}

void tst_Form1Scaling::blankGridStaysBlankOnAnotherScreen() {
    QFETCH(bool, restart);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2) {
        QSKIP(
            "needs the two screens of twoscreens.json (QT_QPA_PLATFORM=offscreen:configfile=...)");
    }
    if (restart) {
        click(m_form->visib_2);
        for (int step = 0; step < 40; ++step) {
            click(m_form->Button_step);
        }
        QTest::keyClick(m_form.get(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto restartAction =
            std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text() == QStringLiteral("&Restart the walk");
            });
        QVERIFY(restartAction != actions.end());
        menu->close();
        (*restartAction)->trigger();
    }

    // Nothing of the grid was painted since, so there is nothing to paint again either.
    QVERIFY(moveTo(screens[1]));
    const qreal ratio = m_ratio * SecondScreenFactor;
    const QImage picture = grabbed(*m_form).copy(deviceGridArea(ratio));
    QImage background(picture.size(), picture.format());
    background.fill(gridlook::rgb(clBtnFace));
    background.setDevicePixelRatio(ratio);
    QCOMPARE(picture, background);
}

QTEST_MAIN(tst_Form1Scaling)
#include "tst_form1scaling.moc"
