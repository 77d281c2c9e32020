// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A file of its own, compiled at -O3 (see CMakeLists.txt), so that GCC vectorises the loop as a
// tuned fill would, for the widest stores the processor has, as Qt's own fill does: at the
// project's -O2 it stays one scalar store per pixel, five times slower than QPainter's fill,
// and with only the baseline's 16-byte stores it is still a third slower.
#include "plainfill.h"

#include <algorithm>

__attribute__((target_clones("avx2", "default"))) void
plainFill(QRgb* firstLine, std::ptrdiff_t pixelsPerLine, int width, int height, QRgb color) {
    QRgb* line = firstLine;
    for (int row = 0; row < height; ++row, line += pixelsPerLine) {
        std::fill_n(line, width, color);
    }
}
