// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The walk's picture and figures from the real program with no window system: the PNG against
// the window's saved picture, the SVG's rectangles and the PDF's pixels against the cells;
// the figures against the walk taken step by step; bad command lines; and the printed page.
#include "../toolpicture.h"
#include "formfixture.h"
#include "platform/qimagecanvas.h"
#include "platform/qvectorcanvas.h"
#include "ui/application.h"
#include "ui/pictureexport.h"
#include "ui/pictureprint.h"
#include "ui/walkexport.h"
#include "walker/walkerengine.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <tuple>

using namespace formfixture;

namespace {

// What one run of the program leaves behind. The -1 an exit code starts with is also what a crash
// gives, and no test expects it.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// The program as a user starts it where there is no desktop: no display, no platform named.
Run runProgram(const QStringList& arguments, const QString& folder) {
    // The child gets a copy of this process's environment with the four names taken out, so a
    // platform chosen for running the tests does not reach the program, which has to manage
    // without one.
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(QLatin1String(name));
    }
    program.setProcessEnvironment(environment);
    // File names such as walk.png are given without a folder, so they are looked up and written in
    // the test's own temporary folder.
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(ZORVELAT_PROGRAM), arguments);
    // No deadline of its own: CTest's ends a program that hangs.
    program.waitForFinished(-1);
    // After a crash, exitCode() means nothing, so -1 stands in for it and a comparison with 0, 1
    // or 2 fails.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput(), QString::fromUtf8(program.readAllStandardError())};
}

// QImage's comparison counts images of different formats as different, so both sides of a
// comparison go through here first. What is left to compare is size and colour.
QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// The PDF's first page as pixels, with pdftoppm's options for their size.
QImage rasterised(const QString& pdf, const QStringList& size) {
    // pdftoppm takes the input and then the root of the output's name. With -singlefile it adds
    // only the extension and no page number, so giving the PDF's path twice puts the picture at
    // walk.pdf.png for walk.pdf.
    return rgb32(toolPicture(
        QStringLiteral("pdftoppm"),
        size + QStringList{QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, pdf},
        pdf + QStringLiteral(".png"), "poppler-utils"));
}

// An SVG drawn as GNOME's viewers and file managers draw it, at most `size` pixels wide and
// high.
QImage drawnByGdkPixbuf(const QString& svg, int size) {
    // The drawing lands beside the SVG, as walk.svg.png for walk.svg. The larger side is fitted to
    // the size, so 400 is what gives back a grid of 390 by 400 pixel for pixel.
    const QString drawn = svg + QStringLiteral(".png");
    return rgb32(toolPicture(QStringLiteral("gdk-pixbuf-thumbnailer"),
                             {QStringLiteral("-s"), QString::number(size), svg, drawn}, drawn,
                             "libgdk-pixbuf2.0-bin"));
}

// The colour at the middle of each cell of a grid picture that fills `area` of the image.
std::vector<QRgb> cellColours(const QImage& image, const QRectF& area) {
    // Row by row, 39 columns to a row, so the cell at (column, row) is entry row * 39 + column,
    // and there are 1560 in all. Sampling the middle keeps clear of the outlines. In a picture of
    // 390 by 400 a cell is 10 pixels wide and high, and the first sample is at (5, 5). Cells need
    // not be a whole number of pixels, as the position is rounded only at the end.
    std::vector<QRgb> colours;
    const qreal width = area.width() / 39;
    const qreal height = area.height() / 40;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 39; ++column) {
            colours.push_back(image.pixel(
                QPointF(area.left() + (column + 0.5) * width, area.top() + (row + 0.5) * height)
                    .toPoint()));
        }
    }
    return colours;
}

// The SVG's rectangles as (left, top, right, bottom, fill, stroke), each in its own colours
// or in those of the groups around it.
using SvgRect = std::tuple<qreal, qreal, qreal, qreal, QString, QString>;
// Reads the SVG as a stream and keeps a stack of the colours in force, one entry for each open
// group. Rectangles come out in document order, which the caller relies on to match them with
// cells. Broken XML ends the loop early and so shows up as too few rectangles.
std::vector<SvgRect> svgRectangles(const QByteArray& svg) {
    std::vector<SvgRect> rectangles;
    // Starts with one pair of empty colours, so that back() is valid for a rectangle outside every
    // group.
    std::vector<std::pair<QString, QString>> colours{{}};
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("g")) {
            // A copy of the surrounding group's colours, in which only the attributes this group
            // has are replaced. A group that sets just the stroke still passes on the fill from
            // outside.
            auto [fill, stroke] = colours.back();
            if (xml.attributes().hasAttribute(QLatin1String("fill"))) {
                fill = xml.attributes().value(QLatin1String("fill")).toString();
            }
            if (xml.attributes().hasAttribute(QLatin1String("stroke"))) {
                stroke = xml.attributes().value(QLatin1String("stroke")).toString();
            }
            colours.emplace_back(fill, stroke);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("g")) {
            // Each group pushed one entry, even if it set no colour, so one pop at its end brings
            // back the colours of the group around it. An empty <g/> is reported as a start and an
            // end too.
            colours.pop_back();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("rect")) {
            // An attribute that is absent reads as 0, which is also SVG's default for x and y.
            const auto number = [&xml](const char* name) {
                return xml.attributes().value(QLatin1String(name)).toDouble();
            };
            // A colour of the rectangle's own stands before its groups'.
            const auto colour = [&xml](const char* name, const QString& inherited) {
                return xml.attributes().hasAttribute(QLatin1String(name))
                           ? xml.attributes().value(QLatin1String(name)).toString()
                           : inherited;
            };
            // Width and height become right and bottom edges, so the test can state a cell by its
            // four edges.
            rectangles.emplace_back(number("x"), number("y"), number("x") + number("width"),
                                    number("y") + number("height"),
                                    colour("fill", colours.back().first),
                                    colour("stroke", colours.back().second));
        }
    }
    return rectangles;
}

// The part of a walk that is compared to find a repeat. Visits is left out: two moments with the
// same place, direction and step index count as the same state, whatever cells have been marked
// between them.
std::tuple<int, int, int, int, int> stateOf(const WalkerState& walk) {
    return {walk.PosX, walk.PosY, walk.DirX, walk.DirY, walk.StepIndex};
}

} // namespace

// Qt Test runs initTestCase once before the others, and runs a test once for each row its _data
// function adds. The slots must stay private slots to be found this way.
class tst_WalkExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void renderedAsTheWindowSavesIt_data();
    void renderedAsTheWindowSavesIt();
    void figuresOfTheWalk_data();
    void figuresOfTheWalk();
    void badCommandLine_data();
    void badCommandLine();
    void printedPage();
};

void tst_WalkExport::initTestCase() {
    setUpApplication();
}

void tst_WalkExport::renderedAsTheWindowSavesIt_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("steps");

    QTest::newRow("45, one cell, the first step") << "45"
                                                  << "one-cell" << 1;
    QTest::newRow("30, history, a few hundred steps") << "30"
                                                      << "history" << 300;
    QTest::newRow("19.47, history, past the first repeat") << "19.47"
                                                           << "history" << 9000;
    QTest::newRow("14.48, one cell, mirrored") << "14.48"
                                               << "one-cell" << 77;
}

// The window's saved PNG is the reference. The same walk is then asked of the program in three
// formats: the PNG must match in every pixel, the SVG in its rectangles and as drawn, and the PDF
// at the middle of each cell and at a pair of outlines.
void tst_WalkExport::renderedAsTheWindowSavesIt() {
    QFETCH(QString, angle);
    QFETCH(QString, view);
    QFETCH(int, steps);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());

    // The window, by its own controls, and its Save picture.
    TForm1 form;
    QVERIFY(showAndWait(form));
    clickByCaption(form, angle);
    // The option's value is one-cell, while the window's caption has a space. The angle needs no
    // such translation, because its text serves as both caption and value.
    clickByCaption(form, view == QLatin1String("history") ? "history" : "one cell");
    for (int step = 0; step < steps; ++step) {
        form.Func_Start();
    }
    QString error;
    QVERIFY2(saveGridPicture(form.gridPicture(), folder.filePath("window.png"), &error),
             qPrintable(error));
    // Read back from the file, so the window's picture has gone through saving just as the
    // program's has.
    const QImage saved = rgb32(QImage(folder.filePath("window.png")));
    const std::vector<QRgb> cells = cellColours(saved, QRectF(saved.rect()));

    const QStringList walk{QStringLiteral("--angle"), angle,
                           QStringLiteral("--view"),  view,
                           QStringLiteral("--steps"), QString::number(steps)};
    // One run for each file, with the same walk every time. The ending of the name is all that
    // differs between them.
    for (const char* file : {"walk.png", "walk.svg", "walk.pdf"}) {
        const Run run = runProgram(
            QStringList{QStringLiteral("--render"), QLatin1String(file)} + walk, folder.path());
        // Before the exit code, so that a failing run shows its message and not just a number.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
    }
    QCOMPARE(rgb32(QImage(folder.filePath("walk.png"))), saved);

    // One rectangle a cell, in the cell's colour, outlined black over its border pixels.
    QFile svg(folder.filePath("walk.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The counts are compared before the loop, which uses one index for both lists.
    const std::vector<SvgRect> rectangles = svgRectangles(svg.readAll());
    QCOMPARE(rectangles.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Entry 40 is column 1, row 1, so left and top are 10 and the rectangle runs from 10.5 to
        // 19.5. A line one pixel wide along those edges covers pixels 10 and 19 exactly, the
        // cell's border. The edges are compared exactly, which works because halves have no
        // rounding error.
        const qreal left = qreal(i % 39) * 10;
        const qreal top = qreal(i / 39) * 10;
        QCOMPARE(rectangles[i], SvgRect(left + 0.5, top + 0.5, left + 9.5, top + 9.5,
                                        QColor(cells[i]).name(), QStringLiteral("#000000")));
    }

    // Drawn by librsvg, the same pixels as the window's.
    QCOMPARE(drawnByGdkPixbuf(folder.filePath("walk.svg"), 400), saved);

    // 292.5 points are 390 pixels at 96 dpi, which pdftoppm would round up.
    const QImage page =
        rasterised(folder.filePath("walk.pdf"), {"-scale-to-x", "390", "-scale-to-y", "400"});
    QCOMPARE(page.size(), saved.size());
    QVERIFY(cellColours(page, QRectF(page.rect())) == cells);
    // The outlines too, where two cells meet.
    QCOMPARE(page.pixel(9, 5), qRgb(0, 0, 0));
    // Pixel 9 is the right border of the first cell and pixel 10 the left border of the second,
    // both half-way down the first row. Cells that overlapped or left a gap would spoil one of
    // them.
    QCOMPARE(page.pixel(10, 5), qRgb(0, 0, 0));
}

// Angle is the constant the engine takes and given is the text on the command line, which must
// come back unchanged in the figures.
void tst_WalkExport::figuresOfTheWalk_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("given");
    QTest::addColumn<qint64>("steps");

    QTest::newRow("45") << Angle45 << "45" << qint64(1);
    QTest::newRow("30") << Angle30 << "30" << qint64(500);
    QTest::newRow("19.47") << Angle19_47 << "19.47" << qint64(20000);
    QTest::newRow("14.48") << Angle14_48 << "14.48" << qint64(5932);
    // Far more steps than the test takes one by one, so the expected place has to be worked out
    // from the period.
    QTest::newRow("14.48, a thousand million steps") << Angle14_48 << "14.48" << qint64(1000000000);
}

// Against the walk taken a step at a time: its cells, and the step at which its state first
// comes back, found by remembering every state.
void tst_WalkExport::figuresOfTheWalk() {
    QFETCH(int, angle);
    QFETCH(QString, given);
    QFETCH(qint64, steps);
    WalkerState walk;
    ResetWalk(walk);
    SetAnglePattern(angle, walk);
    std::map<std::tuple<int, int, int, int, int>, qint64> seenAt;
    qint64 step = 0;
    qint64 firstRepeat = 0;
    qint64 period = 0;
    WalkerState atSteps = walk;
    // Goes on until a state has come back, however few steps were asked for, since the period is
    // always checked. Beyond that it follows the steps asked for, up to 100000. Zero can mean "not
    // found yet" because the map is empty at step 0 and nothing can repeat there.
    while (firstRepeat == 0 || step < std::min<qint64>(steps, 100000)) {
        if (firstRepeat == 0) {
            // emplace leaves an entry that is already there alone, so seen->second is the step at
            // which the state first occurred. If the state of step 3 came back at step 10,
            // firstRepeat would be 10 and period 7.
            const auto [seen, isNew] = seenAt.emplace(stateOf(walk), step);
            if (!isNew) {
                firstRepeat = step;
                period = step - seen->second;
            }
        }
        // Before the advance, while walk has taken exactly `step` steps. Afterwards it would be
        // one step too far.
        if (step == steps) {
            atSteps = walk;
        }
        AdvanceWalker(walk);
        ++step;
    }
    // The loop ended without passing the step asked for, so atSteps was never set. This includes
    // steps == step, as the loop stops before looking at that one.
    if (steps >= step) {
        // As far as the state goes, the steps wind back by whole periods.
        WalkerState back;
        ResetWalk(back);
        SetAnglePattern(angle, back);
        // With a first repeat at 10, a period of 7 and 100 steps, 90 / 7 is 12 whole periods, or
        // 84 steps, which leaves 16. The result is never below firstRepeat, so the shortened walk
        // has been round the whole cycle and has the same state as the long one.
        for (qint64 i = 0; i < steps - (steps - firstRepeat) / period * period; ++i) {
            AdvanceWalker(back);
        }
        atSteps = back;
    }
    // Counts cells, not visits: a cell crossed many times adds 1. Visits is indexed by column
    // first.
    const auto visitedCells = [](const WalkerState& state) {
        int visited = 0;
        for (int column = 0; column < 39; ++column) {
            for (int row = 0; row < 40; ++row) {
                visited += state.Visits[column][row] > 0 ? 1 : 0;
            }
        }
        return visited;
    };
    // The walk has gone past its first repeat by now, and from there on it only goes through
    // states it has already been in. The cells marked so far are therefore all it can reach.
    const int reachable = visitedCells(walk);
    const int visited = visitedCells(atSteps);

    QTemporaryDir folder;
    const Run run = runProgram({QStringLiteral("--figures"), QStringLiteral("--json"),
                                QStringLiteral("--angle"), given, QStringLiteral("--steps"),
                                QString::number(steps)},
                               folder.path());

    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // Output that is not a JSON object gives an empty one here, and the comparison of the angle
    // then fails.
    const QJsonObject figures = QJsonDocument::fromJson(run.out).object();
    // The angle has to be a JSON string: toString() gives an empty string for a number.
    QCOMPARE(figures.value("angle").toString(), given);
    QCOMPARE(figures.value("steps").toInteger(), steps);
    QCOMPARE(figures.value("column").toInt(), atSteps.PosX);
    QCOMPARE(figures.value("row").toInt(), atSteps.PosY);
    QCOMPARE(figures.value("heading").toObject().value("columns").toInt(), atSteps.DirX);
    QCOMPARE(figures.value("heading").toObject().value("rows").toInt(), atSteps.DirY);
    QCOMPARE(figures.value("cellsVisited").toInt(), steps >= 100000 ? reachable : visited);
    // 39 columns by 40 rows.
    QCOMPARE(figures.value("cellCount").toInt(), 1560);
    QCOMPARE(figures.value("reachableCells").toInt(), reachable);
    QCOMPARE(figures.value("firstRepeat").toInteger(), firstRepeat);
    QCOMPARE(figures.value("period").toInteger(), period);
}

// Exit code 2 goes with a command line that is refused, and its line ends in the hint. Exit code 1
// goes with a good command line whose file could not be saved, and there the hint is absent.
void tst_WalkExport::badCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");

    const QString hint = QStringLiteral(" Try 'zorvelat --help' for more information.\n");
    const QString file = QStringLiteral("a file name ending in .png, .svg, .pdf, or - for "
                                        "standard output");
    QTest::newRow("an unknown angle")
        << QStringList{"--render", "walk.png", "--angle", "60"} << 2
        << "zorvelat: --angle takes one of 45, 30, 19.47, 14.48, not '60'." + hint;
    QTest::newRow("an angle as another locale writes it")
        << QStringList{"--figures", "--angle", "19,47"} << 2
        << "zorvelat: --angle takes one of 45, 30, 19.47, 14.48, not '19,47'." + hint;
    QTest::newRow("an unknown view")
        << QStringList{"--render", "walk.png", "--view", "all"} << 2
        << "zorvelat: --view takes one of one-cell, history, not 'all'." + hint;
    QTest::newRow("negative steps")
        << QStringList{"--render", "walk.png", "--steps", "-1"} << 2
        << "zorvelat: --steps takes a whole number from 0 to 2147483647, not '-1'." + hint;
    QTest::newRow("fractional steps")
        << QStringList{"--figures", "--steps", "2.5"} << 2
        << "zorvelat: --steps takes a whole number from 0 to 2147483647, not '2.5'." + hint;
    // One more than the largest 32-bit signed integer, the first value out of range.
    QTest::newRow("too many steps")
        << QStringList{"--figures", "--steps", "2147483648"} << 2
        << "zorvelat: --steps takes a whole number from 0 to 2147483647, not '2147483648'." + hint;
    QTest::newRow("a scale of 0") << QStringList{"--render", "walk.png", "--scale", "0"} << 2
                                  << "zorvelat: --scale takes a number from 0.5 to 10, not '0'." +
                                         hint;
    // Number parsers commonly accept "nan", and every ordering comparison with it is false, so a
    // check that only asks whether a value is too small or too large would let it through.
    QTest::newRow("a scale that is no number")
        << QStringList{"--render", "walk.png", "--scale", "nan"} << 2
        << "zorvelat: --scale takes a number from 0.5 to 10, not 'nan'." + hint;
    QTest::newRow("an unknown kind of picture")
        << QStringList{"--render", "walk.jpg"} << 2
        << "zorvelat: --render takes " + file + ", not 'walk.jpg'." + hint;
    QTest::newRow("no file") << QStringList{"--render"} << 2
                             << "zorvelat: --render needs a value: " + file + "." + hint;
    QTest::newRow("an unknown option")
        << QStringList{"--figures", "--color"} << 2 << "zorvelat: Unknown option 'color'." + hint;
    QTest::newRow("an argument too many") << QStringList{"--render", "walk.png", "more.png"} << 2
                                          << "zorvelat: Unexpected argument 'more.png'." + hint;
    QTest::newRow("both at once") << QStringList{"--render", "walk.png", "--figures"} << 2
                                  << "zorvelat: --figures does not go with --render." + hint;
    QTest::newRow("Qt's -platform") << QStringList{"--render", "walk.png", "-platform", "xcb"} << 2
                                    << "zorvelat: --render does not go with -platform." + hint;
    // The Qt option comes first here and last in the row above, but the message names the
    // program's own option first in both.
    QTest::newRow("Qt's -display") << QStringList{"-display", ":0", "--figures"} << 2
                                   << "zorvelat: --figures does not go with -display." + hint;
    QTest::newRow("JSON for a picture") << QStringList{"--render", "walk.png", "--json"} << 2
                                        << "zorvelat: --json does not go with --render." + hint;
    QTest::newRow("an angle alone")
        << QStringList{"--angle", "30"} << 2
        << "zorvelat: --angle goes only with --render or --figures." + hint;
    QTest::newRow("a folder that does not exist")
        << QStringList{"--render", "missing/walk.png"} << 1
        << "zorvelat: The picture could not be saved to missing/walk.png: No such file or "
           "directory\n";
    QTest::newRow("a folder where the file should be")
        << QStringList{"--render", "taken.svg"} << 1
        << "zorvelat: The picture could not be saved to taken.svg: Filename refers to a "
           "directory\n";
    // kept.pdf exists before the run, so this row shows that a refused command line does not empty
    // or replace the file it names.
    QTest::newRow("an existing picture and a bad value")
        << QStringList{"--render", "kept.pdf", "--steps", "x"} << 2
        << "zorvelat: --steps takes a whole number from 0 to 2147483647, not 'x'." + hint;
}

// Nothing is written but the line, and the folder is as it was.
void tst_WalkExport::badCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    QTemporaryDir folder;
    // A folder with a picture's name and a file with old contents are there for every row, not
    // just for the two that name them, so the listing afterwards is the same for all.
    QVERIFY(QDir(folder.path()).mkdir("taken.svg"));
    QFile kept(folder.filePath("kept.pdf"));
    QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write("an older file") > 0);
    // Closed before the program starts, so the contents are on disk, and so the same object can be
    // opened again for reading.
    kept.close();

    const Run run = runProgram(arguments, folder.path());

    QCOMPARE(run.err, line);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    // Hidden entries are listed as well, so a temporary file left behind would be noticed. The
    // listing is sorted by name, which fixes the order expected.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             (QStringList{"kept.pdf", "taken.svg"}));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an older file"));
}

// Printed to a PDF file as the dialog's "Print to file" does, then rasterised: the grid in
// the middle of the page, its cells square, in the walk's colours, and the caption under it.
void tst_WalkExport::printedPage() {
    QTemporaryDir folder;
    const auto walk = walkFromStart(Angle30, 300);
    QVectorCanvas figures(gridArea(*walk).size(), clBtnFace);
    drawWalkGrid(figures, *walk, true);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("printed.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));

    QVERIFY(printGridPicture(printer, figures, QStringLiteral("Angle: 30\nSteps taken: 300")));

    // At 100 dots per inch an A4 page, 8.27 by 11.69 inches, comes to 827 by 1170 pixels with
    // parts of a pixel rounded up.
    const QImage page = rasterised(folder.filePath("printed.pdf"), {"-r", "100"});
    QCOMPARE(page.size(), QSize(827, 1170));
    const auto dark = [&page](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The bounds start inside out, so the first dark pixel sets them all. On a page with no dark
    // pixel they stay that way, the grid's width is negative and the check on it fails.
    int left = page.width();
    int right = -1;
    int top = page.height();
    // Takes in the caption too, so left and right are the grid's only as long as the caption is
    // narrower. The top is the grid's because the caption is below it.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (dark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
            }
        }
    }
    // The lowest dark pixel of the page would belong to the caption. The grid's bottom is found by
    // following its left outline down from the top until it breaks off.
    int bottom = top;
    while (bottom + 1 < page.height() && dark(left, bottom + 1)) {
        ++bottom;
    }
    // Both corners belong to the rectangle, so its width is right - left + 1.
    const QRect grid(QPoint(left, top), QPoint(right, bottom));
    // Most of the page's width, square cells, in the middle within a pixel.
    QVERIFY2(grid.width() >= page.width() * 3 / 4, qPrintable(QString::number(grid.width())));
    // Square cells mean width to height as 390 to 400, compared by cross-multiplying to stay in
    // whole numbers. One pixel of width counts for 400, so that is the slack: 620 by 636 gives 40
    // and passes, while 622 by 636 gives 760 and fails.
    QVERIFY(qAbs(grid.width() * 400 - grid.height() * 390) <= 400);
    // The pixels left of the grid against those right of it. They may differ by one, as an odd
    // remainder cannot be halved.
    QVERIFY(qAbs(left - (page.width() - 1 - right)) <= 1);
    QVERIFY(qAbs(top - (page.height() - 1 - bottom)) <= 1);
    // The same walk drawn straight to pixels gives the colours to expect, so the comparison covers
    // the recorded drawing, the printer and the PDF together.
    QImageCanvas screen(gridArea(*walk).size(), clBtnFace);
    drawWalkGrid(screen, *walk, true);
    screen.finishFrame();
    QVERIFY(cellColours(page, QRectF(grid.adjusted(0, 0, 1, 1))) ==
            cellColours(rgb32(screen.image()), QRectF(0, 0, 390, 400)));
    // The caption: ink under the grid.
    bool ink = false;
    // Starts two rows below the grid, so that a trace of its bottom edge is not taken for the
    // caption. Both loops stop at the first dark pixel.
    for (int y = bottom + 2; y < page.height() && !ink; ++y) {
        for (int x = 0; x < page.width() && !ink; ++x) {
            ink = dark(x, y);
        }
    }
    QVERIFY(ink);
}

QTEST_MAIN(tst_WalkExport)
#include "tst_walkexport.moc"
