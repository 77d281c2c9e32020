// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// PNG pictures read by name.
#include "platform/pngpictures.h"

#include <QImageReader>

namespace {

struct PngReader : QImageReader {
    explicit PngReader(const QString& path) : QImageReader(path, "png") {
        setAutoDetectImageFormat(false);
    }
};

} // namespace

QImage readPng(const QString& path) {
    return PngReader(path).read();
}

QSize pngSize(const QString& path) {
    return PngReader(path).size();
}
