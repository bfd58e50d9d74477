/*
 * Checks MulDiv against exact decimal results and Factor against the decimal its float literal was
 * written as. Amounts are given as text and read by cur, so no expected value passes through a
 * double.
 */
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/currency/tests/CurrencyText.h"

#include <gtest/gtest.h>

using vb::Currency;
using vb::Rounding;
using currencytest::cur;

TEST(CurrencyMulDiv, RoundsOnceAndExactly)
{
    // The two rules part at halves: 20.83 × 1.5 is 31.245, which becomes 31.25 away from zero but
    // 31.24 to even. The negative row pins that "away" means the larger magnitude.
    const struct {
        const char* amount;
        const char* factor;
        qint64 divisor;
        int digits;
        Rounding rule;
        const char* expected;
    } cases[] = {
        {"20.83", "1.5", 1, 2, Rounding::HalfAway, "31.25"},    // 31.245: in doubles 31.24
        {"20.83", "1.5", 1, 2, Rounding::HalfEven, "31.24"},
        {"20.83", "2.5", 1, 2, Rounding::HalfAway, "52.08"},    // 52.075: in doubles 52.07
        {"-20.83", "1.5", 1, 2, Rounding::HalfAway, "-31.25"},
        {"2400", "12.5", 1200, 2, Rounding::HalfAway, "25"},
        {"1205.97", "1", 1200, 2, Rounding::HalfAway, "1"},     // 1.004975: via 1.0050 it gives 1.01
        {"1002", "75", 1000, 1, Rounding::HalfEven, "75.2"},    // 75.15
        {"1000.2", "75", 1000, 1, Rounding::HalfEven, "75"},    // 75.015
        {"0.0001", "0.0001", 1, 4, Rounding::HalfAway, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::MulDiv(cur(c.amount), cur(c.factor), c.divisor, c.digits, c.rule), cur(c.expected))
            << c.amount << " * " << c.factor << " / " << c.divisor;
    EXPECT_EQ(vb::ErrorNumberOf([] { (void)vb::MulDiv(Currency(1), Currency(1), 0, 2, Rounding::HalfAway); }),
              vb::err::DivisionByZero);
    EXPECT_EQ(vb::ErrorNumberOf([] { (void)vb::MulDiv(Currency(1), Currency(1), 1, 5, Rounding::HalfAway); }),
              vb::err::InvalidProcedureCall);
    // 10^9 × 10^9 is 10^18 units, beyond the limit of about 9.2 × 10^14, although both operands
    // fit.
    EXPECT_EQ(vb::ErrorNumberOf([] { (void)vb::MulDiv(Currency(1000000000), Currency(1000000000), 1, 2, Rounding::HalfAway); }),
              vb::err::Overflow);
}

// A float widened to double keeps its binary error (0.1f is about 0.1000000015); rounding to four
// places drops it, so the comparison can be exact.
TEST(CurrencyMulDiv, FactorOfASingleIsTheDecimalEntered)
{
    EXPECT_EQ(vb::Factor(1.5f), cur("1.5"));
    EXPECT_EQ(vb::Factor(0.1f), cur("0.1"));
    EXPECT_EQ(vb::Factor(6.67f), cur("6.67"));
    EXPECT_EQ(vb::Factor(-2.5f), cur("-2.5"));
}
