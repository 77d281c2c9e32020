// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program ends when its window is closed, even while Qt counts another window as open.
#include "ui/application.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

class tst_Application : public QObject {
    Q_OBJECT

private slots:
    void closingTheWindowQuitsWhateverElseIsShown();
};

void tst_Application::closingTheWindowQuitsWhateverElseIsShown() {
    QWidget window;
    quitWhenClosed(window);
    window.show();
    // Without the watch, a second window shown keeps the application running.
    QWidget other;
    other.show();

    constexpr int notQuit = 1;
    QTimer::singleShot(0, &window, &QWidget::close);
    // Only a deadline for a broken build: the quit ends the program's event loop as soon as
    // the close is done.
    QTimer::singleShot(60000, &window, [] { QCoreApplication::exit(notQuit); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(tst_Application)
#include "tst_application.moc"
