// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What screen readers see of a panel: a radio button named by its caption, checked when it is
// the chosen one of its group, with a press action that does what a click does. Qt's own
// interface for buttons would make a checkable button that is not auto-exclusive a check box.
#pragma once

#include <QAccessibleWidget>

class TPanel;

class TPanelAccessible : public QAccessibleWidget {
public:
    explicit TPanelAccessible(TPanel* panel);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    // Qt makes a group box the label of every widget in it, and Orca then speaks the group's
    // name twice: as the group the focus enters, and as the panel's label. The panel is
    // labelled by its caption alone.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TPanel* panel() const;
};

// Makes Qt's accessibility use TPanelAccessible for every panel; once is enough, more is
// harmless. Call it before the first panel is made.
void installTPanelAccessibility();
