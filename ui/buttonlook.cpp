// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The push buttons' focus mark, drawn by a proxy of the application's style over the style's
// own button: many styles show the focus only as a change of the border's colour, one pixel
// wide.
#include "ui/buttonlook.h"

#include "platform/focusring.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

// Between the button's edge and the mark, clear of the style's border.
constexpr int FocusMarkInset = 3;

class ButtonStyle : public QProxyStyle {
public:
    // A fresh instance of the application's style, which the proxy owns.
    ButtonStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        // As the style's own mark, only once the keyboard has moved the focus in the window,
        // so that a mouse user never sees it.
        const State keyboardFocus = State_HasFocus | State_KeyboardFocusChange;
        if (element == CE_PushButton && (option->state & keyboardFocus) == keyboardFocus) {
            drawTwoToneFocusRing(*painter, option->rect.adjusted(FocusMarkInset, FocusMarkInset,
                                                                 -FocusMarkInset, -FocusMarkInset));
        }
    }
};

} // namespace

void setButtonLook(QPushButton& button) {
    // The button owns its style, which goes with it.
    auto* style = new ButtonStyle;
    style->setParent(&button);
    button.setStyle(style);
}
