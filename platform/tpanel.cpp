// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The bevelled panel: QFrame draws the bevel, the panel adds its fill and caption.
#include "platform/tpanel.h"

#include "platform/qtcolors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {

// Fixed bevel shades instead of the style's, so that a panel looks the same everywhere.
constexpr TColor bevelLight = clWhite;
constexpr TColor bevelDark{64, 64, 64};

} // namespace

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    QPalette bevel = palette();
    bevel.setColor(QPalette::Light, toQColor(bevelLight));
    bevel.setColor(QPalette::Dark, toQColor(bevelDark));
    setPalette(bevel);
    setLineWidth(BevelWidth);
    setBevelOuter(m_bevelOuter);
}

void TPanel::setColor(TColor color) {
    m_color = color;
    update();
}

void TPanel::setBevelOuter(TBevelCut bevel) {
    m_bevelOuter = bevel;
    switch (bevel) {
    case TBevelCut::bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case TBevelCut::bvLowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case TBevelCut::bvRaised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    update();
}

void TPanel::setCaption(const QString& caption) {
    m_caption = caption;
    update();
}

void TPanel::setCaptionFont(const QFont& font) {
    m_captionFont = font;
    update();
}

void TPanel::setCaptionColor(TColor color) {
    m_captionColor = color;
    update();
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), toQColor(m_color));
    drawFrame(&painter);
    painter.setPen(toQColor(m_captionColor));
    painter.setFont(m_captionFont);
    painter.drawText(contentsRect(), Qt::AlignCenter, m_caption);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_leftPressed = true;
    }
    QFrame::mousePressEvent(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
    }
    QFrame::mouseReleaseEvent(event);
}
