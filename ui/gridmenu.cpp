// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu.
#include "ui/gridmenu.h"

#include "platform/qvectorcanvas.h"
#include "ui/formlayout.h"
#include "ui/pictureexport.h"
#include "ui/unit1.h"
#include "ui/walkexport.h"
#include "ui/walkfigurestext.h"
#include "walker/walkfigures.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>

template <class Slot>
QAction* GridMenu::makeAction(const QString& text, Slot slot) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

GridMenu::GridMenu(TForm1& form, const WalkerState& walker)
    : QObject(&form), m_form(form), m_walker(walker),
      m_copy(makeAction(tr("&Copy picture"), &GridMenu::copyPicture)),
      m_save(makeAction(tr("&Save picture\u2026"), &GridMenu::savePicture)),
      m_print(makeAction(tr("&Print picture\u2026"), &GridMenu::printPicture)),
      m_restart(makeAction(tr("&Restart the walk"), [this] { m_form.restartWalk(); })),
      m_about(makeAction(tr("&About Zorvelat"), &GridMenu::showAbout)),
      m_aboutQt(makeAction(tr("About &Qt"), &GridMenu::showAboutQt)), m_saveDialog(form),
      m_printDialog(form) {
    m_copy->setShortcuts(QKeySequence::Copy);
    m_save->setShortcuts(QKeySequence::Save);
    m_print->setShortcuts(QKeySequence::Print);
    // Copy, Save and Print work from anywhere in the window, not only while the menu is open.
    for (QAction* action : {m_copy, m_save, m_print}) {
        action->setShortcutVisibleInContextMenu(true);
        m_form.addAction(action);
    }
    // The Menu key comes as a context-menu event; Shift+F10 is its usual stand-in.
    QAction* const open = makeAction(QString(), &GridMenu::popUpAtGrid);
    open->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    m_form.addAction(open);
    m_form.installEventFilter(this);
}

// The menu goes first, then the actions it shows.
GridMenu::~GridMenu() = default;

bool GridMenu::eventFilter(QObject* watched, QEvent* event) {
    if (m_takingAboutQt) {
        takeAboutQt(watched, event);
    }
    if (watched != &m_form) {
        return false;
    }
    if (event->type() != QEvent::ContextMenu) {
        return false;
    }
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // A request from the keyboard comes through whichever control has the focus; the grid is
    // the window's only thing with a menu, so it opens there.
    if (request->reason() != QContextMenuEvent::Mouse) {
        popUpAtGrid();
        return true;
    }
    if (gridArea(m_walker).contains(request->pos())) {
        popUp(request->globalPos(), OpenedBy::Mouse);
        return true;
    }
    return false;
}

void GridMenu::popUp(const QPoint& globalPosition, OpenedBy openedBy) {
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>(&m_form);
        m_menu->addAction(m_copy);
        m_menu->addAction(m_save);
        m_menu->addAction(m_print);
        m_menu->addSeparator();
        m_menu->addAction(m_restart);
        m_menu->addSeparator();
        m_menu->addAction(m_about);
        m_menu->addAction(m_aboutQt);
    }
    m_menu->popup(globalPosition);
    if (openedBy == OpenedBy::Key) {
        m_menu->setActiveAction(m_copy);
    }
}

void GridMenu::popUpAtGrid() {
    popUp(m_form.mapToGlobal(gridArea(m_walker).center()), OpenedBy::Key);
}

void GridMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(m_form.gridPicture());
}

void GridMenu::savePicture() {
    // The picture and its name as they were when asked for, however long the dialog stays open
    // while the walk goes on.
    // The angle as the window shows it, "19,47" in German.
    const FormComponent* const angle = chosenPanelRow(m_form, &TForm1::group_angle);
    m_saveDialog.save(m_form.gridPicture(),
                      suggestedPictureName(shownCaption(angle ? angle->caption : ""),
                                           walkFigures(m_walker).stepsTaken));
}

void GridMenu::printPicture() {
    // The figures and the caption as they were when asked for, as for a save.
    QVectorCanvas figures(gridArea(m_walker).size(), m_form.systemColors().btnFace);
    m_form.drawShownGrid(figures);
    const FormComponent* const angle = chosenPanelRow(m_form, &TForm1::group_angle);
    const WalkFiguresLines lines = walkFiguresLines(walkFigures(m_walker));
    const QString view = QCoreApplication::translate(
        "TForm1", m_form.showsHistory() ? QT_TRANSLATE_NOOP("TForm1", "history")
                                        : QT_TRANSLATE_NOOP("TForm1", "one cell"));
    const QString separator = QStringLiteral("    ");
    const QString caption =
        captionedValue(QCoreApplication::translate("TForm1", "Angle"),
                       shownCaption(angle ? angle->caption : "")) +
        separator + captionedValue(QCoreApplication::translate("TForm1", "Visibility"), view) +
        u'\n' + lines.steps + separator + lines.cells;
    m_printDialog.print(figures, caption);
}

void GridMenu::showAbout() {
    if (!m_aboutBox) {
        m_aboutBox = std::make_unique<QMessageBox>(
            QMessageBox::NoIcon, tr("About Zorvelat"),
            tr("<h3>Zorvelat %1</h3>"
               "<p>Zorvelat shows a walker crossing a grid of cells like a ray of light, "
               "mirrored at the four walls, and every cell it has visited.</p>"
               "<p>Released under the MIT licence.</p>")
                .arg(QCoreApplication::applicationVersion().toHtmlEscaped()),
            QMessageBox::Ok, &m_form);
        const QIcon icon = m_aboutBox->windowIcon();
        m_aboutBox->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    }
    m_aboutBox->exec();
}

// Made anew each time, Qt's box would meet the accessibility bridge's loss of a key for a window
// gone, as PictureSaveDialog says; and it deletes itself once closed. Its words and picture
// are Qt's own, in Qt's translation: Qt makes it once, unseen and closed at once, and a box of
// the program's, kept, takes them over.
void GridMenu::showAboutQt() {
    if (!m_aboutQtBox) {
        m_takingAboutQt = true;
        QMessageBox::aboutQt(&m_form);
        m_takingAboutQt = false;
    }
    if (m_aboutQtBox) {
        m_aboutQtBox->exec();
    }
}

void GridMenu::takeAboutQt(QObject* watched, QEvent* event) {
    // Qt's box is made while aboutQt() runs; it is watched from then on, and shown complete.
    if (watched == &m_form && event->type() == QEvent::ChildAdded) {
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        return;
    }
    auto* const box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr || event->type() != QEvent::Show) {
        return;
    }
    m_takingAboutQt = false;
    box->removeEventFilter(this);
    // The show event comes before the window system's window is shown.
    box->setAttribute(Qt::WA_DontShowOnScreen);
    m_aboutQtBox = std::make_unique<QMessageBox>(QMessageBox::NoIcon, box->windowTitle(),
                                                 box->text(), QMessageBox::Ok, &m_form);
    m_aboutQtBox->setInformativeText(box->informativeText());
    m_aboutQtBox->setIconPixmap(box->iconPixmap());
    QMetaObject::invokeMethod(box, &QDialog::reject, Qt::QueuedConnection);
}
