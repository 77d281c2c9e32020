// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Printing when its module cannot be opened: one message that says so and why, no dialog,
// and the window carries on; the next print tries again.
#include "platform/errorreporting.h"
#include "platform/qvectorcanvas.h"
#include "ui/application.h"
#include "ui/printloader.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class tst_PrintLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void unusableModule_data();
    void unusableModule();
};

void tst_PrintLoader::initTestCase() {
    setUpApplication();
}

void tst_PrintLoader::unusableModule_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "missing.so"
                             << "No such file or directory";
    QTest::newRow("not a library") << "text.so"
                                   << "file too short";
    // A library that is not the printing module: the offscreen platform's, which is loaded.
    QTest::newRow("without the entry")
        << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so"
        << "zorvelatMakePicturePrinter";
}

void tst_PrintLoader::unusableModule() {
    QFETCH(QString, module);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile text(folder.filePath("text.so"));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
    text.close();
    QStringList reported;
    setErrorReporter([&reported](const QString& message) { reported << message; });

    QWidget window;
    PrintLoader printing(window, QDir(folder.path()).filePath(module));
    const QVectorCanvas figures(QSize(390, 400), clBtnFace);
    printing.print(figures, QStringLiteral("caption"));
    printing.print(figures, QStringLiteral("caption"));

    setErrorReporter({});
    QCOMPARE(reported.size(), 2);
    for (const QString& message : reported) {
        QVERIFY2(message.startsWith("The picture could not be printed.\n"), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
}

QTEST_MAIN(tst_PrintLoader)
#include "tst_printloader.moc"
