// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window and its watchers, which live as long as it does.
#include "ui/mainwindow.h"

#include "ui/formaccessible.h"
#include "ui/gridmenu.h"
#include "ui/gridtooltip.h"
#include "ui/shortcuts.h"

std::unique_ptr<TForm1> makeMainWindow() {
    auto form = std::make_unique<TForm1>();
    addShortcuts(*form);
    new GridMenu(*form, Walker);
    new GridTooltip(*form, Walker);
    watchFormForScreenReaders(*form);
    return form;
}
