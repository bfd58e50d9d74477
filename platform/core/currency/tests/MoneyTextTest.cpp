/*
 * Pins how typed amounts are accepted, rounded or refused. The same texts go through read under
 * each Places choice, and the results are compared as raw ten-thousandths, with an empty optional
 * for "no amount". The remaining tests cover the Czech messages of refusal and the place counting
 * in beyondHaler and Currency::placesIn.
 */
#include "platform/core/currency/MoneyText.h"

#include <gtest/gtest.h>

#include <optional>

using vb::Currency;
using vb::MoneyText;

TEST(MoneyText, ReadsAmountsToTheHalerAndNoFurther)
{
    // read is called without a choice here, so the table also fixes the default as Refuse.
    // "99,990" passes because zeros at the end do not count as places.
    const struct {
        const char* text;
        std::optional<qint64> raw;
    } cases[] = {
        {"99,99", 999900},      {"99,999", std::nullopt}, {"0,005", std::nullopt}, {"1,00001", std::nullopt},
        {"99,990", 999900},     {"1 234,5", 12345000},    {"1234.50", 12345000},   {"-190", -1900000},
        {"  12 ", 120000},      {"", std::nullopt},       {"1,2,3", std::nullopt}, {"abc", std::nullopt},
        {"-0,01", -100},        {"6 179,999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto amount = MoneyText::read(QString::fromUtf8(c.text));
        EXPECT_EQ(amount.has_value(), c.raw.has_value()) << c.text;
        // EXPECT_EQ does not stop the test, so a mismatch above still gets here; the guard keeps
        // an empty optional from being dereferenced.
        if (amount && c.raw) {
            EXPECT_EQ(amount->raw(), *c.raw) << c.text;
        }
    }
}

TEST(MoneyText, TheRefusalSaysWhyAndNamesTheBox)
{
    EXPECT_TRUE(MoneyText::refusal(QStringLiteral("99,99"), QStringLiteral("Částka")).isEmpty());
    // Too many places and no number at all must give different messages, so the checks look for
    // the phrase that belongs to each and not for the whole sentence.
    const QString mista = MoneyText::refusal(QStringLiteral("99,999"), QStringLiteral("Částka"));
    EXPECT_TRUE(mista.contains(QStringLiteral("dvě desetinná místa"))) << mista.toStdString();
    EXPECT_TRUE(mista.contains(QStringLiteral("\"Částka\""))) << mista.toStdString();
    const QString zadna = MoneyText::refusal(QStringLiteral("1,2,3"), QStringLiteral("Nájem"));
    EXPECT_TRUE(zadna.contains(QStringLiteral("platnou částku"))) << zadna.toStdString();
    // The four places of rates and code books stay where they were read so.
    EXPECT_EQ(Currency::fromText(QStringLiteral("99,999"))->raw(), 999990);
}

// One reader for every box of amounts, each box saying what it does with places beyond the
// haléř: the rent refuses them, the cost card rounds them away from zero, a filter keeps them.
TEST(MoneyText, OneReaderTakesEachBoxsPlaces)
{
    constexpr std::nullopt_t none = std::nullopt;
    // The columns differ only when a nonzero digit stands past the second place. "0,01499999" is
    // refused, gives 0,01 to the haléř and 0,0150 at four places; rounding that 0,0150 again would
    // wrongly give 0,02. Near the upper limit "…477,5807" fits and rounds down to ,58, while
    // "…477,59" exceeds the range under every choice.
    const struct {
        const char* text;
        std::optional<qint64> refuse, toHaler, four;
    } cases[] = {
        {"99,99", 999900, 999900, 999900},
        {"99,990", 999900, 999900, 999900},
        {"99,999", none, 1000000, 999990},
        {"0,005", none, 100, 50},
        {"-0,005", none, -100, -50},
        {"1,00001", none, 10000, 10000},
        // Rounded once from every place typed, not first to four places.
        {"0,01499999", none, 100, 150},
        {"0,00499999", none, 0, 50},
        {"6 179,999", none, 61800000, 61799990},
        {"1 234,5", 12345000, 12345000, 12345000},
        {"1\u00a0234,5", 12345000, 12345000, 12345000},
        {"1\u202f234,5", 12345000, 12345000, 12345000},
        {"12 345 678,9", 123456789000, 123456789000, 123456789000},
        {"1234.50", 12345000, 12345000, 12345000},
        {"-190", -1900000, -1900000, -1900000},
        {"+5", 50000, 50000, 50000},
        {"  12 ", 120000, 120000, 120000},
        {",5", 5000, 5000, 5000},
        {"5,", 50000, 50000, 50000},
        {"-0,01", -100, -100, -100},
        {"922 337 203 685 477,58", 9223372036854775800, 9223372036854775800, 9223372036854775800},
        {"922 337 203 685 477,5807", none, 9223372036854775800, 9223372036854775807},
        {"922 337 203 685 477,59", none, none, none},
        {"1 000 000 000 000 000", none, none, none},
        {"", none, none, none},
        {"   ", none, none, none},
        {"-", none, none, none},
        {"1,2,3", none, none, none},
        {"1.000,50", none, none, none},
        {"abc", none, none, none},
        {"12O00", none, none, none},
        {"100e2", none, none, none},
        {"1 000,50 Kč", none, none, none},
        {"1000Kč", none, none, none},
        {"1 00", none, none, none},
        {"1  000", none, none, none},
    };
    // Reduces an amount to its optional raw count, so that one comparison covers both whether
    // there is an amount and which one.
    const auto raw = [](const std::optional<Currency>& amount) -> std::optional<qint64> {
        if (!amount)
            return std::nullopt;
        return amount->raw();
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(raw(MoneyText::read(text, MoneyText::Places::Refuse)), c.refuse) << c.text;
        EXPECT_EQ(raw(MoneyText::read(text, MoneyText::Places::ToHaler)), c.toHaler) << c.text;
        EXPECT_EQ(raw(MoneyText::read(text, MoneyText::Places::Four)), c.four) << c.text;
        // Ties Four to Currency::fromText: a filter's bound must read just as the plain reader
        // does.
        EXPECT_EQ(raw(MoneyText::read(text, MoneyText::Places::Four)), raw(Currency::fromText(text))) << c.text;
    }
}

TEST(MoneyText, PlacesBeyondTheHalerAreCountedByTheSameReader)
{
    // "1 2,345" is no amount because of its grouping, so only the fallback on the separator can
    // find its third place. The long row has its one nonzero digit far beyond four places, so the
    // count must come from the text and not from the rounded value, which is exactly 1.
    const struct {
        const char* text;
        bool beyond;
    } cases[] = {
        {"99,99", false}, {"99,990", false}, {"99,999", true}, {"1,00000000000000000000000000000001", true},
        {"12", false},    {"1 2,345", true}, {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MoneyText::beyondHaler(QString::fromUtf8(c.text)), c.beyond) << c.text;
    EXPECT_EQ(Currency::placesIn(QStringLiteral("1,00001")), 5);
    EXPECT_EQ(Currency::placesIn(QStringLiteral("99,990")), 2);
    // An unreadable text has no count at all, which differs from the 0 of a whole number.
    EXPECT_EQ(Currency::placesIn(QStringLiteral("1,2,3")), std::nullopt);
}
