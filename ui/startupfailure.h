// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Start-up failures said in one line: no window system, an unusable scale, output that cannot
// be written. Qt itself would abort with a core dump and advice to reinstall.
#pragma once

#include <QString>

#include <cstdio>

// While one lives, Qt's messages are held back; when Qt gives up because no window system
// can be started, the program prints one line naming what failed and exits with 1. At the end
// of its life the messages held back go on to where they would have gone.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    // Fails the same way when Qt started without a screen, as a framebuffer platform does
    // without its device; call once the QApplication exists.
    void requireScreen() const;
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

// The one line for a window system that cannot be started, from Qt's complaint about it.
QString noDisplayMessage(const QString& complaint);

// The one line for a window that cannot be drawn at the screen's scale, naming the scale
// settings in the environment, if any, that made it so; the reason as the canvas gives it,
// in English, which the line translates.
QString unusableScaleMessage(const QString& reason);

// Writes text to a standard stream and flushes it; false when not all of it was written, as
// into a full disk or a closed stream.
bool writeWhole(std::FILE* stream, const QString& text);
