// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The look of the window's push buttons: the application's style's, with a focus mark that
// can be seen.
#pragma once

class QPushButton;

// Gives the button that look; the button keeps the application's style for everything else.
void setButtonLook(QPushButton& button);
