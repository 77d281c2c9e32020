// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The floor of any repaint: one colour stored into every pixel of a rectangle, nothing else.
#pragma once

#include <QRgb>

#include <cstddef>

// Fills width x height pixels from firstLine, whose lines lie pixelsPerLine apart.
void plainFill(QRgb* firstLine, std::ptrdiff_t pixelsPerLine, int width, int height, QRgb color);
