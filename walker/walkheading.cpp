// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walker's heading and its bounces.
#include "walker/walkheading.h"

Heading headingOf(const WalkerState& state) {
    return {state.DirX, state.DirY};
}

WallsMet wallsMet(Heading before, Heading after) {
    // Heading right and now left, it met the right wall; and so on. A retried move never flips
    // a sign back, since the walls it could meet after the flip are on the other side.
    WallsMet met;
    met.right = before.dirX > 0 && after.dirX < 0;
    met.left = before.dirX < 0 && after.dirX > 0;
    met.bottom = before.dirY > 0 && after.dirY < 0;
    met.top = before.dirY < 0 && after.dirY > 0;
    return met;
}
