// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The option table, the splitting of names around the last separator, and the strict decimal
// conversion of number parts.
#include "toolkit/namedvalues.h"

#include <QByteArray>
#include <QTest>

using namespace VestralToolkit;
using namespace std::string_literals;

// Checks the toolkit's string helpers and its table of named integers against fixed expectations.
// The table NamVals and the Separator are globals that the tests write directly and the toolkit
// functions work on, so init() puts both back before each run. Table tests fill NamVals and look
// at its entries afterwards; the others are driven by rows from their _data twins, with text
// passed as QByteArray and turned into std::string for the call.
class tst_NamedValues : public QObject {
    Q_OBJECT

private slots:
    void init();

    void addNamValAppendsInOrderAndKeepsExistingValues();
    void absentNamesAreNeitherSetNorRead();
    void firstOfDuplicateNamesWins();
    void reverseStr_data();
    void reverseStr();
    void nameParts_data();
    void nameParts();
    void isDigitChar_data();
    void isDigitChar();
    void strEqual_data();
    void strEqual();
    void strToIntAccepts_data();
    void strToIntAccepts();
    void strToIntRejects_data();
    void strToIntRejects();
};

// Test data is held as QByteArray, which keeps every byte and prints itself on a mismatch.
static QByteArray bytes(const std::string& s) {
    return QByteArray::fromStdString(s);
}

// Qt Test calls this by its name before each test function and again before each data row. Without
// it, entries left by one test would upset the size checks of another, and the separator set by
// one nameParts row would stay in force.
void tst_NamedValues::init() {
    NamVals.clear();
    Separator = "_"s; // not = "_": g++ 12 at -O2 warns falsely (-Wrestrict) on that
}

void tst_NamedValues::addNamValAppendsInOrderAndKeepsExistingValues() {
    AddNamVal("visib");
    AddNamVal("speed");
    SetNamVal("speed", 5);
    AddNamVal("angle");
    // The name is already there with the value 5: a second entry would make the size 4, and a
    // reset would lose the 5.
    AddNamVal("speed");

    // A failed comparison ends the test, so this also keeps the indexes below within the table.
    QCOMPARE(NamVals.size(), std::size_t(3));
    QCOMPARE(bytes(NamVals[0].Name), QByteArray("visib"));
    QCOMPARE(NamVals[0].Value, 0);
    QCOMPARE(bytes(NamVals[1].Name), QByteArray("speed"));
    QCOMPARE(NamVals[1].Value, 5);
    QCOMPARE(bytes(NamVals[2].Name), QByteArray("angle"));
}

// Neither another case nor a mere beginning of a stored name matches. Setting an absent name adds
// no entry, and reading one gives 0, which a caller cannot tell from a stored 0.
void tst_NamedValues::absentNamesAreNeitherSetNorRead() {
    NamVals = {{"visib", 1}};

    SetNamVal("Visib", 7);
    SetNamVal("visi", 7);

    QCOMPARE(NamVals.size(), std::size_t(1));
    QCOMPARE(NamVals[0].Value, 1);
    QCOMPARE(GetNamVal("Visib"), 0);
    QCOMPARE(GetNamVal(""), 0);
    QCOMPARE(GetNamVal("visib"), 1);
}

void tst_NamedValues::firstOfDuplicateNamesWins() {
    // Assigned directly, since AddNamVal does not add a name twice.
    NamVals = {{"speed", 5}, {"speed", 50}};

    QCOMPARE(GetNamVal("speed"), 5);
    // Writing must pick the same entry as reading; the second one keeps its 50.
    SetNamVal("speed", 1000);
    QCOMPARE(NamVals[0].Value, 1000);
    QCOMPARE(NamVals[1].Value, 50);
}

// Text with at least one byte that is not blank is reversed whole, its blanks included. Text of
// nothing but spaces and control characters gives an empty result instead.
void tst_NamedValues::reverseStr_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("reversed");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one character") << QByteArray("a") << QByteArray("a");
    QTest::newRow("leading blanks end up trailing") << QByteArray("  ab") << QByteArray("ba  ");
    QTest::newRow("trailing control characters end up leading")
        << QByteArray("ab\t\n") << QByteArray("\n\tba");
    QTest::newRow("blanks only") << QByteArray("   ") << QByteArray();
    // The length is given because the bytes include a NUL: without it the array would end after
    // the first two of the five.
    QTest::newRow("control characters and NUL only")
        << QByteArray("\t\x01\0\x1f ", 5) << QByteArray();
    // Where char is signed, 0xA0 is -96 and 0xFF is -1. A plain signed comparison with the space
    // character would take both for blanks and return nothing.
    QTest::newRow("byte 0xA0 is not blank") << QByteArray(" \xA0") << QByteArray("\xA0 ");
    QTest::newRow("byte 0xFF is not blank") << QByteArray("\xFF") << QByteArray("\xFF");
}

void tst_NamedValues::reverseStr() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, reversed);

    QCOMPARE(bytes(ReverseStr(text.toStdString())), reversed);
}

// Prefix and suffix depend on the separator, trailing digits do not: they are the run of digits at
// the very end of the name, wherever it is split.
void tst_NamedValues::nameParts_data() {
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("suffix");
    QTest::addColumn<QByteArray>("trailingDigits");

    QTest::newRow("speed_5") << QByteArray("_") << QByteArray("speed_5") << QByteArray("speed")
                             << QByteArray("5") << QByteArray("5");
    QTest::newRow("angle_1947") << QByteArray("_") << QByteArray("angle_1947")
                                << QByteArray("angle") << QByteArray("1947") << QByteArray("1947");
    QTest::newRow("a_b_3: split at the last separator")
        << QByteArray("_") << QByteArray("a_b_3") << QByteArray("a_b") << QByteArray("3")
        << QByteArray("3");
    QTest::newRow("ends in the separator") << QByteArray("_") << QByteArray("speed_")
                                           << QByteArray("speed") << QByteArray() << QByteArray();
    QTest::newRow("speed_x: no trailing digits")
        << QByteArray("_") << QByteArray("speed_x") << QByteArray("speed") << QByteArray("x")
        << QByteArray();
    QTest::newRow("speed_x5: suffix and trailing digits differ")
        << QByteArray("_") << QByteArray("speed_x5") << QByteArray("speed") << QByteArray("x5")
        << QByteArray("5");
    // The blank stays in the suffix and, being last, leaves no digits at the end.
    QTest::newRow("trailing blank after the digits")
        << QByteArray("_") << QByteArray("speed_5 ") << QByteArray("speed") << QByteArray("5 ")
        << QByteArray();
    QTest::newRow("leading blank kept")
        << QByteArray("_") << QByteArray(" speed_5") << QByteArray(" speed") << QByteArray("5")
        << QByteArray("5");
    QTest::newRow("starts with the separator")
        << QByteArray("_") << QByteArray("_5") << QByteArray() << QByteArray("5")
        << QByteArray("5");
    // With "-" in force the underscore is an ordinary character, so it stays in the suffix, yet it
    // still stops the run of digits: "50_1" gives "1".
    QTest::newRow("other one-character separator")
        << QByteArray("-") << QByteArray("speed-50_1") << QByteArray("speed") << QByteArray("50_1")
        << QByteArray("1");
    // The rule for names without a separator: all group part, no number part.
    QTest::newRow("no separator: the whole name is the group part")
        << QByteArray("_") << QByteArray("Panel1") << QByteArray("Panel1") << QByteArray()
        << QByteArray("1");
    QTest::newRow("digits only: trailing digits are the whole name")
        << QByteArray("_") << QByteArray("1947") << QByteArray("1947") << QByteArray()
        << QByteArray("1947");
    QTest::newRow("empty separator: no name has one")
        << QByteArray() << QByteArray("speed_5") << QByteArray("speed_5") << QByteArray()
        << QByteArray("5");
    // The separator does occur in this name, so the row shows that its length alone rules it out.
    QTest::newRow("two-character separator never matches")
        << QByteArray("__") << QByteArray("speed__5") << QByteArray("speed__5") << QByteArray()
        << QByteArray("5");
    // Splitting at the last separator would give the prefix " "; a name of blanks only is expected
    // to give nothing at all.
    QTest::newRow("blank name has no parts")
        << QByteArray(" ") << QByteArray("  ") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("empty name") << QByteArray("_") << QByteArray() << QByteArray() << QByteArray()
                                << QByteArray();
}

void tst_NamedValues::nameParts() {
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, suffix);
    QFETCH(QByteArray, trailingDigits);
    // The functions take only the name and read this global, so it has to be set before the calls.
    Separator = separator.toStdString();

    QCOMPARE(bytes(PrefixBeforeSeparator(name.toStdString())), prefix);
    QCOMPARE(bytes(SuffixAfterSeparator(name.toStdString())), suffix);
    QCOMPARE(bytes(TrailingDigits(name.toStdString())), trailingDigits);
}

void tst_NamedValues::isDigitChar_data() {
    QTest::addColumn<char>("c");
    QTest::addColumn<bool>("digit");

    QTest::newRow("0") << '0' << true;
    QTest::newRow("9") << '9' << true;
    // The characters on both sides of the range '0' to '9' catch a bound that is off by one.
    QTest::newRow("/ just below 0") << '/' << false;
    QTest::newRow(": just above 9") << ':' << false;
    QTest::newRow("NUL") << '\0' << false;
    // Negative where char is signed; std::isdigit is undefined for such a value unless it is first
    // cast to unsigned char.
    QTest::newRow("superscript two, 0xB2") << '\xB2' << false;
}

void tst_NamedValues::isDigitChar() {
    QFETCH(char, c);
    QFETCH(bool, digit);

    QCOMPARE(IsDigitChar(c), digit);
}

// Equality is by exact content: case, length and trailing blanks all count.
void tst_NamedValues::strEqual_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << QByteArray("visib") << QByteArray("visib") << true;
    QTest::newRow("case differs") << QByteArray("visib") << QByteArray("Visib") << false;
    QTest::newRow("one starts the other") << QByteArray("visib") << QByteArray("visib_") << false;
    QTest::newRow("trailing blank counts") << QByteArray("visib ") << QByteArray("visib") << false;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
}

void tst_NamedValues::strEqual() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);

    QCOMPARE(StrEqual(a.toStdString(), b.toStdString()), equal);
}

void tst_NamedValues::strToIntAccepts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("minus sign") << QByteArray("-5") << -5;
    QTest::newRow("leading zeros") << QByteArray("0050") << 50;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    QTest::newRow("largest with plus sign") << QByteArray("+2147483647") << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the negated literal
    // would have another type than the column's int.
    QTest::newRow("smallest") << QByteArray("-2147483648") << -2147483647 - 1;
}

void tst_NamedValues::strToIntAccepts() {
    QFETCH(QByteArray, text);
    QFETCH(int, value);

    QCOMPARE(StrToInt(text.toStdString()), value);
}

// Strict where std::stoi is lenient: that would skip the blank in " 5" and stop quietly at the
// letter in "5a". Here the whole text must be an optional single sign followed by decimal digits.
void tst_NamedValues::strToIntRejects_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("leading blank") << QByteArray(" 5");
    QTest::newRow("trailing blank") << QByteArray("5 ");
    QTest::newRow("sign only") << QByteArray("+");
    QTest::newRow("minus only") << QByteArray("-");
    QTest::newRow("two signs, plus first") << QByteArray("+-5");
    QTest::newRow("two signs, minus first") << QByteArray("-+5");
    QTest::newRow("hexadecimal") << QByteArray("0x10");
    QTest::newRow("letter after digits") << QByteArray("5a");
    QTest::newRow("decimal point") << QByteArray("5.0");
    // Rejected although the same digits after a minus sign are accepted, so the limit depends on
    // the sign.
    QTest::newRow("one above the largest") << QByteArray("2147483648");
    QTest::newRow("one above the largest, plus sign") << QByteArray("+2147483648");
    QTest::newRow("one below the smallest") << QByteArray("-2147483649");
    // Twenty digits exceed even 64 bits, so a conversion that sums into a wider integer and checks
    // the range only at the end would overflow first.
    QTest::newRow("far out of range") << QByteArray("99999999999999999999");
}

void tst_NamedValues::strToIntRejects() {
    QFETCH(QByteArray, text);

    try {
        StrToInt(text.toStdString());
        // Reached only when the conversion returns normally. An exception of an unrelated type is
        // not caught here and fails the test as well.
        QFAIL("no EConvertError");
    } catch (const EConvertError& error) {
        // The message quotes the text unchanged, blanks and sign included: "5 " gives "'5 ' is not
        // a valid integer value", and empty text gives two quotes with nothing between.
        QCOMPARE(QByteArray(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// Creates only a QCoreApplication: strings and integers need no display.
QTEST_GUILESS_MAIN(tst_NamedValues)
#include "tst_namedvalues.moc"
