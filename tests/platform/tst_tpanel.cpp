// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The bevelled panel: its fill, bevel and caption pixels, its click signal, and its checked
// state, which follows the bevel alone.
#include "../gridlook.h"
#include "platform/tpanel.h"

#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Renders panels into images and reads single pixels to check bevel and caption, then feeds panels
// simulated mouse events and bevel changes to check the click signal and the checked state. Qt
// Test runs a test once for each row its _data twin fills in, and QFETCH reads the columns by
// name. Each run builds its own panels, so no state passes from one to the next.
constexpr QSize panelSize(60, 40);

using gridlook::rgb;

// Grabs the panel without showing it. Format_RGB32 has no transparency, so pixels compare directly
// with opaque colours. Callers index the image in widget coordinates, which fits only a device
// pixel ratio of 1.
QImage picture(TPanel& panel) {
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_TPanel : public QObject {
    Q_OBJECT

private slots:
    void bevel_data();
    void bevel();
    void captionIsCentredInItsColor();
    void hintIsNotShown();
    void clicked_data();
    void clicked();
    void checkedFollowsTheBevelAlone_data();
    void checkedFollowsTheBevelAlone();
};

// The expected shades are the words that the lambda in bevel() returns, so a row names which side
// is lit rather than an exact colour.
void tst_TPanel::bevel_data() {
    QTest::addColumn<TBevelCut>("bevelOuter");
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("bottomRight");

    QTest::newRow("raised") << TBevelCut::bvRaised << "light"
                            << "dark";
    QTest::newRow("lowered") << TBevelCut::bvLowered << "dark"
                             << "light";
}

void tst_TPanel::bevel() {
    QFETCH(TBevelCut, bevelOuter);
    QFETCH(QString, topLeft);
    QFETCH(QString, bottomRight);
    TPanel panel;
    panel.resize(panelSize);
    panel.setColor(clNavy);
    panel.setBevelOuter(bevelOuter);

    const QImage image = picture(panel);
    // Whatever is neither the navy fill nor white counts as "dark", so the exact dark colour is
    // left open.
    const auto shade = [&image](int x, int y) -> QString {
        const QRgb pixel = image.pixel(x, y);
        return pixel == rgb(clNavy) ? "fill" : pixel == rgb(clWhite) ? "light" : "dark";
    };
    const int w = panelSize.width();
    const int h = panelSize.height();
    // The bevel pixel farthest from the edge, counted from 0. Were the bevel 2 wide, this would be
    // 1, and the matching column on the right 60 - 1 - 1 = 58.
    const int inner = TPanel::BevelWidth - 1;
    QCOMPARE(shade(w / 2, h / 2), "fill");
    // The first pixel past the bevel must be fill and the one before it, checked next, must not,
    // which pins the width on the left side. Samples sit halfway along the sides, clear of the
    // corners where the two shades meet.
    QCOMPARE(shade(inner + 1, h / 2), "fill");
    QCOMPARE(shade(inner, h / 2), topLeft);
    QCOMPARE(shade(w / 2, inner), topLeft);
    QCOMPARE(shade(w - 1 - inner, h / 2), bottomRight);
    QCOMPARE(shade(w / 2, h - 1 - inner), bottomRight);
}

void tst_TPanel::captionIsCentredInItsColor() {
    TPanel panel;
    panel.resize(200, 50);
    panel.setColor(clNavy);
    panel.setCaption("HH");
    QFont font("Arial");
    font.setPixelSize(27);
    panel.setCaptionFont(font);
    panel.setCaptionColor(clWhite);

    const QImage image = picture(panel);
    const QRect inside = panel.contentsRect();
    // Grows into the bounding box of all pixels that differ from the fill. Uniting with a null
    // rectangle yields the other one, so the first pixel needs no special case.
    QRect ink;
    bool inCaptionColor = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) != rgb(clNavy)) {
                ink |= QRect(x, y, 1, 1);
                // Smoothed glyph edges are blends of both colours, so one pixel of pure caption
                // colour is enough.
                inCaptionColor = inCaptionColor || image.pixel(x, y) == rgb(clWhite);
            }
        }
    }
    // Comes before the centre check because without ink the rectangle is still null and its centre
    // means nothing.
    QVERIFY(inCaptionColor);
    // Only the horizontal position is checked; two pixels allow for glyph side bearings and the
    // rounding of both centres.
    QVERIFY2(qAbs(ink.center().x() - inside.center().x()) <= 2,
             qPrintable(QString("ink centre %1, panel centre %2")
                            .arg(ink.center().x())
                            .arg(inside.center().x())));
}

// The hint must be readable again but must not reach the widget's toolTip, which Qt would pop up
// by itself.
void tst_TPanel::hintIsNotShown() {
    TPanel panel;
    panel.setHint("2");

    QCOMPARE(panel.Hint(), "2");
    QVERIFY(panel.toolTip().isEmpty());
}

void tst_TPanel::clicked_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    const QPoint inside(panelSize.width() / 2, panelSize.height() / 2);
    QTest::newRow("left press and release inside") << Qt::LeftButton << inside << 1;
    QTest::newRow("released outside") << Qt::LeftButton << QPoint(-5, inside.y()) << 0;
    QTest::newRow("right button") << Qt::RightButton << inside << 0;
}

// Both events go straight to the panel, so it also receives the release at (-5, 20), as a widget
// does that holds the mouse after a press. The press is at the centre in each row.
void tst_TPanel::clicked() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    TPanel panel;
    panel.resize(panelSize);
    QSignalSpy spy(&panel, &TPanel::clicked);

    QTest::mousePress(&panel, button, {}, panel.rect().center());
    QTest::mouseRelease(&panel, button, {}, releaseAt);

    QCOMPARE(spy.count(), clicks);
}

void tst_TPanel::checkedFollowsTheBevelAlone_data() {
    // Three sibling panels, all raised at first; each step is "N lowered", "N raised",
    // "N none" (no bevel) or "click N".
    QTest::addColumn<QStringList>("steps");
    // The state of panels 0 to 2 after the last step; states in between are not compared.
    QTest::addColumn<QList<bool>>("checked");

    QTest::newRow("none checked at first") << QStringList{} << QList{false, false, false};
    QTest::newRow("lowered checked, the others not")
        << QStringList{"1 lowered"} << QList{false, true, false};
    QTest::newRow("two lowered siblings both checked")
        << QStringList{"0 lowered", "2 lowered"} << QList{true, false, true};
    QTest::newRow("the only checked one raised again")
        << QStringList{"1 lowered", "1 raised"} << QList{false, false, false};
    QTest::newRow("no bevel is not checked")
        << QStringList{"1 lowered", "1 none"} << QList{false, false, false};
    QTest::newRow("a click checks nothing")
        << QStringList{"2 lowered", "click 0"} << QList{false, false, true};
    QTest::newRow("a click unchecks nothing")
        << QStringList{"0 lowered", "click 0"} << QList{true, false, false};
}

void tst_TPanel::checkedFollowsTheBevelAlone() {
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, checked);
    // Owns the panels and deletes them with itself. The common parent matters: buttons that
    // exclude each other do so among siblings, and here two must be able to stay checked.
    QWidget group;
    QList<TPanel*> panels;
    for (int index = 0; index < 3; ++index) {
        auto* panel = new TPanel(&group);
        panel->setGeometry(0, index * panelSize.height(), panelSize.width(), panelSize.height());
        panels << panel;
    }
    const QMap<QString, TBevelCut> bevels{{"lowered", TBevelCut::bvLowered},
                                          {"raised", TBevelCut::bvRaised},
                                          {"none", TBevelCut::bvNone}};
    // Starts raised without any setter call, so the default bevel is checked too. Click steps
    // leave this list alone, so a click that altered a bevel would fail the comparison below.
    QList<TBevelCut> expectedBevels(panels.size(), TBevelCut::bvRaised);
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        // The panel number is the second word of a click step but the first of a bevel step:
        // "click 0" against "1 lowered".
        if (words[0] == u"click") {
            QTest::mouseClick(panels[words[1].toInt()], Qt::LeftButton);
        } else {
            panels[words[0].toInt()]->setBevelOuter(bevels[words[1]]);
            expectedBevels[words[0].toInt()] = bevels[words[1]];
        }
    }

    QList<bool> actual;
    for (qsizetype index = 0; index < panels.size(); ++index) {
        actual << panels[index]->isChecked();
        QCOMPARE(panels[index]->BevelOuter(), expectedBevels[index]);
    }
    QCOMPARE(actual, checked);
}

QTEST_MAIN(tst_TPanel)
#include "tst_tpanel.moc"
