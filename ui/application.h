// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The application-wide settings of the program, shared by main() and by whatever runs the
// window the same way (tests, benchmarks).
#pragma once

#include <QString>

#include <pthread.h>

class QWidget;

// What the window system must know before the QApplication exists; call just before it.
void prepareWindowSystem();

// Fontconfig reads the system's font configuration, some seventy XML files, the first time
// anything asks for a font, and nothing else before the window's first frame takes as long.
// This reads it on a thread of its own from construction, on another processor than the
// caller's where there is one, while QApplication connects to the display, whenever that is
// safe (see application.cpp). Construct it just before the QApplication, after
// prepareWindowSystem(), and wait() before building the window.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;
    // Waits, as wait() does.
    ~FontConfigurationReader();
    // Returns once the configuration is read.
    void wait();

private:
    static void* read(void* reader);

    void* m_fontconfig = nullptr;
    int (*m_init)() = nullptr;
    pthread_t m_thread{};
    bool m_reading = false;
};

// Names, version, desktop file name, style, the user's language and locale, and what screen
// readers see of the window and its panels; call once the QApplication exists and before the
// window is built.
// style: the widget style asked for on the command line, if any; Fusion otherwise.
void setUpApplication(const QString& style = {});

// The window icon, in every size drawn for the theme, for every window of the application;
// set before the window is first shown, so that a compositor's title bar has it from the start.
void setApplicationIcon();

// Closing the window ends the program, whatever other windows Qt counts as open: the program
// has one window, and without it nothing is left to show or to close.
void quitWhenClosed(QWidget& window);
