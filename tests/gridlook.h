// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What a painted grid must look like in the device pixels of a picture at a device pixel ratio,
// measured on the picture itself: the colours it uses, the width of every outline and where
// every cell's edges fall.
#pragma once

#include "platform/colors.h"
#include "platform/qtcolors.h"
#include "walker/gridviews.h"
#include "walker/walkerengine.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace gridlook {

// The colour as the pixels of Qt's pictures hold it.
inline QRgb rgb(TColor color) {
    return toQRgb(color);
}

// A walk just reset, as the program starts it; the grid's size is the walker's own.
inline const WalkerState& freshWalk() {
    static const WalkerState walker = [] {
        WalkerState reset;
        ResetWalk(reset);
        return reset;
    }();
    return walker;
}

struct Grid {
    int columns = freshWalk().GridCols;
    int rows = freshWalk().GridRows;
    int cell = freshWalk().CellWidth; // logical pixels, as high as wide

    // In logical pixels, at the top-left corner of the picture.
    QRect area() const { return QRect(0, 0, columns * cell, rows * cell); }
};

// The cells a walk has landed on, the ones the history view paints red.
inline QSet<QPoint> markedCells(const WalkerState& walker) {
    QSet<QPoint> cells;
    for (int row = 0; row < walker.GridRows; ++row) {
        for (int column = 0; column < walker.GridCols; ++column) {
            if (walker.Visits[column][row] > 0) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}

// Logical edge x falls on this device edge.
inline int deviceEdge(int logical, qreal ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

// The width of every outline, in device pixels.
inline int outlineWidth(qreal ratio) {
    return std::max(1, static_cast<int>(std::lround(ratio)));
}

// The runs of outline pixels along one line of the picture, as [start, end) pairs.
template <class PixelAt>
std::vector<std::pair<int, int>> outlineRuns(int length, PixelAt pixelAt) {
    std::vector<std::pair<int, int>> runs;
    for (int at = 0; at < length; ++at) {
        if (pixelAt(at) != rgb(clBlack)) {
            continue;
        }
        if (!runs.empty() && runs.back().second == at) {
            runs.back().second = at + 1;
        } else {
            runs.push_back({at, at + 1});
        }
    }
    return runs;
}

// Empty when one line across the grid (a row or a column of cells) crosses the outlines as it
// must: count + 1 of them, one outline wide at the grid's borders and two (a cell's and its
// neighbour's) between cells, no two cells' pitches more than one device pixel apart, and each
// edge on the device pixel nearest to it. Otherwise what is wrong.
inline QString lineMismatch(const std::vector<std::pair<int, int>>& runs, int count, int cell,
                            qreal ratio) {
    const int width = outlineWidth(ratio);
    if (static_cast<int>(runs.size()) != count + 1) {
        return QStringLiteral("%1 outlines instead of %2").arg(runs.size()).arg(count + 1);
    }
    std::vector<int> edges;
    for (int edge = 0; edge <= count; ++edge) {
        const auto [start, end] = runs[static_cast<std::size_t>(edge)];
        const int expectedWidth = edge == 0 || edge == count ? width : 2 * width;
        if (end - start != expectedWidth) {
            return QStringLiteral("outline %1 is %2 device pixels wide instead of %3")
                .arg(edge)
                .arg(end - start)
                .arg(expectedWidth);
        }
        edges.push_back(edge == 0 ? start : edge == count ? end : start + width);
    }
    int smallestPitch = INT_MAX;
    int largestPitch = 0;
    for (std::size_t edge = 1; edge < edges.size(); ++edge) {
        smallestPitch = std::min(smallestPitch, edges[edge] - edges[edge - 1]);
        largestPitch = std::max(largestPitch, edges[edge] - edges[edge - 1]);
    }
    if (largestPitch - smallestPitch > 1) {
        return QStringLiteral("cells from %1 to %2 device pixels apart")
            .arg(smallestPitch)
            .arg(largestPitch);
    }
    for (int edge = 0; edge <= count; ++edge) {
        const int expected = deviceEdge(edge * cell, ratio);
        if (edges[static_cast<std::size_t>(edge)] != expected) {
            return QStringLiteral("edge %1 at device pixel %2 instead of %3")
                .arg(edge)
                .arg(edges[static_cast<std::size_t>(edge)])
                .arg(expected);
        }
    }
    return {};
}

// Empty when the picture's grid area shows the whole grid painted at that ratio, the cells
// listed red inside and the others button-face; otherwise the first thing that is wrong.
inline QString gridMismatch(const QImage& picture, qreal ratio, const QSet<QPoint>& red,
                            const Grid& grid = {}) {
    const int width = deviceEdge(grid.columns * grid.cell, ratio);
    const int height = deviceEdge(grid.rows * grid.cell, ratio);
    if (picture.width() < width || picture.height() < height) {
        return QStringLiteral("the picture is smaller than the grid");
    }
    const QRgb colors[] = {rgb(CellOutline), rgb(MarkedCellFill), rgb(PlainCellFill)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (std::find(std::begin(colors), std::end(colors), picture.pixel(x, y)) ==
                std::end(colors)) {
                return QStringLiteral("device pixel (%1, %2) is #%3, none of the grid's colours")
                    .arg(x)
                    .arg(y)
                    .arg(picture.pixel(x, y) & 0xffffff, 6, 16, QLatin1Char('0'));
            }
        }
    }

    // Through the middle of every row of cells, and of every column.
    const auto middle = [&](int index) {
        return (deviceEdge(index * grid.cell, ratio) + deviceEdge((index + 1) * grid.cell, ratio)) /
               2;
    };
    for (int row = 0; row < grid.rows; ++row) {
        const int y = middle(row);
        const QString problem =
            lineMismatch(outlineRuns(width, [&](int x) { return picture.pixel(x, y); }),
                         grid.columns, grid.cell, ratio);
        if (!problem.isEmpty()) {
            return QStringLiteral("across row %1: %2").arg(row).arg(problem);
        }
    }
    for (int column = 0; column < grid.columns; ++column) {
        const int x = middle(column);
        const QString problem =
            lineMismatch(outlineRuns(height, [&](int y) { return picture.pixel(x, y); }), grid.rows,
                         grid.cell, ratio);
        if (!problem.isEmpty()) {
            return QStringLiteral("down column %1: %2").arg(column).arg(problem);
        }
    }

    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const QRgb want =
                red.contains({column, row}) ? rgb(MarkedCellFill) : rgb(PlainCellFill);
            if (picture.pixel(middle(column), middle(row)) != want) {
                return QStringLiteral("cell (%1, %2) should be %3")
                    .arg(column)
                    .arg(row)
                    .arg(want == rgb(MarkedCellFill) ? "red" : "plain");
            }
        }
    }
    return {};
}

// The contrast ratio of two colours, as the web's accessibility guidelines measure it: 1 to 21.
inline double contrastRatio(QRgb a, QRgb b) {
    const auto luminance = [](QRgb color) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(color)) + 0.7152 * channel(qGreen(color)) +
               0.0722 * channel(qBlue(color));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixel of the area that stands out most against the background, as a text's stems do.
inline QRgb mostContrasting(const QImage& picture, const QRect& area, QRgb background) {
    QRgb found = background;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (contrastRatio(pixel, background) > contrastRatio(found, background)) {
                found = pixel;
            }
        }
    }
    return found;
}

} // namespace gridlook
