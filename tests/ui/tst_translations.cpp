// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The program's languages: which translation the user's languages choose, that every text is
// translated, in the catalogues and in the program, and that every caption fits its control in
// every language.
#include "ui/application.h"
#include "ui/formlayout.h"
#include "ui/translations.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QXmlStreamReader>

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

// One message of a Qt Linguist catalogue.
struct Message {
    QString context;
    QString source;
    QString translation;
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
            messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}

// The window's own texts, as (context, source), which every catalogue must have.
QList<std::pair<QString, QString>> windowTexts() {
    QList<std::pair<QString, QString>> texts;
    for (const FormComponent& component : FormLayout) {
        if (*component.caption != '\0') {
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

QStringList placeholders(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match :
         QRegularExpression(QStringLiteral("%\\d")).globalMatch(text)) {
        found << match.captured();
    }
    found.sort();
    return found;
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void languageChosen_data();
    void languageChosen();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void captionsFit_data();
    void captionsFit();
};

void tst_Translations::initTestCase() {
    // Fusion and the fonts as the program has them; the suite's locale is C, so no translator.
    setUpApplication();
    QCOMPARE(QCoreApplication::translate("TForm1", "history"), QStringLiteral("history"));
    // Built into the program from a static library: these must have registered themselves.
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        QVERIFY2(shippedLanguages().contains(language), qPrintable(language + " is missing"));
    }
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
    QTest::newRow("English") << QStringList{"en-US"} << "history"
                             << "Press";
    QTest::newRow("English wanted before German") << QStringList{"en-GB", "de-DE"} << "history"
                                                  << "Press";
    QTest::newRow("a language without a translation is passed over")
        << QStringList{"es-ES", "fr-FR"} << "historique"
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

void tst_Translations::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : shippedLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// In the catalogue in the source tree, and as built into the program.
void tst_Translations::everyTextIsTranslated() {
    QFETCH(QString, language);
    const QList<Message> messages = catalogue(language);
    QVERIFY(!messages.isEmpty());
    const Translators translators = loadTranslators({language});
    QVERIFY(!translators.empty());

    QList<std::pair<QString, QString>> sources;
    for (const Message& message : messages) {
        const QString where = message.context + u' ' + message.source;
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(where));
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                 qPrintable(where));
        QVERIFY2(hasAccessKey(message.translation) == hasAccessKey(message.source),
                 qPrintable(where));
        QCOMPARE(translators.front()->translate(message.context.toUtf8(), message.source.toUtf8()),
                 message.translation);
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

// At the window's own fonts and sizes; a caption that does not fit needs a shorter
// translation, never a smaller font.
void tst_Translations::captionsFit() {
    QFETCH(QString, language);
    const Translators translators = installed({language});
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QStringList misfits;
    const auto check = [&misfits](const QString& caption, QSize needed, QSize available) {
        if (needed.width() > available.width() || needed.height() > available.height()) {
            misfits << QStringLiteral("\"%1\" needs %2 x %3 px, has %4 x %5")
                           .arg(caption)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(available.width())
                           .arg(available.height());
        }
    };

    for (TPanel* panel : form.findChildren<TPanel*>()) {
        const QFontMetrics metrics(panel->captionFont());
        check(panel->Caption(), {metrics.horizontalAdvance(panel->Caption()), metrics.height()},
              panel->captionArea().size());
    }
    // The style's own measure: the size a button needs for its caption inside its margins.
    const auto checkButton = [&check](QPushButton* button) {
        check(button->text(), button->sizeHint(), button->size());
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
        check(group->title(), {label.right() + 1, label.height()},
              {frame.right(), group->height()});
    }

    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
