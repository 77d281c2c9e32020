// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window in the scrolling window, offscreen: on which screens it is made, that on a
// screen lower than the grid it shows wherever the keyboard takes the focus, and that it
// follows the window to a screen of another ratio.
#include "formfixture.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/scrollingwindow.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace formfixture;

namespace {

// One of the screens of smallscreens.json, by its name.
QScreen* screenNamed(const QString& name) {
    for (QScreen* const screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

} // namespace

class tst_ScrollingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void shownWithinTheScreen_data();
    void shownWithinTheScreen();
    void focusIsShown_data();
    void focusIsShown();
    void followsAScreenOfAnotherRatio();

private:
    // Shows the window on the screen as the program does, and waits until it is active, in
    // a scrolling window or as the form's own window as asked; false if that never comes.
    [[nodiscard]] bool show(const QString& screen, bool scrolls);

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QObject> m_shown;
};

void tst_ScrollingWindow::initTestCase() {
    setUpApplication();
}

void tst_ScrollingWindow::cleanup() {
    m_shown.reset();
    m_form.reset();
}

bool tst_ScrollingWindow::show(const QString& screen, bool scrolls) {
    m_form = makeMainWindow();
    m_form->move(screenNamed(screen)->availableGeometry().topLeft());
    m_shown = showWithinTheScreen(*m_form);
    // Once the form is framed, it may move into a scrolling window.
    return QTest::qWaitFor(
        [this, scrolls] {
            const QWidget* const window = m_form->window();
            return (window != m_form.get()) == scrolls && window->isActiveWindow();
        },
        WindowDeadlineMs);
}

void tst_ScrollingWindow::shownWithinTheScreen_data() {
    QTest::addColumn<QString>("screen"); // its name in smallscreens.json
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("lower than the client area") << "lower than the grid" << true;
    // Known to be too low only once the window is framed, after it is shown.
    QTest::newRow("lower than the frame") << "as high as the client area" << true;
    QTest::newRow("large") << "large" << false;
}

void tst_ScrollingWindow::shownWithinTheScreen() {
    QFETCH(QString, screen);
    QFETCH(bool, scrolls);
    QVERIFY(show(screen, scrolls));
    const QWidget* const window = m_form->window();
    QCOMPARE(window->screen(), screenNamed(screen));
    const QRect frame = window->frameGeometry();
    QVERIFY2(window->screen()->availableGeometry().contains(frame),
             qPrintable(QStringLiteral("the frame at (%1, %2), %3 x %4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    // The focus starts there as in the form's own window.
    QCOMPARE(QApplication::focusWidget(), m_form->Button_step);
}

void tst_ScrollingWindow::focusIsShown_data() {
    QTest::addColumn<QStringList>("keys"); // from the step button
    QTest::addColumn<QString>("focused");  // a control's name, or "grid" for the review cell
    QTest::newRow("Tab to the lowest speed") << QStringList{"Tab", "Tab", "Tab"} << "speed_5";
    QTest::newRow("Shift+Tab to the grid") << QStringList{"Shift+Tab"} << "grid";
    const QStringList down(gridlook::Grid().rows - 1, QStringLiteral("Down"));
    QTest::newRow("the review cell to the bottom row")
        << (QStringList{"Shift+Tab"} << down) << "grid";
}

void tst_ScrollingWindow::focusIsShown() {
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    QVERIFY(show(QStringLiteral("lower than the grid"), true));
    const auto* const window = static_cast<const QScrollArea*>(m_form->window());
    for (const QString& key : keys) {
        const QKeySequence sequence(key);
        QTest::keyClick(QApplication::focusWidget(), sequence[0].key(),
                        sequence[0].keyboardModifiers());
    }
    const QWidget* const control = m_form->findChild<QWidget*>(focused);
    QCOMPARE(QApplication::focusWidget(), control ? control : m_form.get());
    const QPoint cell = m_form->reviewCell();
    const QRect shown = control ? QRect(control->mapTo(m_form.get(), QPoint(0, 0)), control->size())
                                : QRect(cell.x() * Walker.CellWidth, cell.y() * Walker.CellHeight,
                                        Walker.CellWidth, Walker.CellHeight);
    const QRect inView(m_form->mapTo(window->viewport(), shown.topLeft()), shown.size());
    QVERIFY2(window->viewport()->rect().contains(inView),
             qPrintable(QStringLiteral("at (%1, %2) of a view of %3 x %4")
                            .arg(inView.x())
                            .arg(inView.y())
                            .arg(window->viewport()->width())
                            .arg(window->viewport()->height())));
}

void tst_ScrollingWindow::followsAScreenOfAnotherRatio() {
    QVERIFY(show(QStringLiteral("lower than the grid"), true));
    QWidget* const window = m_form->window();
    QScreen* const other = screenNamed(QStringLiteral("lower still, at 200 %"));
    window->move(other->availableGeometry().topLeft());
    // There the form draws its logo for the screen's ratio, and the window fits again: its
    // frame as the window system has it, where the widget's may keep the last screen's sides.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return window->screen() == other &&
                   m_form->Image1->pixmap().devicePixelRatio() == other->devicePixelRatio() &&
                   other->availableGeometry().contains(window->windowHandle()->frameGeometry());
        },
        WindowDeadlineMs));
}

QTEST_MAIN(tst_ScrollingWindow)
#include "tst_scrollingwindow.moc"
