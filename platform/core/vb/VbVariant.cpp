/*
 * Teaches QMetaType to convert Currency and EmptyTag, and builds the tests and the comparison of
 * variants on those types. Registration runs once, at load or at an earlier call of registerTypes.
 * Compare sorts its operands by the type tests, then compares them as amounts, as doubles or as
 * texts, in that order of preference.
 */
#include "platform/core/vb/VbVariant.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/currency/Currency.h"

#include <QCollator>
#include <QDateTime>
#include <mutex>

namespace vb {

namespace {

template<typename From, typename To, typename F>
void converter(F f)
{
    // QMetaType hands over untyped pointers, so the casts must name the same types as the
    // registration; both come from the template arguments. The returned bool tells the caller
    // whether the conversion succeeded.
    QMetaType::registerConverterFunction(
        [f](const void* src, void* dst) { return f(*static_cast<const From*>(src), *static_cast<To*>(dst)); },
        QMetaType::fromType<From>(), QMetaType::fromType<To>());
}

template<typename To>
void emptyConverter(To zero)
{
    converter<EmptyTag, To>([zero](const EmptyTag&, To& out) { out = zero; return true; });
}

// An amount made of a number; none where the number is out of its range.
template<typename From>
void currencyFrom(Currency (*make)(From))
{
    converter<From, Currency>([make](const From& value, Currency& out) {
        // The error is turned into a failed conversion here, so that a VbError does not travel out
        // through QVariant's own code.
        try {
            out = make(value);
            return true;
        } catch (const VbError&) {
            return false;
        }
    });
}

void registerCurrency()
{
    converter<Currency, double>([](const Currency& c, double& out) { out = c.toDouble(); return true; });
    converter<Currency, QString>([](const Currency& c, QString& out) { out = c.toLocalString(); return true; });
    converter<Currency, qlonglong>([](const Currency& c, qlonglong& out) {
        // Halves go to the even neighbour, as in CLng: 6,5 gives 6.
        out = c.roundHalfEven(0).units();
        return true;
    });
    converter<Currency, int>([](const Currency& c, int& out) {
        const qint64 v = c.roundHalfEven(0).units();
        // Narrowing and comparing back finds the overflow: 3 000 000 000 becomes -1 294 967 296,
        // differs, and the conversion reports failure.
        out = int(v);
        return v == out;
    });
    currencyFrom<double>(&Currency::fromDouble);
    converter<int, Currency>([](const int& n, Currency& out) { out = Currency(n); return true; });
    // A whole-crown sum of a query comes as a 64-bit number.
    currencyFrom<qlonglong>(&Currency::fromUnits);
    converter<QString, Currency>([](const QString& s, Currency& out) {
        const auto c = Currency::fromText(s);
        if (c)
            out = *c;
        return c.has_value();
    });
}

void registerEmpty()
{
    emptyConverter<QString>(QString());
    emptyConverter<double>(0.0);
    emptyConverter<int>(0);
    emptyConverter<qlonglong>(0);
    emptyConverter<bool>(false);
    emptyConverter<Currency>(Currency());
}

// The library's types are known to QMetaType as soon as it loads.
const bool typesRegistered = (registerTypes(), true);

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString;
}

int sign(double d)
{
    // Comparison functions promise only a sign, while Compare promises exactly -1, 0 or 1.
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int compareTexts(const QString& a, const QString& b, bool compareText)
{
    // By character code "Z" comes before "a"; under the Czech collation below it comes after.
    if (!compareText)
        return sign(QString::compare(a, b, Qt::CaseSensitive));
    QCollator collator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return sign(collator.compare(a, b));
}

} // namespace

QVariant Empty()
{
    return QVariant::fromValue(EmptyTag{});
}

bool isNull(const QVariant& v)
{
    // Validity is tested, not QVariant::isNull: a variant holding a null QString is valid and so
    // is not Null.
    return !v.isValid();
}

bool isEmpty(const QVariant& v)
{
    // The tag's type id is given at run time, so it is compared as a meta type and cannot be a
    // case label in the switches below.
    return v.metaType() == QMetaType::fromType<EmptyTag>();
}

bool isNullOrEmpty(const QVariant& v)
{
    return isNull(v) || isEmpty(v);
}

bool isWholeNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isNumericValue(const QVariant& v)
{
    // A text is not numeric here even when it reads as a number, and neither is a date; Compare
    // asks about dates separately.
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return isWholeNumber(v) || v.metaType() == QMetaType::fromType<Currency>() || isEmpty(v);
    }
}

QVariant Nz(const QVariant& value, const QVariant& valueIfNull)
{
    // Empty is not Null and passes through unchanged.
    return isNull(value) ? valueIfNull : value;
}

std::optional<int> Compare(const QVariant& a, const QVariant& b, bool compareText)
{
    if (isNull(a) || isNull(b))
        return std::nullopt;
    const QMetaType cur = QMetaType::fromType<Currency>();
    // Two amounts are compared as they are, without the detour through double and its rounding.
    if (a.metaType() == cur && b.metaType() == cur) {
        const auto x = a.value<Currency>(), y = b.value<Currency>();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Empty is "" beside a text and 0 beside anything else.
    if ((isEmpty(a) && isText(b)) || (isText(a) && isEmpty(b)))
        return compareTexts(CStr(a), CStr(b), compareText);
    const bool an = isNumericValue(a) || isDateValue(a);
    const bool bn = isNumericValue(b) || isDateValue(b);
    // One numeric or date operand is enough to try numbers: 5 beside "12" compares as 5 and 12,
    // and 5 beside "abc" gives -1. Two texts skip this, so "10" comes before "9".
    if (an || bn) {
        const auto x = TryCDbl(a), y = TryCDbl(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        // A number is less than a text that does not read as one.
        if (an != bn)
            return an ? -1 : 1;
    }
    return compareTexts(CStr(a), CStr(b), compareText);
}

void registerTypes()
{
    // The flag is local to the function, so a static initializer elsewhere may call this before
    // this file's own initializer has run.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<EmptyTag>("vb::EmptyTag");
        qRegisterMetaType<Currency>("vb::Currency");
        registerCurrency();
        registerEmpty();
    });
}

bool isDateValue(const QVariant& v)
{
    // A QTime alone does not count as a date.
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

} // namespace vb
