// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// A picture drawn by one of the system's own tools, as the desktop draws it: pdftoppm for a
// PDF, gdk-pixbuf-thumbnailer for an SVG.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtDebug>

// Runs the tool with those arguments and reads the PNG it writes to `written`. A null image,
// with a warning that names the reason and the Debian package, when the tool is missing or
// fails.
inline QImage toolPicture(const QString& tool, const QStringList& arguments, const QString& written,
                          const char* package) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning().noquote() << tool << "is missing: bash scripts/install-deps.sh test installs"
                             << package;
        return {};
    }
    QProcess run;
    run.start(program, arguments);
    // No deadline of its own: CTest's ends a tool that hangs.
    run.waitForFinished(-1);
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        qWarning().noquote() << tool << "failed:" << run.readAllStandardError();
        return {};
    }
    return QImage(written);
}
