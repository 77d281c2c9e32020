// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The bevelled panel: QAbstractButton reports its clicks and presses it on Space; the panel
// draws its fill, bevel, caption and focus mark, and adds the arrow keys and tab stop of a
// radio button.
#include "platform/tpanel.h"

#include "platform/focusring.h"
#include "platform/qtcolors.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// Fixed bevel shades instead of the style's, so that a panel looks the same everywhere.
constexpr TColor bevelLight = clWhite;
constexpr TColor bevelDark{64, 64, 64};

// As for Qt's exclusive radio buttons, Tab stops only at a group's chosen panel, or at every
// panel while none is chosen; the arrow keys reach the others. A click focuses nothing.
void updateTabStops(const std::vector<TPanel*>& group) {
    const bool anyChosen = std::ranges::any_of(group, &TPanel::isChosen);
    for (TPanel* panel : group) {
        panel->setFocusPolicy(panel->isChosen() || !anyChosen ? Qt::TabFocus : Qt::NoFocus);
    }
}

} // namespace

TPanel::TPanel(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setBevelOuter(m_bevelOuter);
    updateTabStops(group());
}

// Choosing a panel sets every panel's colour and bevel again; only the panels whose look
// changes are painted again.
void TPanel::setColor(TColor color) {
    if (color == m_color) {
        return;
    }
    m_color = color;
    update();
}

void TPanel::setBevelOuter(TBevelCut bevel) {
    const bool choiceChanges = (bevel == TBevelCut::bvLowered) != isChosen();
    const int width = bevel == TBevelCut::bvNone ? 0 : BevelWidth;
    if (bevel != m_bevelOuter) {
        m_bevelOuter = bevel;
        update();
    }
    setContentsMargins(width, width, width, width);
    if (choiceChanges) {
        setChecked(isChosen());
        updateTabStops(group());
    }
}

void TPanel::setCaption(const QString& caption) {
    m_caption = caption;
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TPanel::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    update();
}

void TPanel::setCaptionColor(TColor color) {
    m_captionColor = color;
    update();
}

std::vector<TPanel*> TPanel::group() const {
    if (parentWidget() == nullptr) {
        return {const_cast<TPanel*>(this)};
    }
    const QList<TPanel*> siblings =
        parentWidget()->findChildren<TPanel*>(Qt::FindDirectChildrenOnly);
    std::vector<TPanel*> panels(siblings.begin(), siblings.end());
    std::ranges::stable_sort(panels, [](const TPanel* a, const TPanel* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return panels;
}

QRect TPanel::focusMarkRect() const {
    return contentsRect().adjusted(FocusMarkInset, FocusMarkInset, -FocusMarkInset,
                                   -FocusMarkInset);
}

QRect TPanel::captionArea() const {
    return focusMarkRect().adjusted(1, 1, -1, -1);
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_color, palette()));
    if (m_bevelOuter != TBevelCut::bvNone) {
        QPalette shades;
        shades.setColor(QPalette::Light, toQColor(bevelLight));
        shades.setColor(QPalette::Dark, toQColor(bevelDark));
        qDrawShadePanel(&painter, rect(), shades, m_bevelOuter == TBevelCut::bvLowered, BevelWidth);
    }
    painter.setPen(toQColor(m_captionColor, palette()));
    painter.setFont(m_captionFont);
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
    // Qt's styles draw the focus frame of a button only once the keyboard has moved the focus
    // in this window; so does the panel, so a mouse user never sees the mark.
    // The mark is in the caption's colour, which stands out against the panel's own; it grows
    // outwards from the caption's area, which it leaves as it is.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const int grown = FocusLineWidth - 1;
        drawFocusRing(painter, focusMarkRect().adjusted(-grown, -grown, grown, grown),
                      toQColor(m_captionColor, palette()));
    }
}

void TPanel::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
        const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
        // Past either end of the group nothing happens, and the key goes on to the parent.
        event->setAccepted(moveChoice(back ? -1 : 1));
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        click();
        break;
    default:
        QAbstractButton::keyPressEvent(event);
        break;
    }
}

// Chooses the neighbour first and then focuses it, as Qt's radio buttons do, so that a screen
// reader announces the newly focused panel as chosen.
bool TPanel::moveChoice(int offset) {
    const std::vector<TPanel*> panels = group();
    const auto index = (std::ranges::find(panels, this) - panels.begin()) + offset;
    if (index < 0 || index >= std::ssize(panels)) {
        return false;
    }
    TPanel* next = panels[std::size_t(index)];
    next->click();
    next->setFocus(offset < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}
