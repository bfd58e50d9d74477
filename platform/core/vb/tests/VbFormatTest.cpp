/*
 * Runs Format and its relatives on tables of value, format and expected text, and compares the
 * results as exact strings. Most tests hand their rows to check, which formats each one through
 * the same public call; the others call the functions directly where a loop, a raised error or a
 * reading back is needed. The expected texts are Czech: a decimal comma, U+00A0 between thousands,
 * Czech names of months and days. The test of kept formats is the one where order matters, as it
 * formats the same values before and after a flood of other formats.
 */
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/currency/Currency.h"

#include <gtest/gtest.h>

using namespace vb;
using vbtest::dt;

namespace {

struct FormatCase {
    QVariant value;
    const char* format;
    const char* expected;
};

// A failure is reported at the line inside the loop, not at the row, so the streamed format and
// value are what identify the row. EXPECT lets the remaining rows run after a failure.
void check(const std::vector<FormatCase>& cases)
{
    for (const FormatCase& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.format << " of " << c.value.toString().toStdString();
}

// Takes the amount as text with a decimal point, so no binary double comes in between: 12.345 has
// no exact double.
QVariant money(const char* text)
{
    return QVariant::fromValue(Currency::fromText(QString::fromLatin1(text)).value());
}

} // namespace

TEST(VbFormat, NamedNumberFormats)
{
    // Names match in any case ("standard"). -0.004 rounds to zero and must lose its minus, and the
    // float 64.3 must not show the digits it gains when widened to double. Text that reads as a
    // number is formatted as one, other text comes back unchanged; Null gives an empty text but
    // Empty counts as 0.
    check({
        {1234.5, "Standard", "1\u00A0234,50"},      {-1234.5, "Standard", "-1\u00A0234,50"},
        {0, "Standard", "0,00"},               {1234567.891, "standard", "1\u00A0234\u00A0567,89"},
        {1234.5, "Fixed", "1234,50"},          {-0.004, "Fixed", "0,00"},
        {0.125, "Percent", "12,50%"},          {1234.5, "Currency", "1\u00A0234,50 Kč"},
        {-5, "Currency", "-5,00 Kč"},          {1234.5, "Scientific", "1,23E+03"},
        {1234.5, "General Number", "1234,5"},  {QVariant(64.3f), "General Number", "64,3"},
        {true, "Yes/No", "Yes"},               {0, "Yes/No", "No"},
        {1, "On/Off", "On"},                   {0.0, "True/False", "False"},
        {money("1234.5678"), "Standard", "1\u00A0234,57"},
        {QStringLiteral("1234,5"), "Standard", "1\u00A0234,50"}, {QStringLiteral("abc"), "Standard", "abc"},
        {Null(), "Standard", ""},              {Empty(), "Fixed", "0,00"},
    });
}

TEST(VbFormat, CustomNumberFormats)
{
    // A space in the format is a literal, not a separator: 1234567 in "# ##0.00" puts its surplus
    // digits at the first placeholder, giving "1234 567,00", and 123.4 keeps the space in front. A
    // comma after the last digit placeholder divides by 1000, so 2500 in "0," is 2.5 and shows 3.
    // Placeholders fill from the right: 123456 leaves 56 for the last two and 1234 before the
    // slash. 1e20 is beyond 64-bit integers, so its digits can't pass through one.
    check({
        {2.675, "0.00", "2,68"},                {2.5, "0", "3"},                   {-2.5, "0", "-3"},
        {0.5, "0", "1"},                        {5, "#0.0", "5,0"},                {QVariant(64.3f), "#0.0", "64,3"},
        {-0.04, "#0.0", "0,0"},                 {1234567.891, "#,##0.00", "1\u00A0234\u00A0567,89"},
        {1234.5, "# ##0.00", "1 234,50"},        {1234567, "# ##0.00", "1234 567,00"},
        {123.4, "# ##0.00", " 123,40"},          {1234.5, "#,##.00", "1\u00A0234,50"},
        {0.5, "#,##.00", ",50"},                {5, "000", "005"},                 {1234, "000", "1234"},
        {123456, "0000\\ \\/\\ 00", "1234 / 56"}, {56, "0000\\ \\/\\ 00", "0000 / 56"},
        {5, "0 cm", "5 cm"},                    {1500000, "#,##0,", "1\u00A0500"},      {2500, "0,", "3"},
        {0.123, "0.0%", "12,3%"},               {12345, "0.00E+00", "1,23E+04"},
        {0.000123, "0.00E-00", "1,23E-04"},      {9.999, "0.00E+00", "1,00E+01"},   {1234, "0.0e-0", "1,2e3"},
        {1.5, "0.0#", "1,5"},                   {1.25, "0.0#", "1,25"},            {1.255, "0.0#", "1,26"},
        {0, "#", ""},                           {0, "#.##", ","},                  {5, "0.", "5,"},
        {1234.5, "\"Kč \"0.00", "Kč 1234,50"},   {money("0.125"), "0.00", "0,13"},
        {money("-12.345"), "0.00", "-12,35"},   {true, "0", "-1"},                 {999999999999999.0, "#,##0", "999\u00A0999\u00A0999\u00A0999\u00A0999"},
        {1e20, "0", "100000000000000000000"},   {19, "0.000", "19,000"},
    });
}

// A number format parsed once formats every later value as the first time, also after more
// different formats than a thread keeps.
TEST(VbFormat, AKeptFormatFormatsAsWhenFirstParsed)
{
    const QVariant values[] = {1234.5, -5, 0, QVariant(), QStringLiteral("12,5"), QStringLiteral("x")};
    // One format of each kind: literal space, four sections, escaped literals, date and text
    // placeholders. With the six values they give 30 results in a fixed order.
    const QString formats[] = {QStringLiteral("# ##0.00"), QStringLiteral("0;(0);\\z\\e\\r\\o;\"nic\""),
                               QStringLiteral("####\\ \\/\\ ##"), QStringLiteral("dd.mm.yyyy"), QStringLiteral("@@@")};
    QStringList first;
    for (const QString& format : formats)
        for (const QVariant& value : values)
            first << vb::Format(value, format);
    // The second round repeats the check after the formats have been used again and followed by
    // the flood once more.
    for (int round = 0; round < 2; ++round) {
        // The pair of i % 7 and i / 7 differs for each i, so all 300 formats differ: i = 9 gives
        // three zeros and one #, "0.000#".
        for (int i = 0; i < 300; ++i)
            vb::Format(i, QStringLiteral("0.%1").arg(QString(i % 7 + 1, u'0')) + QString(i / 7, u'#'));
        QStringList again;
        for (const QString& format : formats)
            for (const QVariant& value : values)
                again << vb::Format(value, format);
        EXPECT_EQ(again, first);
    }
    // Comparing with the first pass would also succeed if both passes were equally wrong, so one
    // result is fixed here.
    EXPECT_EQ(vb::Format(1234.5, QStringLiteral("# ##0.00")), QStringLiteral("1 234,50"));
}

TEST(VbFormat, NumberSections)
{
    // Sections in order: positive, negative, zero, Null. A negative section of its own gets the
    // number without its minus, so -5 gives "(5)"; an empty one falls back to the first with the
    // minus. The sign is judged before rounding: -0.2 takes the second section and shows "(0)". An
    // empty zero section also falls back to the first.
    const char* f = "0;(0);\\z\\e\\r\\o;\"nic\"";
    check({
        {5, f, "5"}, {-5, f, "(5)"}, {0, f, "zero"}, {Null(), f, "nic"},
        {-5, "0;;x", "-5"}, {0, "0;;x", "x"}, {-0.2, "0;(0);z", "(0)"}, {0, "0.00;-0.00;", "0,00"},
    });
}

TEST(VbFormat, DateFormats)
{
    // Thursday gives 5 for "w", as days count from Sunday, and 1 February is day 32 of the year.
    const QVariant d = dt(2024, 2, 1, 13, 5, 9);   // a Thursday
    // "mm" means minutes after an hour and the month elsewhere: "hh:mm" gives 13:05's minutes,
    // "yyyymm" gives 02. A bare slash becomes the Czech dot, an escaped one stays. "Long Date"
    // needs the genitive "února", "mmmm" the nominative "únor". "c" leaves out the time at
    // midnight. A number format shows the day serial: 13:05:09 is 0.545 of a day, so 45323,55.
    check({
        {d, "Short Date", "1.2.2024"},           {d, "Short date", "1.2.2024"},
        {d, "Long Date", "1. února 2024"},       {d, "Medium Date", "01-úno-24"},
        {d, "General Date", "1.2.2024 13:05:09"}, {d, "Long Time", "13:05:09"},
        {d, "Short Time", "13:05"},              {d, "Medium Time", "01:05 odp."},
        {d, "dd.mm.yyyy", "01.02.2024"},         {d, "dd\\.mm\\.yyyy", "01.02.2024"},
        {d, "yyyymm", "202402"},                 {d, "mmmm yyyy", "únor 2024"},
        {d, "dd.mm.yyyy  hh:nn", "01.02.2024  13:05"}, {d, "yyyy\\/mm\\/dd", "2024/02/01"},
        {d, "d/m/yy", "1.2.24"},                 {d, "h:mm:ss", "13:05:09"},
        {d, "hh:mm AM/PM", "01:05 PM"},          {d, "h a/p", "1 p"},
        {d, "ddd dddd", "čt čtvrtek"},           {d, "q", "1"},
        {d, "y", "32"},                          {d, "w ww", "5 5"},
        {d, "c", "1.2.2024 13:05:09"},           {d, "ttttt", "13:05:09"},
        {d, "dddddd", "1. února 2024"},          {d, "ddddd", "1.2.2024"},
        {d, "mmm", "úno"},                       {d, "\"den \"d", "den 1"},
        {dt(2024, 2, 1), "c", "1.2.2024"},       {dt(2024, 2, 1, 0, 30), "hh:nn AM/PM", "12:30 AM"},
        {d, "0.00", "45323,55"},                 {45322, "dd.mm.yyyy", "31.01.2024"},
        {QStringLiteral("1.2.2024"), "yyyymm", "202402"}, {QStringLiteral("nic"), "yyyymm", "nic"},
        {QDate(2024, 12, 24), "Short Date", "24.12.2024"}, {Null(), "Short Date", ""},
    });
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(Format(QDate(2024, m, 15), QStringLiteral("mmmm")), MonthName(m));
}

TEST(VbFormat, TextFormats)
{
    // Characters fill placeholders from the right, or from the left after "!". A missing character
    // gives a space for @ and nothing for &, while literals stay: "12" in "&&&-&&" gives "-12".
    // Text longer than the format is never cut.
    check({
        {QStringLiteral("abc"), ">", "ABC"},        {QStringLiteral("ABC"), "<", "abc"},
        {QStringLiteral("abc"), "@@@@@", "  abc"},  {QStringLiteral("abc"), "!@@@@@", "abc  "},
        {QStringLiteral("abcdef"), "@@@", "abcdef"}, {QStringLiteral("abcdef"), "!@@@", "abcdef"},
        {QStringLiteral("123456"), "@@@-@@@", "123-456"}, {QStringLiteral("12"), "&&&-&&", "-12"},
        {QStringLiteral("abc"), "(@@@@)", "( abc)"}, {123, "@@@@@", "  123"},
        {QStringLiteral("žluť"), ">", "ŽLUŤ"},
    });
    EXPECT_EQ(Format(QStringLiteral("x")), "x");
    EXPECT_EQ(Format(QVariant(64.3f)), "64,3");
    EXPECT_EQ(Format(Null()), "");
}

TEST(VbFormat, CzechNamesOfMonthsAndDays)
{
    const char* nominative[] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthName(m), QString::fromUtf8(nominative[m - 1]));
    EXPECT_EQ(MonthName(2, true), QString::fromUtf8("úno"));
    // The day number counts from the first day of the week given as the third argument. By default
    // that is Sunday; with 2 it is Monday, so 1 is "pondělí" and 7 is "ne".
    EXPECT_EQ(WeekdayName(1), QString::fromUtf8("neděle"));
    EXPECT_EQ(WeekdayName(1, false, 2), QString::fromUtf8("pondělí"));
    EXPECT_EQ(WeekdayName(7, true, 2), QString::fromUtf8("ne"));
    EXPECT_EQ(ErrorNumberOf([] { MonthName(13); }), err::InvalidProcedureCall);
}

TEST(VbFormat, GroupedAmountsKeepTogetherAndReadBack)
{
    // Grouping never gives a plain space that a line could break at.
    const QString standard = Format(1234567.5, QStringLiteral("Standard"));
    EXPECT_FALSE(standard.contains(u' '));
    EXPECT_EQ(standard, QStringLiteral("1\u00A0234\u00A0567,50"));
    // The reading functions must accept U+00A0 between groups, or a shown amount could not be
    // typed back. Val differs in taking a decimal point, and it skips both kinds of space.
    EXPECT_DOUBLE_EQ(CDbl(standard), 1234567.5);
    EXPECT_EQ(CCur(standard), Currency::fromText(QStringLiteral("1234567.5")).value());
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("1\u00A0234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(Val(QStringLiteral("1 234.5")), 1234.5);
    EXPECT_TRUE(IsNumeric(standard));
}

TEST(VbFormat, PlainSpaceFormKeepsTheBytesOfFilesForPeers)
{
    EXPECT_EQ(FormatPlainSpace(1234567.5, QStringLiteral("Standard")), QStringLiteral("1 234 567,50"));
    EXPECT_EQ(FormatPlainSpace(money("-1234.5"), QStringLiteral("#,##0.00")), QStringLiteral("-1 234,50"));
    EXPECT_EQ(FormatPlainSpace(12.5, QStringLiteral("Standard")), QStringLiteral("12,50"));
}

TEST(VbFormat, UngroupedNumbersForTheClipboard)
{
    // Spaces go only from a text that begins as a number: "Byt 1 234" stays whole. Within a number
    // only those between digits go, so the space before "Kč" remains.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("1\u00A0234,50"), QStringLiteral("1234,50")},
        {QStringLiteral("1 234,50"), QStringLiteral("1234,50")},
        {QStringLiteral("-1\u00A0234\u00A0567,89"), QStringLiteral("-1234567,89")},
        {QStringLiteral("1\u202F234"), QStringLiteral("1234")},
        {QStringLiteral("1\u00A0234,50 Kč"), QStringLiteral("1234,50 Kč")},
        {QStringLiteral("Byt 1 234"), QStringLiteral("Byt 1 234")},
        {QStringLiteral("Lipová 12"), QStringLiteral("Lipová 12")},
        {QString(), QString()},
        {QStringLiteral("12,5"), QStringLiteral("12,5")},
    };
    for (const auto& [shown, copied] : cases)
        EXPECT_EQ(UngroupedNumber(shown), copied) << shown.toStdString();
}
