#include "platform/core/reports/ReportSums.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>

namespace reports {

namespace {

// What a value adds as: a sum takes the widest kind of what it holds, so that a whole-crown
// row never rounds the haléře summed before it, nor an amount drops the whole numbers.
enum class SumKind { None, Whole, Floating, Money };

SumKind sumKind(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return SumKind::None;
    if (value.typeId() == qMetaTypeId<vb::Currency>())
        return SumKind::Money;
    return vb::isWholeNumber(value) ? SumKind::Whole : SumKind::Floating;
}

vb::Currency asCurrency(const QVariant& value, SumKind kind)
{
    switch (kind) {
    case SumKind::Money:
        return value.value<vb::Currency>();
    case SumKind::Whole:
        return vb::Currency::fromUnits(value.toLongLong());
    case SumKind::Floating:
        return vb::Currency::fromDouble(value.toDouble());
    case SumKind::None:
        break;
    }
    return vb::Currency();
}

} // namespace

void ReportSums::add(const QString& field, const QVariant& value)
{
    const SumKind added = sumKind(value);
    if (added == SumKind::None)
        return;
    const QString key = field.toLower();
    const QVariant old = Sums_.value(key);
    const SumKind held = sumKind(old);
    switch (std::max(held, added)) {
    case SumKind::Money:
        Sums_.insert(key, QVariant::fromValue(asCurrency(old, held) + asCurrency(value, added)));
        break;
    case SumKind::Whole:
        Sums_.insert(key, old.toLongLong() + value.toLongLong());
        break;
    default:
        Sums_.insert(key, old.toDouble() + value.toDouble());
        break;
    }
}

QVariant ReportSums::value(const QString& field) const
{
    return Sums_.value(field.toLower());
}

} // namespace reports
