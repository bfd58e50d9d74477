#pragma once
// VB's Currency: a 64-bit integer counting ten-thousandths. Money never travels as double.
//
// Arithmetic raises vb::VbError 6 (Overflow) when a result leaves the range
// ±922 337 203 685 477,5807, and 11 (Division by zero); it never wraps.
#include <QMetaType>
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace vb {

enum class Rounding { HalfEven, HalfAway };

class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    // Whole units: Currency(12) is 12,0000.
    constexpr Currency(int units) : raw_(qint64(units) * Scale) {}

    // VB's CCur of a double: the shortest decimal that reads back as the double, rounded to
    // four decimals, halves to even (0.00025 gives 0.0002, 0.00015 gives 0.0002); so every
    // amount stored as a double comes back exactly. NaN, infinities and values out of range
    // raise Overflow.
    static Currency fromDouble(double value);
    static Currency fromUnits(qint64 units);    // whole units; overflow raises
    static constexpr Currency fromRaw(qint64 raw) { Currency c; c.raw_ = raw; return c; }

    // Text in the C form ("1234.5", "-0.25") or the Czech form ("1 234,50", "1234,5",
    // non-breaking spaces too). Blanks around are allowed; more than four decimals round half
    // to even. nullopt for anything else (and for values out of range).
    static std::optional<Currency> fromText(const QString& text);
    // The same text rounded once from every place typed to `digits` places (0..4) by `rule`:
    // "0,01499" to two places is 0,01, never 0,015 rounded again.
    static std::optional<Currency> fromText(const QString& text, int digits, Rounding rule);
    // How many places the number in the text carries up to its last one that is not zero
    // ("99,990" 2, "1,00001" 5, "12" 0); nullopt where fromText reads none.
    static std::optional<int> placesIn(const QString& text);

    constexpr qint64 raw() const { return raw_; }
    double toDouble() const { return double(raw_) / Scale; }
    // Whole units towards zero.
    constexpr qint64 units() const { return raw_ / Scale; }

    // Without trailing zeros and without grouping: C form "1234.5", Czech form "1234,5" (CStr).
    QString toString() const;
    QString toLocalString() const;
    // Exactly `decimals` places (0..4), halves to even first; grouping with blanks when asked.
    QString toLocalString(int decimals, bool grouping) const;

    Currency roundHalfEven(int digits) const;   // digits 0..4; VB Round
    Currency roundHalfAway(int digits) const;   // digits 0..4; the system's own helper
    Currency abs() const;
    int sign() const { return raw_ > 0 ? 1 : (raw_ < 0 ? -1 : 0); }
    bool isZero() const { return raw_ == 0; }

    Currency operator-() const;
    Currency& operator+=(Currency o);
    Currency& operator-=(Currency o);
    Currency& operator*=(Currency o);
    Currency& operator*=(qint64 n);
    Currency& operator*=(double d);
    Currency& operator/=(qint64 n);
    Currency& operator/=(double d);

    friend Currency operator+(Currency a, Currency b) { return a += b; }
    friend Currency operator-(Currency a, Currency b) { return a -= b; }
    // Currency × Currency keeps four decimals, halves to even.
    friend Currency operator*(Currency a, Currency b) { return a *= b; }
    friend Currency operator*(Currency a, qint64 n) { return a *= n; }
    friend Currency operator*(qint64 n, Currency a) { return a *= n; }
    friend Currency operator*(Currency a, int n) { return a *= qint64(n); }
    friend Currency operator*(int n, Currency a) { return a *= qint64(n); }
    // With a double factor the product is rounded to four decimals, halves to even, as VB
    // does when it assigns the Double result to a Currency.
    friend Currency operator*(Currency a, double d) { return a *= d; }
    friend Currency operator*(double d, Currency a) { return a *= d; }
    friend Currency operator/(Currency a, qint64 n) { return a /= n; }
    friend Currency operator/(Currency a, int n) { return a /= qint64(n); }
    friend Currency operator/(Currency a, double d) { return a /= d; }
    // Currency ÷ Currency is a Double in VB.
    friend double operator/(Currency a, Currency b);

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    qint64 raw_ = 0;
};

// Free forms of the rounding rules (see VbRound.h for doubles).
inline Currency RoundHalfEven(Currency c, int digits = 0) { return c.roundHalfEven(digits); }
inline Currency RoundHalfAway(Currency c, int digits = 0) { return c.roundHalfAway(digits); }

} // namespace vb

Q_DECLARE_METATYPE(vb::Currency)
