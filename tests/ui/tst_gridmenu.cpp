// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu on the real window, offscreen: where it opens, the copied and saved
// picture, saving that fails, the restart, About, and the walk's figures as the tooltip.
#include "platform/errorreporting.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/gridmenu.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr QRect GridArea(0, 0, 390, 400);

QRgb rgb(TColor color) {
    return qRgb(color.red, color.green, color.blue);
}

QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QSet<QPoint> redCells(const QImage& picture) {
    QSet<QPoint> cells;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 39; ++column) {
            if (picture.pixel(column * 10 + 5, row * 10 + 5) == rgb(clRed)) {
                cells.insert({column, row});
            }
        }
    }
    return cells;
}

bool onlyBackground(const QImage& picture) {
    for (int y = GridArea.top(); y <= GridArea.bottom(); ++y) {
        for (int x = GridArea.left(); x <= GridArea.right(); ++x) {
            if (picture.pixel(x, y) != rgb(clBtnFace)) {
                return false;
            }
        }
    }
    return true;
}

// Every file and folder under the folder, as paths relative to it.
QStringList contents(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        entries << QDir(folder).relativeFilePath(it.next());
    }
    entries.sort();
    return entries;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files may grow to a few bytes only, as on a disk that fills up while writing; the signal the
// kernel sends for it is ignored, so that the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_signal)(int);
};

} // namespace

class tst_GridMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheGridOnly_data();
    void opensOnTheGridOnly();
    void copyPutsTheShownGridOnTheClipboard();
    void savedPictureIsTheGrid_data();
    void savedPictureIsTheGrid();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void suggestedName();
    void restartKeepsRunControl_data();
    void restartKeepsRunControl();
    void figuresAsTooltip_data();
    void figuresAsTooltip();
    void aboutNamesTheProgram();

private:
    void clickByCaption(const QString& caption);
    QMenu* openByKeyboard();
    void choose(QMenu* menu, const QString& text);

    std::unique_ptr<TForm1> m_form;
    QStringList m_reported;
};

void tst_GridMenu::initTestCase() {
    setUpApplication();
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_GridMenu::init() {
    m_reported.clear();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void tst_GridMenu::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    QToolTip::hideText();
    m_form.reset();
}

void tst_GridMenu::clickByCaption(const QString& caption) {
    for (TPanel* panel : m_form->findChildren<TPanel*>()) {
        if (panel->Caption() == caption) {
            QTest::mouseClick(panel, Qt::LeftButton);
            return;
        }
    }
    for (QPushButton* button : m_form->findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    QFAIL(qPrintable("no control reads " + caption));
}

QMenu* tst_GridMenu::openByKeyboard() {
    QTest::keyClick(m_form.get(), Qt::Key_F10, Qt::ShiftModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// As the user picks an entry with the keyboard: the menu closes, then the entry runs.
void tst_GridMenu::choose(QMenu* menu, const QString& text) {
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            QVERIFY(!menu->isVisible());
            return;
        }
    }
    QFAIL(qPrintable("the menu has no entry " + text));
}

void tst_GridMenu::opensOnTheGridOnly_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("target");  // the control that gets the request, or the window
    QTest::addColumn<QPoint>("position"); // in the target's coordinates
    QTest::addColumn<bool>("opens");

    QTest::newRow("right-click on the grid") << "mouse"
                                             << "" << QPoint(120, 200) << true;
    QTest::newRow("right-click on the grid's top-left pixel") << "mouse"
                                                              << "" << QPoint(0, 0) << true;
    QTest::newRow("right-click on its bottom-right pixel") << "mouse"
                                                           << "" << QPoint(389, 399) << true;
    QTest::newRow("right-click just right of the grid") << "mouse"
                                                        << "" << QPoint(390, 200) << false;
    QTest::newRow("right-click just below the grid") << "mouse"
                                                     << "" << QPoint(120, 400) << false;
    QTest::newRow("right-click on a panel") << "mouse"
                                            << "visib_1" << QPoint(20, 20) << false;
    QTest::newRow("Menu key, focus on Step") << "keyboard"
                                             << "Button_step" << QPoint(95, 30) << true;
    QTest::newRow("Menu key, focus on a panel") << "keyboard"
                                                << "angle_3000" << QPoint(80, 25) << true;
    QTest::newRow("Shift+F10") << "Shift+F10"
                               << "" << QPoint() << true;
}

void tst_GridMenu::opensOnTheGridOnly() {
    QFETCH(QString, request);
    QFETCH(QString, target);
    QFETCH(QPoint, position);
    QFETCH(bool, opens);
    QWidget* const receiver = target.isEmpty() ? m_form.get() : m_form->findChild<QWidget*>(target);
    QVERIFY(receiver);

    if (request == "Shift+F10") {
        QTest::keyClick(m_form.get(), Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(request == "mouse" ? QContextMenuEvent::Mouse
                                                   : QContextMenuEvent::Keyboard,
                                position, receiver->mapToGlobal(position));
        QApplication::sendEvent(receiver, &event);
    }

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(menu != nullptr, opens);
    if (!opens) {
        return;
    }
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(entries, (QStringList{"&Copy picture", "&Save picture\u2026", "-", "&Restart the walk",
                                   "-", "&About Zorvelat", "About &Qt"}));
    QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(QKeySequence::Save));
    QVERIFY(menu->actions()[0]->isShortcutVisibleInContextMenu());
    // A right-click opens it at the pointer; a key, on the grid.
    const QRect gridOnScreen(m_form->mapToGlobal(GridArea.topLeft()), GridArea.size());
    if (request == "mouse") {
        QCOMPARE(menu->pos(), receiver->mapToGlobal(position));
    } else {
        QVERIFY(gridOnScreen.contains(menu->pos()));
    }
}

void tst_GridMenu::copyPutsTheShownGridOnTheClipboard() {
    QClipboard* const clipboard = QGuiApplication::clipboard();
    QTest::mouseClick(m_form->visib_2, Qt::LeftButton);
    for (int step = 0; step < 50; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    clipboard->clear();

    // Ctrl+C from the window.
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier);
    QImage copied = clipboard->image();
    QCOMPARE(copied.size(), QSize(390, 400));
    QCOMPARE(rgb32(copied), rgb32(m_form->grab(GridArea).toImage()));
    QCOMPARE(redCells(copied).size(), 50);

    // The menu's entry, after more steps: the picture as it is now.
    for (int step = 0; step < 10; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    choose(openByKeyboard(), "&Copy picture");
    copied = clipboard->image();
    QCOMPARE(rgb32(copied), rgb32(m_form->grab(GridArea).toImage()));
    QCOMPARE(redCells(copied).size(), 60);
}

void tst_GridMenu::savedPictureIsTheGrid_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replacesAFile");

    QTest::newRow("plain name") << "walk.png"
                                << "walk.png" << false;
    QTest::newRow("spaces") << "my walk at 30.png"
                            << "my walk at 30.png" << false;
    QTest::newRow("non-ASCII") << "Zörvelat – Gang ✓.png"
                               << "Zörvelat – Gang ✓.png" << false;
    QTest::newRow("no suffix: .png added") << "walk"
                                           << "walk.png" << false;
    QTest::newRow("upper-case suffix kept") << "WALK.PNG"
                                            << "WALK.PNG" << false;
    QTest::newRow("another suffix: .png added after it") << "walk.jpg"
                                                         << "walk.jpg.png" << false;
    QTest::newRow("an existing file replaced") << "walk.png"
                                               << "walk.png" << true;
}

void tst_GridMenu::savedPictureIsTheGrid() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, replacesAFile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (replacesAFile) {
        writeFile(folder.filePath(written), "an older file, longer than nothing");
    }
    clickByCaption("30");
    for (int step = 0; step < 25; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }

    QString error;
    const bool saved =
        saveGridPicture(gridPicture(m_form->surface(), Walker), folder.filePath(typed), &error);

    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(contents(folder.path()), QStringList{written});
    const QImage picture(folder.filePath(written), "PNG");
    QCOMPARE(picture.size(), QSize(390, 400));
    QCOMPARE(rgb32(picture), rgb32(m_form->grab(GridArea).toImage()));
    QCOMPARE(redCells(picture), QSet<QPoint>{QPoint(Walker.CurX, Walker.CurY)});
}

void tst_GridMenu::failedSaveLosesNothing_data() {
    QTest::addColumn<QString>("path");     // relative to a scratch folder unless absolute
    QTest::addColumn<QString>("existing"); // a file there before, relative too, or none
    QTest::addColumn<QString>("obstacle"); // what else stands in the way

    QTest::newRow("a folder of that name") << "taken.png"
                                           << ""
                                           << "";
    QTest::newRow("a file where a folder should be") << "notes.txt/walk.png"
                                                     << "notes.txt"
                                                     << "";
    QTest::newRow("a folder that does not exist") << "missing/walk.png"
                                                  << ""
                                                  << "";
    QTest::newRow("a place where no file can be made") << "/proc/zorvelat-walk.png"
                                                       << ""
                                                       << "";
    QTest::newRow("the disk fills up while writing") << "walk.png"
                                                     << "walk.png"
                                                     << "full disk";
    QTest::newRow("a read-only folder") << "read-only/walk.png"
                                        << "read-only/walk.png"
                                        << "read-only folder";
}

void tst_GridMenu::failedSaveLosesNothing() {
    QFETCH(QString, path);
    QFETCH(QString, existing);
    QFETCH(QString, obstacle);
    const bool readOnly = obstacle == "read-only folder";
    if (readOnly && geteuid() == 0) {
        QSKIP("a read-only folder does not stop root");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir("taken.png"));
    if (readOnly) {
        QVERIFY(QDir(folder.path()).mkdir("read-only"));
    }
    const QByteArray before = "the older picture, which must survive";
    if (!existing.isEmpty()) {
        writeFile(folder.filePath(existing), before);
    }
    if (readOnly) {
        QVERIFY(QFile::setPermissions(folder.filePath("read-only"),
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList contentsBefore = contents(folder.path());
    const QString target = QDir::isAbsolutePath(path) ? path : folder.filePath(path);
    for (int step = 0; step < 100; ++step) {
        m_form->Func_Start();
    }
    const QImage picture = gridPicture(m_form->surface(), Walker);

    QString error;
    bool saved = false;
    if (obstacle == "full disk") {
        const FileSizeLimit limit(qsizetype(before.size()) + 64);
        saved = saveGridPicture(picture, target, &error);
    } else {
        saved = saveGridPicture(picture, target, &error);
    }

    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    QVERIFY2(!error.section('\n', 1).trimmed().isEmpty(), "no reason given");
    if (obstacle == "full disk") {
        QVERIFY2(error.contains("The disk may be full."), qPrintable(error));
    }
    QCOMPARE(contents(folder.path()), contentsBefore);
    if (!existing.isEmpty()) {
        QCOMPARE(readAll(folder.filePath(existing)), before);
    }
    if (existing != path) {
        QVERIFY(!QFileInfo(target).isFile());
    }
    if (readOnly) {
        QFile::setPermissions(folder.filePath("read-only"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The window goes on: the picture on the surface is untouched and the walk steps on.
    QCOMPARE(gridPicture(m_form->surface(), Walker), picture);
    QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    QCOMPARE(m_reported, QStringList());
}

void tst_GridMenu::suggestedName() {
    QCOMPARE(suggestedPictureName("19.47", 3000), QStringLiteral("zorvelat-19.47-3000-steps.png"));
    QCOMPARE(suggestedPictureName("45", 0), QStringLiteral("zorvelat-45-0-steps.png"));
}

void tst_GridMenu::restartKeepsRunControl_data() {
    // The run-control state reads: Running, caption of Start/Stop, timer on or off, interval.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("runControl");
    QTest::addColumn<QPoint>("firstCell");

    QTest::newRow("running") << QStringList{"start"} << "1 stop on 5" << QPoint(1, 1);
    QTest::newRow("stopped after a run")
        << QStringList{"start", "stop"} << "0 start off 5" << QPoint(1, 1);
    QTest::newRow("stopped by Step during a run, still reading stop")
        << QStringList{"start", "step"} << "1 stop off 5" << QPoint(1, 1);
    QTest::newRow("set going by a speed, still reading start")
        << QStringList{"slow"} << "0 start on 1000" << QPoint(1, 1);
    QTest::newRow("history, running")
        << QStringList{"history", "start"} << "1 stop on 5" << QPoint(1, 1);
    QTest::newRow("30, stopped half-way through its pattern")
        << QStringList{"30", "fast", "step", "step", "step"} << "0 start off 50" << QPoint(1, 0);
}

void tst_GridMenu::restartKeepsRunControl() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, runControl);
    QFETCH(QPoint, firstCell);
    const auto state = [this] {
        return QStringLiteral("%1 %2 %3 %4")
            .arg(int(Walker.Running))
            .arg(m_form->Button_start->text())
            .arg(m_form->Timer1->isActive() ? "on" : "off")
            .arg(m_form->Timer1->interval());
    };
    for (const QString& caption : clicks) {
        clickByCaption(caption);
    }
    // Ticks, handled as the timer's: far enough to have met the right wall and turned.
    for (int tick = 0; tick < 45; ++tick) {
        m_form->Timer1Timer();
    }
    QCOMPARE(state(), runControl);
    const int view = VestralToolkit::GetNamVal("visib");
    const int angle = VestralToolkit::GetNamVal("angle");

    choose(openByKeyboard(), "&Restart the walk");

    QCOMPARE(state(), runControl);
    QCOMPARE(VestralToolkit::GetNamVal("visib"), view);
    QCOMPARE(VestralToolkit::GetNamVal("angle"), angle);
    QCOMPARE(QPoint(Walker.PosX, Walker.PosY), QPoint(0, 0));
    QCOMPARE(QPoint(Walker.DirX, Walker.DirY), QPoint(1, 1));
    QCOMPARE(Walker.StepIndex, 0);
    QVERIFY(onlyBackground(m_form->surface()));
    QVERIFY(onlyBackground(m_form->grab(GridArea).toImage().convertToFormat(QImage::Format_RGB32)));

    m_form->Timer1Timer();
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), firstCell);
    // One red cell in either view: the history went with the restart.
    QCOMPARE(redCells(rgb32(m_form->grab(GridArea).toImage())), QSet<QPoint>{firstCell});
    QCOMPARE(state(), runControl);
}

void tst_GridMenu::figuresAsTooltip_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QString>("figures");

    const QString noSteps = "No steps yet\n"
                            "Cells visited: 0 of 1560\n"
                            "Walker's cell: column 0, row 0, where it starts";
    QTest::newRow("at start") << 0 << false << noSteps;
    // The one-cell view shows a single cell; the figures are the walk's.
    QTest::newRow("after a few hundred steps") << 300 << false
                                               << "Steps taken: 300\n"
                                                  "Cells visited: 279 of 1560\n"
                                                  "Walker's cell: column 4, row 12";
    QTest::newRow("after a restart") << 300 << true << noSteps;
}

void tst_GridMenu::figuresAsTooltip() {
    QFETCH(int, steps);
    QFETCH(bool, restart);
    QFETCH(QString, figures);
    for (int step = 0; step < steps; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    if (restart) {
        choose(openByKeyboard(), "&Restart the walk");
    }
    const auto askAt = [this](QPoint position) {
        QHelpEvent help(QEvent::ToolTip, position, m_form->mapToGlobal(position));
        QApplication::sendEvent(m_form.get(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    };

    QCOMPARE(askAt(QPoint(200, 150)), figures);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(walkFiguresText(Walker), figures);
    QCOMPARE(askAt(QPoint(400, 300)), QString()); // beside the grid: nothing to tell
}

void tst_GridMenu::aboutNamesTheProgram() {
    QString shown;
    // The box is modal: it is read and closed from inside its own event loop, once it is up.
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + '\n' + box->text();
            closer.stop();
            box->accept();
        }
    });
    closer.start();
    choose(openByKeyboard(), "&About Zorvelat");
    closer.stop();

    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QVERIFY2(shown.startsWith("About Zorvelat\n"), qPrintable(shown));
    QVERIFY2(shown.contains("Zorvelat " + QCoreApplication::applicationVersion()),
             qPrintable(shown));
    QVERIFY2(shown.contains("MIT licence"), qPrintable(shown));
}

QTEST_MAIN(tst_GridMenu)
#include "tst_gridmenu.moc"
