// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The panel's accessible interface and the factory that hands it to Qt.
#include "platform/tpanelaccessible.h"

#include "platform/tpanel.h"

#include <QKeySequence>

namespace {

// Qt asks a factory by class name, first for the object's own class and then for each base class,
// so a class derived from TPanel ends up here too; null lets Qt go on looking.
QAccessibleInterface* panelInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TPanel::staticMetaObject.className())) {
        if (auto* panel = qobject_cast<TPanel*>(object)) {
            return new TPanelAccessible(panel);
        }
    }
    return nullptr;
}

} // namespace

TPanelAccessible::TPanelAccessible(TPanel* panel)
    : QAccessibleWidget(panel, QAccessible::RadioButton) {}

TPanel* TPanelAccessible::panel() const {
    return static_cast<TPanel*>(widget());
}

// An accessible name set on the panel wins over its caption.
QString TPanelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && panel()->accessibleName().isEmpty()) {
        return panel()->Caption();
    }
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TPanelAccessible::relations(QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    const QObject* const group = panel()->parent();
    // Drops only a label that is the panel's direct parent; one from another widget, such as a
    // QLabel's buddy link, stays.
    related.removeIf([group](const QPair<QAccessibleInterface*, QAccessible::Relation>& relation) {
        return relation.second == QAccessible::Label && relation.first != nullptr &&
               relation.first->object() == group;
    });
    return related;
}

QAccessible::State TPanelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    // Taken from the bevel, which setBevelOuter() changes before setChecked() announces the
    // change, so a reader asking at that moment hears the new choice.
    state.checked = panel()->isChosen();
    // Only the chosen panel is a tab stop, but the arrow keys focus every panel.
    state.focusable = panel()->isEnabled();
    return state;
}

QStringList TPanelAccessible::actionNames() const {
    if (!panel()->isEnabled()) {
        return {};
    }
    // Focus is offered even to a panel whose policy is Qt::NoFocus, since setFocus() works
    // regardless of it.
    return {pressAction(), setFocusAction()};
}

void TPanelAccessible::doAction(const QString& actionName) {
    if (!panel()->isEnabled()) {
        return;
    }
    if (actionName == pressAction()) {
        // nextCheckState() does nothing, so a press only emits the click signals; the state
        // changes once a receiver lowers the bevel.
        panel()->click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList TPanelAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
    }
    return {};
}

void installTPanelAccessibility() {
    // A static local is initialised once, so repeated calls don't register the factory again.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(panelInterface);
        return true;
    }();
}
