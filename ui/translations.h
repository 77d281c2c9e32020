// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's languages: its own translations, built into the program, and Qt's for the
// texts Qt shows itself, from Qt's translations folder where the system has them.
#pragma once

#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// Where the program's compiled translations lie among its resources, as zorvelat_<lang>.qm.
inline constexpr const char* TranslationsFolder = ":/zorvelat/i18n";

// The translators for the first of languages (most wanted first, as QLocale::uiLanguages()
// gives them) that the program is translated into: its own, then Qt's if there is one. None
// when an English or C entry comes first, since the program's own texts are English; entries
// without a translation are passed over.
std::vector<std::unique_ptr<QTranslator>> loadTranslators(const QStringList& languages);

// Installs the translators for the user's languages on the application, which owns them.
// As with gettext, a C or POSIX locale for messages keeps the English texts whatever LANGUAGE
// says. Call once the application exists and before the window is built.
void installTranslators();
