#pragma once
// A non-negative number as decimal digits, for Format's placeholders: exact for integers and
// Currency, the 15 significant digits of a double otherwise.
#include <QString>
#include <QVariant>

namespace vb {

class DecimalDigits {
public:
    DecimalDigits() = default;
    // The magnitude of a numeric value; negative() tells its sign.
    static DecimalDigits of(const QVariant& value);
    static DecimalDigits ofDouble(double value);

    bool negative() const { return negative_; }
    bool isZero() const;
    QString whole() const { return whole_; }         // without leading zeros; "" for zero
    QString fraction() const { return fraction_; }   // without trailing zeros

    // Multiplies by 10^n (n may be negative).
    void shift(int n);
    // Rounds to `places` decimals, halves away from zero.
    void roundTo(int places);
    // Moves the point so that `wholeDigits` digits stand before it; returns the exponent.
    int normalize(int wholeDigits);

private:
    void trim();

    bool negative_ = false;
    QString whole_;
    QString fraction_;
};

} // namespace vb
