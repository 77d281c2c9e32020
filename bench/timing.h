// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Wall-clock timing for the benchmarks: the median of several batches, so that one disturbed
// batch on a shared machine does not move the figure.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

// Nanoseconds per call of `work`, as the median over `batches` batches of `callsPerBatch` calls.
template <class Work>
double nanosecondsPerCall(Work&& work, int callsPerBatch, int batches = 15) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> perCall;
    perCall.reserve(batches);
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = Clock::now();
        for (int call = 0; call < callsPerBatch; ++call) {
            work();
        }
        const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
        perCall.push_back(elapsed.count() / callsPerBatch);
    }
    std::nth_element(perCall.begin(), perCall.begin() + batches / 2, perCall.end());
    return perCall[batches / 2];
}
