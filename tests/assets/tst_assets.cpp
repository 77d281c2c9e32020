// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The pictures the program is built with: present as resources through the assets library alone,
// of the sizes the window and the icon theme expect, the logo as the build scales it for the
// window, a scalable icon that draws the same picture as the largest one, and scalable icons
// that the desktop's own picture loader reads.
#include "../toolpicture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
constexpr int iconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
const QString themeDir = QStringLiteral(ZORVELAT_ASSETS_DIR "/icons/hicolor");
const QString appId = QStringLiteral(ZORVELAT_APP_ID);

// The scalable icon drawn at its own size, 1 px to a unit. It is made of filled rectangles
// only, each with its own fill or its group's, and is drawn here as such.
QImage drawRectangles(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader svg(&file);
    QImage image;
    QPainter painter;
    QStringList fills;
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isEndElement() && svg.name() != u"rect") {
            fills.removeLast();
        }
        if (!svg.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = svg.attributes();
        const auto number = [&](const char* name) {
            return attributes.value(QLatin1String(name)).toInt();
        };
        const QString fill = attributes.hasAttribute(QStringLiteral("fill"))
                                 ? attributes.value(QStringLiteral("fill")).toString()
                                 : (fills.isEmpty() ? QString() : fills.last());
        if (svg.name() == u"svg") {
            image = QImage(number("width"), number("height"), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            painter.begin(&image);
        } else if (svg.name() == u"rect") {
            painter.fillRect(number("x"), number("y"), number("width"), number("height"),
                             QColor(fill));
            continue;
        }
        fills << fill;
    }
    if (painter.isActive()) {
        painter.end();
    }
    return svg.hasError() ? QImage() : image;
}
} // namespace

class tst_Assets : public QObject {
    Q_OBJECT

private slots:
    void resources_data();
    void resources();
    void scaledLogos_data();
    void scaledLogos();
    void themeIcons_data();
    void themeIcons();
    void scalableIconMatchesTheLargest();
    void scalableIconsLoadAsTheDesktopLoadsThem_data();
    void scalableIconsLoadAsTheDesktopLoadsThem();
};

void tst_Assets::resources_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("hasAlpha");

    // The logo is a plain 24-bit picture; the icons are transparent around their walls.
    QTest::newRow("logo") << QStringLiteral(":/zorvelat/logo.png") << QSize(525, 280) << false;
    // The window carries the theme's sizes up to 128.
    for (const int size : iconSizes) {
        if (size > 128) {
            continue;
        }
        QTest::addRow("window icon %dx%d", size, size)
            << QStringLiteral(":/zorvelat/icons/%1x%1.png").arg(size) << QSize(size, size) << true;
    }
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

void tst_Assets::scaledLogos_data() {
    QTest::addColumn<QSize>("box");

    // The window's logo box at 100 % and 200 %.
    QTest::newRow("210 x 112") << QSize(210, 112);
    QTest::newRow("420 x 224") << QSize(420, 224);
}

void tst_Assets::scaledLogos() {
    QFETCH(QSize, box);

    // The build's bare RGB pixels, row after row, are the logo scaled smoothly to the box.
    const QResource resource(
        QStringLiteral(":/zorvelat/logo/%1x%2.rgb888").arg(box.width()).arg(box.height()));
    QVERIFY(resource.isValid());
    const QByteArray pixels = resource.uncompressedData();
    QCOMPARE(pixels.size(), qsizetype(box.width()) * box.height() * 3);
    const QImage expected = QImage(QStringLiteral(":/zorvelat/logo.png"))
                                .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB888);
    QCOMPARE(expected.size(), box);
    for (int y = 0; y < box.height(); ++y) {
        const QByteArray row = pixels.mid(qsizetype(y) * box.width() * 3, box.width() * 3);
        const QByteArray wanted(reinterpret_cast<const char*>(expected.constScanLine(y)),
                                box.width() * 3);
        QVERIFY2(row == wanted, qPrintable(QStringLiteral("row %1 differs").arg(y)));
    }
}

void tst_Assets::themeIcons_data() {
    QTest::addColumn<int>("size");

    for (const int size : iconSizes) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void tst_Assets::themeIcons() {
    QFETCH(int, size);

    // Icon themes pick a picture by its folder name, so the folder must not lie about its size.
    const QString path = themeDir + QStringLiteral("/%1x%1/apps/%2.png").arg(size).arg(appId);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
}

void tst_Assets::scalableIconMatchesTheLargest() {
    const QString path = themeDir + QStringLiteral("/scalable/apps/%1.svg").arg(appId);
    const QImage drawn = drawRectangles(path);
    QVERIFY2(!drawn.isNull(), qPrintable(path));
    const QImage largest = QImage(themeDir + QStringLiteral("/256x256/apps/%1.png").arg(appId))
                               .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), largest.size());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != largest.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("the pictures differ first at (%1, %2): %3 "
                                                "instead of %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'))
                                     .arg(largest.pixel(x, y), 8, 16, QLatin1Char('0'))));
            }
        }
    }
}

void tst_Assets::scalableIconsLoadAsTheDesktopLoadsThem_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("oneColour");

    QTest::newRow("scalable") << themeDir + QStringLiteral("/scalable/apps/%1.svg").arg(appId)
                              << false;
    QTest::newRow("symbolic") << themeDir +
                                     QStringLiteral("/symbolic/apps/%1-symbolic.svg").arg(appId)
                              << true;
}

void tst_Assets::scalableIconsLoadAsTheDesktopLoadsThem() {
    QFETCH(QString, path);
    QFETCH(bool, oneColour);

    // GNOME's app grid and search load icons through gdk-pixbuf, which tells an SVG picture by
    // its first bytes and fails on one it takes for other XML.
    constexpr int size = 96;
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString drawn = work.filePath(QStringLiteral("icon.png"));
    const QImage image = toolPicture(QStringLiteral("gdk-pixbuf-thumbnailer"),
                                     {QStringLiteral("-s"), QString::number(size), path, drawn},
                                     drawn, "libgdk-pixbuf2.0-bin")
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));

    // A symbolic icon is a shape that the desktop paints in its text colour: one colour, on
    // nothing, and not empty.
    QSet<QRgb> colours;
    int painted = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 0) {
                colours.insert(pixel & RGB_MASK);
                ++painted;
            }
        }
    }
    QVERIFY(painted > size * size / 10);
    if (oneColour) {
        QCOMPARE(colours.size(), 1);
        QVERIFY2(painted < size * size * 9 / 10, "the symbolic icon covers its whole square");
    }
}

QTEST_GUILESS_MAIN(tst_Assets)
#include "tst_assets.moc"
