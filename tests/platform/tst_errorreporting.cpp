// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What leaves an event handler through runHandler: a std::exception reported with its message,
// anything else as an unknown error, and nothing at all when the handler returns.
#include "platform/errorreporting.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using Handler = std::function<void()>;
// Test data columns store their values in QVariant, so the alias must be a declared metatype for
// addColumn and QFETCH to accept it.
Q_DECLARE_METATYPE(Handler)

class tst_ErrorReporting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void handlerOutcome_data();
    void handlerOutcome();

private:
    // Messages reported during the current data row, in order; a list, so a message reported twice
    // fails the comparison.
    QStringList m_reported;
};

void tst_ErrorReporting::init() {
    m_reported.clear();
    // Runs before every data row, so no row sees the messages of the one before.
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_ErrorReporting::cleanupTestCase() {
    // The reporter set in init() captures this and must not outlive the test object.
    setErrorReporter({});
}

void tst_ErrorReporting::handlerOutcome_data() {
    QTest::addColumn<Handler>("handler");
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("returns") << Handler([] {}) << QStringList();
    QTest::newRow("a std::exception")
        << Handler([] { throw std::runtime_error("'' is not a valid integer value"); })
        << QStringList{"'' is not a valid integer value"};
    // Each of ö, ß, « and » is two bytes in what(); decoding them as Latin-1 would give two
    // characters apiece and fail the row.
    QTest::newRow("a message in UTF-8")
        << Handler([] { throw std::invalid_argument("Größe «x» fehlt"); })
        << QStringList{QStringLiteral("Größe «x» fehlt")};
    QTest::newRow("not a std::exception: an int")
        << Handler([] { throw 42; }) << QStringList{"Unknown error"};
    QTest::newRow("not a std::exception: a C string")
        << Handler([] { throw "failed"; }) << QStringList{"Unknown error"};
}

void tst_ErrorReporting::handlerOutcome() {
    QFETCH(Handler, handler);
    QFETCH(QStringList, reported);

    // Without this flag the "returns" row, which expects an empty list, would pass even if the
    // handler were never called.
    bool ranBefore = false;
    runHandler([&] {
        ranBefore = true;
        handler();
    });

    QVERIFY(ranBefore);
    QCOMPARE(m_reported, reported);
}

QTEST_MAIN(tst_ErrorReporting)
#include "tst_errorreporting.moc"
