// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The pictures the program is built with: present as resources through the assets library alone,
// of the sizes the window and the icon theme expect.
#include <QImage>
#include <QTest>

class tst_Assets : public QObject {
    Q_OBJECT

private slots:
    void resources_data();
    void resources();
    void themeIcons_data();
    void themeIcons();
};

void tst_Assets::resources_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasAlpha");

    // The logo is a plain 24-bit picture; the icon is transparent around its walls.
    QTest::newRow("logo") << QStringLiteral(":/zorvelat/logo.png") << QSize(525, 280) << false;
    QTest::newRow("window icon") << QStringLiteral(":/zorvelat/icon.png") << QSize(256, 256)
                                 << true;
}

void tst_Assets::resources() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, hasAlpha);

    // Nothing here initialises the resources: linking the library must be enough.
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), hasAlpha);
}

void tst_Assets::themeIcons_data() {
    QTest::addColumn<int>("size");

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void tst_Assets::themeIcons() {
    QFETCH(int, size);

    // Icon themes pick a picture by its folder name, so the folder must not lie about its size.
    const QString path =
        QStringLiteral(ZORVELAT_ASSETS_DIR "/icons/hicolor/%1x%1/apps/zorvelat.png").arg(size);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
}

QTEST_GUILESS_MAIN(tst_Assets)
#include "tst_assets.moc"
