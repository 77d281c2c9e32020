// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's context menu, the picture export, the restart and the walk's figures as text.
#include "ui/gridmenu.h"

#include "platform/colors.h"
#include "platform/errorreporting.h"
#include "toolkit/namedvalues.h"
#include "ui/formlayout.h"
#include "walker/walkfigures.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QToolTip>
#include <QWidget>

#include <cmath>
#include <string>

namespace {

constexpr const char* AngleOption = "angle"; // the option the Angle panels set
constexpr const char* PictureSuffix = "png";

// The caption of the Angle panel for the code, as the layout gives it in English: file names
// stay the same whatever language the window speaks.
QString angleCaption(std::int32_t code) {
    const std::string panelName = std::string(AngleOption) + '_' + std::to_string(code);
    for (const ComponentLayout& layout : FormLayout) {
        if (layout.kind == ComponentKind::Panel && layout.name == panelName) {
            return QString::fromLatin1(layout.caption);
        }
    }
    return QString::number(code);
}

QString picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

QString walkFiguresText(const WalkerState& walker) {
    const WalkFigures figures = walkFigures(walker);
    const QString cells =
        GridMenu::tr("Cells visited: %1 of %2").arg(figures.cellsVisited).arg(figures.cellCount);
    if (figures.stepsTaken == 0) {
        return GridMenu::tr("No steps yet") + u'\n' + cells + u'\n' +
               GridMenu::tr("Walker's cell: column %1, row %2, where it starts")
                   .arg(figures.column)
                   .arg(figures.row);
    }
    return GridMenu::tr("Steps taken: %1").arg(figures.stepsTaken) + u'\n' + cells + u'\n' +
           GridMenu::tr("Walker's cell: column %1, row %2").arg(figures.column).arg(figures.row);
}

QImage gridPicture(const QImage& surface, const WalkerState& walker) {
    const qreal ratio = surface.devicePixelRatio();
    const auto devicePixels = [ratio](std::int32_t logical) {
        return int(std::lround(logical * ratio));
    };
    const QRect grid(0, 0, devicePixels(walker.GridCols * walker.CellWidth),
                     devicePixels(walker.GridRows * walker.CellHeight));
    return surface.copy(grid & surface.rect());
}

QString suggestedPictureName(const QString& angleCaption, std::int64_t steps) {
    return QStringLiteral("zorvelat-%1-%2-steps.%3")
        .arg(angleCaption)
        .arg(steps)
        .arg(PictureSuffix);
}

QString pictureFilePath(const QString& path) {
    const bool hasSuffix =
        QFileInfo(path).suffix().compare(QLatin1String(PictureSuffix), Qt::CaseInsensitive) == 0;
    return hasSuffix ? path : path + u'.' + QLatin1String(PictureSuffix);
}

bool saveGridPicture(const QImage& picture, const QString& path, QString* error) {
    const QString target = pictureFilePath(path);
    const auto failed = [&](const QString& reason) {
        if (error != nullptr) {
            *error = GridMenu::tr("The picture could not be saved to %1:\n%2")
                         .arg(QDir::toNativeSeparators(target), reason);
        }
        return false;
    };

    // Encoded in memory first, so that whatever goes wrong with the file shows in one write.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        return failed(GridMenu::tr("The picture could not be encoded as PNG."));
    }

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return failed(file.errorString());
    }
    // The flush makes a full disk show here: commit() would otherwise put the part written in
    // place of the old file.
    if (file.write(png) != png.size() || !file.flush()) {
        QString reason = file.errorString();
        // A write that stops part-way, as on a full disk, comes without a reason of its own:
        // the text is then the one of a file that never failed.
        if (reason == QFile().errorString()) {
            reason = GridMenu::tr("Not all of the picture could be written. The disk may be full.");
        }
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit()) {
        return failed(file.errorString());
    }
    return true;
}

template <class Slot>
QAction* GridMenu::makeAction(const QString& text, Slot slot) {
    auto* action = new QAction(text, this);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

GridMenu::GridMenu(QWidget& window, QImageCanvas& canvas, WalkerState& walker)
    : m_window(window), m_canvas(canvas), m_walker(walker),
      m_copy(makeAction(tr("&Copy picture"), &GridMenu::copyPicture)),
      m_save(makeAction(tr("&Save picture\u2026"), &GridMenu::savePicture)),
      m_restart(makeAction(tr("&Restart the walk"), &GridMenu::restartWalk)),
      m_about(makeAction(tr("&About Zorvelat"), &GridMenu::showAbout)),
      m_aboutQt(makeAction(tr("About &Qt"), &GridMenu::showAboutQt)) {
    m_copy->setShortcuts(QKeySequence::Copy);
    m_save->setShortcuts(QKeySequence::Save);
    // Copy and Save work from anywhere in the window, not only while the menu is open.
    for (QAction* action : {m_copy, m_save}) {
        action->setShortcutVisibleInContextMenu(true);
        m_window.addAction(action);
    }
    // The Menu key comes as a context-menu event; Shift+F10 is its usual stand-in.
    QAction* const open = makeAction(QString(), &GridMenu::popUpAtGrid);
    open->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    m_window.addAction(open);

    m_window.installEventFilter(this);
}

// The menu goes first, then the actions it shows.
GridMenu::~GridMenu() = default;

QRect GridMenu::gridArea() const {
    return QRect(0, 0, m_walker.GridCols * m_walker.CellWidth,
                 m_walker.GridRows * m_walker.CellHeight);
}

bool GridMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // A request from the keyboard comes through whichever control has the focus; the grid
        // is the window's only thing with a menu, so it opens there.
        if (request->reason() != QContextMenuEvent::Mouse) {
            popUpAtGrid();
            return true;
        }
        if (gridArea().contains(request->pos())) {
            popUp(request->globalPos());
            return true;
        }
        return false;
    }
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (gridArea().contains(help->pos())) {
            // Computed now, when asked for; the walk may go on 200 steps a second meanwhile.
            QToolTip::showText(help->globalPos(), walkFiguresText(m_walker), &m_window, gridArea());
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void GridMenu::popUp(const QPoint& globalPosition) {
    if (!m_menu) {
        m_menu = std::make_unique<QMenu>(&m_window);
        m_menu->addAction(m_copy);
        m_menu->addAction(m_save);
        m_menu->addSeparator();
        m_menu->addAction(m_restart);
        m_menu->addSeparator();
        m_menu->addAction(m_about);
        m_menu->addAction(m_aboutQt);
    }
    m_menu->popup(globalPosition);
}

void GridMenu::popUpAtGrid() {
    popUp(m_window.mapToGlobal(gridArea().center()));
}

void GridMenu::copyPicture() {
    QGuiApplication::clipboard()->setImage(gridPicture(m_canvas.image(), m_walker));
}

void GridMenu::savePicture() {
    // The picture and its name as they were when asked for, however long the dialog stays open
    // while the walk goes on.
    const QImage picture = gridPicture(m_canvas.image(), m_walker);
    const QString suggested =
        QDir(picturesFolder())
            .filePath(suggestedPictureName(angleCaption(VestralToolkit::GetNamVal(AngleOption)),
                                           walkFigures(m_walker).stepsTaken));

    if (!m_saveDialog) {
        m_saveDialog = std::make_unique<QFileDialog>(&m_window, tr("Save picture"), QString(),
                                                     tr("PNG pictures (*.png)"));
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setDefaultSuffix(QLatin1String(PictureSuffix));
    }
    m_saveDialog->selectFile(suggested);
    if (m_saveDialog->exec() != QDialog::Accepted || m_saveDialog->selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = m_saveDialog->selectedFiles().constFirst();
    const QString path = pictureFilePath(chosen);
    // The dialog asks before replacing the file it returns; with ".png" added after a suffix
    // of another kind, the file written is another one, which nobody was asked about.
    if (path != chosen && QFileInfo::exists(path)) {
        if (!m_replaceQuestion) {
            m_replaceQuestion =
                std::make_unique<QMessageBox>(QMessageBox::Question, tr("Save picture"), QString(),
                                              QMessageBox::Yes | QMessageBox::No, &m_window);
        }
        m_replaceQuestion->setText(
            tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()));
        if (m_replaceQuestion->exec() != QMessageBox::Yes) {
            return;
        }
    }
    QString error;
    if (!saveGridPicture(picture, path, &error)) {
        reportError(error);
    }
}

void GridMenu::restartWalk() {
    // ResetWalk also clears Running, but a restart leaves run control as it is: a running walk
    // goes on from the start, a stopped one waits there.
    const bool running = m_walker.Running;
    ResetWalk(m_walker);
    m_walker.Running = running;
    SetAnglePattern(VestralToolkit::GetNamVal(AngleOption), m_walker);
    m_canvas.clear(clBtnFace);
    m_window.update(gridArea());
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
            QMessageBox::Ok, &m_window);
        const QIcon icon = m_aboutBox->windowIcon();
        m_aboutBox->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    }
    m_aboutBox->exec();
}

void GridMenu::showAboutQt() {
    QMessageBox::aboutQt(&m_window);
}
