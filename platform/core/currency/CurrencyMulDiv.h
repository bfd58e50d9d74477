#pragma once
// Money times a quantity or a rate, rounded once: a piece rent times 1.5 pieces, a price times
// a yearly wear of 12.5 % over 1200 months-percent, an amount times per mille times days over
// 1000. Done in doubles, such products lose a haléř to binary fractions (20.83 × 1.5 is
// 31.2449… there) or to a rounding in between.
#include "platform/core/currency/Currency.h"

namespace vb {

// num ÷ den to a whole number by `rule` (den not 0).
__int128 DivideRounded(__int128 num, __int128 den, Rounding rule);

// amount × factor ÷ divisor, exact until one rounding to `digits` places (0..4) by `rule`.
// Raises 5 for other digits, 11 for a divisor of 0 and 6 when the result leaves the range.
Currency MulDiv(Currency amount, Currency factor, qint64 divisor, int digits, Rounding rule);

// A count or rate held as a Single (1.5 pieces, 12.5 %) as the decimal it was entered as, to
// four places.
inline Currency Factor(float value) { return Currency::fromDouble(double(value)); }

} // namespace vb
