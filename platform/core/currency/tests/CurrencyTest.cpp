/*
 * Pins the behaviour of Currency from its conversions through arithmetic and rounding to its use
 * inside QVariant. Tables compare raw counts of ten-thousandths where the stored integer matters,
 * and amounts read by cur elsewhere, so those tests rely on fromText being right. Failures are
 * checked through ErrorNumberOf, which turns a raised error into its number.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/currency/tests/CurrencyText.h"

#include <QVariant>
#include <gtest/gtest.h>

using vb::Currency;
using currencytest::cur;

TEST(Currency, FromDoubleRoundsHalvesToEvenAtFourDecimals)
{
    // The halves are judged on the shortest decimal, not on the binary value. 0.00015 is 1.5
    // ten-thousandths and goes to 2, 0.00025 is 2.5 and also goes to 2. The long literal is the
    // double nearest to 2.675, so it must give 26750, and 0.1 + 0.2 must lose its binary tail and
    // give 3000.
    const struct {
        double value;
        qint64 raw;
    } cases[] = {
        {1.0, 10000},           {64.3, 643000},       {0.00005, 0},    {0.00015, 2},
        {0.00025, 2},           {-0.00015, -2},       {1.23456, 12346}, {-2.5, -25000},
        {922337203685477.0, 9223372036854770000}, {2.67499999999999982236431605997495353221893310546875, 26750},
        {1e-9, 0}, {-1e-9, 0},  {123456789012.3456, 1234567890123456}, {-98765432109.8765, -987654321098765},
        {0.1 + 0.2, 3000},      {99999999999.9999, 999999999999999}, {-0.0, 0}, {0.30005, 3000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Currency::fromDouble(c.value).raw(), c.raw) << c.value;
}

TEST(Currency, AmountsSurviveTheTripThroughDouble)
{
    // Fifteen digits always survive: amounts below 100 000 000 000 with four decimals.
    for (qint64 raw : {qint64(1), qint64(-1), qint64(5), qint64(12345), qint64(99999999999999),
                       qint64(-999999999999999), qint64(123456789012345), qint64(100000000000001)}) {
        const Currency c = Currency::fromRaw(raw);
        EXPECT_EQ(Currency::fromDouble(c.toDouble()), c) << raw;
    }
}

TEST(Currency, TextInCAndCzechForms)
{
    // ",5" needs no digit before the separator, and the last row is the largest amount that fits.
    // "0,00015" goes to 2 by the same half-to-even rule as fromDouble.
    const struct {
        const char* text;
        qint64 raw;
    } good[] = {
        {"1234.5", 12345000},   {"1 234,50", 12345000}, {"1234,5", 12345000},  {"-0.25", -2500},
        {"  7 ", 70000},        {"1\u00a0234,5", 12345000}, {",5", 5000},       {"+3", 30000},
        {"0,00005", 0},         {"0,00015", 2},         {"922337203685477.5807", INT64_MAX},
    };
    for (const auto& c : good)
        EXPECT_EQ(cur(c.text).raw(), c.raw) << c.text;
    // "1 2" fails because a blank may only set off groups of three digits, "," because it has no
    // digit at all, and the long number because it is one ten-thousandth above the maximum.
    for (const char* bad : {"", "abc", "1,2,3", "12a", "1 2", "--1", ",", "922337203685477.5808", "1.2.3"})
        EXPECT_FALSE(Currency::fromText(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Currency, WritesTextInBothForms)
{
    EXPECT_EQ(cur("1234.5").toString(), "1234.5");
    EXPECT_EQ(cur("1234.5").toLocalString(), "1234,5");
    EXPECT_EQ(cur("-0.0001").toString(), "-0.0001");
    EXPECT_EQ(Currency(12).toLocalString(), "12");
    // Both amounts are exact halves at the second place: ,125 goes down to the even 2 and ,135 up
    // to the even 4, whatever the sign.
    EXPECT_EQ(cur("1234567.125").toLocalString(2, true), "1 234 567,12");
    EXPECT_EQ(cur("-1234567.135").toLocalString(2, true), "-1 234 567,14");
    EXPECT_EQ(Currency().toLocalString(2, false), "0,00");
    // The minimum has no positive counterpart in 64 bits, so writing it by negating the raw count
    // first would overflow.
    EXPECT_EQ(Currency::fromRaw(INT64_MIN).toString(), "-922337203685477.5808");
}

TEST(Currency, ArithmeticKeepsFourDecimals)
{
    EXPECT_EQ(cur("0.1") + cur("0.2"), cur("0.3"));
    EXPECT_EQ(cur("10") - cur("10.0001"), cur("-0.0001"));
    // 1.2345 × 1.5 = 1.85175 → 1.8518 (even); 1.2335 × 1.5 = 1.85025 → 1.8502
    EXPECT_EQ(cur("1.2345") * cur("1.5"), cur("1.8518"));
    EXPECT_EQ(cur("1.2335") * cur("1.5"), cur("1.8502"));
    EXPECT_EQ(cur("-1.2345") * cur("1.5"), cur("-1.8518"));
    EXPECT_EQ(cur("12.34") * 3, cur("37.02"));
    EXPECT_EQ(cur("12.34") * 1.5, cur("18.51"));
    EXPECT_EQ(cur("10") / 3, cur("3.3333"));
    // Both quotients land on a half ten-thousandth: 5 ÷ 2 = 2.5 goes down to 2, and 3 ÷ 2 = 1.5
    // goes up to 2. Truncating would fail the second, rounding away from zero the first.
    EXPECT_EQ(cur("0.0005") / 2, cur("0.0002"));
    EXPECT_EQ(cur("0.0003") / 2, cur("0.0002"));
    EXPECT_DOUBLE_EQ(cur("1") / cur("4"), 0.25);
    EXPECT_EQ(-cur("5.5"), cur("-5.5"));
    EXPECT_LT(cur("-1"), cur("0.0001"));
    EXPECT_EQ(cur("2.5").abs(), cur("-2.5").abs());
}

TEST(Currency, OverflowAndDivisionByZeroRaiseInsteadOfWrapping)
{
    // The limits are built from raw counts, so that a single ten-thousandth more or less crosses
    // them.
    const Currency max = Currency::fromRaw(INT64_MAX);
    const Currency min = Currency::fromRaw(INT64_MIN);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(max + cur("0.0001")); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(min - cur("0.0001")); }), vb::err::Overflow);
    // The negated minimum would be one ten-thousandth above the maximum.
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(-min); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(max * 2); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(cur("1000000000") * cur("1000000000")); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)Currency::fromDouble(1e16); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)Currency::fromDouble(std::nan("")); }), vb::err::Overflow);
    // About 9.2 × 10^15 units fit a qint64 as such; the scaling by 10000 is what leaves the range.
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)Currency::fromUnits(INT64_MAX / 1000); }), vb::err::Overflow);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(cur("1") / 0); }), vb::err::DivisionByZero);
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(cur("1") / cur("0")); }), vb::err::DivisionByZero);
    // The counter-check: a sum at the edge that stays in range raises nothing, which ErrorNumberOf
    // reports as 0.
    EXPECT_EQ(vb::ErrorNumberOf([&] { (void)(max + cur("-1")); }), 0);
}

TEST(Currency, RoundsUnderBothRules)
{
    // Values off a half give the same result under both rules, and so does a half whose even
    // neighbour is also the outer one, as 3.5 to 4. "1.23456" is already 1.2346 when cur has read
    // it, so rounding to four digits changes nothing there.
    const struct {
        const char* value;
        int digits;
        const char* even;
        const char* away;
    } cases[] = {
        {"2.675", 2, "2.68", "2.68"},   // exact decimal: no binary surprise
        {"2.665", 2, "2.66", "2.67"},   {"-2.665", 2, "-2.66", "-2.67"},
        {"2.5", 0, "2", "3"},           {"3.5", 0, "4", "4"},
        {"-0.5", 0, "0", "-1"},         {"1.23456", 4, "1.2346", "1.2346"},
        {"0.05", 1, "0", "0.1"},        {"12.3449", 2, "12.34", "12.34"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vb::RoundHalfEven(cur(c.value), c.digits), cur(c.even)) << c.value;
        EXPECT_EQ(vb::RoundHalfAway(cur(c.value), c.digits), cur(c.away)) << c.value;
    }
    EXPECT_EQ(vb::ErrorNumberOf([] { (void)Currency(1).roundHalfEven(5); }), vb::err::InvalidProcedureCall);
}

TEST(Currency, LivesInQVariantWithConversions)
{
    // The conversions to and from double, integer and text are not built into QVariant for a
    // custom type; these checks fail if they are not registered.
    const QVariant v = QVariant::fromValue(cur("1234.5"));
    EXPECT_EQ(v.value<Currency>(), cur("1234.5"));
    EXPECT_DOUBLE_EQ(v.toDouble(), 1234.5);
    EXPECT_EQ(v.toString(), "1234,5");
    EXPECT_TRUE(v == QVariant::fromValue(cur("1234.50")));
    EXPECT_EQ(QVariant(2.25).value<Currency>(), cur("2.25"));
    EXPECT_EQ(QVariant(qlonglong(24708)).value<Currency>(), cur("24708"));
    // 2^62 whole units cannot be scaled. The failed conversion shows as a default Currency, which
    // a caller cannot tell from a real zero by the value alone.
    EXPECT_EQ(QVariant(qlonglong(1) << 62).value<Currency>(), Currency()) << "out of range: no value";
    EXPECT_EQ(QVariant(QStringLiteral("1 000,5")).value<Currency>(), cur("1000.5"));
    // Not const, because convert changes the variant in place; the text it then holds is the Czech
    // form.
    QVariant text = QVariant::fromValue(cur("7.5"));
    EXPECT_TRUE(text.convert(QMetaType::fromType<QString>()));
    EXPECT_EQ(text.toString(), "7,5");
}
