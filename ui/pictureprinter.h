// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Between the window and its printing module. Printing lives in a module of its own, opened
// when the user first prints: Qt Print Support, linked into the program, would be mapped and
// relocated at every start, a third of a megabyte of memory for a dialog most users never
// open.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

class PicturePrinter {
public:
    virtual ~PicturePrinter() = default;

    // Asks for the printer with Qt's print dialog, which keeps the printer and its settings
    // from one print to the next, and prints there the grid that paintGrid paints at that
    // logical size, with the caption under it. False when the printer could not be printed
    // on; true once printed, and when the user cancelled.
    virtual bool print(QSize grid, const std::function<void(QPainter&)>& paintGrid,
                       const QString& caption) = 0;
};

// The module's one entry: a printer whose dialog opens over that window, which outlives it.
using MakePicturePrinter = PicturePrinter* (*)(QWidget* window);
inline constexpr char MakePicturePrinterName[] = "zorvelatMakePicturePrinter";
