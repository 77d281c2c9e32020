// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's picture of the real window, offscreen, saved as a PNG under the
// names a user types and where saving fails, and the name offered for it.
#include "formfixture.h"
#include "platform/errorreporting.h"
#include "ui/application.h"
#include "ui/mainwindow.h"
#include "ui/pictureexport.h"
#include "ui/unit1.h"
#include "walker/walkerengine.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace formfixture;

namespace {

// Checks the grid's picture from the real window through to the file on disk, and the file name
// and folder offered for it. A fresh window is made around each test row, the walk is stepped in
// it, and `saveGridPicture` writes the picture into a temporary folder. The successful rows
// compare the saved file pixel by pixel with a grab of the window. The failing rows compare the
// folder's contents before and after, so that neither a leftover nor a lost file goes unnoticed.
// The default folder is tested by changing the process's environment and current folder for one
// call, then putting them back.
QImage rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Every file and folder under the folder, as paths relative to it.
QStringList contents(const QString& folder) {
    QStringList entries;
    // Hidden entries count as well, so a leftover temporary file whose name starts with a dot
    // would show in a comparison.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        entries << QDir(folder).relativeFilePath(it.next());
    }
    // `QDirIterator` promises no order, and two listings are compared as lists.
    entries.sort();
    return entries;
}

// A file that cannot be opened reads as empty, which differs from the non-empty bytes it is
// compared with.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The checks return from this helper only: a failure is recorded for the running test, but the
// caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files may grow to a few bytes only, as under a quota; the signal the kernel sends for it is
// ignored, as the program ignores it, so that the write fails instead.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, since its default action would end the
    // process. The limit holds for the whole process, so an instance should live no longer than
    // the one save it is meant for.
    explicit FileSizeLimit(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without privileges.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undone in reverse order: the limit is lifted while the signal is still ignored, so no write
    // in between can end the process.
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

// Qt Test runs `initTestCase` once, and `init` and `cleanup` around every row that a `_data` slot
// adds.
class tst_PictureExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedPictureIsTheGrid_data();
    void savedPictureIsTheGrid();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void suggestedName();
    void defaultFolder_data();
    void defaultFolder();

private:
    std::unique_ptr<TForm1> m_form;
    // Filled by the reporter that `initTestCase` installs for the whole run, and emptied by `init`
    // before each row.
    QStringList m_reported;
};

void tst_PictureExport::initTestCase() {
    setUpApplication();
    setErrorReporter([this](const QString& message) { m_reported << message; });
}

void tst_PictureExport::init() {
    m_reported.clear();
    m_form = makeMainWindow();
    QVERIFY(showAndWait(*m_form));
}

void tst_PictureExport::cleanup() {
    m_form.reset();
}

void tst_PictureExport::savedPictureIsTheGrid_data() {
    QTest::addColumn<QString>("typed");
    // The one entry the folder must hold afterwards, which may differ from the typed name by an
    // added suffix.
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

void tst_PictureExport::savedPictureIsTheGrid() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, replacesAFile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (replacesAFile) {
        // This text is no image, so if it were left in place the file would load as a null picture
        // and fail the size check.
        writeFile(folder.filePath(written), "an older file, longer than nothing");
    }
    clickByCaption(*m_form, "30");
    for (int step = 0; step < 25; ++step) {
        QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    }

    QString error;
    const bool saved = saveGridPicture(m_form->gridPicture(), folder.filePath(typed), &error);

    QVERIFY2(saved, qPrintable(error));
    // The whole listing is compared, so a second file under the typed name or a leftover temporary
    // one fails too.
    QCOMPARE(contents(folder.path()), QStringList{written});
    const QImage picture(folder.filePath(written), "PNG");
    QCOMPARE(picture.size(), startGridArea().size());
    // `QImage` finds images of different formats unequal even when they look the same, so both are
    // brought to one format first.
    QCOMPARE(rgb32(picture), rgb32(m_form->grab(startGridArea()).toImage()));
    // Exactly one cell is red, and it is where the walker stands now, after the steps above.
    QCOMPARE(redCells(picture), QSet<QPoint>{QPoint(Walker.CurX, Walker.CurY)});
}

void tst_PictureExport::failedSaveLosesNothing_data() {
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
    // An absolute path outside the scratch folder; not even root can create a file in /proc.
    QTest::newRow("a place where no file can be made") << "/proc/zorvelat-walk.png"
                                                       << ""
                                                       << "";
    QTest::newRow("a file-size limit reached while writing") << "walk.png"
                                                             << "walk.png"
                                                             << "file-size limit";
    QTest::newRow("a read-only folder") << "read-only/walk.png"
                                        << "read-only/walk.png"
                                        << "read-only folder";
}

void tst_PictureExport::failedSaveLosesNothing() {
    QFETCH(QString, path);
    QFETCH(QString, existing);
    QFETCH(QString, obstacle);
    // The obstacles are matched by their exact text, so the strings here and in the rows have to
    // change together.
    const bool readOnly = obstacle == "read-only folder";
    if (readOnly && geteuid() == 0) {
        QSKIP("a read-only folder does not stop root");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Made for every row, though only the first one aims at it; the listing taken below includes
    // it.
    QVERIFY(QDir(folder.path()).mkdir("taken.png"));
    if (readOnly) {
        QVERIFY(QDir(folder.path()).mkdir("read-only"));
    }
    const QByteArray before = "the older picture, which must survive";
    if (!existing.isEmpty()) {
        writeFile(folder.filePath(existing), before);
    }
    if (readOnly) {
        // Done after the file is put inside, which needs write permission. Read and execute stay,
        // so that the folder can still be listed and its file read.
        QVERIFY(QFile::setPermissions(folder.filePath("read-only"),
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList contentsBefore = contents(folder.path());
    // `QTemporaryDir::filePath` refuses absolute names and returns an empty string, so the /proc
    // path has to bypass it.
    const QString target = QDir::isAbsolutePath(path) ? path : folder.filePath(path);
    for (int step = 0; step < 100; ++step) {
        m_form->Func_Start();
    }
    const QImage picture = m_form->gridPicture();

    QString error;
    bool saved = false;
    if (obstacle == "file-size limit") {
        // The older file has 37 bytes, so the limit is 37 + 64 = 101 bytes: enough to begin a PNG,
        // but not to finish this one. The block ends the limit before the checks below, whose
        // output may itself go to a file.
        const FileSizeLimit limit(qsizetype(before.size()) + 64);
        saved = saveGridPicture(picture, target, &error);
    } else {
        saved = saveGridPicture(picture, target, &error);
    }

    QVERIFY(!saved);
    QVERIFY2(error.contains(QDir::toNativeSeparators(target)), qPrintable(error));
    // The first line of the message names the target; everything after the first line break is the
    // reason, which may not be blank.
    QVERIFY2(!error.section('\n', 1).trimmed().isEmpty(), "no reason given");
    if (obstacle == "file-size limit") {
        // The reason has to be the system's own text for this error, not a general one.
        QVERIFY2(error.endsWith(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    }
    // Nothing may be added either: no partial file, no temporary one, and no folder created for
    // "missing/walk.png".
    QCOMPARE(contents(folder.path()), contentsBefore);
    if (!existing.isEmpty()) {
        QCOMPARE(readAll(folder.filePath(existing)), before);
    }
    // Where the target was itself the existing file, its bytes were compared above. Otherwise no
    // regular file may have appeared; for the /proc path, which the listing does not cover, this
    // is the only such check.
    if (existing != path) {
        QVERIFY(!QFileInfo(target).isFile());
    }
    if (readOnly) {
        // Write permission is needed again for the temporary folder to be removed with its
        // contents.
        QFile::setPermissions(folder.filePath("read-only"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The window goes on: its picture is untouched and the walk steps on.
    QCOMPARE(m_form->gridPicture(), picture);
    QTest::mouseClick(m_form->Button_step, Qt::LeftButton);
    // The failure is told through `error` alone; nothing may also go to the error reporter.
    QCOMPARE(m_reported, QStringList());
}

void tst_PictureExport::suggestedName() {
    // The angle's text goes in as given, with its point, and the step count without grouping:
    // 3000, not 3,000.
    QCOMPARE(suggestedPictureName("19.47", 3000), QStringLiteral("zorvelat-19.47-step-3000.png"));
    QCOMPARE(suggestedPictureName("45", 0), QStringLiteral("zorvelat-45-step-0.png"));
}

void tst_PictureExport::defaultFolder_data() {
    QTest::addColumn<QString>("home");     // HOME, relative to a scratch folder; "-" for unset
    QTest::addColumn<QString>("pictures"); // the line in the desktop's user-dirs.dirs, if any
    QTest::addColumn<QString>("expected"); // relative to the scratch folder; "." the current

    QTest::newRow("the Pictures folder") << "home"
                                         << "XDG_PICTURES_DIR=\"$HOME/Walks\""
                                         << "home/Walks";
    QTest::newRow("an absolute Pictures folder") << "home"
                                                 << "XDG_PICTURES_DIR=\"{scratch}/elsewhere\""
                                                 << "elsewhere";
    QTest::newRow("a relative Pictures folder is none") << "home"
                                                        << "XDG_PICTURES_DIR=\"../../etc\""
                                                        << "home";
    QTest::newRow("a Pictures folder that does not exist") << "home"
                                                           << "XDG_PICTURES_DIR=\"$HOME/Missing\""
                                                           << "home";
    QTest::newRow("no Pictures folder named") << "home"
                                              << ""
                                              << "home";
    QTest::newRow("HOME unset") << "-"
                                << ""
                                << ".";
    QTest::newRow("HOME pointing nowhere") << "nowhere"
                                           << ""
                                           << ".";
}

void tst_PictureExport::defaultFolder() {
    QFETCH(QString, home);
    QFETCH(QString, pictures);
    QFETCH(QString, expected);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir root(scratch.path());
    // "home/Missing" and "nowhere" are left out on purpose, as rows rely on their absence. The
    // current folder differs from the home, so the two fallbacks can be told apart.
    for (const char* folder : {"home/.config", "home/Walks", "elsewhere", "work/deeper"}) {
        QVERIFY(root.mkpath(folder));
    }
    // The scratch folder's path is known only at run time, so the row carries a placeholder for
    // it.
    pictures.replace("{scratch}", scratch.path());
    writeFile(root.filePath("home/.config/user-dirs.dirs"), pictures.toUtf8() + '\n');
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldCurrent = QDir::currentPath();
    // The folders file of the home, wherever HOME points; run from two levels down.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("home/.config")));
    if (home == "-") {
        qunsetenv("HOME");
    } else {
        qputenv("HOME", QFile::encodeName(root.filePath(home)));
    }
    QVERIFY(QDir::setCurrent(root.filePath("work/deeper")));

    const QString folder = defaultPictureFolder();

    // Put back before the comparison, because a failing `QCOMPARE` returns at once, and before the
    // scratch folder that holds the current one is removed.
    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // "." stands for the folder that was current during the call, no longer for the one that is
    // current here.
    const QString wanted = root.filePath(expected == "." ? "work/deeper" : expected);
    // Canonical paths make symbolic links on the way to the scratch folder irrelevant. A relative
    // result would be resolved against the restored current folder and fail, so
    // `defaultPictureFolder` has to return an absolute path even for ".".
    QCOMPARE(QFileInfo(folder).canonicalFilePath(), QFileInfo(wanted).canonicalFilePath());
}

QTEST_MAIN(tst_PictureExport)
#include "tst_pictureexport.moc"
