/*
 * Implements amounts held as a 64-bit count of ten-thousandths. Exact arithmetic runs in 128 bits,
 * is rounded where it must be and then narrowed by checked, while factors and divisors of type
 * double go through long double. Typed text is read in two stages: parseTyped splits it into sign,
 * whole part and fraction, and rawOf rounds these to raw units. Arithmetic that fails throws a
 * VbError, but text that is no number or out of range gives nullopt.
 */
#include "platform/core/currency/Currency.h"
#include "platform/core/currency/CurrencyMulDiv.h"

#include "platform/core/vberror/VbError.h"

#include <cmath>
#include <charconv>
#include <limits>

namespace vb {

namespace {

using Wide = __int128;

constexpr Wide MaxRaw = std::numeric_limits<qint64>::max();
constexpr Wide MinRaw = std::numeric_limits<qint64>::min();

qint64 checked(Wide v)
{
    if (v > MaxRaw || v < MinRaw)
        throw VbError(err::Overflow);
    return qint64(v);
}

Wide divRound(Wide num, Wide den, bool halfEven)
{
    return DivideRounded(num, den, halfEven ? Rounding::HalfEven : Rounding::HalfAway);
}

qint64 roundedFromLongDouble(long double scaled)
{
    // 2^63 itself is refused, but -2^63 is the lowest qint64 and passes.
    if (!std::isfinite(scaled) || scaled >= 0x1p63L || scaled < -0x1p63L)
        throw VbError(err::Overflow);
    const long double r = std::nearbyintl(scaled);   // default rounding: halves to even
    // Rounding can lift a value onto the limit: where long double has a 64-bit mantissa, 2^63 -
    // 0.5 passes the first check and becomes 2^63.
    if (r >= 0x1p63L)
        throw VbError(err::Overflow);
    return qint64(r);
}

// n must not exceed 38, as 10^39 does not fit 128 bits; the callers keep their exponents below
// that.
Wide pow10(int n)
{
    Wide f = 1;
    while (n-- > 0)
        f *= 10;
    return f;
}

void requireDigits(int digits)
{
    if (digits < 0 || digits > 4)
        throw VbError(err::InvalidProcedureCall);
}

bool isGroupBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// Three digits, then the end, a separator or another blank.
bool startsGroup(const QString& text, qsizetype at)
{
    if (at + 3 > text.size())
        return false;
    for (qsizetype k = at; k < at + 3; ++k) {
        if (!text[k].isDigit())
            return false;
    }
    // A fourth digit means no thousands group: "1 234" passes, "1 2345" does not.
    return at + 3 == text.size() || !text[at + 3].isDigit();
}

// A number as typed: its sign, whole part and decimal places (the first 30 kept).
struct Typed {
    bool negative = false;
    Wide whole = 0, frac = 0;
    // Needed because frac loses leading zeros: "0,05" gives frac 5 with fracDigits 2.
    int fracDigits = 0;
    int places = 0;   // up to the last place that is not zero, however far it was typed
};

// Reads [sign] digits [blanks between digits] [separator digits].
std::optional<Typed> parseTyped(const QString& input)
{
    const QString text = input.trimmed();
    int i = 0;
    Typed t;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        t.negative = text[i++] == u'-';
    int wholeDigits = 0, typedPlaces = 0;
    bool inFraction = false;
    // Whole digits stop being added once the value reaches 2^100. It then stays below 2^104, so
    // the factor 10^4 in rawOf cannot overflow 128 bits, and it is still far out of range and
    // refused there.
    constexpr Wide Cap = Wide(1) << 100;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            const int d = c.unicode() - '0';
            if (inFraction) {
                ++typedPlaces;
                if (d != 0)
                    t.places = typedPlaces;
                if (t.fracDigits < 30) {
                    t.frac = t.frac * 10 + d;
                    ++t.fracDigits;
                }
            } else {
                if (t.whole < Cap)
                    t.whole = t.whole * 10 + d;
                ++wholeDigits;
            }
        } else if ((c == u',' || c == u'.') && !inFraction) {
            inFraction = true;
        } else if (isGroupBlank(c) && !inFraction && wholeDigits > 0 && startsGroup(text, i + 1)) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    // ",5" and "5," are numbers; a lone sign or separator is not.
    if (wholeDigits == 0 && t.fracDigits == 0)
        return std::nullopt;
    return t;
}

// The typed number in raw units, rounded once to `digits` places; nullopt out of range.
std::optional<qint64> rawOf(const Typed& t, int digits, Rounding rule)
{
    // The fraction is rounded before the sign is applied. For "0,125" at 2 places, 125 / 10 is a
    // tie at 12: HalfEven keeps 12 and gives raw 1200, HalfAway takes 13 and gives 1300.
    Wide units = t.whole * pow10(digits);
    if (t.fracDigits <= digits)
        units += t.frac * pow10(digits - t.fracDigits);
    else
        units += DivideRounded(t.frac, pow10(t.fracDigits - digits), rule);
    Wide raw = units * pow10(4 - digits);
    if (t.negative)
        raw = -raw;
    if (raw > MaxRaw || raw < MinRaw)
        return std::nullopt;
    return qint64(raw);
}

std::optional<qint64> parseRaw(const QString& input)
{
    const auto typed = parseTyped(input);
    return typed ? rawOf(*typed, 4, Rounding::HalfEven) : std::nullopt;
}

QString groupDigits(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // Counted from the right: in 1234567 (n = 7) the blanks go before i = 1 and i = 4, giving
        // 1 234 567.
        if (i > 0 && (n - i) % 3 == 0)
            out += u' ';
        out += digits[i];
    }
    return out;
}

// The text of a raw value: whole part, separator and `decimals` places; trailing zeros
// dropped when `trim`.
QString rawText(qint64 raw, QChar separator, int decimals, bool trim, bool grouping)
{
    const Wide v = raw;
    const Wide mag = v < 0 ? -v : v;
    const auto whole = quint64(mag / Currency::Scale);
    // Padding restores leading zeros, so the remainder 500 gives 0500. left() cuts without
    // rounding, so a caller that wants fewer places rounds first.
    QString fraction = QString::number(quint64(mag % Currency::Scale)).rightJustified(4, u'0').left(decimals);
    if (trim) {
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
    }
    QString digits = QString::number(whole);
    if (grouping)
        digits = groupDigits(digits);
    QString out = raw < 0 ? QStringLiteral("-") : QString();
    out += digits;
    if (!fraction.isEmpty())
        out += separator + fraction;
    return out;
}

} // namespace

Currency Currency::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw VbError(err::Overflow);
    // Most stored amounts have at most four decimals. Below 2^50 units no two such amounts
    // share a double, so one that reads back exactly is the shortest decimal of the value.
    if (std::fabs(value) < 1e11) {
        const qint64 units = std::llround(value * double(Scale));
        if (double(units) / double(Scale) == value)
            return fromRaw(units);
    }
    // The shortest decimal that reads back as this double: 0.00015 is 0.00015, not
    // 0.000149999…, and a stored amount of 16 digits comes back whole.
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific).ptr;
    const QString text = QString::fromLatin1(buf, end - buf);
    const qsizetype e = text.indexOf(u'e');
    QString mantissa = text.left(e).remove(u'.');
    const Wide digits = mantissa.toLongLong();
    // The power of ten that turns the digits into raw units: 0.00015 is 1.5e-04, digits 15, shift
    // -4 - 1 + 4 = -1, and 15 / 10 rounds to raw 2. The minus sign is removed only after digits
    // has taken it, so that it does not count as a digit.
    const int shift = text.mid(e + 1).toInt() - int(mantissa.remove(u'-').size() - 1) + 4;
    // At most 17 digits times 10^20 still fit 128 bits; a larger shift is out of range anyway, as
    // zero has returned above.
    if (shift > 20)
        throw VbError(err::Overflow);
    if (shift >= 0)
        return fromRaw(checked(digits * pow10(shift)));
    // Below -36 the value is far less than half a unit, so it is 0 and pow10 stays within 128
    // bits.
    return fromRaw(shift < -36 ? 0 : checked(divRound(digits, pow10(-shift), true)));
}

Currency Currency::fromUnits(qint64 units)
{
    return fromRaw(checked(Wide(units) * Scale));
}

std::optional<Currency> Currency::fromText(const QString& text)
{
    const auto raw = parseRaw(text);
    if (!raw)
        return std::nullopt;
    return fromRaw(*raw);
}

std::optional<Currency> Currency::fromText(const QString& text, int digits, Rounding rule)
{
    requireDigits(digits);
    const auto typed = parseTyped(text);
    const auto raw = typed ? rawOf(*typed, digits, rule) : std::nullopt;
    if (!raw)
        return std::nullopt;
    return fromRaw(*raw);
}

std::optional<int> Currency::placesIn(const QString& text)
{
    const auto typed = parseTyped(text);
    if (!typed || !rawOf(*typed, 4, Rounding::HalfEven))
        return std::nullopt;
    // May exceed what an amount holds: "0,12345" gives 5, while "1,500" gives 1.
    return typed->places;
}

QString Currency::toString() const
{
    return rawText(raw_, u'.', 4, true, false);
}

QString Currency::toLocalString() const
{
    return rawText(raw_, u',', 4, true, false);
}

QString Currency::toLocalString(int decimals, bool grouping) const
{
    // Rounding comes first because rawText only cuts: raw 19999 at 2 decimals becomes 20000 and
    // shows 2,00, where cutting alone would show 1,99.
    return rawText(roundHalfEven(decimals).raw_, u',', decimals, false, grouping);
}

Currency Currency::roundHalfEven(int digits) const
{
    requireDigits(digits);
    const Wide f = pow10(4 - digits);
    // At 2 digits f is 100: raw 12350 is 123.5 steps and becomes 12400, and 12450 becomes 12400
    // too, where roundHalfAway gives 12500.
    return fromRaw(checked(divRound(raw_, f, true) * f));
}

Currency Currency::roundHalfAway(int digits) const
{
    requireDigits(digits);
    const Wide f = pow10(4 - digits);
    return fromRaw(checked(divRound(raw_, f, false) * f));
}

__int128 DivideRounded(__int128 num, __int128 den, Rounding rule)
{
    if (den < 0) {
        // With den positive the doubled remainder can be compared with it directly. den must not
        // be 0; callers check that.
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    const __int128 r = num % den;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    // Taken from num because q may be 0: -7 / 10 leaves q at 0 and must still step to -1.
    const int dir = num < 0 ? -1 : 1;
    if (twice > den || (twice == den && (rule == Rounding::HalfAway || q % 2 != 0)))
        q += dir;
    return q;
}

Currency MulDiv(Currency amount, Currency factor, qint64 divisor, int digits, Rounding rule)
{
    requireDigits(digits);
    if (divisor == 0)
        throw VbError(err::DivisionByZero);
    // Dividing by scale, divisor and step at once avoids rounding a rounded value. 100 × 21 / 100
    // at 2 digits is 1000000 × 210000 / 10^8 = 2100 steps of 100, raw 210000, which is 21.
    const Wide step = pow10(4 - digits);
    // raw × raw counts 10^-8 units; one division brings them to whole steps.
    const Wide steps = divRound(Wide(amount.raw()) * factor.raw(), Wide(Currency::Scale) * divisor * step,
                                rule == Rounding::HalfEven);
    return Currency::fromRaw(checked(steps * step));
}

Currency Currency::abs() const
{
    // The lowest raw value has no positive counterpart in 64 bits, so it throws here and in the
    // unary minus.
    return fromRaw(checked(raw_ < 0 ? -Wide(raw_) : Wide(raw_)));
}

Currency Currency::operator-() const
{
    return fromRaw(checked(-Wide(raw_)));
}

Currency& Currency::operator+=(Currency o)
{
    // checked throws before the assignment, so an overflow leaves the amount as it was.
    raw_ = checked(Wide(raw_) + o.raw_);
    return *this;
}

Currency& Currency::operator-=(Currency o)
{
    raw_ = checked(Wide(raw_) - o.raw_);
    return *this;
}

Currency& Currency::operator*=(Currency o)
{
    // The product carries the scale twice, so one is divided out: 1.5 × 1.5 is 15000 × 15000 /
    // 10000 = 22500, which is 2.25.
    raw_ = checked(divRound(Wide(raw_) * o.raw_, Scale, true));
    return *this;
}

Currency& Currency::operator*=(qint64 n)
{
    raw_ = checked(Wide(raw_) * n);
    return *this;
}

Currency& Currency::operator*=(double d)
{
    raw_ = roundedFromLongDouble(static_cast<long double>(raw_) * d);
    return *this;
}

Currency& Currency::operator/=(qint64 n)
{
    if (n == 0)
        throw VbError(err::DivisionByZero);
    raw_ = checked(divRound(raw_, n, true));
    return *this;
}

Currency& Currency::operator/=(double d)
{
    if (d == 0.0)
        throw VbError(err::DivisionByZero);
    raw_ = roundedFromLongDouble(static_cast<long double>(raw_) / d);
    return *this;
}

double operator/(Currency a, Currency b)
{
    if (b.raw_ == 0)
        throw VbError(err::DivisionByZero);
    // Both counts carry the same scale, which cancels: the result is a plain ratio, not an amount.
    return double(static_cast<long double>(a.raw_) / static_cast<long double>(b.raw_));
}

} // namespace vb
