// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The application-wide settings of the program, shared by main() and by whatever runs the
// window the same way (tests, benchmarks).
#pragma once

// Names, version, desktop file name, style and window icon; call once the QApplication exists.
void setUpApplication();
