// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu on the real window, offscreen: where it opens, the copied picture, the
// restart, About, and the walk's figures as the tooltip.
#include "formfixture.h"
#include "platform/errorreporting.h"
#include "toolkit/namedvalues.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/optionnames.h"
#include "ui/unit1.h"
#include "ui/walkfigurestext.h"
#include "walker/walkerengine.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>

using namespace formfixture;
using VestralToolkit::GetNamVal;

namespace {

// Drives the main window with simulated clicks, keys and events, and compares what the grid's
// menu, the clipboard, the dialogs and the tooltip then show with fixed expectations. init()
// builds a new window before a test; cleanup() takes down the popup, the tooltip and the window
// after it. A menu entry is run through openByKeyboard() and then choose(), and one that brings up
// a modal box needs its closing timer started before that. The global Walker is read beside the
// window to check the walk itself. Whole pictures are brought to one pixel format before they are
// compared, since images in different formats are unequal.
QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each _data slot fills the table for the test it is named after, and Qt Test runs that test once
// for each row, with init() and cleanup() around every run. A row therefore never sees the window
// of the row before it.
class tst_GridMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensOnTheGridOnly_data();
    void opensOnTheGridOnly();
    void copyPutsTheShownGridOnTheClipboard();
    void saveOffersTheChosenAngleAndTheSteps();
    void restartKeepsRunControl_data();
    void restartKeepsRunControl();
    void figuresAsTooltip_data();
    void figuresAsTooltip();
    void aboutNamesTheProgram();

private:
    // Gives null when no popup came up or the popup is not a QMenu; choose() checks for that. The
    // caller does not own the menu.
    QMenu* openByKeyboard();
    void choose(QMenu* menu, const QString& text);

    // Made in init() and destroyed in cleanup(), so it is valid only while a test runs.
    std::unique_ptr<TForm1> m_form;
    // Messages caught by the reporter that initTestCase() installs. The reporter stays in place
    // for the whole run, so init() empties the list for each test.
    QStringList m_reported;
};

void tst_GridMenu::initTestCase() {
    setUpApplication();
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_GridMenu::init() {
    m_reported.clear();
    m_form = makeMainWindow();
    // The keys and the popup lookup depend on the active window, so a test must not begin before
    // the window is active. A failure here makes Qt Test skip the test function.
    QVERIFY(showAndWait(*m_form, Shown::Active));
}

void tst_GridMenu::cleanup() {
    // opensOnTheGridOnly() ends with its menu still open. An open popup takes the input, so it is
    // closed before the window goes.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // The tooltip belongs to the application, not to the window, and could otherwise still be up
    // in the next test.
    QToolTip::hideText();
    m_form.reset();
}

QMenu* tst_GridMenu::openByKeyboard() {
    QTest::keyClick(m_form.get(), Qt::Key_F10, Qt::ShiftModifier);
    // The popup is looked up as soon as the key has been handled, so the menu has to be shown
    // without an event loop of its own that would hold up keyClick().
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// As the user picks an entry with the keyboard: the menu closes, then the entry runs.
void tst_GridMenu::choose(QMenu* menu, const QString& text) {
    QVERIFY(menu);
    for (QAction* action : menu->actions()) {
        // The text has to match exactly, with the & of the mnemonic and the ellipsis character.
        if (action->text() == text) {
            // Return triggers the menu's active entry, so the wanted one is made active first.
            menu->setActiveAction(action);
            // For an entry that opens a modal box this call returns only once the box is closed,
            // which is why the tests for Save and About start a timer beforehand.
            QTest::keyClick(menu, Qt::Key_Return);
            QVERIFY(!menu->isVisible());
            return;
        }
    }
    QFAIL(qPrintable("the menu has no entry " + text));
}

void tst_GridMenu::opensOnTheGridOnly_data() {
    // One of "mouse", "keyboard" or "Shift+F10". The first two become a context menu event sent to
    // the target; the last is a real key press on the window and ignores target and position.
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("target");  // the control that gets the request, or the window
    QTest::addColumn<QPoint>("position"); // in the target's coordinates
    QTest::addColumn<bool>("opens");

    const QRect grid = startGridArea();
    QTest::newRow("right-click on the grid") << "mouse"
                                             << "" << grid.center() << true;
    QTest::newRow("right-click on the grid's top-left pixel") << "mouse"
                                                              << "" << grid.topLeft() << true;
    // QRect::right() and bottom() are the last pixels inside: for a rectangle 10 wide from x 0,
    // right() is 9. The corners are thus still on the grid, and the + 1 in the next rows gives the
    // first pixel off it.
    QTest::newRow("right-click on its bottom-right pixel") << "mouse"
                                                           << "" << grid.bottomRight() << true;
    QTest::newRow("right-click just right of the grid")
        << "mouse"
        << "" << QPoint(grid.right() + 1, grid.center().y()) << false;
    QTest::newRow("right-click just below the grid")
        << "mouse"
        << "" << QPoint(grid.center().x(), grid.bottom() + 1) << false;
    QTest::newRow("right-click on a panel") << "mouse"
                                            << "visib_1" << QPoint(20, 20) << false;
    // A request by key opens the menu even though its position lies on a control beside the grid;
    // the same kind of place with the mouse, in the row for a panel, does not.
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
        // Qt passes a context menu event that a control ignores on to its parent, so a request
        // sent to a button or panel can still reach the window.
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
        // Separators become "-", so the one comparison below checks the entries, their order and
        // their grouping.
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(entries, (QStringList{"&Copy picture", "&Save picture\u2026", "&Print picture\u2026",
                                   "-", "&Restart the walk", "-", "&About Zorvelat", "About &Qt"}));
    // The list comparison above has passed by now, so the indexes 0 to 2 exist and are Copy, Save
    // and Print.
    QCOMPARE(menu->actions()[0]->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(menu->actions()[1]->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(menu->actions()[2]->shortcut(), QKeySequence(QKeySequence::Print));
    QVERIFY(menu->actions()[0]->isShortcutVisibleInContextMenu());
    // A right-click opens it at the pointer; a key, on the grid.
    const QRect gridOnScreen(m_form->mapToGlobal(QPoint(0, 0)), startGridArea().size());
    if (request == "mouse") {
        QCOMPARE(menu->pos(), receiver->mapToGlobal(position));
    } else {
        // gridOnScreen is laid from the window's top-left corner, which takes the grid to begin at
        // (0, 0) of the window.
        QVERIFY(gridOnScreen.contains(menu->pos()));
    }
}

void tst_GridMenu::copyPutsTheShownGridOnTheClipboard() {
    QClipboard* const clipboard = QGuiApplication::clipboard();
    // visib_2 is the history view, where visited cells stay red. In the one-cell view the counts
    // of 50 and 60 below could not come out.
    QTest::mouseClick(m_form->visib_2, Qt::LeftButton);
    for (int step = 0; step < 50; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    // Emptied so that a picture already on the clipboard cannot pass for the copy.
    clipboard->clear();

    // Ctrl+C from the window.
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier);
    QImage copied = clipboard->image();
    QCOMPARE(copied.size(), startGridArea().size());
    QCOMPARE(rgb32(copied), rgb32(m_form->grab(startGridArea()).toImage()));
    // 50 steps give 50 red cells because the walk enters no cell twice that early; a different
    // start angle or start cell could change this number.
    QCOMPARE(redCells(copied).size(), 50);

    // The menu's entry, after more steps: the picture as it is now.
    for (int step = 0; step < 10; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    choose(openByKeyboard(), "&Copy picture");
    copied = clipboard->image();
    QCOMPARE(rgb32(copied), rgb32(m_form->grab(startGridArea()).toImage()));
    // 50 steps before the first copy and 10 after it: 60 shows that the menu copied the grid
    // afresh.
    QCOMPARE(redCells(copied).size(), 60);
}

void tst_GridMenu::saveOffersTheChosenAngleAndTheSteps() {
    clickByCaption(*m_form, "19.47");
    for (int step = 0; step < 7; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }
    // Stays empty if no file dialog comes up, and then the comparison at the end fails.
    QString offered;
    // The dialog is modal: it is read and closed from inside its own event loop, once it is up.
    QTimer closer;
    // An interval of 0 fires whenever the event loop has nothing else to do. Ticks that come
    // before the dialog is the active modal widget do nothing.
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // value(0) gives an empty string for an empty selection. Only the file name is kept,
            // as the folder depends on the machine.
            offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            closer.stop();
            // Rejecting writes no file and ends the dialog's event loop, which lets choose()
            // return.
            dialog->reject();
        }
    });
    closer.start();
    choose(openByKeyboard(), "&Save picture\u2026");
    closer.stop();

    // In English whatever the window's language: the caption as the layout gives it.
    QCOMPARE(offered, QStringLiteral("zorvelat-19.47-step-7.png"));
    // Cancelling the dialog is not an error and must report none.
    QCOMPARE(m_reported, QStringList());
}

void tst_GridMenu::restartKeepsRunControl_data() {
    // The run-control state reads: Running, caption of Start/Stop, timer on or off, interval.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("runControl");
    QTest::addColumn<QPoint>("firstCell");

    QTest::newRow("running") << QStringList{"start"} << "1 stop on 5" << QPoint(1, 1);
    QTest::newRow("stopped after a run")
        << QStringList{"start", "stop"} << "0 start off 5" << QPoint(1, 1);
    // Step during a run switches the timer off but leaves Running at 1 and the caption at stop.
    // The restart must keep even this mixed state.
    QTest::newRow("stopped by Step during a run, still reading stop")
        << QStringList{"start", "step"} << "1 stop off 5" << QPoint(1, 1);
    // Choosing a speed switches the timer on without touching Running or the caption.
    QTest::newRow("set going by a speed, still reading start")
        << QStringList{"slow"} << "0 start on 1000" << QPoint(1, 1);
    QTest::newRow("history, running")
        << QStringList{"history", "start"} << "1 stop on 5" << QPoint(1, 1);
    // Three clicked steps and the 45 ticks leave the walk 48 steps in. The first cell after the
    // restart is (1, 0), the first move at this angle, so the pattern has to begin again and not
    // go on from where it was.
    QTest::newRow("30, stopped half-way through its pattern")
        << QStringList{"30", "fast", "step", "step", "step"} << "0 start off 50" << QPoint(1, 0);
}

void tst_GridMenu::restartKeepsRunControl() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, runControl);
    QFETCH(QPoint, firstCell);
    for (const QString& caption : clicks) {
        clickByCaption(*m_form, caption);
    }
    // Ticks, handled as the timer's: far enough to have met the right wall and turned.
    for (int tick = 0; tick < 45; ++tick) {
        // Called directly, the handler takes a step even in the rows where the timer is off, and
        // it leaves the run-control state alone.
        m_form->Timer1Timer();
    }
    QCOMPARE(formfixture::runControl(*m_form), runControl);
    const int view = GetNamVal(VisibilityOption);
    const int angle = GetNamVal(AngleOption);

    choose(openByKeyboard(), "&Restart the walk");

    QCOMPARE(formfixture::runControl(*m_form), runControl);
    QCOMPARE(GetNamVal(VisibilityOption), view);
    QCOMPARE(GetNamVal(AngleOption), angle);
    QCOMPARE(QPoint(Walker.PosX, Walker.PosY), QPoint(0, 0));
    QCOMPARE(QPoint(Walker.DirX, Walker.DirY), QPoint(1, 1));
    // The place in the step pattern has to go back too; position and direction alone would let the
    // next move be a later one of the pattern.
    QCOMPARE(Walker.StepIndex, 0);
    QVERIFY(onlyBackground(m_form->gridPicture()));
    QVERIFY(onlyBackground(grabbed(*m_form)));

    m_form->Timer1Timer();
    QCOMPARE(QPoint(Walker.CurX, Walker.CurY), firstCell);
    // One red cell in either view: the history went with the restart.
    QCOMPARE(redCells(rgb32(m_form->grab(startGridArea()).toImage())), QSet<QPoint>{firstCell});
    QCOMPARE(formfixture::runControl(*m_form), runControl);
}

void tst_GridMenu::figuresAsTooltip_data() {
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QString>("figures");

    // The starting cell does not count as visited before the first step, hence 0 of 1560.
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
    // Gives an empty string when the window ignores the event, so the text of an earlier tooltip
    // cannot be taken for an answer.
    const auto askAt = [this](QPoint position) {
        QHelpEvent help(QEvent::ToolTip, position, m_form->mapToGlobal(position));
        QApplication::sendEvent(m_form.get(), &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    };

    QCOMPARE(askAt(QPoint(200, 150)), figures);
    QVERIFY(QToolTip::isVisible());
    // Ties the fixed text to the walk's own figures, so the tooltip and walkFiguresText() cannot
    // drift apart.
    QCOMPARE(walkFiguresText(walkFigures(Walker)), figures);
    const QRect grid = startGridArea();
    QCOMPARE(askAt(QPoint(grid.right() + 10, grid.center().y())), QString()); // nothing to tell
}

void tst_GridMenu::aboutNamesTheProgram() {
    QString shown;
    // The box is modal: it is read and closed from inside its own event loop, once it is up.
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // Title and text are joined by a line break so that the checks below can tell the
            // title from the rest.
            shown = box->windowTitle() + '\n' + box->text();
            closer.stop();
            box->accept();
        }
    });
    closer.start();
    choose(openByKeyboard(), "&About Zorvelat");
    closer.stop();

    // With an empty version the check for name and version below would pass on the name alone.
    QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    QVERIFY2(shown.startsWith("About Zorvelat\n"), qPrintable(shown));
    QVERIFY2(shown.contains("Zorvelat " + QCoreApplication::applicationVersion()),
             qPrintable(shown));
    QVERIFY2(shown.contains("MIT licence"), qPrintable(shown));
}

QTEST_MAIN(tst_GridMenu)
#include "tst_gridmenu.moc"
