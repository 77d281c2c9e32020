// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's cycle, found by walking until a state comes back.
#include "walker/walkcycle.h"

#include <cassert>
#include <vector>

namespace {

// The state that decides the walk from here on, as an index into a table of all of them.
std::size_t stateIndex(const WalkerState& state) {
    const auto heading = std::size_t(state.DirX == 1 ? 1 : 0) << 1 | (state.DirY == 1 ? 1 : 0);
    const auto cell =
        std::size_t(state.PosY) * std::size_t(state.GridCols) + std::size_t(state.PosX);
    return (cell * 4 + heading) * std::size_t(state.StepCount) + std::size_t(state.StepIndex);
}

std::size_t stateCount(const WalkerState& state) {
    return std::size_t(state.GridCols) * std::size_t(state.GridRows) * 4 *
           std::size_t(state.StepCount);
}

} // namespace

WalkCycle walkCycle(const WalkerState& state) {
    assert(state.StepIndex >= 0 && state.StepIndex < state.StepCount);
    // The walk goes on in a copy; its counters are left as they are and never read.
    WalkerState walker = state;
    std::vector<std::int64_t> reachedAt(stateCount(walker), -1);
    std::vector<bool> landedOn(std::size_t(walker.GridCols) * std::size_t(walker.GridRows));
    WalkCycle cycle;
    std::int64_t step = 0;
    while (reachedAt[stateIndex(walker)] < 0) {
        reachedAt[stateIndex(walker)] = step;
        AdvanceWalker(walker);
        ++step;
        auto&& landed = landedOn[std::size_t(walker.PosY) * std::size_t(walker.GridCols) +
                                 std::size_t(walker.PosX)];
        if (!landed) {
            landed = true;
            ++cycle.reachableCells;
        }
    }
    // Every state of the cycle has been left once, so every cell it lands on has been counted.
    cycle.firstRepeat = step;
    cycle.period = step - reachedAt[stateIndex(walker)];
    return cycle;
}

void advanceWalkerBy(WalkerState& state, std::int64_t steps) {
    assert(steps >= 0);
    const WalkCycle cycle = walkCycle(state);
    if (steps <= cycle.firstRepeat) {
        for (std::int64_t step = 0; step < steps; ++step) {
            AdvanceWalker(state);
        }
        return;
    }
    // Up to the first repeat, then whole rounds of the cycle, each landing on the cells the
    // last round did as often, then what is left of a round.
    for (std::int64_t step = 0; step < cycle.firstRepeat; ++step) {
        AdvanceWalker(state);
    }
    // A copy goes round once, back to the same state with one round's visits more.
    WalkerState roundLater = state;
    for (std::int64_t step = 0; step < cycle.period; ++step) {
        AdvanceWalker(roundLater);
    }
    const std::int64_t rest = steps - cycle.firstRepeat;
    const std::int64_t rounds = rest / cycle.period;
    for (std::int32_t column = 0; column < state.GridCols; ++column) {
        for (std::int32_t row = 0; row < state.GridRows; ++row) {
            const std::int64_t perRound =
                std::int64_t(roundLater.Visits[column][row]) - state.Visits[column][row];
            state.Visits[column][row] = std::int32_t(state.Visits[column][row] + perRound * rounds);
        }
    }
    for (std::int64_t step = 0; step < rest % cycle.period; ++step) {
        AdvanceWalker(state);
    }
}
