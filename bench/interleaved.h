// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Timing several pieces of work against each other on a machine whose speed changes in phases:
// small batches of each, in an order that rotates from round to round, grouped into short
// windows, all on one pinned core. A ratio taken inside one window compares work done within
// milliseconds of each other, and the quietest window is the one least disturbed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <sched.h>
#include <string>
#include <vector>

struct Contender {
    std::string name;
    int callsPerBatch = 1;
    std::function<void(int calls)> run; // makes that many calls of the work
    bool judgesQuiet = true;            // its batches are short enough to show a disturbed window
};

struct WindowFigures {
    std::vector<double> nanosecondsPerCall; // median of the window's batches, per contender
    double disturbance = 0; // the widest relative spread of a judging contender's batches
};

// Keeps the process on the core it runs on, so that no figure mixes two cores' caches and
// clocks. Returns that core, or -1 if the system refused.
inline int pinToCurrentCore() {
    const int core = sched_getcpu();
    if (core < 0) {
        return -1;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0 ? core : -1;
}

namespace interleaved_detail {

inline double quantile(std::vector<double> values, double fraction) {
    const auto index = static_cast<std::ptrdiff_t>(fraction * double(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[static_cast<std::size_t>(index)];
}

} // namespace interleaved_detail

// Runs `rounds` rounds per window; in each round every contender runs one batch, starting with
// a different contender from round to round. Warms up for `warmUpRounds` rounds first.
inline std::vector<WindowFigures> measureInterleaved(const std::vector<Contender>& contenders,
                                                     int windows, int roundsPerWindow,
                                                     int warmUpRounds) {
    using Clock = std::chrono::steady_clock;
    const std::size_t count = contenders.size();
    std::size_t turn = 0;
    const auto round = [&](std::vector<std::vector<double>>* samples) {
        for (std::size_t offset = 0; offset < count; ++offset) {
            const std::size_t index = (turn + offset) % count;
            const Contender& contender = contenders[index];
            const auto start = Clock::now();
            contender.run(contender.callsPerBatch);
            const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
            if (samples != nullptr) {
                (*samples)[index].push_back(elapsed.count() / contender.callsPerBatch);
            }
        }
        turn = (turn + 1) % count;
    };

    for (int warmUp = 0; warmUp < warmUpRounds; ++warmUp) {
        round(nullptr);
    }
    std::vector<WindowFigures> figures;
    for (int window = 0; window < windows; ++window) {
        std::vector<std::vector<double>> samples(count);
        for (int index = 0; index < roundsPerWindow; ++index) {
            round(&samples);
        }
        WindowFigures figure;
        for (std::size_t index = 0; index < count; ++index) {
            const std::vector<double>& batches = samples[index];
            const double median = interleaved_detail::quantile(batches, 0.5);
            figure.nanosecondsPerCall.push_back(median);
            if (contenders[index].judgesQuiet) {
                const double spread = interleaved_detail::quantile(batches, 0.9) -
                                      interleaved_detail::quantile(batches, 0.1);
                figure.disturbance = std::max(figure.disturbance, spread / median);
            }
        }
        figures.push_back(std::move(figure));
    }
    return figures;
}
