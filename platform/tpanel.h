// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Our stand-in for the window system's bevelled panel: a coloured, captioned button with a
// raised or lowered bevel that reports a click. The panels that share a parent widget form a
// group that the keyboard and screen readers use like Qt's auto-exclusive radio buttons, with
// the lowered panels as the chosen ones.
#pragma once

#include "platform/colors.h"

#include <QAbstractButton>
#include <QFont>
#include <QString>

#include <vector>

enum class TBevelCut { bvNone, bvLowered, bvRaised };

// Checkable but not auto-exclusive, and a click checks nothing: Qt's exclusive buttons check
// themselves on a click and uncheck their siblings, but here the option toolkit alone sets the
// look, which may show two panels of a group chosen or, stopped part-way, leave some as they were.
class TPanel : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int BevelWidth = 3;
    // Between the bevel and the inner edge of the focus mark.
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
    // Lowering or raising the bevel checks or unchecks the panel, which screen readers are
    // told, and moves the group's tab stop to its chosen panel.
    void setBevelOuter(TBevelCut bevel);

    // Drawn centred inside the bevel; plain text, in which & marks no shortcut.
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    QFont captionFont() const { return m_captionFont; }
    void setCaptionFont(const QFont& font);

    TColor captionColor() const { return m_captionColor; }
    void setCaptionColor(TColor color);

    // The chosen option of its group: shown with a lowered bevel, and checked.
    bool isChosen() const { return m_bevelOuter == TBevelCut::bvLowered; }

    // The panels of this panel's group (those sharing its parent widget), top to bottom, then
    // left to right; just this one for a panel without a parent.
    std::vector<TPanel*> group() const;

    // Where a caption is meant to fit: inside the focus mark, which lies inside the bevel.
    QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override {}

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
};
