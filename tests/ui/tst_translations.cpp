// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's languages: which translation the user's languages choose, that every text is
// translated, in the catalogues and in the program, that every caption fits its control in
// every language with glyphs of the font it is drawn in, the plural forms of the counts, and
// the numbers as the locale writes them.
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/mainwindow.h"
#include "ui/translations.h"
#include "ui/unit1.h"
#include "ui/walkfigurestext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

using Translators = std::vector<std::unique_ptr<QTranslator>>;

// The languages the program is translated into, from the translations built into it.
QStringList shippedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(QLatin1String(TranslationsFolder)).entryList({QStringLiteral("zorvelat_*.qm")});
    for (const QString& file : files) {
        languages << file.section(u'_', 1).section(u'.', 0, 0);
    }
    return languages;
}

Translators installed(const QStringList& languages) {
    Translators translators = loadTranslators(languages);
    for (const auto& translator : translators) {
        QCoreApplication::installTranslator(translator.get());
    }
    return translators;
}

// One message of a Qt Linguist catalogue; a count's text has one translation per plural form.
struct Message {
    QString context;
    QString source;
    QStringList translations;
    bool finished = false;
};

// The messages of the language's catalogue in the source tree.
QList<Message> catalogue(const QString& language) {
    QFile file(QStringLiteral(ZORVELAT_TRANSLATIONS_DIR "/zorvelat_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append(Message{context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message& message = messages.last();
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            QString text;
            while (!(xml.readNext() == QXmlStreamReader::EndElement &&
                     xml.name() == QLatin1String("translation")) &&
                   !xml.atEnd()) {
                if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isStartElement()) { // a numerusform
                    message.translations.append(xml.readElementText());
                }
            }
            if (message.translations.isEmpty()) {
                message.translations.append(text);
            }
        }
    }
    return messages;
}

// The window's own texts, as (context, source), which every catalogue must have; the angles'
// captions are numbers, which the locale writes.
QList<std::pair<QString, QString>> windowTexts() {
    QList<std::pair<QString, QString>> texts;
    for (const FormComponent& component : FormLayout) {
        bool isNumber = false;
        QLocale::c().toDouble(QLatin1String(component.caption), &isNumber);
        if (*component.caption != '\0' && !isNumber) {
            texts.append({QStringLiteral("TForm1"), QString::fromUtf8(component.caption)});
        }
    }
    for (const char* text : {"stop", "Grid", "Walk running", "Walk stopped"}) {
        texts.append({QStringLiteral("TForm1"), QString::fromUtf8(text)});
    }
    return texts;
}

bool hasAccessKey(QString text) {
    return text.remove(QStringLiteral("&&")).contains(u'&');
}

// The placeholders, Qt's and those that the manual page and the release fill in.
QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("%\\d|@[A-Z_]+@")).globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

// Where the ink of a caption's glyphs, laid out in that font with Qt's fallback fonts, lies when
// it is drawn centred in the area, as the controls draw theirs; empty, and the missing characters
// in *missing, when a character has no glyph in any font and would show as a box.
QRectF inkRect(const QString& caption, const QFont& font, const QRectF& area, QString* missing) {
    QTextLayout layout(caption, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    line.setPosition({area.x() + (area.width() - line.naturalTextWidth()) / 2,
                      area.y() + (area.height() - line.height()) / 2});
    QRectF ink;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    bool box = false;
    for (const QGlyphRun& run : runs) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            box = box || glyphs[i] == 0;
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(positions[i]);
        }
    }
    if (box) {
        for (const char32_t character : caption.toUcs4()) {
            const bool drawn = std::any_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
                return run.rawFont().supportsCharacter(character);
            });
            if (!drawn) {
                *missing += QString::fromUcs4(&character, 1);
            }
        }
        if (missing->isEmpty()) {
            *missing = caption;
        }
    }
    return missing->isEmpty() ? ink.translated(layout.position()) : QRectF();
}

// The figures of a walk that has taken that many steps and visited that many cells.
WalkFigures figures(std::int64_t steps, std::int32_t cells) {
    return WalkFigures{steps, cells, 1560, 4, 12};
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void languageChosen_data();
    void languageChosen();
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void captionsFit_data();
    void captionsFit();
    void pluralForms_data();
    void pluralForms();
    void numbersAsTheLocaleWritesThem_data();
    void numbersAsTheLocaleWritesThem();

private:
    QLocale m_startLocale;
};

void tst_Translations::initTestCase() {
    // Fusion and the fonts as the program has them; the suite's locale is C, so no translator.
    setUpApplication();
    m_startLocale = QLocale();
    QCOMPARE(QCoreApplication::translate("TForm1", "history"), QStringLiteral("history"));
    // Built into the program from a static library: these must have registered themselves.
    for (const QString& language : QString::fromLatin1(ZORVELAT_LANGUAGES).split(u' ')) {
        QVERIFY2(shippedLanguages().contains(language), qPrintable(language + " is missing"));
    }
}

void tst_Translations::cleanup() {
    QLocale::setDefault(m_startLocale);
}

void tst_Translations::languageChosen_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("press"); // Qt's own name of an accessible action

    QTest::newRow("German") << QStringList{"de-DE"} << "Verlauf"
                            << "Drücken";
    QTest::newRow("Austrian German falls back to German") << QStringList{"de-AT"} << "Verlauf"
                                                          << "Drücken";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "historique"
                                      << "Appuyer";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "histórico"
                                          << "Pressionar";
    QTest::newRow("Simplified Chinese") << QStringList{"zh-CN"} << "历史"
                                        << "按下";
    QTest::newRow("English") << QStringList{"en-US"} << "history"
                             << "Press";
    QTest::newRow("English wanted before German") << QStringList{"en-GB", "de-DE"} << "history"
                                                  << "Press";
    QTest::newRow("a language without a translation is passed over")
        << QStringList{"sv-SE", "fr-FR"} << "historique"
        << "Appuyer";
    QTest::newRow("an unknown language is passed over") << QStringList{"xx", "de"} << "Verlauf"
                                                        << "Drücken";
    QTest::newRow("C") << QStringList{"C", "de"} << "history"
                       << "Press";
    QTest::newRow("none") << QStringList{} << "history"
                          << "Press";
}

void tst_Translations::languageChosen() {
    QFETCH(QStringList, languages);
    QFETCH(QString, history);
    QFETCH(QString, press);

    const Translators translators = installed(languages);

    QCOMPARE(QCoreApplication::translate("TForm1", "history"), history);
    QCOMPARE(QCoreApplication::translate("QAccessibleActionInterface", "Press"), press);
}

void tst_Translations::languageFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("history");

    QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << "Verlauf";
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{"LANG=en_GB.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "historique";
    QTest::newRow("LC_ALL before all")
        << QStringList{"LC_ALL=de_AT.UTF-8@euro", "LC_MESSAGES=fr_FR.UTF-8"} << "Verlauf";
    QTest::newRow("LANGUAGE before the locale")
        << QStringList{"LANGUAGE=fr:de", "LANG=de_DE.UTF-8"} << "historique";
    QTest::newRow("an unknown entry of LANGUAGE is passed over")
        << QStringList{"LANGUAGE=xx:fr", "LANG=de_DE.UTF-8"} << "historique";
    QTest::newRow("an entry of LANGUAGE with no translation is passed over")
        << QStringList{"LANGUAGE=zz_ZZ:de", "LANG=fr_FR.UTF-8"} << "Verlauf";
    QTest::newRow("en in LANGUAGE means English")
        << QStringList{"LANGUAGE=en:fr", "LANG=de_DE.UTF-8"} << "history";
    QTest::newRow("C in LANGUAGE means English")
        << QStringList{"LANGUAGE=C:fr", "LANG=de_DE.UTF-8"} << "history";
    QTest::newRow("the C locale keeps English whatever LANGUAGE says")
        << QStringList{"LC_ALL=C.UTF-8", "LANGUAGE=de"} << "history";
    QTest::newRow("nothing set") << QStringList{} << "history";
}

void tst_Translations::languageFromTheEnvironment() {
    QFETCH(QStringList, variables);
    QFETCH(QString, history);

    QProcessEnvironment environment;
    for (const QString& variable : variables) {
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    const Translators translators = installed(wantedLanguages(environment));

    QCOMPARE(QCoreApplication::translate("TForm1", "history"), history);
}

void tst_Translations::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// In the catalogue in the source tree, and as built into the program. The catalogue is the
// only source of the desktop entry's, the metainfo's and the manual page's translations too;
// their files are checked where the package is.
void tst_Translations::everyTextIsTranslated() {
    QFETCH(QString, language);
    const QList<Message> messages = catalogue(language);
    QVERIFY(!messages.isEmpty());
    const Translators translators = loadTranslators({language});
    QVERIFY(!translators.empty());

    QList<std::pair<QString, QString>> sources;
    qsizetype pluralForms = -1;
    for (const Message& message : messages) {
        const QString where = message.context + u' ' + message.source;
        QVERIFY2(message.finished, qPrintable(where));
        for (const QString& translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(translation) == placeholders(message.source), qPrintable(where));
            QVERIFY2(hasAccessKey(translation) == hasAccessKey(message.source), qPrintable(where));
        }
        if (message.translations.size() == 1) {
            QCOMPARE(
                translators.front()->translate(message.context.toUtf8(), message.source.toUtf8()),
                message.translations.front());
        } else {
            // Every count's text with as many forms as the language has.
            QVERIFY2(pluralForms < 0 || message.translations.size() == pluralForms,
                     qPrintable(where));
            pluralForms = message.translations.size();
        }
        sources.append({message.context, message.source});
    }
    for (const auto& text : windowTexts()) {
        QVERIFY2(sources.contains(text), qPrintable(text.second + " is not in the catalogue"));
    }
}

void tst_Translations::captionsFit_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString& language : shippedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// At the window's own fonts and sizes, and in the language's own locale, which writes the
// angles. A caption that does not fit needs a shorter translation, never a smaller font.
void tst_Translations::captionsFit() {
    QFETCH(QString, language);
    const Translators translators = installed({language});
    QLocale::setDefault(QLocale(language));
    const auto mainWindow = makeMainWindow();
    TForm1& form = *mainWindow;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList misfits;
    const auto check = [&misfits](const QString& caption, const QString& missing, QSizeF needed,
                                  QSizeF available) {
        if (!missing.isEmpty()) {
            misfits << QStringLiteral("\"%1\" has no glyph for \"%2\"").arg(caption, missing);
        } else if (needed.width() > available.width() || needed.height() > available.height()) {
            misfits << QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                           .arg(caption)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(available.width())
                           .arg(available.height());
        }
    };

    // The caption's glyphs keep clear of the focus frame, which captionArea lies inside of,
    // by this much more: two pixels in all, and four of the bevel.
    constexpr int margin = 1;
    for (TPanel* panel : form.findChildren<TPanel*>()) {
        const QRectF area = QRectF(panel->captionArea()).adjusted(margin, margin, -margin, -margin);
        QString missing;
        const QRectF ink = inkRect(panel->Caption(), panel->captionFont(), area, &missing);
        // Centred, it fits as far as it reaches out on its wider side.
        const QPointF reach = (ink.center() - area.center()) * 2;
        check(panel->Caption(), missing,
              ink.size() + QSizeF(std::abs(reach.x()), std::abs(reach.y())), area.size());
    }
    // The style's own measure: the size a button needs for its caption inside its margins.
    const auto checkButton = [&check](QPushButton* button) {
        QString missing;
        inkRect(button->text(), button->font(), button->rect(), &missing);
        check(button->text(), missing, button->sizeHint(), button->size());
    };
    checkButton(form.Button_step);
    checkButton(form.Button_start);
    form.Button_start->click();
    QCOMPARE(form.Button_start->text(), QCoreApplication::translate("TForm1", "stop"));
    checkButton(form.Button_start);
    form.Button_start->click();

    for (QGroupBox* group : form.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // The title sits on the frame's top line, left of the frame's right edge.
        const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxFrame, group);
        QString missing;
        inkRect(group->title(), group->font(), label, &missing);
        check(group->title(), missing, QSize(label.right() + 1, label.height()),
              QSize(frame.right(), group->height()));
    }

    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

void tst_Translations::pluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("steps");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QString>("figures"); // the first two lines of the walk's figures

    // English says it the same way for every count.
    QTest::newRow("en 1") << "en" << qint64(1) << 1 << "Steps taken: 1\nCells visited: 1 of 1,560";
    QTest::newRow("en 2") << "en" << qint64(2) << 2 << "Steps taken: 2\nCells visited: 2 of 1,560";
    // French takes the singular for 0 and 1.
    QTest::newRow("fr 0") << "fr" << qint64(0) << 0
                          << "Aucun pas pour l’instant\n0 case visitée sur 1\u202f560";
    QTest::newRow("fr 1") << "fr" << qint64(1) << 1
                          << "1 pas effectué\n1 case visitée sur 1\u202f560";
    QTest::newRow("fr 2") << "fr" << qint64(2) << 2
                          << "2 pas effectués\n2 cases visitées sur 1\u202f560";
    // Polish: one, then 2 to 4 but for 12 to 14, then many.
    QTest::newRow("pl 1") << "pl" << qint64(1) << 1
                          << "Wykonano 1 krok\nOdwiedzono 1 komórkę z 1560";
    QTest::newRow("pl 3") << "pl" << qint64(3) << 3
                          << "Wykonano 3 kroki\nOdwiedzono 3 komórki z 1560";
    QTest::newRow("pl 5") << "pl" << qint64(5) << 5
                          << "Wykonano 5 kroków\nOdwiedzono 5 komórek z 1560";
    QTest::newRow("pl 12") << "pl" << qint64(12) << 12
                           << "Wykonano 12 kroków\nOdwiedzono 12 komórek z 1560";
    QTest::newRow("pl 22") << "pl" << qint64(22) << 22
                           << "Wykonano 22 kroki\nOdwiedzono 22 komórki z 1560";
    // Russian: one for 1, 21, 31..., few for 2 to 4, 22 to 24..., many for the rest.
    QTest::newRow("ru 1") << "ru" << qint64(1) << 1
                          << "Сделан 1 шаг\nПосещена 1 клетка из 1\u00a0560";
    QTest::newRow("ru 3") << "ru" << qint64(3) << 3
                          << "Сделано 3 шага\nПосещено 3 клетки из 1\u00a0560";
    QTest::newRow("ru 11") << "ru" << qint64(11) << 11
                           << "Сделано 11 шагов\nПосещено 11 клеток из 1\u00a0560";
    QTest::newRow("ru 21") << "ru" << qint64(21) << 21
                           << "Сделан 21 шаг\nПосещена 21 клетка из 1\u00a0560";
    // More steps than an int holds, as a walk reaches in months: the last digits choose.
    QTest::newRow("ru 2147483651")
        << "ru" << qint64(std::numeric_limits<int>::max()) + 4 << 1160
        << "Сделан 2\u00a0147\u00a0483\u00a0651 шаг\nПосещено 1\u00a0160 клеток из 1\u00a0560";
    // Japanese has one form.
    QTest::newRow("ja 1") << "ja" << qint64(1) << 1
                          << "進んだ歩数: 1 歩\n訪れたマス: 1,560 マス中 1 マス";
    QTest::newRow("ja 2") << "ja" << qint64(2) << 2
                          << "進んだ歩数: 2 歩\n訪れたマス: 1,560 マス中 2 マス";
}

void tst_Translations::pluralForms() {
    QFETCH(QString, language);
    QFETCH(qint64, steps);
    QFETCH(int, cells);
    QFETCH(QString, figures);

    const Translators translators = installed({language});
    QLocale::setDefault(QLocale(language));
    QCOMPARE(walkFiguresText(::figures(steps, cells)).section(u'\n', 0, 1), figures);
}

void tst_Translations::numbersAsTheLocaleWritesThem_data() {
    QTest::addColumn<QString>("locale"); // empty: the suite's own, the C locale
    QTest::addColumn<QString>("cells");  // the walk's figures, with no translation installed
    QTest::addColumn<QString>("spokenCells");
    QTest::addColumn<QStringList>("angles");

    const QStringList point{"45", "30", "19.47", "14.48"};
    const QStringList comma{"45", "30", "19,47", "14,48"};
    // Spoken, every locale's numbers lose their grouping, which voices misread.
    const QString spoken = "Cells visited: 1160 of 1560";
    QTest::newRow("C") << ""
                       << "Cells visited: 1160 of 1560" << spoken << point;
    QTest::newRow("en_US") << "en_US"
                           << "Cells visited: 1,160 of 1,560" << spoken << point;
    QTest::newRow("de_DE") << "de_DE"
                           << "Cells visited: 1.160 of 1.560" << spoken << comma;
    QTest::newRow("de_CH") << "de_CH"
                           << "Cells visited: 1’160 of 1’560" << spoken << point;
    QTest::newRow("fr_FR") << "fr_FR"
                           << "Cells visited: 1\u202f160 of 1\u202f560" << spoken << comma;
    QTest::newRow("ru_RU") << "ru_RU"
                           << "Cells visited: 1\u00a0160 of 1\u00a0560" << spoken << comma;
    QTest::newRow("pl_PL, no grouping of four digits")
        << "pl_PL"
        << "Cells visited: 1160 of 1560" << spoken << comma;
    QTest::newRow("ja_JP") << "ja_JP"
                           << "Cells visited: 1,160 of 1,560" << spoken << point;
}

// The window's angles and the walk's counts; the messages' language is another matter.
void tst_Translations::numbersAsTheLocaleWritesThem() {
    QFETCH(QString, locale);
    QFETCH(QString, cells);
    QFETCH(QString, spokenCells);
    QFETCH(QStringList, angles);

    if (!locale.isEmpty()) {
        QLocale::setDefault(QLocale(locale));
    }
    QCOMPARE(walkFiguresText(figures(300, 1160)).section(u'\n', 1, 1), cells);
    QCOMPARE(walkFiguresLines(figures(300, 1160), Numbers::Spoken).cells, spokenCells);
    const auto mainWindow = makeMainWindow();
    const TForm1& form = *mainWindow;
    QCOMPARE((QStringList{form.angle_4500->Caption(), form.angle_3000->Caption(),
                          form.angle_1947->Caption(), form.angle_1448->Caption()}),
             angles);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
