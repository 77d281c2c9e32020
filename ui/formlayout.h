// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's layout: its sixteen components in their order of creation, the one table
// the window is built from.
#pragma once

#include <QRect>
#include <QtGlobal>

#include <array>
#include <string_view>

enum class ComponentKind { Image, Button, GroupBox, Panel, Timer };

// The window's event handlers, by the names they carry in TForm1.
enum class ComponentHandler {
    None,
    Button_stepClick,
    Button_startClick,
    visib_1Click,
    speed_1000Click,
    angle_4500Click,
    Timer1Timer
};

struct ComponentLayout {
    std::string_view name;
    ComponentKind kind;
    std::string_view parent; // empty: the window itself
    QRect geometry;          // in the parent's client coordinates; empty for the timer
    const char* caption;     // English source text, translated in the context "TForm1"
    ComponentHandler handler;
};

inline constexpr int FormComponentCount = 16;

// clang-format off
inline constexpr std::array<ComponentLayout, FormComponentCount> FormLayout{{
    {"Image1",       ComponentKind::Image,    "",            {424, 440, 210, 112}, "",                                  ComponentHandler::None},
    {"Button_step",  ComponentKind::Button,   "",            {437, 24, 190, 60},   QT_TRANSLATE_NOOP("TForm1", "step"),       ComponentHandler::Button_stepClick},
    {"Button_start", ComponentKind::Button,   "",            {437, 104, 190, 60},  QT_TRANSLATE_NOOP("TForm1", "start"),      ComponentHandler::Button_startClick},
    {"group_visib",  ComponentKind::GroupBox, "",            {21, 424, 190, 140},  QT_TRANSLATE_NOOP("TForm1", "Visibility"), ComponentHandler::None},
    {"visib_1",      ComponentKind::Panel,    "group_visib", {10, 20, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "one cell"),   ComponentHandler::visib_1Click},
    {"visib_2",      ComponentKind::Panel,    "group_visib", {10, 70, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "history"),    ComponentHandler::visib_1Click},
    {"group_speed",  ComponentKind::GroupBox, "",            {229, 424, 190, 185}, QT_TRANSLATE_NOOP("TForm1", "Speed"),      ComponentHandler::None},
    {"speed_1000",   ComponentKind::Panel,    "group_speed", {10, 20, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "slow"),       ComponentHandler::speed_1000Click},
    {"speed_50",     ComponentKind::Panel,    "group_speed", {10, 70, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "fast"),       ComponentHandler::speed_1000Click},
    {"speed_5",      ComponentKind::Panel,    "group_speed", {10, 120, 160, 50},   QT_TRANSLATE_NOOP("TForm1", "very fast"),  ComponentHandler::speed_1000Click},
    {"group_angle",  ComponentKind::GroupBox, "",            {437, 192, 190, 241}, QT_TRANSLATE_NOOP("TForm1", "Angle"),      ComponentHandler::None},
    {"angle_4500",   ComponentKind::Panel,    "group_angle", {10, 20, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "45"),         ComponentHandler::angle_4500Click},
    {"angle_3000",   ComponentKind::Panel,    "group_angle", {10, 70, 160, 50},    QT_TRANSLATE_NOOP("TForm1", "30"),         ComponentHandler::angle_4500Click},
    {"angle_1947",   ComponentKind::Panel,    "group_angle", {10, 120, 160, 50},   QT_TRANSLATE_NOOP("TForm1", "19.47"),      ComponentHandler::angle_4500Click},
    {"angle_1448",   ComponentKind::Panel,    "group_angle", {10, 170, 160, 50},   QT_TRANSLATE_NOOP("TForm1", "14.48"),      ComponentHandler::angle_4500Click},
    {"Timer1",       ComponentKind::Timer,    "",            {},                   "",                                  ComponentHandler::Timer1Timer},
}};
// clang-format on
