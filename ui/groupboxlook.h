// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The look of the window's group boxes: an etched frame whose top line runs through the middle
// of the bold caption, which sits on the window's colour near the left end of the line.
#pragma once

class QGroupBox;

// Gives the box that look; the box keeps the application's style for everything else.
void setGroupBoxLook(QGroupBox& box);
