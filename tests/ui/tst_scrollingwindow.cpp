// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window in the scrolling window, offscreen on a screen lower than the grid: where the
// keyboard takes the focus, the scrolling window shows it.
#include "formfixture.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/scrollingwindow.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace formfixture;

class tst_ScrollingWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void focusIsShown_data();
    void focusIsShown();
};

void tst_ScrollingWindow::initTestCase() {
    setUpApplication();
}

void tst_ScrollingWindow::focusIsShown_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("focused"); // a control's name, or "grid" for the review cell
    // The focus starts on the step button, as in the form's own window.
    QTest::newRow("Tab to the lowest speed") << QStringList{"Tab", "Tab", "Tab"} << "speed_5";
    QTest::newRow("Shift+Tab to the grid") << QStringList{"Shift+Tab"} << "grid";
    const QStringList down(gridlook::Grid().rows - 1, QStringLiteral("Down"));
    QTest::newRow("the review cell to the bottom row")
        << (QStringList{"Shift+Tab"} << down) << "grid";
}

void tst_ScrollingWindow::focusIsShown() {
    QFETCH(QStringList, keys);
    QFETCH(QString, focused);
    auto form = makeMainWindow();
    const auto window = std::make_unique<ScrollingWindow>(*form);
    QVERIFY(showAndWait(*window, Shown::Active));
    QVERIFY2(window->frameGeometry().height() <= window->screen()->availableGeometry().height(),
             "the window is higher than the screen");
    QCOMPARE(QApplication::focusWidget(), form->Button_step);
    for (const QString& key : keys) {
        const QKeySequence sequence(key);
        QTest::keyClick(QApplication::focusWidget(), sequence[0].key(),
                        sequence[0].keyboardModifiers());
    }
    QWidget* const control = form->findChild<QWidget*>(focused);
    QCOMPARE(QApplication::focusWidget(), control ? control : form.get());
    const QPoint cell = form->reviewCell();
    const QRect shown = control ? QRect(control->mapTo(form.get(), QPoint(0, 0)), control->size())
                                : QRect(cell.x() * Walker.CellWidth, cell.y() * Walker.CellHeight,
                                        Walker.CellWidth, Walker.CellHeight);
    const QRect inView(form->mapTo(window->viewport(), shown.topLeft()), shown.size());
    QVERIFY2(window->viewport()->rect().contains(inView),
             qPrintable(QStringLiteral("at (%1, %2) of a view of %3 x %4")
                            .arg(inView.x())
                            .arg(inView.y())
                            .arg(window->viewport()->width())
                            .arg(window->viewport()->height())));
}

QTEST_MAIN(tst_ScrollingWindow)
#include "tst_scrollingwindow.moc"
