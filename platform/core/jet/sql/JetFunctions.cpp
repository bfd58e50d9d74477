#include "platform/core/jet/sql/JetFunctions.h"

#include "platform/core/jet/sql/JetLike.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbRound.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cmath>
#include <sqlite3.h>
#include <unicode/ucol.h>

namespace jet::sql {

namespace {

// Subtypes that mark a REAL as a date or as money between two Jet functions.
constexpr unsigned kDateSubtype = 'D';
constexpr unsigned kCurrencySubtype = 'C';

using Args = QVariantList;
using Impl = QVariant (*)(const Args&);

QVariant fromSqlite(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
        const qint64 i = sqlite3_value_int64(v);
        if (sqlite3_value_subtype(v) == kCurrencySubtype)
            return QVariant::fromValue(vb::Currency::fromUnits(i));
        if (sqlite3_value_subtype(v) == kDateSubtype)
            return vb::FromOADate(double(i));
        return i >= INT_MIN && i <= INT_MAX ? QVariant(int(i)) : QVariant(i);
    }
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        if (sqlite3_value_subtype(v) == kDateSubtype)
            return vb::FromOADate(d);
        if (sqlite3_value_subtype(v) == kCurrencySubtype)
            return QVariant::fromValue(vb::Currency::fromDouble(d));
        return d;
    }
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default:
        return {};
    }
}

void toSqlite(sqlite3_context* ctx, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_result_null(ctx);
        return;
    case QMetaType::Bool:
        sqlite3_result_int(ctx, value.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UChar:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        sqlite3_result_int64(ctx, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_result_double(ctx, value.toDouble());
        return;
    case QMetaType::QDateTime:
        sqlite3_result_double(ctx, vb::ToOADate(value.toDateTime()));
        sqlite3_result_subtype(ctx, kDateSubtype);
        return;
    case QMetaType::QDate:
        sqlite3_result_double(ctx, vb::ToOADate(value.toDate()));
        sqlite3_result_subtype(ctx, kDateSubtype);
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default:
        break;
    }
    if (value.canConvert<vb::Currency>() && value.userType() == qMetaTypeId<vb::Currency>()) {
        sqlite3_result_double(ctx, value.value<vb::Currency>().toDouble());
        sqlite3_result_subtype(ctx, kCurrencySubtype);
        return;
    }
    const QByteArray utf8 = value.toString().toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// ---- helpers over VB values --------------------------------------------------------------

QString text(const QVariant& v) { return vb::isNullOrEmpty(v) ? QString() : vb::CStr(v); }
int integer(const QVariant& v) { return vb::CLng(v); }
QDateTime dateOf(const QVariant& v) { return vb::CDate(v); }
bool isCurrency(const QVariant& v) { return v.userType() == qMetaTypeId<vb::Currency>(); }
bool isWhole(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Bool;
}
QVariant optionalArg(const Args& a, int i, const QVariant& fallback) { return i < a.size() && !vb::isNull(a[i]) ? a[i] : fallback; }

// An optional argument of VB's named constants: one outside them is VB's invalid call.
int constantArg(const Args& a, int i, int fallback, int lowest, int highest)
{
    const int n = integer(optionalArg(a, i, fallback));
    if (n < lowest || n > highest)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    return n;
}
vb::VbDayOfWeek firstDay(const Args& a, int i) { return vb::VbDayOfWeek(constantArg(a, i, 1, vb::vbUseSystemDayOfWeek, vb::vbSaturday)); }
vb::VbFirstWeekOfYear firstWeek(const Args& a, int i) { return vb::VbFirstWeekOfYear(constantArg(a, i, 1, vb::vbUseSystem, vb::vbFirstFullWeek)); }

// A count of VB's Long: beyond it VB's overflow, never a wrapped number.
int longOf(qint64 n)
{
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw vb::VbError(vb::err::Overflow);
    return int(n);
}

// VB's UCase, in one pass: Qt's own grows the text anew at each "ß" it widens to "SS".
QString upperCase(const QString& s)
{
    if (!s.contains(u'ß'))
        return s.toUpper();
    QString out;
    out.reserve(s.size() + s.count(u'ß'));
    qsizetype from = 0;
    for (qsizetype at; (at = s.indexOf(u'ß', from)) >= 0; from = at + 1)
        out += QStringView(s).mid(from, at - from).toString().toUpper() + QStringLiteral("SS");
    return out + QStringView(s).mid(from).toString().toUpper();
}

// VB's Mid with a 1-based start.
QVariant mid(const Args& a)
{
    const int start = integer(a[1]);
    if (start < 1 || (a.size() > 2 && integer(a[2]) < 0))
        throw vb::VbError(vb::err::InvalidProcedureCall);
    return text(a[0]).mid(start - 1, a.size() > 2 ? integer(a[2]) : -1);
}

QVariant leftRight(const Args& a, bool left)
{
    const int n = integer(a[1]);
    if (n < 0)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    return left ? text(a[0]).left(n) : text(a[0]).right(n);
}

QString trimmed(const QString& s, bool front, bool back)
{
    int b = 0, e = int(s.size());
    while (front && b < e && s[b] == u' ')
        ++b;
    while (back && e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

// InStr([start,] s1, s2 [, compare]); texts compared case-blind as in queries.
QVariant inStr(const Args& a)
{
    const bool withStart = a.size() >= 3;
    const int start = withStart ? integer(a[0]) : 1;
    if (start < 1)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    const int base = withStart ? 1 : 0;
    const auto cs = (a.size() > 3 && integer(a[3]) == 0) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString s = text(a[base]);
    const QString find = text(a[base + 1]);
    if (start > s.size() + 1)
        return 0;
    return int(s.indexOf(find, start - 1, cs)) + 1;
}

QVariant replace(const Args& a)
{
    const QString s = text(a[0]);
    const QString find = text(a[1]);
    const QString with = text(a[2]);
    const int start = integer(optionalArg(a, 3, 1));
    int count = integer(optionalArg(a, 4, -1));
    const auto cs = integer(optionalArg(a, 5, 1)) == 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (start < 1 || count < -1)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    QString rest = s.mid(start - 1); // VB's Replace returns the text from start on
    if (find.isEmpty())
        return rest;
    QString out;
    qsizetype from = 0;
    for (qsizetype at; count != 0 && (at = rest.indexOf(find, from, cs)) >= 0; --count) {
        out += rest.mid(from, at - from) + with;
        from = at + find.size();
    }
    return out + rest.mid(from);
}

// The longest text the statement's engine takes; a longer one is refused before it is made.
thread_local int textLimit = std::numeric_limits<int>::max();

QString repeated(const QVariant& count, QChar c)
{
    const int n = integer(count);
    if (n < 0)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (n > textLimit)
        throw vb::VbError(vb::err::OutOfStringSpace);
    return QString(n, c);
}

QVariant chr(const Args& a)
{
    const int code = integer(a[0]);
    if (code < 0 || code > 255)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (code < 128)
        return QString(QChar(code));
    QStringDecoder decoder("windows-1250");
    const char byte = char(code);
    return decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(code));
}

QVariant asc(const Args& a)
{
    const QString s = text(a[0]);
    if (s.isEmpty())
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (s[0].unicode() < 128)
        return int(s[0].unicode());
    QStringEncoder encoder("windows-1250");
    const QByteArray b = encoder.isValid() ? QByteArray(encoder.encode(s.left(1))) : QByteArray();
    return b.size() == 1 ? int(quint8(b[0])) : int(s[0].unicode());
}

// A whole number of 64 bits from a double; beyond them VB's overflow, never a wrapped value.
qint64 wholeOf(double d)
{
    if (!(d >= -0x1p63 && d < 0x1p63))
        throw vb::VbError(vb::err::Overflow);
    return qint64(d);
}

// A whole value as it stands (True is -1), without the round trip through a double that
// loses the last digits of large numbers.
qint64 wholeValue(const QVariant& v)
{
    return v.typeId() == QMetaType::Bool ? (v.toBool() ? -1 : 0) : v.toLongLong();
}

qint64 wholeAbs(qint64 x)
{
    if (x == std::numeric_limits<qint64>::min())
        throw vb::VbError(vb::err::Overflow);
    return x < 0 ? -x : x;
}
qint64 wholeSame(qint64 x) { return x; }

// Abs, Int, Fix and Sgn keep whole numbers and money as they are.
QVariant numeric(const Args& a, double (*op)(double), vb::Currency (*cur)(vb::Currency), qint64 (*whole)(qint64))
{
    if (isCurrency(a[0]))
        return QVariant::fromValue(cur(a[0].value<vb::Currency>()));
    if (isWhole(a[0]))
        return whole(wholeValue(a[0]));
    return op(vb::CDbl(a[0]));
}

vb::Currency currencyFloor(vb::Currency c)
{
    const qint64 raw = c.raw();
    return vb::Currency::fromUnits(raw / vb::Currency::Scale - ((raw % vb::Currency::Scale) < 0 ? 1 : 0));
}
vb::Currency currencyTrunc(vb::Currency c) { return vb::Currency::fromRaw(c.raw() / vb::Currency::Scale * vb::Currency::Scale); }
vb::Currency currencyAbs(vb::Currency c) { return c.abs(); }

QVariant round(const Args& a)
{
    const int digits = integer(optionalArg(a, 1, 0));
    if (digits < 0)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (isCurrency(a[0]))
        return QVariant::fromValue(a[0].value<vb::Currency>().roundHalfEven(qMin(digits, 4)));
    if (isWhole(a[0]))
        return wholeValue(a[0]);
    return vb::RoundHalfEven(vb::CDbl(a[0]), digits);
}

// Jet's \ and Mod round both operands to whole numbers first (halves to even).
qint64 wholeOperand(const QVariant& v)
{
    return isWhole(v) ? wholeValue(v) : wholeOf(vb::RoundHalfEven(vb::CDbl(v)));
}

std::pair<qint64, qint64> wholeOperands(const Args& a)
{
    const qint64 x = wholeOperand(a[0]);
    const qint64 y = wholeOperand(a[1]);
    if (y == 0)
        throw vb::VbError(vb::err::DivisionByZero);
    return {x, y};
}

// The one quotient of 64 bits out of their range.
QVariant intDiv(const Args& a)
{
    const auto [x, y] = wholeOperands(a);
    if (x == std::numeric_limits<qint64>::min() && y == -1)
        throw vb::VbError(vb::err::Overflow);
    return x / y;
}

QVariant mod(const Args& a)
{
    const auto [x, y] = wholeOperands(a);
    return y == -1 ? qint64(0) : x % y;
}

// A power out of a double's range is VB's overflow; one with no real value (a root of a
// negative number) an invalid call.
QVariant power(const Args& a)
{
    const double x = vb::CDbl(a[0]);
    const double y = vb::CDbl(a[1]);
    const double r = std::pow(x, y);
    if (std::isnan(r) && !std::isnan(x) && !std::isnan(y))
        throw vb::VbError(vb::err::InvalidProcedureCall);
    if (std::isinf(r) && std::isfinite(x) && std::isfinite(y))
        throw vb::VbError(x == 0 ? vb::err::DivisionByZero : vb::err::Overflow);
    return r;
}

// + of two texts joins them; otherwise numbers are added.
QVariant add(const Args& a)
{
    if (a[0].typeId() == QMetaType::QString && a[1].typeId() == QMetaType::QString)
        return a[0].toString() + a[1].toString();
    if (a[0].typeId() == QMetaType::QDateTime || a[1].typeId() == QMetaType::QDateTime)
        return vb::FromOADate(vb::CDbl(a[0].typeId() == QMetaType::QDateTime ? vb::ToOADate(a[0].toDateTime()) : a[0])
                              + vb::CDbl(a[1].typeId() == QMetaType::QDateTime ? vb::ToOADate(a[1].toDateTime()) : a[1]));
    return vb::CDbl(a[0]) + vb::CDbl(a[1]);
}

QVariant concat(const Args& a)
{
    QString out;
    for (const QVariant& v : a)
        out += text(v);
    return out;
}

QVariant strComp(const Args& a)
{
    // vbUseCompareOption (-1) to vbDatabaseCompare (2).
    const bool textCompare = constantArg(a, 2, 1, -1, 2) != 0;
    const auto r = vb::Compare(text(a[0]), text(a[1]), textCompare);
    return r ? QVariant(*r) : QVariant();
}

QVariant timeOfDay(const QTime& t) { return QDateTime(QDate(1899, 12, 30), t); }

// More arguments than any statement passes: the joining of texts takes any number.
constexpr int kAnyCount = std::numeric_limits<int>::max();

// A function takes only its own numbers of arguments: a file's own SQL (an index, a CHECK)
// does not pass through the translator, which checks them.
struct FunctionDef {
    const char* name;
    int minArgs;
    int maxArgs;
    Impl impl;
    bool propagatesNull = true;
};

const FunctionDef kFunctions[] = {
    {"jet_year", 1, 1, [](const Args& a) -> QVariant { return vb::Year(dateOf(a[0]).date()); }},
    {"jet_month", 1, 1, [](const Args& a) -> QVariant { return vb::Month(dateOf(a[0]).date()); }},
    {"jet_day", 1, 1, [](const Args& a) -> QVariant { return vb::Day(dateOf(a[0]).date()); }},
    {"jet_hour", 1, 1, [](const Args& a) -> QVariant { return vb::Hour(dateOf(a[0])); }},
    {"jet_minute", 1, 1, [](const Args& a) -> QVariant { return vb::Minute(dateOf(a[0])); }},
    {"jet_second", 1, 1, [](const Args& a) -> QVariant { return vb::Second(dateOf(a[0])); }},
    {"jet_weekday", 1, 2, [](const Args& a) -> QVariant { return vb::Weekday(dateOf(a[0]).date(), firstDay(a, 1)); }},
    {"jet_dateadd", 3, 3, [](const Args& a) -> QVariant { return vb::DateAdd(text(a[0]), vb::CDbl(a[1]), dateOf(a[2])); }},
    {"jet_datediff", 3, 5, [](const Args& a) -> QVariant {
         return longOf(vb::DateDiff(text(a[0]), dateOf(a[1]), dateOf(a[2]), firstDay(a, 3), firstWeek(a, 4))); }},
    {"jet_datepart", 2, 4, [](const Args& a) -> QVariant {
         return vb::DatePart(text(a[0]), dateOf(a[1]), firstDay(a, 2), firstWeek(a, 3)); }},
    {"jet_dateserial", 3, 3, [](const Args& a) -> QVariant {
         return QDateTime(vb::DateSerial(integer(a[0]), integer(a[1]), integer(a[2])), QTime(0, 0)); }},
    {"jet_datevalue", 1, 1, [](const Args& a) -> QVariant { return QDateTime(dateOf(a[0]).date(), QTime(0, 0)); }},
    {"jet_timevalue", 1, 1, [](const Args& a) -> QVariant { return timeOfDay(dateOf(a[0]).time()); }},
    {"jet_timeserial", 3, 3, [](const Args& a) -> QVariant { return vb::TimeSerial(integer(a[0]), integer(a[1]), integer(a[2])); }},
    {"jet_format", 1, 2, [](const Args& a) -> QVariant { return vb::Format(a[0], a.size() > 1 ? text(a[1]) : QString()); }},
    {"jet_left", 2, 2, [](const Args& a) -> QVariant { return leftRight(a, true); }},
    {"jet_right", 2, 2, [](const Args& a) -> QVariant { return leftRight(a, false); }},
    {"jet_mid", 2, 3, mid},
    {"jet_len", 1, 1, [](const Args& a) -> QVariant { return int(text(a[0]).size()); }},
    {"jet_trim", 1, 1, [](const Args& a) -> QVariant { return trimmed(text(a[0]), true, true); }},
    {"jet_ltrim", 1, 1, [](const Args& a) -> QVariant { return trimmed(text(a[0]), true, false); }},
    {"jet_rtrim", 1, 1, [](const Args& a) -> QVariant { return trimmed(text(a[0]), false, true); }},
    {"jet_ucase", 1, 1, [](const Args& a) -> QVariant { return upperCase(text(a[0])); }},
    {"jet_lcase", 1, 1, [](const Args& a) -> QVariant { return text(a[0]).toLower(); }},
    {"jet_instr", 2, 4, inStr},
    {"jet_replace", 3, 6, replace},
    {"jet_space", 1, 1, [](const Args& a) -> QVariant { return repeated(a[0], u' '); }},
    {"jet_string", 2, 2, [](const Args& a) -> QVariant {
         const QString c = vb::isNumericValue(a[1]) ? chr({a[1]}).toString() : text(a[1]);
         if (c.isEmpty() || integer(a[0]) < 0)
             throw vb::VbError(vb::err::InvalidProcedureCall);
         return repeated(a[0], c[0]); }},
    {"jet_val", 1, 1, [](const Args& a) -> QVariant { return vb::Val(text(a[0])); }},
    {"jet_str", 1, 1, [](const Args& a) -> QVariant { return vb::Str(a[0]); }},
    {"jet_clng", 1, 1, [](const Args& a) -> QVariant { return vb::CLng(a[0]); }},
    {"jet_cint", 1, 1, [](const Args& a) -> QVariant { return int(vb::CInt(a[0])); }},
    {"jet_cbyte", 1, 1, [](const Args& a) -> QVariant { return int(vb::CByte(a[0])); }},
    {"jet_cdbl", 1, 1, [](const Args& a) -> QVariant { return vb::CDbl(a[0]); }},
    {"jet_csng", 1, 1, [](const Args& a) -> QVariant { return double(vb::CSng(a[0])); }},
    {"jet_ccur", 1, 1, [](const Args& a) -> QVariant { return QVariant::fromValue(vb::CCur(a[0])); }},
    {"jet_cstr", 1, 1, [](const Args& a) -> QVariant { return vb::CStr(a[0]); }},
    {"jet_cdate", 1, 1, [](const Args& a) -> QVariant { return vb::CDate(a[0]); }},
    {"jet_cbool", 1, 1, [](const Args& a) -> QVariant { return vb::CBool(a[0]); }},
    {"jet_abs", 1, 1, [](const Args& a) -> QVariant { return numeric(a, [](double x) { return std::fabs(x); }, currencyAbs, wholeAbs); }},
    {"jet_int", 1, 1, [](const Args& a) -> QVariant { return numeric(a, [](double x) { return std::floor(x); }, currencyFloor, wholeSame); }},
    {"jet_fix", 1, 1, [](const Args& a) -> QVariant { return numeric(a, [](double x) { return std::trunc(x); }, currencyTrunc, wholeSame); }},
    {"jet_sgn", 1, 1, [](const Args& a) -> QVariant { const double x = vb::CDbl(a[0]); return x > 0 ? 1 : x < 0 ? -1 : 0; }},
    {"jet_round", 1, 2, round},
    {"jet_now", 0, 0, [](const Args&) -> QVariant { return vb::Now(); }},
    {"jet_date", 0, 0, [](const Args&) -> QVariant { return QDateTime(vb::Date(), QTime(0, 0)); }},
    {"jet_time", 0, 0, [](const Args&) -> QVariant { return timeOfDay(vb::Now().time()); }},
    {"jet_isnull", 1, 1, [](const Args& a) -> QVariant { return vb::isNull(a[0]); }, false},
    {"jet_isnumeric", 1, 1, [](const Args& a) -> QVariant { return vb::IsNumeric(a[0]); }, false},
    {"jet_isdate", 1, 1, [](const Args& a) -> QVariant { return vb::IsDate(a[0]); }, false},
    {"jet_asc", 1, 1, asc},
    {"jet_chr", 1, 1, chr},
    {"jet_strcomp", 2, 3, strComp},
    {"jet_nz", 1, 2, [](const Args& a) -> QVariant { return !vb::isNull(a[0]) ? a[0] : a.size() > 1 ? a[1] : QVariant(QString()); }, false},
    {"jet_concat", 0, kAnyCount, concat, false},
    {"jet_add", 2, 2, add},
    {"jet_intdiv", 2, 2, intDiv},
    {"jet_mod", 2, 2, mod},
    {"jet_pow", 2, 2, power},
    {"jet_like", 3, 3, [](const Args& a) -> QVariant {
         return JetLike::matches(text(a[0]), text(a[1]), integer(a[2]) != 0 ? Dialect::Ado : Dialect::Dao); }},
};

// & over texts and Nulls, the usual case in views, joined as the bytes they are; false (nothing
// done) when another kind of value takes part.
bool concatTexts(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    sqlite3_uint64 size = 0;
    for (int i = 0; i < argc; ++i) {
        const int type = sqlite3_value_type(argv[i]);
        if (type != SQLITE_NULL && type != SQLITE_TEXT)
            return false;
        size += type == SQLITE_TEXT ? sqlite3_uint64(sqlite3_value_bytes(argv[i])) : 0;
    }
    // Written once into SQLite's own buffer, which the result takes over.
    char* out = static_cast<char*>(sqlite3_malloc64(size + 1));
    if (!out) {
        sqlite3_result_error_nomem(ctx);
        return true;
    }
    char* at = out;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) != SQLITE_TEXT)
            continue;
        const int bytes = sqlite3_value_bytes(argv[i]);
        std::memcpy(at, sqlite3_value_text(argv[i]), size_t(bytes));
        at += bytes;
    }
    sqlite3_result_text64(ctx, out, size, sqlite3_free, SQLITE_UTF8);
    return true;
}

void resultError(sqlite3_context* ctx, const vb::VbError& e)
{
    const QByteArray msg = QStringLiteral("%1 - %2").arg(e.number()).arg(e.description()).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

// -x as SQLite reckons it, but a whole number's negation out of its range (of -2^63) is VB's
// overflow rather than a double.
// A file's own SQL may call a function of one argument with another count: VB's error, as for
// every other function.
bool oneArgument(sqlite3_context* ctx, int argc)
{
    if (argc == 1)
        return true;
    resultError(ctx, vb::VbError(vb::err::WrongNumberOfArguments));
    return false;
}

void negation(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!oneArgument(ctx, argc))
        return;
    switch (sqlite3_value_numeric_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        if (const qint64 x = sqlite3_value_int64(argv[0]); x != std::numeric_limits<qint64>::min()) {
            sqlite3_result_int64(ctx, -x);
            return;
        }
        resultError(ctx, vb::VbError(vb::err::Overflow));
        return;
    default:
        sqlite3_result_double(ctx, -sqlite3_value_double(argv[0]));
    }
}

void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const auto* def = static_cast<const FunctionDef*>(sqlite3_user_data(ctx));
    if (argc < def->minArgs || argc > def->maxArgs) {
        resultError(ctx, vb::VbError(vb::err::WrongNumberOfArguments));
        return;
    }
    if (def->impl == concat && concatTexts(ctx, argc, argv))
        return;
    for (int i = 0; def->propagatesNull && i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    // No exception may cross SQLite's C frames: a value the arguments cannot take (money out of
    // its range) fails the statement as any other error of the function does.
    try {
        textLimit = sqlite3_limit(sqlite3_context_db_handle(ctx), SQLITE_LIMIT_LENGTH, -1);
        Args args;
        args.reserve(argc);
        for (int i = 0; i < argc; ++i)
            args << fromSqlite(argv[i]);
        const QVariant result = def->impl(args);
        // A number beyond a double (Val("1e99999"), a sum of two huge ones) is VB's overflow.
        if (result.typeId() == QMetaType::Double && std::isinf(result.toDouble()))
            throw vb::VbError(vb::err::Overflow);
        toSqlite(ctx, result);
    } catch (const vb::VbError& e) {
        resultError(ctx, e);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// jet_d(x) / jet_c(x): the value marked as a date or as money for the next Jet function.
void markSubtype(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (!oneArgument(ctx, argc))
        return;
    sqlite3_result_value(ctx, argv[0]);
    const int type = sqlite3_value_type(argv[0]);
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        sqlite3_result_subtype(ctx, unsigned(reinterpret_cast<quintptr>(sqlite3_user_data(ctx))));
}

// First / Last: the value of the first or the last row of the group, Null included.
struct Pick {
    sqlite3_value* value = nullptr;
    bool seen = false;
};

template <bool Last>
void pickStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* p = static_cast<Pick*>(sqlite3_aggregate_context(ctx, sizeof(Pick)));
    if (!p || (p->seen && !Last))
        return;
    sqlite3_value_free(p->value);
    p->value = sqlite3_value_dup(argv[0]);
    p->seen = true;
}

void pickFinal(sqlite3_context* ctx)
{
    auto* p = static_cast<Pick*>(sqlite3_aggregate_context(ctx, 0));
    if (p && p->value) {
        sqlite3_result_value(ctx, p->value);
        sqlite3_value_free(p->value);
        p->value = nullptr;
    } else
        sqlite3_result_null(ctx);
}

bool hexCapital(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Whether the character at `i` stands alone: no H after it (the Czech "CH") nor a byte past ASCII
// (an accent that may join it).
bool standsAlone(const char* text, int length, int i)
{
    if (i + 1 >= length)
        return true;
    const auto next = static_cast<unsigned char>(text[i + 1]);
    return next < 0x80 && next != 'H' && next != 'h';
}

// The order of two texts of digits and hex capitals (periods, numbers as text, row GUIDs) as far
// as their first difference, settled there when its characters are such too: each of them has one
// weight of its own, in the order of their bytes. 0 when it is not settled so.
int hexOrder(const char* a, int lenA, const char* b, int lenB)
{
    const int common = std::min(lenA, lenB);
    int i = 0;
    while (i < common && a[i] == b[i] && hexCapital(a[i]))
        ++i;
    if (i < common && a[i] == b[i])
        return 0;
    const bool endA = i == lenA;
    const bool endB = i == lenB;
    if (endA && endB)
        return 0;
    const auto settles = [i](const char* text, int length) {
        return i == length || (hexCapital(text[i]) && standsAlone(text, length, i));
    };
    if (!settles(a, lenA) || !settles(b, lenB))
        return 0;
    if (endA || endB)
        return endA ? -1 : 1;
    return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

// Only ignorable characters equal the empty text: one with a letter or a digit is past it.
bool hasLetterOrDigit(const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    }
    return false;
}

// The Czech collation: accents count, letter case does not. It takes UTF-8, the encoding the
// files store, so that SQLite hands the texts over without converting them.
int compareCzech(void* collator, int lenA, const void* a, int lenB, const void* b)
{
    // Texts of digits and hex capitals need no collator, nor do equal bytes: an index of row
    // GUIDs, or sorting a long list by period, would spend its time there. Nor does a text
    // against the empty one (the zero-length checks of every stored text).
    const auto* textA = static_cast<const char*>(a);
    const auto* textB = static_cast<const char*>(b);
    if (const int order = hexOrder(textA, lenA, textB, lenB))
        return order;
    if (lenA == lenB && std::memcmp(textA, textB, size_t(lenA)) == 0)
        return 0;
    if (lenA == 0 && hasLetterOrDigit(textB, lenB))
        return -1;
    if (lenB == 0 && hasLetterOrDigit(textA, lenA))
        return 1;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(static_cast<UCollator*>(collator), static_cast<const char*>(a), lenA,
                                                static_cast<const char*>(b), lenB, &status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

void closeCollator(void* collator) { ucol_close(static_cast<UCollator*>(collator)); }

int registerCollation(sqlite3* db)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open("cs_CZ", &status);
    if (U_FAILURE(status))
        return SQLITE_ERROR;
    ucol_setStrength(collator, UCOL_SECONDARY);
    return sqlite3_create_collation_v2(db, "JETCZ", SQLITE_UTF8, collator, compareCzech, closeCollator);
}

void collationNeeded(void*, sqlite3* db, int, const char* name)
{
    if (!qstricmp(name, "JETCZ"))
        registerCollation(db);
}

} // namespace

int registerJetFunctions(sqlite3* db)
{
    // A double-quoted name that names no column must be an error, never a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    constexpr int utf8 = SQLITE_UTF8;
    // Every function is taken as deterministic, Now, Date and Time too: a statement computes them
    // once, as Jet does, and an index calling them (another program's) leaves the schema readable,
    // so that the file is judged and repaired like any other foreign index, not called damaged.
    const int flags = utf8 | SQLITE_DETERMINISTIC;
    for (const FunctionDef& def : kFunctions) {
        const int rc = sqlite3_create_function_v2(db, def.name, -1, flags, const_cast<FunctionDef*>(&def),
                                                  callScalar, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    // Registered for any count, as the others are, so that a short call is VB's error 450 where
    // it is computed, never a statement or schema SQLite will not read.
    int rc = sqlite3_create_function_v2(db, "jet_d", -1, flags, reinterpret_cast<void*>(quintptr(kDateSubtype)), markSubtype, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "jet_c", -1, flags, reinterpret_cast<void*>(quintptr(kCurrencySubtype)), markSubtype, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "jet_neg", -1, flags, nullptr, negation, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "jet_first", 1, utf8, nullptr, nullptr, pickStep<false>, pickFinal, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "jet_last", 1, utf8, nullptr, nullptr, pickStep<true>, pickFinal, nullptr);
    // The collator is opened when a statement first needs it: a statement that compares no
    // text opens the file without loading ICU's Czech rules.
    return rc == SQLITE_OK ? sqlite3_collation_needed(db, nullptr, collationNeeded) : rc;
}

} // namespace jet::sql
