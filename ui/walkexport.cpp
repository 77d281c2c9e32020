// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's picture and figures for the command line.
#include "ui/walkexport.h"

#include "platform/colors.h"
#include "platform/qimagecanvas.h"
#include "platform/qvectorcanvas.h"
#include "ui/formlayout.h"
#include "ui/pictureexport.h"
#include "ui/startupfailure.h"
#include "ui/unit1.h"
#include "ui/walkfigurestext.h"
#include "walker/gridviews.h"
#include "walker/walkfigures.h"
#include "walker/walkheading.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Runs a walk outside the window and writes its picture or its figures. runWalkRequest() reads the
// arguments, gets a walk from walkFromStart() and hands it to encodeGridPicture() or
// walkFiguresReport(). Both return the whole result before a byte is written, so a failed encoding
// puts out nothing. An empty byte array means that a picture failed, and errno carries the reason
// of a failed writeOut() to the message. Each request owns its walks; the window's global Walker
// is not touched.
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;
// The window's pixels are those of a screen at 96 dpi, 72 points an inch.
constexpr qreal WindowDpi = 96;
// 72 / 96 gives 0.75, in floating point because WindowDpi is a qreal; as an int it would make this
// 0 and the PDF page empty.
constexpr qreal PointsPerPixel = 72 / WindowDpi;

// Only lends its name to tr() as the translation context. reachableSentence() looks up a text in
// the same context by its name, so renaming the class would separate the two.
class WalkExport {
    Q_DECLARE_TR_FUNCTIONS(WalkExport)
};

// Rows grow downwards, so a positive dirY points down: (1, -1) gives the arrow up and to the
// right. A zero would count as up or left, as in headingSentence().
QString headingArrow(Heading heading) {
    if (heading.dirY > 0) {
        return heading.dirX > 0 ? QStringLiteral("\u2198") : QStringLiteral("\u2199");
    }
    return heading.dirX > 0 ? QStringLiteral("\u2197") : QStringLiteral("\u2196");
}

// The page is sized in points and drawn on at 96 units an inch, so the two agree: a figure 400
// pixels wide at scale 2 takes 400 * 2 * 0.75 = 600 points, which is 800 units, just what the
// scaled painter covers. Returns empty bytes when painting cannot begin or end.
QByteArray pdfPicture(const QVectorCanvas& figures, double scale) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Zorvelat"));
    pdf.setTitle(QStringLiteral("Zorvelat"));
    // Exactly the grid's size, where Qt would take a standard page that comes close.
    pdf.setPageSize(QPageSize(QSizeF(figures.size()) * scale * PointsPerPixel, QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    // Margins would move the painter's origin in from the page's corner and push the far edges of
    // the grid off the page.
    pdf.setPageMargins(QMarginsF());
    pdf.setResolution(int(WindowDpi));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return {};
    }
    painter.scale(scale, scale);
    figures.paint(painter);
    // The end of painting writes the rest of the document into the buffer, so the bytes are
    // complete only after end() and must not be taken earlier.
    return painter.end() ? bytes : QByteArray();
}

// Returns true only when all the bytes have left the stdio buffer. The flush matters because a
// full disk, for one, may show up only there.
bool writeOut(const QByteArray& bytes, bool outputOpen) {
    if (!outputOpen) {
        // Nothing was called that could set errno, yet the caller builds its message from it.
        errno = EBADF;
        return false;
    }
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
               std::size_t(bytes.size()) &&
           std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

} // namespace

// The caller owns the walk. With 0 steps it is the start itself, which runWalkRequest() uses to
// find the cycle.
std::unique_ptr<WalkerState> walkFromStart(std::int32_t angleCode, std::int64_t steps) {
    // As the window starts one: reset, then the angle.
    auto walk = std::make_unique<WalkerState>();
    ResetWalk(*walk);
    SetAnglePattern(angleCode, *walk);
    advanceWalkerBy(*walk, steps);
    return walk;
}

// Takes any TCanvas, so that the vector and the pixel formats share this one choice of view.
void drawWalkGrid(TCanvas& canvas, const WalkerState& walk, bool history) {
    if (walkFigures(walk).stepsTaken == 0) {
        return;
    }
    if (history) {
        DrawHistory(canvas, walk);
    } else {
        DrawOneCell(canvas, walk);
    }
}

// Only the part after the last dot counts, in any case: "walk.SVG" is SVG, while "walk.jpg" and a
// name without an ending fall through to PNG.
PictureFormat pictureFormat(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        return PictureFormat::Svg;
    }
    return suffix == QLatin1String("pdf") ? PictureFormat::Pdf : PictureFormat::Png;
}

// The vector formats record the figures at logical size and apply the scale on output; the PNG
// canvas gets the scale at once, as its pixels depend on it.
QByteArray encodeGridPicture(const WalkerState& walk, bool history, PictureFormat format,
                             double scale) {
    if (format != PictureFormat::Png) {
        QVectorCanvas figures(gridArea(walk).size(), clBtnFace);
        drawWalkGrid(figures, walk, history);
        return format == PictureFormat::Svg ? figures.svgDocument(scale, QStringLiteral("Zorvelat"))
                                            : pdfPicture(figures, scale);
    }
    // The window's own drawing, as its saved picture is made (TForm1::gridPicture()).
    QImageCanvas picture(gridArea(walk).size(), clBtnFace, scale);
    drawWalkGrid(picture, walk, history);
    // Belongs after the last drawing and before image() is read.
    picture.finishFrame();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return picture.image().save(&buffer, "PNG") ? png : QByteArray();
}

QString captionedValue(const QString& name, const QString& value) {
    // Both values go in with one arg() call, so a "%1" or "%2" inside the name is not replaced by
    // the value. The second text is part of the key of the translation: changing it loses the
    // existing ones.
    return WalkExport::tr("%1: %2", "a caption and its value, as in \"Angle: 45\"")
        .arg(name, value);
}

// The cycle must belong to the walk's angle and be counted from its start, since the report puts
// both side by side without checking.
QString walkFiguresReport(const WalkRequest& request, const WalkerState& walk,
                          const WalkCycle& cycle) {
    const WalkFigures figures = walkFigures(walk);
    if (request.json) {
        // For programs to read: fixed keys, numbers without the locale's formatting and the
        // heading as its raw signs. QJsonObject sorts its keys, so the order here does not reach
        // the output. The qint64 casts are needed where std::int64_t is another type, for which
        // the choice of QJsonValue constructor would be ambiguous.
        const QJsonObject report{
            {QStringLiteral("angle"), request.angle},
            {QStringLiteral("steps"), qint64(figures.stepsTaken)},
            {QStringLiteral("column"), figures.column},
            {QStringLiteral("row"), figures.row},
            {QStringLiteral("heading"), QJsonObject{{QStringLiteral("columns"), walk.DirX},
                                                    {QStringLiteral("rows"), walk.DirY}}},
            {QStringLiteral("cellsVisited"), figures.cellsVisited},
            {QStringLiteral("cellCount"), figures.cellCount},
            {QStringLiteral("reachableCells"), cycle.reachableCells},
            {QStringLiteral("firstRepeat"), qint64(cycle.firstRepeat)},
            {QStringLiteral("period"), qint64(cycle.period)},
        };
        return QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Indented));
    }
    const QLocale locale;
    const WalkFiguresLines lines = walkFiguresLines(figures);
    const QStringList report{
        captionedValue(QCoreApplication::translate("TForm1", "Angle"),
                       shownCaption(request.angle.toLatin1().constData(), locale)),
        lines.steps,
        lines.walkerCell,
        WalkExport::tr("Heading: %1").arg(headingArrow(headingOf(walk))),
        lines.cells,
        WalkExport::tr("Cells this angle reaches: %1 of %2")
            .arg(locale.toString(cycle.reachableCells), locale.toString(figures.cellCount)),
        WalkExport::tr("First repeat of the path: step %1")
            .arg(locale.toString(qlonglong(cycle.firstRepeat))),
        WalkExport::tr("Period of the path: %1 steps")
            .arg(locale.toString(qlonglong(cycle.period))),
    };
    // join() puts breaks only between lines; the last one needs its own.
    return report.join(u'\n') + u'\n';
}

// The arguments are checked before any walk is made. In the picture part, each branch either
// returns or leaves its reason for the shared message at the end.
int runWalkRequest(const QStringList& arguments, bool outputOpen) {
    WalkRequest request;
    QString problem;
    if (!readWalkRequest(arguments, &request, &problem)) {
        writeWhole(stderr, problem);
        return exitUsage;
    }
    const auto walk = walkFromStart(request.angleCode, request.steps);
    if (request.output == WalkRequest::Output::Figures) {
        // The cycle of the angle, from the start.
        const auto start = walkFromStart(request.angleCode, 0);
        const QByteArray report = walkFiguresReport(request, *walk, walkCycle(*start)).toUtf8();
        if (!writeOut(report, outputOpen)) {
            // errno must be read before any other call can change it, so nothing may come between
            // writeOut() and this message.
            writeWhole(stderr,
                       unwritableOutputMessage(QString::fromLocal8Bit(std::strerror(errno))));
            return exitFailure;
        }
        return 0;
    }
    const QByteArray picture =
        encodeGridPicture(*walk, request.history, pictureFormat(request.file), request.scale);
    QString reason;
    if (picture.isEmpty()) {
        // Only a PNG's encoder fails, when it cannot have the memory for the picture.
        reason = QCoreApplication::translate("PictureExport",
                                             "The picture could not be encoded as PNG.");
    } else if (request.file == u'-') {
        if (writeOut(picture, outputOpen)) {
            return 0;
        }
        writeWhole(stderr, unwritableOutputMessage(QString::fromLocal8Bit(std::strerror(errno))));
        return exitFailure;
    } else if (writeFileAtomically(request.file, picture, &reason)) {
        return 0;
    }
    // One line, where the window's message box shows the reason on a line of its own.
    writeWhole(stderr, QStringLiteral("zorvelat: %1\n")
                           .arg(pictureNotSavedMessage(request.file, reason).replace(u'\n', u' ')));
    return exitFailure;
}
