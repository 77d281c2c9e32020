// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Option panel groups: panels named group part, separator, number (speed_50) act as mutually
// exclusive option buttons whose option is the group part in NamVals. Both operations need
// Separator set.
#pragma once

#include "platform/componentowner.h"
#include "platform/tpanel.h"

#include <cstdint>
#include <string>

namespace VestralToolkit {

// One panel's entry in the working list of NumberPanelGroups.
struct Tinfo_group {
    std::string Name;
    std::int32_t Group = 0; // 0 = no group (yet)
};

// Gives the panels among owner's components a group number shared by all panels with the same
// group part, numbered from 1 in the order of each group's first panel, 0 for a panel alone in
// its group; stores it in each panel's Tag and, as decimal text, in its Hint.
void NumberPanelGroups(const TComponentOwner& owner);

// Stores panel's trailing number as the value of its group's option (if registered), then
// shows every panel of every registered option selected (navy, lowered) when the number after
// its last separator equals its option's value, otherwise not (gray, raised). A number part
// that is not a decimal integer throws EConvertError at that panel; the panels before it keep
// their new look.
void SelectPanel(const TComponentOwner& owner, TPanel& panel);

} // namespace VestralToolkit
