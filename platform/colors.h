// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window system's colour constants, as fixed values so that pictures are the same everywhere.
#pragma once

#include <cstdint>

struct TColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(TColor, TColor) = default;
};

// The colour as one opaque 32-bit pixel, 0xffRRGGBB: the layout of Qt's QRgb.
constexpr std::uint32_t argb32(TColor color) {
    return 0xff000000u | std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 |
           color.blue;
}

inline constexpr TColor clBtnFace{240, 240, 240};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clWindowText{0, 0, 0};
