// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Finding and installing the translators for the user's languages.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Turns the environment's language settings into loaded translators: wantedLanguages() orders the
// names, loadTranslators() stops at the first usable one, and userTranslators() joins the two.
// installTranslators() hands the result to the application, while translateBeforeStart() looks up
// one text and drops it. Nothing is cached, so each call reads the environment and loads again.
bool isCLocale(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList wantedLanguages(const QProcessEnvironment& environment) {
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset: with LC_ALL empty and LANG=de_DE.UTF-8 the search
        // goes on to LANG.
        messages = environment.value(QLatin1String(variable));
        if (!messages.isEmpty()) {
            break;
        }
    }
    // de_DE.UTF-8@euro names the language de_DE.
    const QString locale = messages.section(u'.', 0, 0).section(u'@', 0, 0);
    if (locale.isEmpty() || isCLocale(locale)) {
        return {};
    }
    QStringList wanted =
        environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    // Last, as the fallback: LANGUAGE=fr:de with LANG=de_AT.UTF-8 gives fr, de, de_AT.
    wanted << locale;
    return wanted;
}

std::vector<std::unique_ptr<QTranslator>> loadTranslators(const QStringList& languages) {
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const QString& language : languages) {
        const QLocale locale(language);
        // C and POSIX are matched by name, before the test below: QLocale gives them the language
        // C too, and they would be skipped instead of ending the search.
        if (isCLocale(language) || locale.language() == QLocale::English) {
            break;
        }
        // QLocale knows no language by that name.
        if (locale.language() == QLocale::C) {
            continue;
        }
        auto own = std::make_unique<QTranslator>();
        if (!own->load(locale, QStringLiteral("zorvelat"), QStringLiteral("_"),
                       QLatin1String(TranslationsFolder))) {
            continue;
        }
        // Kept even when Qt's own translation fails to load.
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
    return loadTranslators(wantedLanguages(QProcessEnvironment::systemEnvironment()));
}

void installTranslators() {
    for (std::unique_ptr<QTranslator>& translator : userTranslators()) {
        // Released from the vector, whose end would otherwise delete the translator and so
        // uninstall it.
        QTranslator* installed = translator.release();
        installed->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(installed);
    }
}

QString translateBeforeStart(const char* context, const char* text) {
    for (const std::unique_ptr<QTranslator>& translator : userTranslators()) {
        // A null string means the translator lacks this text.
        if (QString translated = translator->translate(context, text); !translated.isNull()) {
            return translated;
        }
    }
    return QString::fromUtf8(text);
}
