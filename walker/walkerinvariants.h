// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What every step of the walk keeps true, in one place for whoever checks a long walk (the
// engine's tests, the soak run). Plain C++, no window system.
#pragma once

#include "walker/walkerengine.h"

#include <cstdint>
#include <string>

// The first invariant of the walker that does not hold after `steps` steps since its last
// reset, in words; empty when all hold. They are: a grid of 2 to MaxGridSize cells each way;
// the position inside it; the one-cell view's cell at the position; the next pattern entry
// one of those in use; no counter below 0 and none outside the grid above it; and the
// counters adding up to `steps`.
std::string firstViolation(const WalkerState& state, std::int64_t steps);
