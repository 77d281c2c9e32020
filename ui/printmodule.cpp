// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The printing module's entry, which the window finds by its name.
#include "ui/pictureprint.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT PicturePrinter* zorvelatMakePicturePrinter(QWidget* window) {
    return new PicturePrintDialog(*window);
}

// The type the window calls it by.
static_assert(std::is_same_v<decltype(&zorvelatMakePicturePrinter), MakePicturePrinter>);
