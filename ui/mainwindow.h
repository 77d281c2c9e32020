// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's main window as the user meets it: TForm1, and what watches it, the shortcuts,
// the grid's menu and tooltip and what screen readers hear.
#pragma once

#include "ui/unit1.h"

#include <memory>

// Call once the application is set up (setUpApplication()).
std::unique_ptr<TForm1> makeMainWindow();
