// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window system's colour constants: fixed values, so that pictures are the same everywhere,
// and the desktop's system colours, which name a use rather than a value.
#pragma once

#include <cstdint>

// The colour the desktop gives a use, or none for a fixed colour.
enum class SystemColor : std::uint8_t { None, BtnFace, WindowText };

// A system colour's red, green and blue are the standard desktop's, which stand where there is
// no desktop (the command line's pictures); the platform draws it in the desktop's value.
struct TColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    SystemColor system = SystemColor::None;

    friend constexpr bool operator==(TColor, TColor) = default;
};

// The colour as one opaque 32-bit pixel, 0xffRRGGBB: the layout of Qt's QRgb.
constexpr std::uint32_t argb32(TColor color) {
    return 0xff000000u | std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 |
           color.blue;
}

inline constexpr TColor clBtnFace{240, 240, 240, SystemColor::BtnFace};
inline constexpr TColor clBlack{0, 0, 0};
inline constexpr TColor clRed{255, 0, 0};
inline constexpr TColor clNavy{0, 0, 128};
inline constexpr TColor clGray{128, 128, 128};
inline constexpr TColor clWhite{255, 255, 255};
inline constexpr TColor clWindowText{0, 0, 0, SystemColor::WindowText};

// The fixed colour of a system colour's standard value.
constexpr TColor standardValue(TColor color) {
    return {color.red, color.green, color.blue};
}

// The values the desktop gives the system colours: the standard desktop's unless told.
struct SystemColors {
    TColor btnFace = standardValue(clBtnFace);
    TColor windowText = standardValue(clWindowText);

    // The fixed colour a colour is drawn in.
    constexpr TColor resolve(TColor color) const {
        switch (color.system) {
        case SystemColor::BtnFace:
            return btnFace;
        case SystemColor::WindowText:
            return windowText;
        case SystemColor::None:
            break;
        }
        return color;
    }

    friend constexpr bool operator==(const SystemColors&, const SystemColors&) = default;
};
