/*
 * Keeps each number as a whole mantissa and a power of ten, so products and sums stay exact until
 * one final division rounds them. Values enter through the of functions, are combined by the
 * operators and leave through Share as Currency or through RoundSingle as a Single. The helpers
 * multiply and scale in 128 bits and raise Overflow instead of wrapping. Share and RoundSingle
 * differ only in how they choose the power of ten and in what they do with the rounded steps.
 */
#include "KVRVystupy/settlement/SettlementDecimal.h"

#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QString>
#include <limits>
#include <utility>

namespace {

using Wide = __int128;

Wide SettlementDecimalTimes(Wide a, Wide b)
{
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        throw vb::VbError(vb::err::Overflow);
    return product;
}

Wide SettlementDecimalScaled(Wide value, int tens)
{
    for (int i = 0; i < tens; ++i)
        value = SettlementDecimalTimes(value, 10);
    return value;
}

Wide SettlementDecimalDivide(Wide num, Wide den)
{
    return vb::DivideRounded(num, den, vb::Rounding::HalfEven);
}

} // namespace

// "1.5e-05" splits at the e into "1.5" and -5. Dropping the point gives 15, and the one digit
// behind it lowers the exponent to -6, so the value is 15 × 10^-6.
SettlementDecimal SettlementDecimal::of(float value)
{
    // The digits of the Single as printed: "64.3", "1.5e-05", "1234567".
    const QString text = QString::number(double(value), 'g', 7);
    const qsizetype e = text.indexOf(u'e');
    const QString digits = e < 0 ? text : text.left(e);
    int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    const qsizetype point = digits.indexOf(u'.');
    QString whole = digits;
    if (point >= 0) {
        exponent -= int(digits.size() - point - 1);
        whole.remove(point, 1);
    }
    return SettlementDecimal(Wide(whole.toLongLong()), exponent);
}

SettlementDecimal SettlementDecimal::ofVariant(const QVariant& value)
{
    if (vb::isNullOrEmpty(value))
        return SettlementDecimal();
    // Currency has to be caught before the switch: its default branch goes through a Single and
    // would cut the amount to seven digits.
    if (value.metaType() == QMetaType::fromType<vb::Currency>())
        return of(value.value<vb::Currency>());
    // Whole numbers stay whole. A Double lands in the default branch, is narrowed to a Single and
    // so also counts with seven significant digits.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Bool:
        return of(qint64(vb::CLng(value)));
    default:
        return of(vb::CSng(value));
    }
}

SettlementDecimal operator*(SettlementDecimal a, SettlementDecimal b)
{
    return SettlementDecimal(SettlementDecimalTimes(a.m_Mantissa, b.m_Mantissa), a.m_Exponent + b.m_Exponent);
}

SettlementDecimal operator+(SettlementDecimal a, SettlementDecimal b)
{
    // Both on the finer exponent, then added.
    if (a.m_Exponent < b.m_Exponent)
        std::swap(a, b);
    // After the swap a has the larger or equal exponent, so the count of tens is never negative.
    // For 64.3 + 0.0005, 643 is scaled by three tens to 643000, and 643005 × 10^-4 is the sum.
    const Wide scaled = SettlementDecimalScaled(a.m_Mantissa, a.m_Exponent - b.m_Exponent);
    Wide sum = 0;
    if (__builtin_add_overflow(scaled, b.m_Mantissa, &sum))
        throw vb::VbError(vb::err::Overflow);
    return SettlementDecimal(sum, b.m_Exponent);
}

vb::Currency SettlementDecimal::Share(SettlementDecimal numerator, SettlementDecimal denominator, int digits)
{
    if (digits < 0 || digits > 4)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (denominator.m_Mantissa == 0)
        throw vb::VbError(vb::err::DivisionByZero);
    // Whole steps of 10^-digits: num × 10^(k) / den with k = eNum - eDen + digits.
    const int k = numerator.m_Exponent - denominator.m_Exponent + digits;
    // The power of ten goes to the side where it multiplies, so both operands stay whole. Money
    // 100 shared by the integer 3 to 2 places: k = -4 - 0 + 2 = -2, 1000000 / 300 gives 3333
    // steps, raw is 333300, and the share is 33.33.
    const Wide num = k >= 0 ? SettlementDecimalScaled(numerator.m_Mantissa, k) : numerator.m_Mantissa;
    const Wide den = k >= 0 ? denominator.m_Mantissa : SettlementDecimalScaled(denominator.m_Mantissa, -k);
    const Wide steps = SettlementDecimalDivide(num, den);
    const Wide raw = SettlementDecimalScaled(steps, 4 - digits);
    // Raw counts ten-thousandths and must fit 64 bits before it is narrowed to a Currency.
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        throw vb::VbError(vb::err::Overflow);
    return vb::Currency::fromRaw(qint64(raw));
}

float SettlementDecimal::RoundSingle(float value, int digits)
{
    const SettlementDecimal d = of(value);
    const int k = d.m_Exponent + digits;
    if (k >= 0)
        return value;   // already no more places than asked
    // 12.25 to one place is 1225 / 10, a tie that goes to the even 122. Reading the text "122e-1"
    // then gives the Single nearest to 12.2.
    const Wide steps = SettlementDecimalDivide(d.m_Mantissa, SettlementDecimalScaled(1, -k));
    return QString::number(qint64(steps)).append(QStringLiteral("e-%1").arg(digits)).toFloat();
}
