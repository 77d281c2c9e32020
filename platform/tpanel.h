// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Our stand-in for the window system's bevelled panel: a coloured, captioned QFrame with a
// raised or lowered bevel that reports a click. The panels that share a parent widget form a
// group that the keyboard and screen readers use like Qt's auto-exclusive radio buttons, with
// the lowered panels as the chosen ones.
#pragma once

#include "platform/colors.h"

#include <QFont>
#include <QFrame>
#include <QString>

#include <vector>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame {
    Q_OBJECT

public:
    static constexpr int BevelWidth = 3;
    // Between the bevel and the dotted focus mark.
    static constexpr int FocusMarkInset = 2;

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
    // Lowering or raising the bevel chooses or unchooses the panel: screen readers are told,
    // and the group's tab stop moves to its chosen panel.
    void setBevelOuter(TBevelCut bevel);

    // Drawn centred inside the bevel.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QFont captionFont() const { return m_captionFont; }
    void setCaptionFont(const QFont& font);

    TColor captionColor() const { return m_captionColor; }
    void setCaptionColor(TColor color);

    // The chosen option of its group: shown with a lowered bevel.
    bool isChosen() const { return m_bevelOuter == TBevelCut::bvLowered; }

    // The panels of this panel's group (those sharing its parent widget), top to bottom, then
    // left to right; just this one for a panel without a parent.
    std::vector<TPanel*> group() const;

    // Where a caption is meant to fit: inside the focus mark, which lies inside the bevel.
    QRect captionArea() const;

    // What a click does, for the keyboard and screen readers: emits clicked().
    void click();

signals:
    // A left-button press and release, both inside the panel, or click().
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect focusMarkRect() const;
    // Chooses and focuses the panel offset places away in the group; false if there is none.
    bool moveChoice(int offset);

    int m_tag = 0;
    QString m_hint;
    TColor m_color = clBtnFace;
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    QString m_caption;
    QFont m_captionFont;
    TColor m_captionColor = clWindowText;
    bool m_leftPressed = false;
};
