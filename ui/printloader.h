// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The window's printing, from the module that is opened when the user first prints.
#pragma once

#include <QString>

#include <memory>

class PicturePrinter;
class QVectorCanvas;
class QWidget;

class PrintLoader {
public:
    // The module at that path, by default the one installed with the program; the window
    // outlives the loader.
    explicit PrintLoader(QWidget& window, QString modulePath = installedModulePath());
    ~PrintLoader();
    PrintLoader(const PrintLoader&) = delete;
    PrintLoader& operator=(const PrintLoader&) = delete;

    // Asks for the printer and prints the figures there, with the caption under them; a
    // failure, and a module that cannot be opened, go to the error reporting. Returns once
    // the print dialog has closed.
    void print(const QVectorCanvas& figures, const QString& caption);

    // Where the module lies relative to the program, as installed and in the build tree alike.
    static QString installedModulePath();

private:
    QWidget& m_window;
    const QString m_modulePath;
    std::unique_ptr<PicturePrinter> m_printer; // once the module is open
};
