/*
 * Holds a number as two digit strings, before and after the point, so that scaling and rounding
 * for display happen in decimal and not in binary. of() picks the way in by the value's type, with
 * ofDouble() for what is not taken digit by digit. shift() is the basic step: ofDouble() and
 * normalize() place the point with it. The operations finish with trim(), on which isZero()
 * relies.
 */
#include "platform/core/vb/DecimalDigits.h"

#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/currency/Currency.h"

#include <cmath>
#include <cstdio>

namespace vb {

namespace {

// "1299" + 1 at the last digit = "1300"; a carry past the front adds a digit.
QString incremented(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // The result is then one digit longer, which roundTo() allows for.
    return u'1' + digits;
}

} // namespace

DecimalDigits DecimalDigits::ofDouble(double value)
{
    DecimalDigits d;
    d.negative_ = std::signbit(value) && value != 0.0;
    // Infinity and NaN come out as zero.
    if (!std::isfinite(value))
        return d;
    char buf[64];
    // One digit before the point and 14 after make 15, which hides binary noise: 0.1 + 0.2 reads
    // as 0.3.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    d.whole_ = s.left(e).remove(u'.');   // 15 digits, point after the first
    const int exponent = s.mid(e + 1).toInt();
    // The digits now stand as a whole number, 14 places too large. For 1234.5 the exponent is 3,
    // so the point moves by -11 and leaves 1234 and 5.
    d.shift(exponent - 14);
    return d;
}

DecimalDigits DecimalDigits::of(const QVariant& value)
{
    // Split from its text, so the amount never passes through a double.
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        const QString text = value.value<Currency>().toString();
        DecimalDigits d;
        d.negative_ = text.startsWith(u'-');
        const QString body = d.negative_ ? text.mid(1) : text;
        const qsizetype dot = body.indexOf(u'.');
        d.whole_ = dot < 0 ? body : body.left(dot);
        d.fraction_ = dot < 0 ? QString() : body.mid(dot + 1);
        d.trim();
        return d;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::UInt: {
        const qlonglong n = value.toLongLong();
        DecimalDigits d;
        d.negative_ = n < 0;
        // The sign is dropped from the text, as the lowest 64-bit number has no positive
        // counterpart.
        d.whole_ = QString::number(n).remove(u'-');
        d.trim();
        return d;
    }
    case QMetaType::Bool:
        // True is -1 in VB.
        return ofDouble(value.toBool() ? -1.0 : 0.0);
    case QMetaType::Float:
        // A float widened directly would show its error, 0.1 as 0.100000001490116; seven digits of
        // text bring back 0.1.
        return ofDouble(QString::number(value.toFloat(), 'g', 7).toDouble());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ofDouble(ToOADate(value.toDateTime()));
    default:
        return ofDouble(value.toDouble());
    }
}

bool DecimalDigits::isZero() const
{
    return whole_.isEmpty() && fraction_.isEmpty();
}

void DecimalDigits::shift(int n)
{
    QString all = whole_ + fraction_;
    qsizetype point = whole_.size() + n;
    // Zeros fill the gap in front: 1.5 shifted by -3 has its point at -2 and becomes .0015.
    if (point < 0) {
        all = QString(-point, u'0') + all;
        point = 0;
    }
    if (point > all.size())
        all += QString(point - all.size(), u'0');
    whole_ = all.left(point);
    fraction_ = all.mid(point);
    trim();
}

void DecimalDigits::roundTo(int places)
{
    if (fraction_.size() <= places)
        return;
    // The first dropped digit alone decides.
    const bool up = fraction_[places] >= u'5';
    QString kept = whole_ + fraction_.left(places);
    if (up)
        kept = incremented(kept.isEmpty() ? QStringLiteral("0") : kept);
    // Counted from the end, so a carry lands in the whole part: 1299.96 to one place is 12999,
    // then 13000, and splits as 1300 and 0.
    const qsizetype point = kept.size() - places;
    whole_ = kept.left(point);
    fraction_ = kept.mid(point);
    trim();
}

int DecimalDigits::normalize(int wholeDigits)
{
    if (isZero())
        return 0;
    // Place of the first significant digit, counted from the point (1 = ones).
    int lead = int(whole_.size());
    if (whole_.isEmpty()) {
        qsizetype firstNonZero = 0;
        // Ends because a nonzero number with an empty whole part has a nonzero digit here.
        while (fraction_[firstNonZero] == u'0')
            ++firstNonZero;
        lead = -int(firstNonZero);
    }
    // With one digit wanted, 1234.5 has lead 4 and returns 3, leaving 1.2345; 0.05 has lead -1 and
    // returns -2, leaving 5.
    const int exponent = lead - wholeDigits;
    shift(-exponent);
    return exponent;
}

void DecimalDigits::trim()
{
    qsizetype lead = 0;
    while (lead < whole_.size() && whole_[lead] == u'0')
        ++lead;
    whole_ = whole_.mid(lead);
    while (fraction_.endsWith(u'0'))
        fraction_.chop(1);
    // Zero has no sign, so a negative number rounded away to nothing loses its own.
    if (isZero())
        negative_ = false;
}

} // namespace vb
