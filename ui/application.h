// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The application-wide settings of the program, shared by main() and by whatever runs the
// window the same way (tests, benchmarks).
#pragma once

#include <QString>

// What the window system must know before the QApplication exists; call just before it.
void prepareWindowSystem();

// Names, version, desktop file name, style, window icon and the user's language; call once
// the QApplication exists and before the window is built.
// style: the widget style asked for on the command line, if any; Fusion otherwise.
void setUpApplication(const QString& style = {});
