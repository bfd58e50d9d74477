#include "platform/core/currency/MoneyText.h"

#include <gtest/gtest.h>

using vb::Currency;
using vb::MoneyText;

TEST(MoneyText, ReadsAmountsToTheHalerAndNoFurther)
{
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
        if (amount && c.raw) {
            EXPECT_EQ(amount->raw(), *c.raw) << c.text;
        }
    }
}

TEST(MoneyText, TheRefusalSaysWhyAndNamesTheBox)
{
    EXPECT_TRUE(MoneyText::refusal(QStringLiteral("99,99"), QStringLiteral("Částka")).isEmpty());
    const QString mista = MoneyText::refusal(QStringLiteral("99,999"), QStringLiteral("Částka"));
    EXPECT_TRUE(mista.contains(QStringLiteral("dvě desetinná místa"))) << mista.toStdString();
    EXPECT_TRUE(mista.contains(QStringLiteral("\"Částka\""))) << mista.toStdString();
    const QString zadna = MoneyText::refusal(QStringLiteral("1,2,3"), QStringLiteral("Nájem"));
    EXPECT_TRUE(zadna.contains(QStringLiteral("platnou částku"))) << zadna.toStdString();
    // The four places of rates and code books stay where they were read so.
    EXPECT_EQ(Currency::fromText(QStringLiteral("99,999"))->raw(), 999990);
}
