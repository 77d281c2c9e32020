// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's languages: its own translations, built into the program, and Qt's for the
// texts Qt shows itself, from Qt's translations folder where the system has them.
#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// Where the program's compiled translations lie among its resources, as zorvelat_<lang>.qm.
inline constexpr const char* TranslationsFolder = ":/zorvelat/i18n";

// The languages the environment asks for, most wanted first, as gettext reads it: the
// entries of LANGUAGE, then the locale for messages (LC_ALL, else LC_MESSAGES, else LANG).
// None in the C or POSIX locale, which keeps the English texts whatever LANGUAGE says.
QStringList wantedLanguages(const QProcessEnvironment& environment);

// The translators for the first of languages (most wanted first) that the program is
// translated into: its own, then Qt's if there is one. None when an English, C or POSIX entry
// comes first, since the program's own texts are English; entries without a translation,
// and names of no language, are passed over.
std::vector<std::unique_ptr<QTranslator>> loadTranslators(const QStringList& languages);

// The translators for the languages of the program's environment.
std::vector<std::unique_ptr<QTranslator>> userTranslators();

// Installs the translators for the languages of the program's environment on the
// application, which owns them. Call once the application exists and before the window is
// built.
void installTranslators();

// The text in the user's language, from the program's own translation, for a start that fails
// before there is an application to install the translators on.
QString translateBeforeStart(const char* context, const char* text);
