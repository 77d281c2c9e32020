// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's application-wide settings.
#include "ui/application.h"

#include "platform/pngpictures.h"
#include "platform/tpanelaccessible.h"
#include "ui/formaccessible.h"
#include "ui/translations.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSettings>
#include <QWidget>

#include <clocale>
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <vector>

namespace {

// The window icon's pictures, each read when it is asked for. QIcon::addFile() decodes every
// picture at once and keeps it, some 350 KiB as long as the program runs, where the window
// system takes each size once, when the icon is set.
class PictureFilesIconEngine final : public QIconEngine {
public:
    explicit PictureFilesIconEngine(const QStringList& files) {
        for (const QString& file : files) {
            m_pictures.push_back({file, pngSize(file)});
        }
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Picture& picture : m_pictures) {
            sizes << picture.size;
        }
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* const picture = bestFor(size);
        return picture != nullptr
                   ? picture->size.scaled(size.boundedTo(picture->size), Qt::KeepAspectRatio)
                   : QSize();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Picture* const picture = bestFor(size);
        if (picture == nullptr) {
            return {};
        }
        // Read as an image: a pixmap read from a file would stay in Qt's pixmap cache.
        const QPixmap read = QPixmap::fromImage(readPng(picture->file));
        return read.width() <= size.width() && read.height() <= size.height()
                   ? read
                   : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QIconEngine* clone() const override { return new PictureFilesIconEngine(*this); }
    QString key() const override { return QStringLiteral("PictureFilesIconEngine"); }

private:
    struct Picture {
        QString file;
        QSize size;
    };

    // The smallest picture at least as large as the size, else the largest: a picture is
    // scaled down, never up.
    const Picture* bestFor(const QSize& size) const {
        const auto covers = [&size](const Picture& picture) {
            return picture.size.width() >= size.width() && picture.size.height() >= size.height();
        };
        const auto area = [](const Picture& picture) {
            return qint64(picture.size.width()) * picture.size.height();
        };
        const Picture* best = nullptr;
        for (const Picture& picture : m_pictures) {
            if (best == nullptr ||
                (covers(picture) ? !covers(*best) || area(picture) < area(*best)
                                 : !covers(*best) && area(picture) > area(*best))) {
                best = &picture;
            }
        }
        return best;
    }

    std::vector<Picture> m_pictures;
};

QIcon windowIcon() {
    // The sizes drawn for the window (assets/CMakeLists.txt), so that none is scaled down from
    // a larger one.
    const QDir icons(QStringLiteral(":/zorvelat/icons"));
    QStringList files;
    for (const QString& name : icons.entryList(QDir::Files)) {
        files << icons.filePath(name);
    }
    return QIcon(new PictureFilesIconEngine(files));
}

// Qt's dialogs keep what they remember, such as the save dialog's recent folders, in the
// user's settings; the program keeps nothing between runs. The user's settings are looked for
// in a folder that cannot exist, as a file is in its way: nothing is read, nothing is
// written, and no folder is made for them.
void keepNoSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

// Watches one window for its close; once the close is done and the window hidden, the
// application quits. A close that the window refuses leaves it shown.
class QuitWhenClosed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            auto* const window = static_cast<QWidget*>(watched);
            QMetaObject::invokeMethod(
                this,
                [window] {
                    if (!window->isVisible()) {
                        QCoreApplication::quit();
                    }
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// Starts a thread on another processor than the caller's; false, with no thread, where the
// program may run on only one or the thread cannot start. A scheduler may start a new thread
// on its parent's processor, where the thread takes it from main() for a whole time slice
// (4 ms and more, measured) before either moves to an idle one.
bool startOnAnotherProcessor(pthread_t& thread, void* (*run)(void*), void* argument) {
    cpu_set_t others;
    const int current = sched_getcpu();
    if (current < 0 || sched_getaffinity(0, sizeof others, &others) != 0 ||
        CPU_COUNT(&others) < 2) {
        return false;
    }
    CPU_CLR(current, &others);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    const bool started = pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0 &&
                         pthread_create(&thread, &attributes, run, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

} // namespace

void prepareWindowSystem() {
    // On X11, Qt's shared-memory backing store waits for a round trip to the server before it
    // paints over pixels it has sent and the server may still be reading, and every step of
    // the "one cell" view repaints the cell the step before painted. Without shared memory the
    // pixels travel inside the request, so the server never reads them later, each frame still
    // reaches the window whole, and no step waits. A user's own setting is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
}

FontConfigurationReader::FontConfigurationReader() {
    // Fontconfig reads the environment throughout, and getenv() is unsafe while another thread
    // changes it: Qt takes the launcher's startup notification out of the environment while it
    // connects to the display. With one there, fontconfig reads as it always did, on Qt's
    // first font.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") ||
        qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) {
        return;
    }
    // Qt links fontconfig when that is its font database; otherwise there is nothing to read.
    void* const fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (fontconfig == nullptr) {
        return;
    }
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(fontconfig, "FcInit"));
    if (init == nullptr) {
        dlclose(fontconfig);
        return;
    }
    // Qt applies the environment's locale to the C library as it starts, and setlocale() must
    // not run while fontconfig parses numbers by the locale: applied here first, the same way,
    // Qt's own call finds it in place.
    std::setlocale(LC_ALL, "");
    // FcInit() is thread-safe, and Qt's own call finds the configuration it read.
    m_fontconfig = fontconfig;
    m_init = init;
    m_reading = startOnAnotherProcessor(m_thread, &FontConfigurationReader::read, this) ||
                pthread_create(&m_thread, nullptr, &FontConfigurationReader::read, this) == 0;
    if (!m_reading) {
        dlclose(fontconfig);
    }
}

FontConfigurationReader::~FontConfigurationReader() {
    wait();
}

void* FontConfigurationReader::read(void* reader) {
    const auto* const self = static_cast<const FontConfigurationReader*>(reader);
    self->m_init();
    dlclose(self->m_fontconfig);
    return nullptr;
}

void FontConfigurationReader::wait() {
    if (m_reading) {
        pthread_join(m_thread, nullptr);
        m_reading = false;
    }
}

void setUpApplication(const QString& style) {
    QApplication::setApplicationName(QStringLiteral("zorvelat"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvelat"));
    QApplication::setApplicationVersion(QStringLiteral(ZORVELAT_VERSION));
    // Docks match the window to its desktop entry by this name (the Wayland app id).
    QApplication::setDesktopFileName(QStringLiteral(ZORVELAT_APP_ID));
    // One style on every desktop, so the window looks as designed everywhere, unless the user
    // asks for another.
    QApplication::setStyle(style.isEmpty() ? QStringLiteral("Fusion") : style);
    // Qt's styles keep a picture of a button for every state and palette they have drawn it
    // in, two or more for each of the window's buttons, 180 KiB apiece at 200 %, where a
    // button is drawn again only when it changes; the window's own drawing keeps no pictures
    // either.
    QPixmapCache::setCacheLimit(0);
    // Qt's system locale writes 1,560 in the C locale, as American English does; the C
    // locale's own numbers have no grouping.
    if (QLocale::system().language() == QLocale::C) {
        QLocale::setDefault(QLocale::c());
    }
    installTranslators();
    keepNoSettings();
    installTPanelAccessibility();
    installFormAccessibility();
}

void setApplicationIcon() {
    QApplication::setWindowIcon(windowIcon());
}

void quitWhenClosed(QWidget& window) {
    window.installEventFilter(new QuitWhenClosed(&window));
}
