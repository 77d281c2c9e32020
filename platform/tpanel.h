// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Our stand-in for the window system's bevelled panel: a coloured, captioned QFrame with a
// raised or lowered bevel that reports a click.
#pragma once

#include "platform/colors.h"

#include <QFont>
#include <QFrame>
#include <QString>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int BevelWidth = 3;

    explicit TPanel(QWidget* parent = nullptr);

    // The panel's name is its object name.
    QString Name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }

    int Tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Stored only: the panel shows no tooltip.
    QString Hint() const { return m_hint; }
    void setHint(const QString& hint) { m_hint = hint; }

    TColor Color() const { return m_color; }
    void setColor(TColor color);

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut bevel);

    // Drawn centred inside the bevel.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QFont captionFont() const { return m_captionFont; }
    void setCaptionFont(const QFont& font);

    TColor captionColor() const { return m_captionColor; }
    void setCaptionColor(TColor color);

signals:
    // A left-button press and release, both inside the panel.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_tag = 0;
    QString m_hint;
    TColor m_color = clBtnFace;
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    QString m_caption;
    QFont m_captionFont;
    TColor m_captionColor = clWindowText;
    bool m_leftPressed = false;
};
