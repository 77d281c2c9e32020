// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's own PNG pictures, read as PNG without first asking Qt's image plugins whether
// they know the format: a reader left to guess loads every image plugin installed to ask it,
// which takes longer than reading a small picture and keeps 150-320 KiB more in memory.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

QImage readPng(const QString& path);
// The picture's size, from its header alone.
QSize pngSize(const QString& path);
