// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The group boxes' frame and caption, drawn by a proxy of the application's style: a style
// sheet would draw the same, but setting one brings in Qt's style-sheet machinery and its
// caches, some half a mebibyte of the program's memory, for three frames.
#include "ui/groupboxlook.h"

#include "platform/qtcolors.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace {

// The frame's top line, down from the box's top edge, through the middle of the caption.
constexpr int FrameTop = 9;
// The etched frame: a dark and a light line, one pixel each.
constexpr int GrooveWidth = 2;
// Where the caption's background starts, from the box's left edge, and the window's colour on
// either side of the caption within it.
constexpr int TitleLeft = 8;
constexpr int TitlePadding = 2;

// A one-pixel ring, its top and left sides in one colour over the bottom and right ones.
// Antialiased: at a fractional scale a line's edges blend into what is next to them rather
// than snap to whole device pixels.
void drawRing(QPainter& painter, const QRectF& ring, const QColor& topLeft,
              const QColor& bottomRight) {
    painter.setBrush(bottomRight);
    painter.drawRect(QRectF(ring.left(), ring.bottom() - 1, ring.width(), 1));
    painter.drawRect(QRectF(ring.right() - 1, ring.top(), 1, ring.height()));
    painter.setBrush(topLeft);
    painter.drawRect(QRectF(ring.left(), ring.top(), 1, ring.height()));
    painter.drawRect(QRectF(ring.left(), ring.top(), ring.width(), 1));
}

class GroupBoxStyle : public QProxyStyle {
public:
    // A fresh instance of the application's style, which the proxy owns.
    GroupBoxStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect label = subControlRect(control, box, SC_GroupBoxLabel, widget);
        const QRect title = label.adjusted(-TitlePadding, 0, TitlePadding, 0);

        painter->save();
        // The line stops short of the caption's background.
        if (!box->text.isEmpty()) {
            painter->setClipRegion(QRegion(box->rect) - title);
        }
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        const QRectF frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
        const QColor dark(160, 160, 160);
        drawRing(*painter, frame, dark, dark.lighter());
        drawRing(*painter, frame.adjusted(1, 1, -1, -1), dark.lighter(), dark);
        painter->restore();

        if (box->text.isEmpty()) {
            return;
        }
        // The window's colours, which it takes from the desktop, for the background and the
        // text alike: the style's own text colour may be meant for another background.
        QPalette palette = box->palette;
        painter->fillRect(title, toQColor(clBtnFace, palette));
        palette.setColor(QPalette::WindowText, toQColor(clWindowText, palette));
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, box, widget)) {
            alignment |= Qt::TextHideMnemonic;
        }
        proxy()->drawItemText(painter, label, alignment, palette, box->state & State_Enabled,
                              box->text, QPalette::WindowText);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            return QProxyStyle::subControlRect(control, option, subControl, widget);
        }
        switch (subControl) {
        case SC_GroupBoxFrame:
            return box->rect.adjusted(0, FrameTop, 0, 0);
        case SC_GroupBoxContents:
            return box->rect.adjusted(GrooveWidth, FrameTop + GrooveWidth, -GrooveWidth,
                                      -GrooveWidth);
        case SC_GroupBoxLabel: {
            // Wide enough for the caption as written and for the caption with its mnemonic
            // and a space after it, as Qt's own styles measure it; it is drawn in the middle.
            const int width =
                std::max(box->fontMetrics.horizontalAdvance(box->text),
                         box->fontMetrics.size(Qt::TextShowMnemonic, box->text + u' ').width());
            const QRect label(box->rect.left() + TitleLeft + TitlePadding, box->rect.top(), width,
                              box->fontMetrics.height());
            return visualRect(box->direction, box->rect, label);
        }
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (type != CT_GroupBox) {
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        }
        return contents.grownBy({GrooveWidth, FrameTop + GrooveWidth, GrooveWidth, GrooveWidth});
    }
};

} // namespace

void setGroupBoxLook(QGroupBox& box) {
    // The box owns its style, which goes with it.
    auto* style = new GroupBoxStyle;
    style->setParent(&box);
    box.setStyle(style);
}
