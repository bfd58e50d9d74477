/*
 * Turns QVariant values into VB numbers, texts, Booleans and dates, and raises VbError where a
 * value does not fit. The numeric conversions mostly pass through requireNumber, which refuses
 * Null and hands the value to numberOf, the one place where Booleans, dates, texts and Empty get
 * their number. Texts take one of two routes: parseLocalNumber reads the Czech number form,
 * parseDateText reads dates and times. Integer results share roundedInRange, which rounds first
 * and checks the range afterwards. Val stands apart with its own scanner for the decimal-point
 * form, and numberText writes the digits for both CStr and Str.
 */
#include "platform/core/vb/VbConvert.h"

#include "platform/core/vb/DateFormat.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbRound.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QRegularExpression>
#include <algorithm>
#include <QTime>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vb {

namespace {

const QMetaType CurrencyType = QMetaType::fromType<Currency>();

bool isCurrency(const QVariant& v)
{
    return v.metaType() == CurrencyType;
}

// A plain QDate gets midnight, so callers can handle a single date type.
QDateTime dateOf(const QVariant& v)
{
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

// %G with VB's exponent form ("1E-05", "1,5E+15") and the given decimal point.
QString numberText(double value, int precision, QChar point)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", precision, value);
    QString s = QString::fromLatin1(buf);
    // A negative zero, or one computed as such, prints as "-0" under %G; the sign is dropped so
    // that CStr and Str show a plain zero.
    if (s == u"-0")
        s = QStringLiteral("0");
    s.replace(u'.', point);
    return s;
}

// A Single gets fewer digits because widening it to double exposes its binary error: 64.3f with 15
// digits would read 64.3000030517578 instead of 64.3.
QString floatText(const QVariant& v, QChar point)
{
    if (v.typeId() == QMetaType::Float)
        return numberText(double(v.toFloat()), 7, point);
    return numberText(v.toDouble(), 15, point);
}

bool isFloating(const QVariant& v)
{
    return v.typeId() == QMetaType::Float || v.typeId() == QMetaType::Double;
}

// Any character that is no digit yields 99, which is above every base Val uses, so the test "below
// the base" also ends its scan.
int digitValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return 99;
}

// The ordinary space, the no-break space and the narrow no-break space all count as group
// separators.
bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The digits are read as unsigned, so "&HFFFF" gives 65535 here, whereas Val makes -1 of the same
// text. Digits beyond 64 bits or foreign to the base give nullopt.
std::optional<double> hexOrOctal(const QString& digits, int base)
{
    bool ok = false;
    const qulonglong v = digits.toULongLong(&ok, base);
    if (!ok || digits.isEmpty())
        return std::nullopt;
    return double(v);
}

// A number in the Czech form: sign, digits grouped by blanks, decimal comma, exponent,
// "Kč" around, "&H"/"&O" prefixes.
std::optional<double> parseLocalNumber(const QString& input)
{
    QString t = input.trimmed();
    if (t.endsWith(QStringLiteral("Kč")))
        t = t.chopped(2).trimmed();
    // The size test leaves a bare "&H" to the pattern below, which rejects it.
    if (t.startsWith(u'&') && t.size() > 2) {
        const QChar kind = t[1].toUpper();
        if (kind == u'H')
            return hexOrOctal(t.mid(2), 16);
        if (kind == u'O')
            return hexOrOctal(t.mid(2), 8);
        return std::nullopt;
    }
    // Plain digits (a year, a month, a code) need no pattern.
    if (!t.isEmpty() && t.size() <= 15
        && std::all_of(t.cbegin(), t.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return double(t.toLongLong());
    // Grouping is strict: after one to three digits each blank must be followed by exactly three.
    // "1 234,5" passes, "12 34" and "1234 567" do not. Both the whole part and the decimals may be
    // empty, so ",5" and "5," are accepted.
    static const QRegularExpression re(
        QStringLiteral("^[+-]?(\\d{1,3}([ \\x{00A0}\\x{202F}]\\d{3})+|\\d*)(,\\d*)?([eE][+-]?\\d+)?$"));
    if (t.isEmpty() || !re.match(t).hasMatch())
        return std::nullopt;
    QString c;
    for (QChar ch : std::as_const(t)) {
        if (!isBlank(ch))
            c += ch == u',' ? u'.' : ch;
    }
    // The pattern also matches a lone sign or comma, because its digit parts are optional; those
    // are refused here.
    if (std::none_of(c.cbegin(), c.cend(), [](QChar ch) { return ch.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const double d = c.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// Czech month words: nominative, genitive and the short forms.
std::optional<int> monthOfWord(const QString& word)
{
    const QString w = word.toLower();
    for (int m = 1; m <= 12; ++m) {
        if (w == MonthName(m) || w == MonthName(m, true) || w == DateFormat::genitiveMonth(m))
            return m;
    }
    return std::nullopt;
}

// Takes h:mm with optional seconds. A missing third group is an empty string whose toInt gives 0,
// and QTime's own validity check turns down values such as 25:00.
std::optional<QTime> parseTime(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QTime t(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return t.isValid() ? std::optional<QTime>(t) : std::nullopt;
}

// Two-digit years split at 30: "29" becomes 2029 and "30" becomes 1930. Three or more digits are
// taken literally, so "024" is the year 24, which parseDatePart then refuses.
int fullYear(const QString& digits)
{
    const int y = digits.toInt();
    if (digits.size() > 2)
        return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

// The date part: d.M.yyyy, d. M. yyyy, d.M., d.M.yy, d/M/yyyy, yyyy-MM-dd, "1. února 2024".
std::optional<QDate> parseDatePart(const QString& text)
{
    static const QRegularExpression sep(QStringLiteral("[./\\-\\s]+"));
    const QStringList parts = text.trimmed().split(sep, Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    // The current year stands in when the text has only a day and a month.
    int day = 0, month = 0, year = QDate::currentDate().year();
    // Four characters in front of two more parts mean year-month-day. Parts that are no numbers
    // become 0 here, and the validity check at the end rejects them.
    if (parts.size() == 3 && parts[0].size() == 4) {
        year = parts[0].toInt();
        month = parts[1].toInt();
        day = parts[2].toInt();
    } else {
        bool ok = false;
        day = parts[0].toInt(&ok);
        if (!ok)
            return std::nullopt;
        // A month word is tried before a number. When the word is found, ok still holds the
        // success of the day, so the check below passes.
        if (const auto m = monthOfWord(parts[1]))
            month = *m;
        else
            month = parts[1].toInt(&ok);
        if (!ok)
            return std::nullopt;
        if (parts.size() == 3) {
            parts[2].toInt(&ok);
            if (!ok)
                return std::nullopt;
            year = fullYear(parts[2]);
        }
    }
    const QDate d(year, month, day);
    if (!d.isValid() || year < 100 || year > 9999)
        return std::nullopt;
    return d;
}

// Reads a time alone, a date alone or both. The time alone must be tried first, as it would
// otherwise end up as an unreadable date part; it is placed on 30.12.1899, day zero of the OLE
// dates.
std::optional<QDateTime> parseDateText(const QString& input)
{
    QString text = input.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (const auto t = parseTime(text))
        return QDateTime(QDate(1899, 12, 30), *t);
    // The first group is lazy, so a trailing time goes to the second group: "2024-02-01T13:05:00"
    // splits into "2024-02-01" and "13:05:00". Without a time the first group takes the whole
    // text.
    static const QRegularExpression split(QStringLiteral("^(.*?)(?:[ T](\\d{1,2}:\\d{1,2}(?::\\d{1,2})?))?$"));
    const auto m = split.match(text);
    const auto date = parseDatePart(m.captured(1));
    if (!date)
        return std::nullopt;
    QTime time(0, 0);
    if (m.capturedLength(2) > 0) {
        const auto t = parseTime(m.captured(2));
        if (!t)
            return std::nullopt;
        time = *t;
    }
    return QDateTime(*date, time);
}

// Numbers of a value: Boolean True is -1, dates their OLE value, Empty 0.
std::optional<double> numberOf(const QVariant& v)
{
    if (isEmpty(v))
        return 0.0;
    if (isCurrency(v))
        return v.value<Currency>().toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (isDateValue(v))
        return ToOADate(dateOf(v));
    if (v.typeId() == QMetaType::QString)
        return parseLocalNumber(v.toString());
    if (isNumericValue(v))
        return v.toDouble();
    return std::nullopt;
}

void requireNotNull(const QVariant& v)
{
    if (isNull(v))
        throw VbError(err::InvalidUseOfNull);
}

double requireNumber(const QVariant& v)
{
    requireNotNull(v);
    const auto d = numberOf(v);
    if (!d)
        throw VbError(err::TypeMismatch);
    return *d;
}

template<typename T>
T roundedInRange(const QVariant& v)
{
    // Whole numbers, the usual case, need no rounding.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong: {
        const qint64 n = v.toLongLong();
        if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max())
            throw VbError(err::Overflow);
        return T(n);
    }
    default:
        break;
    }
    // Currency is rounded in its own type and never passes through double.
    if (isCurrency(v)) {
        const qint64 units = v.value<Currency>().roundHalfEven(0).units();
        if (units < std::numeric_limits<T>::min() || units > std::numeric_limits<T>::max())
            throw VbError(err::Overflow);
        return T(units);
    }
    const double r = RoundHalfEven(requireNumber(v));
    // The condition is written as a negated "inside the range" so that NaN, for which both
    // comparisons are false, raises Overflow too instead of reaching the cast.
    if (!(r >= double(std::numeric_limits<T>::min()) && r <= double(std::numeric_limits<T>::max())))
        throw VbError(err::Overflow);
    return T(r);
}

} // namespace

// Null has to be refused before the other tests, and the types with a VB text of their own are
// picked out before QVariant's toString serves the rest.
QString CStr(const QVariant& value)
{
    requireNotNull(value);
    if (isEmpty(value))
        return {};
    if (isCurrency(value))
        return value.value<Currency>().toLocalString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (isFloating(value))
        return floatText(value, u',');
    if (isDateValue(value))
        return DateFormat::generalDate(dateOf(value));
    return value.toString();
}

qint32 CLng(const QVariant& value) { return roundedInRange<qint32>(value); }
qint16 CInt(const QVariant& value) { return roundedInRange<qint16>(value); }
quint8 CByte(const QVariant& value) { return roundedInRange<quint8>(value); }

double CDbl(const QVariant& value)
{
    return requireNumber(value);
}

float CSng(const QVariant& value)
{
    const double d = requireNumber(value);
    // The test comes before the cast because converting a double beyond float's range is undefined
    // in C++; an infinity is refused as well.
    if (std::fabs(d) > double(std::numeric_limits<float>::max()))
        throw VbError(err::Overflow);
    return float(d);
}

// A text that Currency::fromText does not read falls through to requireNumber, which either reads
// it as parseLocalNumber does or raises Type mismatch. The listed integer types go in as whole
// units without a detour through double.
Currency CCur(const QVariant& value)
{
    requireNotNull(value);
    if (isCurrency(value))
        return value.value<Currency>();
    if (value.typeId() == QMetaType::QString) {
        if (const auto c = Currency::fromText(QString(value.toString()).remove(QStringLiteral("Kč"))))
            return *c;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UChar:
        return Currency::fromUnits(value.toLongLong());
    default:
        return Currency::fromDouble(requireNumber(value));
    }
}

// The words are compared without regard to case; other texts must read as numbers, so "-1" is True
// and "abc" raises Type mismatch. Empty counts as 0 and gives False.
bool CBool(const QVariant& value)
{
    requireNotNull(value);
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (isCurrency(value))
        return !value.value<Currency>().isZero();
    return requireNumber(value) != 0.0;
}

QDateTime CDate(const QVariant& value)
{
    requireNotNull(value);
    if (isDateValue(value))
        return dateOf(value);
    if (value.typeId() == QMetaType::QString) {
        if (const auto d = parseDateText(value.toString()))
            return *d;
        // A text gets no second chance as a number: "45000" raises Type mismatch, although the
        // number 45000 converts.
        throw VbError(err::TypeMismatch);
    }
    return FromOADate(requireNumber(value));
}

std::optional<double> TryCDbl(const QVariant& value)
{
    return isNull(value) ? std::nullopt : numberOf(value);
}

// Relies on CDate raising VbError for Null, unreadable texts and numbers out of range, and turns
// each of them into nullopt.
std::optional<QDateTime> TryCDate(const QVariant& value)
{
    try {
        return CDate(value);
    } catch (const VbError&) {
        return std::nullopt;
    }
}

double Val(const QString& text)
{
    // Blanks are removed throughout the text before scanning, so "12 34" reads as 1234.
    QString s;
    for (QChar c : text) {
        // Grouped amounts of Format come back with their no-break spaces.
        if (c != u'\t' && c != u'\n' && c != u'\r' && !isBlank(c))
            s += c;
    }
    if (s.size() > 1 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        const int base = kind == u'H' ? 16 : (kind == u'O' ? 8 : 0);
        if (base == 0)
            return 0.0;
        // n ends up behind the last digit valid in the base; at most 16 digits after the prefix
        // are taken.
        int n = 2;
        while (n < s.size() && n < 18 && digitValue(s[n]) < base)
            ++n;
        const qint64 v = QStringView(s).mid(2, n - 2).toLongLong(nullptr, base);
        // VB gives the value the width of an Integer or a Long, signed.
        if (n - 2 <= 4)
            return double(qint16(quint16(v)));
        if (n - 2 <= 8)
            return double(qint32(quint32(v)));
        return double(v);
    }
    // Anchored only at the start, so the longest number in front counts: "1.5.3" gives 1.5, "1,5"
    // gives 1, and "1E" gives 1 because the exponent needs a digit.
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
    const auto m = re.match(s);
    if (!m.hasMatch())
        return 0.0;
    QString number = m.captured(0);
    number.replace(u'd', u'e').replace(u'D', u'e');
    return number.toDouble();
}

// Null gives an empty text instead of an error, and a date is returned as CStr writes it, without
// the leading blank. Other values go through their number: True gives "-1", Empty " 0", and the
// text "1 234,5" gives " 1234.5".
QString Str(const QVariant& value)
{
    if (isNull(value))
        return {};
    if (isDateValue(value))
        return CStr(value);
    QString text;
    if (isCurrency(value))
        text = value.value<Currency>().toString();
    else if (isFloating(value))
        text = floatText(value, u'.');
    else
        text = numberText(requireNumber(value), 15, u'.');
    return text.startsWith(u'-') ? text : u' ' + text;
}

bool IsNumeric(const QVariant& value)
{
    // Dates are excluded up front because numberOf would give them their OLE value.
    if (isNull(value) || isDateValue(value))
        return false;
    return numberOf(value).has_value();
}

bool IsDate(const QVariant& value)
{
    if (isDateValue(value))
        return true;
    return value.typeId() == QMetaType::QString && parseDateText(value.toString()).has_value();
}

} // namespace vb
