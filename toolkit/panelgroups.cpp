// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Grouping and selection of option panels, carried entirely by the panels' names.
#include "toolkit/panelgroups.h"

#include "toolkit/namedvalues.h"

#include <algorithm>
#include <vector>

namespace VestralToolkit {

namespace {

// Keeps the owner's component order, which decides the group numbers; qobject_cast gives null for
// other components, which are skipped.
std::vector<TPanel*> panelsOf(const TComponentOwner& owner) {
    std::vector<TPanel*> panels;
    for (int i = 0; i < owner.ComponentCount(); ++i) {
        if (auto* panel = qobject_cast<TPanel*>(owner.Components(i))) {
            panels.push_back(panel);
        }
    }
    return panels;
}

std::string nameOf(const TPanel& panel) {
    return panel.Name().toStdString();
}

void showSelected(TPanel& panel, bool selected) {
    panel.setColor(selected ? clNavy : clGray);
    panel.setBevelOuter(selected ? TBevelCut::bvLowered : TBevelCut::bvRaised);
}

} // namespace

void NumberPanelGroups(const TComponentOwner& owner) {
    const std::vector<TPanel*> panels = panelsOf(owner);

    std::vector<Tinfo_group> groups;
    for (TPanel* panel : panels) {
        groups.push_back({nameOf(*panel), 0});
        panel->setTag(0);
    }

    std::int32_t group = 1;
    // For speed_50, angle_30, speed_100 the first pass gives both speed panels 1 and angle_30
    // keeps 0. A later member of a numbered group finds no partner still at 0, so it uses up no
    // number. Writing i + 1 < size() keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        const std::string prefix = PrefixBeforeSeparator(groups[i].Name);
        bool matched = false;
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            if (groups[j].Group == 0 && StrEqual(PrefixBeforeSeparator(groups[j].Name), prefix)) {
                matched = true;
                groups[i].Group = group;
                groups[j].Group = group;
            }
        }
        if (matched) {
            ++group;
        }
    }

    for (TPanel* panel : panels) {
        // Always finds an entry, as the list was built from these same panels. Panels of equal
        // name share a prefix and so a group, so the first match serves both.
        const auto entry = std::ranges::find(groups, nameOf(*panel), &Tinfo_group::Name);
        panel->setTag(entry->Group);
        panel->setHint(QString::number(entry->Group));
    }
}

void SelectPanel(const TComponentOwner& owner, TPanel& panel) {
    const std::string name = nameOf(panel);
    // The number is converted before anything is stored, so a name without trailing digits throws
    // with options and looks unchanged. The value must be stored before the loop, which compares
    // against it.
    SetNamVal(PrefixBeforeSeparator(name), StrToInt(TrailingDigits(name)));

    for (TPanel* member : panelsOf(owner)) {
        const std::string memberName = nameOf(*member);
        const auto option =
            std::ranges::find(NamVals, PrefixBeforeSeparator(memberName), &TNamVal::Name);
        // Panels of unregistered options keep their look, and their names are not parsed as
        // numbers.
        if (option != NamVals.end()) {
            showSelected(*member, StrToInt(SuffixAfterSeparator(memberName)) == option->Value);
        }
    }
}

} // namespace VestralToolkit
