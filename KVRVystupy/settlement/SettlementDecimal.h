#pragma once
// Exact decimal arithmetic of the settlement shares: money and quantities enter as the decimals
// they stand for (a Single as it prints, 64.3 and not 64.30000305), products and quotients are
// kept exact and the share is rounded once, halves to even. A double would lose a haléř to
// binary fractions now and then (12.25 to tenths is a tie only in decimal).
#include "platform/core/currency/Currency.h"

#include <QVariant>

class SettlementDecimal {
public:
    constexpr SettlementDecimal() = default;
    static SettlementDecimal of(vb::Currency value) { return SettlementDecimal(value.raw(), -4); }
    // The Single as VB prints it: seven significant digits.
    static SettlementDecimal of(float value);
    static SettlementDecimal of(qint64 value) { return SettlementDecimal(value, 0); }
    // A number held in a variant (Single, Double, Currency, integer); Empty and Null give 0.
    static SettlementDecimal ofVariant(const QVariant& value);

    bool isZero() const { return m_Mantissa == 0; }
    // Raises Overflow when the exact product leaves 128 bits.
    friend SettlementDecimal operator*(SettlementDecimal a, SettlementDecimal b);
    // The exact sum; raises Overflow when it leaves 128 bits.
    friend SettlementDecimal operator+(SettlementDecimal a, SettlementDecimal b);

    // numerator ÷ denominator rounded once to `digits` places (0..4), halves to even. Raises
    // Division by zero for a zero denominator and Overflow out of the money range.
    static vb::Currency Share(SettlementDecimal numerator, SettlementDecimal denominator, int digits);
    static vb::Currency Round(SettlementDecimal value, int digits) { return Share(value, of(qint64(1)), digits); }
    // The value rounded to `digits` places (0..7) as a Single, halves to even.
    static float RoundSingle(float value, int digits);

private:
    constexpr SettlementDecimal(__int128 mantissa, int exponent) : m_Mantissa(mantissa), m_Exponent(exponent) { }

    __int128 m_Mantissa = 0;   // value = mantissa × 10^exponent
    int m_Exponent = 0;
};
