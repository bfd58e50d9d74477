/*
 * Pins the conversions between variants, Czech texts, numbers and dates. Most tests run a table of
 * inputs through one function and then check the edges singly, with failures compared by VB error
 * number through ErrorNumberOf. Texts follow the Czech form with a decimal comma, except for Val
 * and Str, which use the dot.
 */
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"

#include <gtest/gtest.h>

using namespace vb;
using vbtest::dt;

TEST(VbConvert, CStrWritesValuesAsCzechVb)
{
    // The Single 64.3f must be written with a Single's digits, since widened to double it is
    // 64.3000030…. The double 0.1 + 0.2 is 0.30000000000000004 and must lose its last digits. A
    // date at midnight shows no time, and 30 December 1899, day zero, shows only the time.
    const struct {
        QVariant value;
        const char* text;
    } cases[] = {
        {QVariant(64.3f), "64,3"},
        {QVariant(0.1f + 0.2f), "0,3"},
        {QVariant(0.1 + 0.2), "0,3"},
        {QVariant(1234567.125), "1234567,125"},
        {QVariant(-0.5), "-0,5"},
        {QVariant(1e15), "1E+15"},
        {QVariant(123456789012345.0), "123456789012345"},
        {QVariant(0.00001), "1E-05"},
        {QVariant(0.0001), "0,0001"},
        {QVariant(42), "42"},
        {QVariant(true), "True"},
        {QVariant(false), "False"},
        {QVariant::fromValue(Currency::fromDouble(12.5)), "12,5"},
        {QVariant(QDate(2024, 2, 1)), "1.2.2024"},
        {QVariant(dt(2024, 2, 1)), "1.2.2024"},
        {QVariant(dt(2024, 2, 1, 13, 5, 9)), "1.2.2024 13:05:09"},
        {QVariant(dt(1899, 12, 30, 8, 0, 0)), "8:00:00"},
        {QVariant(QStringLiteral("text")), "text"},
        {Empty(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.text)) << c.text;
    // Null is where the two functions part: CStr raises, CStrOrEmpty gives the empty text.
    EXPECT_EQ(ErrorNumberOf([] { CStr(Null()); }), err::InvalidUseOfNull);
    EXPECT_EQ(CStrOrEmpty(Null()), "");
    EXPECT_EQ(CStrOrEmpty(Empty()), "");
    EXPECT_EQ(CStrOrEmpty(QVariant(64.3f)), "64,3");
}

TEST(VbConvert, WholeNumbersRoundHalvesToEvenAndDetectOverflow)
{
    // 2.5 and 3.5 go to 2 and 4, the even neighbours, and the text "1 234,5" goes to 1234 by the
    // same rule. True counts as -1.
    const struct {
        QVariant value;
        qint32 result;
    } cases[] = {
        {QVariant(2.5), 2},   {QVariant(3.5), 4},   {QVariant(-2.5), -2}, {QVariant(2.51), 3},
        {QVariant(QStringLiteral("1 234,5")), 1234}, {QVariant(true), -1}, {Empty(), 0},
        {QVariant::fromValue(Currency::fromDouble(6.5)), 6}, {QVariant(QStringLiteral("&H10")), 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLng(c.value), c.result) << c.value.toString().toStdString();
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and overflows.
    EXPECT_EQ(CInt(QVariant(32767.4)), 32767);
    EXPECT_EQ(CByte(QVariant(255)), 255);
    EXPECT_EQ(ErrorNumberOf([] { CInt(QVariant(32767.5)); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CLng(QVariant(3e9)); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CByte(QVariant(-1)); }), err::Overflow);
    // Values that are whole already must pass the range check too; 1 << 31 is one above the
    // largest Long.
    EXPECT_EQ(ErrorNumberOf([] { CInt(QVariant(32768)); }), err::Overflow);
    EXPECT_EQ(ErrorNumberOf([] { CLng(QVariant(qint64(1) << 31)); }), err::Overflow);
    // The lowest values of both types are still in range.
    EXPECT_EQ(CInt(QVariant(-32768)), -32768);
    // The expected value is written as a subtraction because 2147483648 does not fit an int
    // literal, and the minus sign is applied only afterwards.
    EXPECT_EQ(CLng(QVariant(qint64(-2147483648LL))), -2147483647 - 1);
    EXPECT_EQ(ErrorNumberOf([] { CLng(QVariant(QStringLiteral("12abc"))); }), err::TypeMismatch);
    // The dot is no decimal sign in a Czech text, so this is a mismatch and not 1 or 2.
    EXPECT_EQ(ErrorNumberOf([] { CLng(QVariant(QStringLiteral("1.5"))); }), err::TypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { CLng(Null()); }), err::InvalidUseOfNull);
}

TEST(VbConvert, NumbersFromCzechText)
{
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1 234,5")), 1234.5);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral(" -0,25 ")), -0.25);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("1,5E3")), 1500.0);
    EXPECT_DOUBLE_EQ(CDbl(QStringLiteral("100 Kč")), 100.0);
    // 1 January 1900 is two days after day zero, and noon adds the half.
    EXPECT_DOUBLE_EQ(CDbl(QVariant(dt(1900, 1, 1, 12))), 2.5);
    EXPECT_FLOAT_EQ(CSng(QStringLiteral("64,3")), 64.3f);
    EXPECT_EQ(CCur(QStringLiteral("1 234,56")), Currency::fromText(QStringLiteral("1234.56")).value());
    // 0.00025 is 2.5 ten-thousandths, the raw unit of Currency, and the half goes to the even 2.
    EXPECT_EQ(CCur(QVariant(0.00025)), Currency::fromRaw(2));
    EXPECT_EQ(ErrorNumberOf([] { CDbl(QStringLiteral("")); }), err::TypeMismatch);
    // A blank is accepted between groups of digits, as in "1 234,5", but not between any two
    // digits.
    EXPECT_EQ(ErrorNumberOf([] { CDbl(QStringLiteral("1 2")); }), err::TypeMismatch);
    EXPECT_EQ(ErrorNumberOf([] { CCur(QStringLiteral("x")); }), err::TypeMismatch);
    EXPECT_FALSE(TryCDbl(QStringLiteral("abc")).has_value());
    EXPECT_TRUE(CBool(QStringLiteral("true")));
    EXPECT_FALSE(CBool(QStringLiteral("0")));
    EXPECT_TRUE(CBool(QVariant(-1)));
    // Czech words for yes and no are not read as Booleans.
    EXPECT_EQ(ErrorNumberOf([] { CBool(QStringLiteral("ano")); }), err::TypeMismatch);
}

TEST(VbConvert, DatesFromTextAndNumbers)
{
    // Needed for the row "1.2.", which names no year and takes the current one.
    const int year = QDate::currentDate().year();
    // Two-digit years fall in two centuries: 24 is 2024 and 45 is 1945. A time alone lands on 30
    // December 1899.
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"1.2.2024", dt(2024, 2, 1)},
        {"01.02.2024", dt(2024, 2, 1)},
        {"1. 2. 2024", dt(2024, 2, 1)},
        {"1.2.24", dt(2024, 2, 1)},
        {"1.2.45", dt(1945, 2, 1)},
        {"1.2.", dt(year, 2, 1)},
        {"2024-02-01", dt(2024, 2, 1)},
        {"2024-02-01T13:05:00", dt(2024, 2, 1, 13, 5)},
        {"1.2.2024 13:05", dt(2024, 2, 1, 13, 5)},
        {"13:05:10", dt(1899, 12, 30, 13, 5, 10)},
        {"1. února 2024", dt(2024, 2, 1)},
        {"29.2.2024", dt(2024, 2, 29)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDate(QString::fromUtf8(c.text)), c.expected) << c.text;
    // CDate and IsDate must agree on what is not a date. The text "12" is refused although numbers
    // themselves convert below.
    for (const char* bad : {"29.2.2023", "32.1.2024", "abc", "12", "1.2.2024 25:00", ""}) {
        EXPECT_EQ(ErrorNumberOf([&] { CDate(QString::fromUtf8(bad)); }), err::TypeMismatch) << bad;
        EXPECT_FALSE(IsDate(QString::fromUtf8(bad))) << bad;
    }
    // Day 45322 is 31 January 2024, and .5 is noon.
    EXPECT_EQ(CDate(QVariant(45322.5)), dt(2024, 1, 31, 12));
    EXPECT_EQ(CDate(QVariant(QDate(2024, 1, 31))), dt(2024, 1, 31));
    EXPECT_TRUE(IsDate(QVariant(QDate(2024, 1, 31))));
    // CDate converts a number, yet IsDate does not call it a date.
    EXPECT_FALSE(IsDate(QVariant(45322)));
}

TEST(VbConvert, ValReadsTheLeadingNumberInCForm)
{
    // Blanks are skipped even between digits, so "1 2 3" is 123, and reading stops at the first
    // character that does not fit, such as the comma or a second dot. "&HFFFF" is taken as a
    // signed 16-bit value, -1, while "&H10000" needs more bits and stays 65536.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"  -12.5abc", -12.5}, {"1 2 3", 123},   {"1,5", 1},        {"abc", 0},
        {"", 0},               {".5", 0.5},      {"1e3", 1000},     {"2D2", 200},
        {"&H1F", 31},          {"&HFFFF", -1},   {"&H10000", 65536}, {"&O17", 15},
        {"12.3.4", 12.3},      {"+7", 7},        {"\t42\n", 42},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(VbConvert, StrAndIsNumeric)
{
    // A number that is not negative gets a blank in the place of the sign.
    EXPECT_EQ(Str(QVariant(64.3f)), " 64.3");
    EXPECT_EQ(Str(QVariant(-1.5)), "-1.5");
    EXPECT_EQ(Str(QVariant(0)), " 0");
    EXPECT_EQ(Str(QVariant::fromValue(Currency::fromDouble(2.25))), " 2.25");
    // Unlike CStr, Str gives an empty text for Null.
    EXPECT_EQ(Str(Null()), "");
    // Empty and Booleans count as numeric; Null, dates and the empty text do not.
    for (const QVariant& v : {QVariant(1), QVariant(QStringLiteral("1 234,5")), Empty(), QVariant(true),
                              QVariant(QStringLiteral("-3"))})
        EXPECT_TRUE(IsNumeric(v)) << v.toString().toStdString();
    for (const QVariant& v : {Null(), QVariant(QStringLiteral("1.2.2024")), QVariant(QStringLiteral("")),
                              QVariant(QDate(2024, 1, 1)), QVariant(QStringLiteral("x1"))})
        EXPECT_FALSE(IsNumeric(v)) << v.toString().toStdString();
}
