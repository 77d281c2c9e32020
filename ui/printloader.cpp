// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The printing module, opened on demand.
#include "ui/printloader.h"

#include "platform/errorreporting.h"
#include "platform/qvectorcanvas.h"
#include "ui/pictureprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

class PictureExport {
    Q_DECLARE_TR_FUNCTIONS(PictureExport)
};

} // namespace

PrintLoader::PrintLoader(QWidget& window, QString modulePath)
    : m_window(window), m_modulePath(std::move(modulePath)) {}

PrintLoader::~PrintLoader() = default;

QString PrintLoader::installedModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                           QLatin1String(ZORVELAT_PRINT_MODULE));
}

void PrintLoader::print(const QVectorCanvas& figures, const QString& caption) {
    const QString failed = PictureExport::tr("The picture could not be printed.");
    if (!m_printer) {
        // Kept open for the rest of the run: the printer made from it lives that long.
        QLibrary module(m_modulePath);
        if (!module.load()) {
            reportError(failed + u'\n' + module.errorString());
            return;
        }
        const auto make =
            reinterpret_cast<MakePicturePrinter>(module.resolve(MakePicturePrinterName));
        if (make == nullptr) {
            // In Qt's words, as for a library that does not load; Qt gives none here.
            reportError(failed + u'\n' +
                        QStringLiteral("Cannot resolve symbol \"%1\" in %2")
                            .arg(QLatin1String(MakePicturePrinterName), module.fileName()));
            return;
        }
        m_printer.reset(make(&m_window));
    }
    if (!m_printer->print(
            figures.size(), [&figures](QPainter& painter) { figures.paint(painter); }, caption)) {
        reportError(failed);
    }
}
