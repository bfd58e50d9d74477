#pragma once
// Column helpers of the settlement record shapes: the Null defaults the loaders use.
#include "KVRZaklad/core/entity/EntityShape.h"
#include "platform/core/currency/Currency.h"

namespace SettlementColumns {

// A money column whose Null reads as 0.
inline EntityColumn Money(const QString& name, bool insertOnly = false)
{
    return EntityColumn(name, EntityType::Currency, QVariant::fromValue(vb::Currency()), true, QVariant(), insertOnly);
}
// A 32-bit float column whose Null reads as 0.
inline EntityColumn SingleOrZero(const QString& name)
{
    return EntityColumn(name, EntityType::Single, QVariant(0.0f));
}
// A column converted directly: Null fails the row's load.
inline EntityColumn Strict(const QString& name, EntityType type, bool insertOnly = false, QVariant initial = QVariant())
{
    return EntityColumn(name, type, QVariant(), true, std::move(initial), insertOnly);
}

} // namespace SettlementColumns
