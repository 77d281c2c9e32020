// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Finding and installing the translators for the user's languages.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

std::vector<std::unique_ptr<QTranslator>> loadTranslators(const QStringList& languages) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& language : languages) {
        const QLocale locale(language);
        const bool unknown = locale.language() == QLocale::C && language != QLatin1String("C") &&
                             language != QLatin1String("POSIX");
        if (unknown) {
            continue;
        }
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
            break;
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(locale, QStringLiteral("zorvelat"), QStringLiteral("_"),
                       QLatin1String(TranslationsFolder))) {
            continue;
        }
        translators.push_back(std::move(own));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            translators.push_back(std::move(qt));
        }
        break;
    }
    return translators;
}

std::vector<std::unique_ptr<QTranslator>> userTranslators() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C) {
        return {};
    }
    return loadTranslators(system.uiLanguages());
}

void installTranslators() {
    for (std::unique_ptr<QTranslator>& translator : userTranslators()) {
        QTranslator* installed = translator.release();
        installed->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(installed);
    }
}

QString translateBeforeStart(const char* context, const char* text) {
    for (const std::unique_ptr<QTranslator>& translator : userTranslators()) {
        if (QString translated = translator->translate(context, text); !translated.isNull()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}
