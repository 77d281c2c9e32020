// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The names of the program's options, which are also the group parts of the option panels'
// names, and the separator between a panel's group part and its number (speed_1000).
#pragma once

inline constexpr const char* VisibilityOption = "visib";
inline constexpr const char* SpeedOption = "speed";
inline constexpr const char* AngleOption = "angle";
inline constexpr char OptionNameSeparator = '_';
