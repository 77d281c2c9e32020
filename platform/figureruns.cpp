// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A frame's figures in runs.
#include "platform/figureruns.h"

namespace {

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
        std::size_t end = first + 1;
        // A figure beside one on the surface is on it too unless it starts past the right edge.
        for (int right = start.right; end < figures && right < width; ++end) {
            const CanvasShape& shape = shapes[end];
            if (shape.left != right || shape.right <= right || shape.top != start.top ||
                shape.bottom != start.bottom) {
                break;
            }
            right = shape.right;
        }
        runs.push_back({first, end});
        first = end;
    }
    return runs;
}

FigureRun runAt(const RunPlace& place, const CanvasShape* shapes, const CanvasColors* colors) {
    return {&shapes[place.begin], &colors[place.begin], place.end - place.begin};
}
