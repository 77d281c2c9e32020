// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk as a cycle. Where the walker goes next depends only on its cell, its heading and the
// pattern entry it applies next; there are finitely many of these, so from any state the walk
// comes back to one it was in and repeats from there for ever. Knowing when, the walk's
// figures after any number of steps take no longer than one round of the cycle. The command
// line's figures and pictures and the window's description read the walk through these. Plain
// C++, no window system.
#pragma once

#include "walker/walkerengine.h"

#include <cstdint>

struct WalkCycle {
    // Counted in steps from the state given: after firstRepeat steps the walker is in the
    // state it was in after firstRepeat - period steps, and never earlier in one it had.
    std::int64_t firstRepeat = 0;
    std::int64_t period = 0;
    // The cells it lands on from that state on, for ever: all it can reach from there.
    std::int32_t reachableCells = 0;
};

// The cycle of the walk from this state, found by walking it: at most one step per state
// (cells x 4 headings x pattern entries). Requires what AdvanceWalker requires, direction
// signs of +1 or -1, and StepIndex < StepCount.
WalkCycle walkCycle(const WalkerState& state);

// Takes `steps` steps, leaving the state exactly as that many calls of AdvanceWalker would,
// counters included, in time bounded by the cycle rather than by `steps`: past the first
// repeat, whole rounds only add their visits. Requires what walkCycle() requires, steps >= 0,
// and no counter to grow past INT32_MAX, which holds while the counters' sum and `steps` add
// up to at most INT32_MAX.
void advanceWalkerBy(WalkerState& state, std::int64_t steps);
