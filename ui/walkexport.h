// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's picture and figures without the window, as --render and --figures write them:
// the same walk, the same views and the same pixels as the window's, drawn with no window
// system at all, so that they work over ssh and in containers.
#pragma once

#include "platform/canvas.h"
#include "ui/commandline.h"
#include "walker/walkcycle.h"
#include "walker/walkerengine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// A walk from the window's start at that angle, `steps` steps on (at most
// WalkRequest::MaxSteps).
std::unique_ptr<WalkerState> walkFromStart(std::int32_t angleCode, std::int64_t steps);

// Draws the grid as the window shows it once the last step of that walk was drawn in that
// view: nothing before the first step, as the window shows only its background then.
void drawWalkGrid(TCanvas& canvas, const WalkerState& walk, bool history);

enum class PictureFormat { Png, Svg, Pdf };
// The format a file's name asks for, by its ending; "-" is PNG.
PictureFormat pictureFormat(const QString& file);

// The grid's picture in that format at that scale: for PNG the device pixels per logical
// pixel, as on a screen at that scale; for SVG and PDF the size, where 1 is the window's at
// 96 dpi, with each cell one vector rectangle. Empty when it cannot be encoded.
QByteArray encodeGridPicture(const WalkerState& walk, bool history, PictureFormat format,
                             double scale);

// "Name: value", as the user's language writes a caption before its value.
QString captionedValue(const QString& name, const QString& value);

// The walk's figures after its steps, one to a line in the user's language, or as JSON.
QString walkFiguresReport(const WalkRequest& request, const WalkerState& walk,
                          const WalkCycle& cycle);

// Does what the command line, whose action is Walk, asks for, writing to standard output or a
// file and errors to standard error, and returns the exit status: 0; 1 when the picture or
// the figures could not be written; 2 for a wrong command line. outputOpen: whether standard
// output was open when the program started.
int runWalkRequest(const QStringList& arguments, bool outputOpen);
