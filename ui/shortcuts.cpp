// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's keyboard shortcuts.
#include "ui/shortcuts.h"

#include "platform/errorreporting.h"
#include "ui/unit1.h"

#include <QShortcut>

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
    add(quitKeys(), [&form] { form.close(); });
}
