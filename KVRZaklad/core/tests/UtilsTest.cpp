/*
 * Checks the general helpers of cUtils: rounding, SQL literals, birth numbers, document numbers,
 * Czech code pages, padding, null handling, text editing and list lookup. Most tests run a table
 * of inputs through one method and compare the results exactly. Inputs are often QVariants,
 * because the same method takes numbers, amounts, text with a decimal comma and null. Refused
 * input shows up as a raised VB error number, a log line, a prompt or a null result, depending on
 * the method; the small functions at the top turn the first two into plain values.
 */
#include "KVRZaklad/core/cUtils.h"

#include "platform/testsupport/TestHome.h"
#include "platform/core/vberror/VbError.h"

#include <QComboBox>
#include <QListWidget>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

using vb::Currency;

// Makes an amount straight from decimal text, so the value compared never passes through a double.
// The text uses a point, not a comma.
Currency money(const char* text)
{
    return Currency::fromText(QString::fromUtf8(text)).value();
}

QString utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The VB error number that a call raises, 0 when it raises none.
int raisedNumber(const std::function<void()>& call)
{
    // Only VbError is turned into a number; any other exception leaves this function and fails the
    // test.
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// A log that cannot be opened reads as empty text, so a test expecting no entries also passes when
// the file does not exist.
QString logText()
{
    QFile f(kvrtest::path(QStringLiteral("KVR.LOG")));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

TEST(Utils, VatRounding)
{
    struct Case { DPH_ROUND_CONSTS rule; QVariant input; const char* expected; };
    // ZAOKR_DESETINY goes away from zero to the next tenth, after cutting to hundredths: 12.341
    // becomes 12.34 and then 12.4, while 12.309 becomes 12.30 and stays 12.3. ZAOKR_SETINY only
    // cuts to hundredths. The amount 0.29 has to survive that: as a double, 0.29 * 100 is slightly
    // under 29, and plain cutting would give 0.28.
    const Case cases[] = {
        {ZAOKR_DESETINY, 12.341, "12.4"},
        {ZAOKR_DESETINY, 12.30, "12.3"},
        {ZAOKR_DESETINY, 12.309, "12.3"},   // thousandths are dropped before rounding up
        {ZAOKR_DESETINY, -12.341, "-12.4"},
        {ZAOKR_DESETINY, QVariant::fromValue(money("0.29")), "0.3"},
        {ZAOKR_DESETINY, utf8("12,341"), "12.4"},
        {ZAOKR_DESETINY, QVariant(), "0"},
        {ZAOKR_SETINY, 12.349, "12.34"},
        {ZAOKR_SETINY, -12.349, "-12.34"},
        {ZAOKR_SETINY, QVariant::fromValue(money("0.29")), "0.29"},
    };
    cUtils utils;
    EXPECT_EQ(utils.ZaokrouhleniDPH(), ZAOKR_DESETINY);
    for (const auto& c : cases) {
        utils.setZaokrouhleniDPH(c.rule);
        EXPECT_EQ(utils.DPH_Round(c.input).value<Currency>(), money(c.expected)) << c.expected;
    }

    utils.setZaokrouhleniDPH(ZAOKR_DESETINY);
    // The base is worked back from the tax and the rate: 4.2 at 21 percent gives 4.2 * 100 / 21 =
    // 20. A zero rate gives a plain 0 instead of a division by zero.
    EXPECT_EQ(utils.DPH_Zaklad(22, 22).value<Currency>(), Currency(100));
    EXPECT_EQ(utils.DPH_Zaklad(QVariant::fromValue(money("4.2")), 21).value<Currency>(), Currency(20));
    EXPECT_EQ(utils.DPH_Zaklad(utf8("4,2"), utf8("21")).value<Currency>(), Currency(20));
    EXPECT_EQ(utils.DPH_Zaklad(22, 0), QVariant(0));
}

TEST(Utils, RoundingAndTruncation)
{
    struct Case { QVariant input; int places; double expected; };
    // Halves go away from zero, unlike rounding to even, which would give 2 for 2.5 and 2.12 for
    // 2.125. Negative places count as none, so 7.5 with -1 gives 8.
    const Case cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {1.4, 0, 1}, {2.125, 2, 2.13}, {-2.125, 2, -2.13},
        {QVariant::fromValue(money("2.125")), 2, 2.13}, {QVariant::fromValue(money("-0.5")), 0, -1},
        {utf8("2,5"), 0, 3}, {1.23456789, 5, 1.23457}, {7.5, -1, 8},
    };
    const cUtils utils;
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(utils.Round(c.input, c.places).toDouble(), c.expected) << c.input.toString().toStdString();
    // Five places are accepted above; six are refused.
    EXPECT_EQ(raisedNumber([&] { utils.Round(1.0, 6); }), vb::err::InvalidProcedureCall);

    // Rounds towards the larger number, not away from zero: 2.01 gives 3, but -2.5 gives -2.
    EXPECT_EQ(utils.CCeleNahoru(money("2.01")), Currency(3));
    EXPECT_EQ(utils.CCeleNahoru(Currency(2)), Currency(2));
    EXPECT_EQ(utils.CCeleNahoru(money("-2.5")), Currency(-2));

    // Cuts digits without rounding and keeps the kind of the input: a number stays a number and
    // text stays text with its comma. Zero places turn 3.99 into 3, negative places leave the
    // value as it is, and null stays null.
    EXPECT_EQ(utils.CPocetMist(3.14159, 2), QVariant(3.14));
    EXPECT_EQ(utils.CPocetMist(utf8("12,3456"), 1), QVariant(utf8("12,3")));
    EXPECT_EQ(utils.CPocetMist(3.99, 0), QVariant(3.0));
    EXPECT_EQ(utils.CPocetMist(3.14159, -1), QVariant(3.14159));
    EXPECT_FALSE(utils.CPocetMist(QVariant(), 2).isValid());
}

TEST(Utils, SqlLiterals)
{
    const cUtils utils;
    // The literal puts the month first, or the year first when the second argument is true. A time
    // of day is dropped, and text is read with the day first.
    EXPECT_EQ(utils.SQLDate(QDate(2003, 7, 24)), QStringLiteral("#07/24/2003#"));
    EXPECT_EQ(utils.SQLDate(QDate(2003, 7, 24), true), QStringLiteral("#2003/07/24#"));
    EXPECT_EQ(utils.SQLDate(QDateTime(QDate(2003, 12, 1), QTime(13, 5))), QStringLiteral("#12/01/2003#"));
    EXPECT_EQ(utils.SQLDate(utf8("24.7.2003")), QStringLiteral("#07/24/2003#"));
    EXPECT_EQ(utils.SQLDate(QVariant()), QStringLiteral("NULL"));
    // Text has to convert to a date before any literal is built, so SQL inside it raises a type
    // mismatch and never reaches the result.
    EXPECT_EQ(raisedNumber([&] { utils.SQLDate(utf8("1#); DELETE FROM Osoby")); }), vb::err::TypeMismatch);

    struct Number { QVariant input; const char* expected; };
    // Text is rewritten, not converted and printed: the comma becomes a point, blanks between
    // digits and leading zeros go, yet the last zero of "1 234,50" stays. True gives -1, as in VB,
    // and blank text counts as null.
    const Number numbers[] = {
        {utf8("1234,5"), "1234.5"}, {utf8("-0,25"), "-0.25"}, {utf8("1 234,50"), "1234.50"},
        {utf8("12.5"), "12.5"}, {utf8("+007"), "7"}, {utf8(",5"), "0.5"}, {utf8("1,5E3"), "1.5E3"},
        {1234.5, "1234.5"}, {42, "42"}, {QVariant::fromValue(money("-12.5")), "-12.5"}, {true, "-1"},
        {QVariant(), "NULL"}, {utf8("  "), "NULL"},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(utils.SQLNumber(n.input), utf8(n.expected)) << n.expected;
    // The whole text has to be one number; a number at its start is not enough, as "12abc" and "1
    // OR 1=1" show.
    for (const char* refused : {"abc", "1; DROP TABLE Osoby", "1,2,3", "12abc", "1e", "0x1F", "1 OR 1=1"})
        EXPECT_EQ(raisedNumber([&] { utils.SQLNumber(utf8(refused)); }), vb::err::TypeMismatch) << refused;

    // With the last argument true the comparison becomes a Like on the beginning of the text. The
    // star is added only when the text does not already end in one.
    EXPECT_EQ(utils.SQLString(utf8("Nazev"), utf8("Nov"), true), utf8("(Nazev) Like 'Nov*'"));
    EXPECT_EQ(utils.SQLString(utf8("Nazev"), utf8("Nov*"), true), utf8("(Nazev) Like 'Nov*'"));
    // Each apostrophe is doubled, which keeps the whole value inside the literal.
    EXPECT_EQ(utils.SQLString(utf8("Nazev"), utf8("O'Brien")), utf8("(Nazev) = 'O''Brien'"));
    EXPECT_EQ(utils.SQLString(utf8("Nazev"), utf8("x' OR '1'='1")), utf8("(Nazev) = 'x'' OR ''1''=''1'"));
    // A null here compares with an empty string; SQLStringNull below writes the bare word NULL
    // instead.
    EXPECT_EQ(utils.SQLString(utf8("Nazev"), QVariant()), utf8("(Nazev) = ''"));

    EXPECT_EQ(utils.SQLStringNull(QString()), utf8("NULL"));
    EXPECT_EQ(utils.SQLStringNull(QVariant()), utf8("NULL"));
    EXPECT_EQ(utils.SQLStringNull(utf8("abc")), utf8("'abc'"));
    EXPECT_EQ(utils.SQLStringNull(utf8("Ko'ňa''")), utf8("'Ko''ňa'''''"));
    // A number is turned into text first, with a decimal comma, and then quoted.
    EXPECT_EQ(utils.SQLStringNull(12.5), utf8("'12,5'"));
}

TEST(Utils, BirthNumberCheck)
{
    struct Case { const char* number; bool valid; };
    // The tenth digit has to equal the first nine modulo 11: 800101123 leaves 8, so 8001011238
    // passes and a final 9 fails. A remainder of 10 is the special case: 780123002 leaves 10, and
    // the digit 0 is then accepted. Slashes are skipped wherever they stand, and nine digits pass
    // without a check digit.
    const Case cases[] = {
        {"0000000000", true}, {"0000000001", false}, {"8001011238", true}, {"800101/1238", true},
        {"8001011239", false}, {"5351211239", true}, {"123456789", true}, {"12/3456/789", true},
        {"12345678", false}, {"", false}, {"80010112389", true},   // beyond the tenth: ignored
        // Up to 1985, nine digits leaving remainder 10 got check digit 0; 1986 and later not.
        {"7801230020", true}, {"780123/0020", true}, {"5401010000", true}, {"7801230021", false},
        {"8551010040", true}, {"8501010090", true}, {"0001010010", false}, {"8601010100", false},
        {"9001010030", false}, {"9051010090", false},
    };
    const cUtils utils;
    for (const auto& c : cases)
        EXPECT_EQ(utils.TestRC(utf8(c.number)), c.valid) << c.number;
    // Refusing a number is an ordinary result: none of the cases above may leave a log line or a
    // prompt.
    EXPECT_TRUE(logText().isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    EXPECT_FALSE(utils.TestRC(utf8("80AB011238")));
    EXPECT_TRUE(logText().contains(utf8("\tmodUtils-TestRC: 13 - Type mismatch\r\n")));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());   // logged only, never shown
}

TEST(Utils, BirthDate)
{
    struct Case { const char* number; QDate expected; };
    // The month carries an addition that has to come off: 62 - 50 is December, 71 - 70 is January.
    // The check digit plays no part here: 600229123 leaves 10 modulo 11, which does not fit the
    // final 4, and the date is still returned.
    const Case cases[] = {
        {"8001011238", QDate(1980, 1, 1)},
        {"535121/123", QDate(1953, 1, 21)},   // nine digits: before 1954; +50 for women
        {"5362311239", QDate(1953, 12, 31)},
        {"0552151237", QDate(2005, 2, 15)},
        {"0423011237", QDate(2004, 3, 1)},    // +20 when the day's numbers ran out
        {"1571011233", QDate(2015, 1, 1)},    // +70: both
        {"6002291234", QDate(1960, 2, 29)},
    };
    const cUtils utils;
    for (const auto& c : cases)
        EXPECT_EQ(utils.RCToDate(utf8(c.number)).toDate(), c.expected) << c.number;
    // Letters or too few digits give a null value and raise nothing.
    EXPECT_FALSE(utils.RCToDate(utf8("ab0101")).isValid());
    EXPECT_FALSE(utils.RCToDate(utf8("80")).isValid());
}

TEST(Utils, FileNamesAndPaths)
{
    const cUtils utils;
    const QString existing = kvrtest::path(QStringLiteral("a.txt"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(utils.FileExist(existing));
    EXPECT_FALSE(utils.FileExist(kvrtest::path(QStringLiteral("b.txt"))));
    // A folder is not a file, though it exists.
    EXPECT_FALSE(utils.FileExist(kvrtest::home()));
    EXPECT_FALSE(utils.FileExist(QString()));
    // Only a name is returned and no file is created. Two calls still have to differ, although the
    // first name is not taken on disk.
    const QString temp = utils.GetTempFileName();
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_NE(temp, utils.GetTempFileName());
}

TEST(Utils, NextDocumentNumber)
{
    struct Case { const char* template_; int step; const char* next; int doklad; int length; };
    // The first run of digits is counted up and the text after it is kept, so "FV2003/015" moves
    // to 2004 and not to 016. Leading zeros hold the width, and the number may outgrow it: "A99"
    // gives "A100" while the reported length stays 2, the width of the old run. Without digits, 1
    // is appended.
    const Case cases[] = {
        {"FV2003/015", 1, "FV2004/015", 2004, 4},
        {"A0099", 1, "A0100", 100, 4},
        {"A99", 1, "A100", 100, 2},
        {"X009", 5, "X014", 14, 3},
        {"ABC", 1, "ABC1", 1, 1},
        {"", 1, "1", 1, 1},
        {"2024001", 1, "2024002", 2024002, 7},
    };
    const cUtils utils;
    for (const auto& c : cases) {
        int doklad = 0, length = 0;
        EXPECT_EQ(utils.CisloDokladu(utf8(c.template_), doklad, length, c.step), utf8(c.next)) << c.template_;
        EXPECT_EQ(doklad, c.doklad) << c.template_;
        EXPECT_EQ(length, c.length) << c.template_;
    }
    int doklad = 0, length = 0;
    // The first number does not fit an int at all; the second fits and overflows only when the
    // step is added.
    EXPECT_EQ(raisedNumber([&] { utils.CisloDokladu(utf8("A99999999999"), doklad, length); }), vb::err::Overflow);
    EXPECT_EQ(raisedNumber([&] { utils.CisloDokladu(utf8("A2147483647"), doklad, length); }), vb::err::Overflow);

    int value = 2147483646;
    EXPECT_EQ(utils.Inc(value), 2147483647);
    // A refused Inc leaves its argument alone: Dec then brings 2147483647 down to 2147483646.
    EXPECT_EQ(raisedNumber([&] { utils.Inc(value); }), vb::err::Overflow);
    utils.Dec(value);
    EXPECT_EQ(value, 2147483646);
}

TEST(Utils, CzechCodePages)
{
    const cUtils utils;
    const QString text = utf8("Žluťoučký kůň");
    // The arguments are the text, the code it is in and the code wanted. From 3, code 4 drops the
    // accents and code 5 also turns the letters to upper case.
    EXPECT_EQ(utils.KonvertCZ_CZ(text, 3, 4), utf8("Zlutoucky kun"));
    EXPECT_EQ(utils.KonvertCZ_CZ(text, 3, 5), utf8("ZLUTOUCKY KUN"));
    EXPECT_EQ(utils.KonvertCZ_CZ(utf8("Č"), 3, 4), utf8("C"));
    const QString alphabet = utf8("áÁčČďĎéÉěĚíÍĺĹľĽňŇóÓřŘšŠťŤúÚůŮýÝžŽ");
    // Every accented letter has to come back unchanged from there and back. The first check makes
    // sure the conversion did something, as a method that returned its input would pass the
    // second.
    for (int code : {1, 2}) {
        const QString there = utils.KonvertCZ_CZ(alphabet, 3, code);
        EXPECT_NE(there, alphabet) << code;
        EXPECT_EQ(utils.KonvertCZ_CZ(there, code, 3), alphabet) << code;
    }
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    // An unknown code on either side gives empty text and one prompt, hence the two messages
    // expected.
    EXPECT_EQ(utils.KonvertCZ_CZ(text, 0, 3), QString());
    EXPECT_EQ(utils.KonvertCZ_CZ(text, 3, 6), QString());
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList(2, utf8("Chybně zadané kódy češtiny.")));
}

TEST(Utils, Padding)
{
    const cUtils utils;
    EXPECT_EQ(utils.AlignRight(utf8("42"), 5), utf8("   42"));
    EXPECT_EQ(utils.AlignRight(utf8("42"), 5, true), utf8("00042"));
    EXPECT_EQ(utils.AlignRight(42, 5, utf8("x")), utf8("   42"));   // not a number: blanks
    // Text that is too long loses its end, even when aligning right.
    EXPECT_EQ(utils.AlignRight(utf8("123456"), 3), utf8("123"));
    EXPECT_EQ(utils.AlignRight(QVariant(), 2), utf8("  "));
    EXPECT_EQ(utils.AlignLeft(utf8("ab"), 4), utf8("ab  "));
    EXPECT_EQ(utils.AlignLeft(utf8("abcdef"), 3), utf8("abc"));
    // Three blanks are left over here; the odd one goes to the right. Text longer than the width
    // is not cut by AlignCenter, unlike the other two.
    EXPECT_EQ(utils.AlignCenter(utf8("ab"), 5), utf8(" ab  "));
    EXPECT_EQ(utils.AlignCenter(utf8("ab"), 6), utf8("  ab  "));
    EXPECT_EQ(utils.AlignCenter(utf8("abcdef"), 3), utf8("abcdef"));
    EXPECT_EQ(raisedNumber([&] { utils.AlignLeft(utf8("ab"), -1); }), vb::err::InvalidProcedureCall);
}

TEST(Utils, NullHelpers)
{
    const cUtils utils;
    // A number at the start of the text is enough, so "12abc" gives 12; text without one comes
    // back unchanged. An amount stays an amount and is not turned into a double.
    EXPECT_EQ(utils.NumberNull(utf8("12,5")), QVariant(12.5));
    EXPECT_EQ(utils.NumberNull(utf8("12abc")), QVariant(12.0));
    EXPECT_EQ(utils.NumberNull(utf8("abc")), QVariant(utf8("abc")));
    EXPECT_FALSE(utils.NumberNull(QString()).isValid());
    EXPECT_FALSE(utils.NumberNull(QVariant()).isValid());
    EXPECT_EQ(utils.NumberNull(QVariant::fromValue(money("12.5"))).value<Currency>(), money("12.5"));

    // Text that is no number counts as zero and becomes null. "0,5" has to be read with its
    // decimal comma, since a bare 0 would make it null too; it comes back as the text it was.
    EXPECT_FALSE(utils.ZeroNull(0).isValid());
    EXPECT_EQ(utils.ZeroNull(0, true), QVariant(utf8("NULL")));
    EXPECT_EQ(utils.ZeroNull(5), QVariant(5));
    EXPECT_FALSE(utils.ZeroNull(utf8("abc")).isValid());
    EXPECT_EQ(utils.ZeroNull(utf8("0,5")), QVariant(utf8("0,5")));

    EXPECT_FALSE(utils.StringNull(QString()).isValid());
    EXPECT_FALSE(utils.StringNull(QVariant()).isValid());
    EXPECT_EQ(utils.StringNull(utf8("x")), QVariant(utf8("x")));
    EXPECT_EQ(utils.DateTimeNull(utf8("1.2.2024")).toDateTime(), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    EXPECT_FALSE(utils.DateTimeNull(utf8("abc")).isValid());
    // A plain number is not taken as a date.
    EXPECT_FALSE(utils.DateTimeNull(42).isValid());

    EXPECT_EQ(utils.NullToNull(QVariant()), QVariant(utf8("NULL")));
    EXPECT_EQ(utils.NullToNull(3), QVariant(3));
    // Unlike NumberNull, this one always gives a number: null and unreadable text both become 0.
    EXPECT_EQ(utils.NullToNum(QVariant()), 0.0);
    EXPECT_EQ(utils.NullToNum(utf8("2,5")), 2.5);
    EXPECT_EQ(utils.NullToNum(utf8("x")), 0.0);
    EXPECT_EQ(utils.NullToStr(QVariant()), QString());
    EXPECT_EQ(utils.NullToStr(2.5), utf8("2,5"));
}

TEST(Utils, TextEditingAndMonths)
{
    const cUtils utils;
    // Despite the name, matches are removed everywhere in the text and not just at its ends, in
    // either letter case.
    EXPECT_EQ(utils.XTrim(utf8("12/34/56"), utf8("/")), QVariant(utf8("123456")));
    EXPECT_EQ(utils.XTrim(utf8("aAb"), utf8("a")), QVariant(utf8("b")));
    EXPECT_EQ(utils.XTrim(QVariant(), utf8("a")), QVariant(QString()));
    EXPECT_EQ(utils.XTrimEx(utf8("ŠšAb"), utf8("š")), QVariant(utf8("Ab")));
    EXPECT_EQ(utils.ReplaceMacroString(utf8("a [X] b [x]"), utf8("[x]"), utf8("c")), utf8("a c b c"));
    // Taking out the inner "[x]" joins the rest into a new "[x]", which has to go as well. The
    // next case sets the limit: a replacement that itself contains the macro is put in once and
    // not expanded again.
    EXPECT_EQ(utils.ReplaceMacroString(utf8("[[x]x]"), utf8("[x]"), QString()), QString());
    EXPECT_EQ(utils.ReplaceMacroString(utf8("a[x]"), utf8("[x]"), utf8("[x][x]")), utf8("a[x][x]"));
    EXPECT_EQ(utils.ReplaceMacroString(utf8("abc"), QString(), utf8("z")), utf8("abc"));

    EXPECT_EQ(utils.LastDayInMonthEx(2004, 2), 29);
    EXPECT_EQ(utils.LastDayInMonthEx(2003, 2), 28);
    EXPECT_EQ(utils.LastDayInMonthEx(2003, 12), 31);
    EXPECT_EQ(utils.LastDayInMonthEx(2003, 13), 31);   // January of the next year
    EXPECT_EQ(utils.LastDayInMonth(QDate(2004, 2, 10)), 29);
    EXPECT_EQ(utils.LastDayInMonth(utf8("5.12.2003")), 31);
    // With no month to fall back on, a null raises an error instead of giving a null result.
    EXPECT_EQ(raisedNumber([&] { utils.LastDayInMonth(QVariant()); }), vb::err::InvalidUseOfNull);
}

TEST(Utils, ListIndexInComboAndListBoxes)
{
    // The texts are chosen to tell the search modes apart: "Obrok" only contains "br", "Brno" and
    // "brambor" begin with it in different case, and " Brod" has a blank in front.
    const char* texts[] = {"Obrok", "Alfa", "Brno", "brambor", " Brod"};
    QComboBox combo;
    QListWidget list;
    for (int i = 0; i < 5; ++i) {
        combo.addItem(utf8(texts[i]), 10 + i);
        // Passing the list as parent adds the item to it and lets the list own it.
        auto* item = new QListWidgetItem(utf8(texts[i]), &list);
        item->setData(Qt::UserRole, 10 + i);
    }
    struct Case { int itemData; int defaultIndex; const char* itemList; bool trim, full, exact; int expected; };
    // The first number is looked up among the stored 10 to 14; the cases with 0 search by text
    // instead. When nothing matches, the default comes back as it is, even 7 for a list of five.
    const Case cases[] = {
        {12, -1, "", false, false, false, 2},          // by the number stored with the entry
        {99, -1, "", false, false, false, -1},
        {0, -1, "br", false, false, false, 2},          // the first text that begins so, any case
        {0, -1, "br", false, true, false, 0},           // the first that contains it
        {0, -1, "BRAMBOR", false, false, true, 3},
        {0, -1, "Br", false, false, true, -1},
        {0, 7, "Z", false, false, false, 7},
        {0, -1, "brod", false, false, false, -1},
        {0, -1, "brod", true, false, false, 4},         // blanks around the entry's text dropped
        {0, -1, "B?a", false, false, false, 3},         // the text is a Like pattern
    };
    const cUtils utils;
    // The same cases run on both kinds of box through a QObject pointer, and both have to give the
    // same index.
    for (QObject* box : {static_cast<QObject*>(&combo), static_cast<QObject*>(&list)}) {
        for (const auto& c : cases)
            EXPECT_EQ(utils.ListIndex(box, c.itemData, c.defaultIndex, utf8(c.itemList), c.trim, c.full, c.exact),
                      c.expected)
                << box->metaObject()->className() << " " << c.itemList << " " << c.itemData;
    }
    QObject notAList;
    // Any VB error will do for an object that is neither kind of box; the number is left open.
    EXPECT_NE(raisedNumber([&] { utils.ListIndex(&notAList, 1); }), 0);
}

TEST(Utils, IsLoadedFindsOpenWindowsByName)
{
    // The window is never shown and is still found, so it is enough that it exists. Names match in
    // any letter case.
    QWidget window;
    window.setObjectName(QStringLiteral("frmAdresar"));
    const cUtils utils;
    EXPECT_TRUE(utils.IsLoaded(QStringLiteral("FRMADRESAR")));
    EXPECT_FALSE(utils.IsLoaded(QStringLiteral("frmBankovniUcty")));
}
