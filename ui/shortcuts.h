// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's keyboard shortcuts, which work wherever the focus is in the window.
#pragma once

#include <QKeySequence>

class TForm1;

// Function keys, so that no language needs its own and the focused control keeps its Space
// and Return; as in debuggers, F5 runs and F10 steps.
inline constexpr QKeyCombination StepKey{Qt::Key_F10};
inline constexpr QKeyCombination StartStopKey{Qt::Key_F5};

// The desktop's Quit keys, or Ctrl+Q where its key scheme has none.
QList<QKeySequence> quitKeys();

// Step and Start/Stop as their buttons' clicks, Quit as the window's close button, and Return
// and Enter on a focused button as its click. Each key press, auto-repeated ones included, is
// handled at once and queues nothing.
void addShortcuts(TForm1& form);
