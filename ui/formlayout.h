// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's layout: its sixteen components in their order of creation, the one table
// the window is built from. Each row names the member of TForm1 it fills and the handler its
// component calls, so a component is added by adding its member, its handler and its row.
#pragma once

#include "ui/unit1.h"

#include <QLocale>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <variant>

// The kinds of component, each with the members of TForm1 it fills and calls. A panel lies in
// its group box, which comes before it in the table; every other component lies on the window.
namespace Kind {

struct Image {
    QLabel* TForm1::*member;
};

struct Button {
    QPushButton* TForm1::*member;
    void (TForm1::*onClick)();
};

struct GroupBox {
    QGroupBox* TForm1::*member;
};

struct Panel {
    TPanel* TForm1::*member;
    QGroupBox* TForm1::*group;
    void (TForm1::*onClick)(TPanel* sender);
};

struct Timer {
    QTimer* TForm1::*member;
    void (TForm1::*onTimer)();
};

} // namespace Kind

struct FormComponent {
    const char* name; // the component's objectName
    std::variant<Kind::Image, Kind::Button, Kind::GroupBox, Kind::Panel, Kind::Timer> kind;
    QRect geometry; // in the parent's client coordinates; empty for the timer
    // English source text, translated in the context "TForm1", or a number, which the window
    // writes as the locale does (shownCaption); "" for none.
    const char* caption;
};

// The window's fonts, all Arial: the window's own, which the buttons use, the group boxes'
// captions (bold) and the panels' captions, in pixels.
namespace FormFonts {
inline constexpr const char* Family = "Arial";
inline constexpr int WindowPixels = 21;
inline constexpr int GroupBoxPixels = 16;
inline constexpr int PanelPixels = 27;
} // namespace FormFonts

// The window's client area; the grid is painted at its top-left corner.
inline constexpr QSize FormClientSize{658, 629};

// clang-format off
inline constexpr auto FormLayout = std::to_array<FormComponent>({
    {"Image1",       Kind::Image{&TForm1::Image1},                                                     {424, 440, 210, 112}, ""},
    {"Button_step",  Kind::Button{&TForm1::Button_step, &TForm1::Button_stepClick},                    {437, 24, 190, 60},   QT_TRANSLATE_NOOP("TForm1", "step")},
    {"Button_start", Kind::Button{&TForm1::Button_start, &TForm1::Button_startClick},                  {437, 104, 190, 60},  QT_TRANSLATE_NOOP("TForm1", "start")},
    {"group_visib",  Kind::GroupBox{&TForm1::group_visib},                                             {21, 424, 190, 140},  QT_TRANSLATE_NOOP("TForm1", "Visibility")},
    {"visib_1",      Kind::Panel{&TForm1::visib_1, &TForm1::group_visib, &TForm1::visib_1Click},       {10, 20, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "one cell")},
    {"visib_2",      Kind::Panel{&TForm1::visib_2, &TForm1::group_visib, &TForm1::visib_1Click},       {10, 70, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "history")},
    {"group_speed",  Kind::GroupBox{&TForm1::group_speed},                                             {229, 424, 190, 185}, QT_TRANSLATE_NOOP("TForm1", "Speed")},
    {"speed_1000",   Kind::Panel{&TForm1::speed_1000, &TForm1::group_speed, &TForm1::speed_1000Click}, {10, 20, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "slow")},
    {"speed_50",     Kind::Panel{&TForm1::speed_50, &TForm1::group_speed, &TForm1::speed_1000Click},   {10, 70, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "fast")},
    {"speed_5",      Kind::Panel{&TForm1::speed_5, &TForm1::group_speed, &TForm1::speed_1000Click},    {10, 120, 160, 50},   QT_TRANSLATE_NOOP("TForm1", "very fast")},
    {"group_angle",  Kind::GroupBox{&TForm1::group_angle},                                             {437, 192, 190, 241}, QT_TRANSLATE_NOOP("TForm1", "Angle")},
    {"angle_4500",   Kind::Panel{&TForm1::angle_4500, &TForm1::group_angle, &TForm1::angle_4500Click}, {10, 20, 160, 50},    "45"},
    {"angle_3000",   Kind::Panel{&TForm1::angle_3000, &TForm1::group_angle, &TForm1::angle_4500Click}, {10, 70, 160, 50},    "30"},
    {"angle_1947",   Kind::Panel{&TForm1::angle_1947, &TForm1::group_angle, &TForm1::angle_4500Click}, {10, 120, 160, 50},   "19.47"},
    {"angle_1448",   Kind::Panel{&TForm1::angle_1448, &TForm1::group_angle, &TForm1::angle_4500Click}, {10, 170, 160, 50},   "14.48"},
    {"Timer1",       Kind::Timer{&TForm1::Timer1, &TForm1::Timer1Timer},                               {},                   ""},
});
// clang-format on

// Every panel's group box comes before it, so that the box is there when the panel is made.
constexpr bool groupBoxesComeFirst() {
    for (std::size_t index = 0; index < FormLayout.size(); ++index) {
        if (!std::holds_alternative<Kind::Panel>(FormLayout[index].kind)) {
            continue;
        }
        const auto group = std::get<Kind::Panel>(FormLayout[index].kind).group;
        bool found = false;
        for (std::size_t before = 0; before < index; ++before) {
            const auto& kind = FormLayout[before].kind;
            found = found || (std::holds_alternative<Kind::GroupBox>(kind) &&
                              std::get<Kind::GroupBox>(kind).member == group);
        }
        if (!found) {
            return false;
        }
    }
    return true;
}
static_assert(groupBoxesComeFirst(), "a panel comes before its group box in FormLayout");

// The row of the panel chosen in the group; null while none is.
const FormComponent* chosenPanelRow(const TForm1& form, QGroupBox* TForm1::*group);

// The caption as the window shows it: a number as the locale writes it, "19,47" in German and
// "19.47" in English, in Swiss German and in the C locale, with as many decimals as the layout
// gives; any other text translated.
QString shownCaption(const char* caption, const QLocale& locale = QLocale());
