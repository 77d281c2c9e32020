// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Reading memory ahead of the code that needs it. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads a byte of every cache line of the `bytes` at `memory`, all at once. Memory that a step
// reads goes cold in the pause between steps; read as the step goes, a few of its lines are on
// the way at a time, read like this first they come in together. Prefetch hints brought them
// at half the pace (measured).
inline void readCacheLines(const void* memory, std::size_t bytes) {
    constexpr std::size_t CacheLineBytes = 64;
    if (bytes == 0) {
        return;
    }
    const auto* const first = static_cast<const unsigned char*>(memory);
    std::uint32_t sum = first[bytes - 1];
    for (std::size_t offset = 0; offset < bytes; offset += CacheLineBytes) {
        sum += first[offset];
    }
    // The sum is not wanted, only the reading.
    asm volatile("" : : "r"(sum));
}
