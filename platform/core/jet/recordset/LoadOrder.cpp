/*
 * Compares two loaded rows the way SQLite would order them, without asking it. compare takes the
 * sort keys in turn and leaves the pair of values to compareValues, which settles Nulls, then
 * text, then money, then other numbers, and returns no answer for a pair it cannot judge.
 */
#include "platform/core/jet/recordset/LoadOrder.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/CzechCollator.h"
#include "platform/core/jet/recordset/SortOrder.h"

namespace jet {
namespace {

// A value as the number SQLite holds for it; none for text and binary data, which SQLite
// never compares as numbers.
std::optional<double> storedNumber(const QVariant& v)
{
    const int type = v.metaType().id();
    return type == QMetaType::QString || type == QMetaType::QByteArray ? std::nullopt : sortNumber(v);
}

int order(double a, double b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

std::optional<int> LoadOrder::compareValues(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull ? 0 : (aNull ? -1 : 1);
    if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString) {
        return CzechCollator::forThread().compare(a.toString(), b.toString());
    }
    // Two money values are compared in their own type; money against another kind of number goes
    // through double below.
    if (a.metaType() == QMetaType::fromType<vb::Currency>() && b.metaType() == a.metaType()) {
        const auto x = a.value<vb::Currency>(), y = b.value<vb::Currency>();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const auto x = storedNumber(a), y = storedNumber(b);
    if (x && y)
        return order(*x, *y);
    return std::nullopt;
}

std::optional<int> LoadOrder::compare(const QVariantList& a, const QVariantList& b) const
{
    for (const Key& key : keys_) {
        const auto r = compareValues(a.value(key.column), b.value(key.column));
        // The first key that differs or has no answer ends the comparison. Descending turns -1
        // into 1, but a missing answer passes through as it is.
        if (!r || *r != 0)
            return r && key.descending ? std::optional<int>(-*r) : r;
    }
    return 0;
}

} // namespace jet
