// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Which way the walker heads, and the walls a step turned it at, read from its direction signs:
// a sign flips only at a wall, so the signs before and after a step tell every bounce, a corner
// as two. Plain C++, no window system.
#pragma once

#include "walker/walkerengine.h"

#include <cstdint>

// The direction signs: +1 towards larger columns or rows (right, down), -1 the other way.
struct Heading {
    std::int32_t dirX = 1;
    std::int32_t dirY = 1;

    friend bool operator==(const Heading&, const Heading&) = default;
};

Heading headingOf(const WalkerState& state);

struct WallsMet {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;

    bool any() const { return left || top || right || bottom; }
    friend bool operator==(const WallsMet&, const WallsMet&) = default;
};

// The walls a step from `before` to `after` bounced off. Requires signs of +1 or -1.
WallsMet wallsMet(Heading before, Heading after);
