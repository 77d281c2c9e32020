// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's keyboard shortcuts, and Return on its buttons.
#include "ui/shortcuts.h"

#include "platform/errorreporting.h"
#include "ui/unit1.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

namespace {

// Return and Enter press the focused button, as Space does and as the window system's buttons
// do; Qt's push buttons take them only in dialogs.
class ReturnPressesButtons final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

} // namespace

QList<QKeySequence> quitKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty()) {
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    return keys;
}

void addShortcuts(TForm1& form) {
    const auto add = [&form](const QList<QKeySequence>& keys, auto handler) {
        auto* shortcut = new QShortcut(&form);
        shortcut->setKeys(keys);
        QObject::connect(shortcut, &QShortcut::activated, &form,
                         [handler] { runHandler(handler); });
    };
    add({StepKey}, [&form] { form.Button_stepClick(); });
    add({StartStopKey}, [&form] { form.Button_startClick(); });
    add(quitKeys(), [&form] { form.window()->close(); });

    auto* const returnKeys = new ReturnPressesButtons(&form);
    form.Button_step->installEventFilter(returnKeys);
    form.Button_start->installEventFilter(returnKeys);
}
