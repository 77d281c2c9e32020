// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame's figures in runs.
#include "platform/figureruns.h"

#include <cstdint>
#include <cstring>

namespace {

// 64-bit: a figure may span the whole int range.
std::int64_t widthOf(const CanvasShape& shape) {
    return std::int64_t{shape.right} - shape.left;
}

bool onSurface(const CanvasShape& shape, int width, int height) {
    return shape.left < shape.right && shape.top < shape.bottom && shape.right > 0 &&
           shape.bottom > 0 && shape.left < width && shape.top < height;
}

} // namespace

std::vector<RunPlace> findRuns(const CanvasShape* shapes, std::size_t figures, int width,
                               int height) {
    std::vector<RunPlace> runs;
    for (std::size_t first = 0; first < figures;) {
        const CanvasShape& start = shapes[first];
        if (!onSurface(start, width, height)) {
            ++first;
            continue;
        }
        bool equalWidths = true;
        std::size_t end = first + 1;
        // A figure beside one on the surface is on it too unless it starts past the right edge.
        for (int right = start.right; end < figures && right < width; ++end) {
            const CanvasShape& shape = shapes[end];
            if (shape.left != right || shape.right <= right || shape.top != start.top ||
                shape.bottom != start.bottom) {
                break;
            }
            right = shape.right;
            equalWidths = equalWidths && widthOf(shape) == widthOf(start);
        }
        runs.push_back({first, end, equalWidths});
        first = end;
    }
    return runs;
}

FigureRun runAt(const RunPlace& place, const CanvasShape* shapes, const CanvasColors* colors) {
    const std::size_t figures = place.end - place.begin;
    // Each colour equal to the next.
    const bool oneColoring = std::memcmp(&colors[place.begin], &colors[place.begin + 1],
                                         (figures - 1) * sizeof(CanvasColors)) == 0;
    return {&shapes[place.begin], &colors[place.begin], figures, place.equalWidths && oneColoring};
}
