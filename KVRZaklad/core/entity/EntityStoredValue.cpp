#include "KVRZaklad/core/entity/EntityStoredValue.h"

#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbVariant.h"

namespace EntityStoredValue {
namespace {

// A value of a column without a fixed type: numbers (also in text) by their value, the rest
// by their text.
QVariant OfVariant(const QVariant& value)
{
    if (vb::IsNumeric(value))
        return vb::CDbl(value);
    return vb::CStr(value);
}

// A value that is not Null in the form of its column's type; dates to the second, as stored.
QVariant OfType(EntityType type, const QVariant& value)
{
    switch (type) {
    case EntityType::Long:
    case EntityType::LongZeroNull:
    case EntityType::Integer: return qint64(vb::CLng(value));
    case EntityType::Boolean: return vb::CBool(value);
    case EntityType::Single: return vb::CSng(value);
    case EntityType::Double: return vb::CDbl(value);
    case EntityType::Currency: return vb::CCur(value).raw();
    case EntityType::Text:
    case EntityType::TextNull: return vb::CStr(value);
    case EntityType::Date: return vb::ToOADate(vb::CDate(value));
    case EntityType::Variant: return OfVariant(value);
    }
    return value;
}

// Null as a load reads it: the column's default, the empty text, or 0 where 0 is stored as Null.
QVariant OfNull(const EntityColumn& column)
{
    if (column.Default.isValid())
        return OfType(column.Type, column.Default);
    switch (column.Type) {
    case EntityType::Text:
    case EntityType::TextNull: return QString();
    case EntityType::LongZeroNull: return qint64(0);
    default: return QVariant();
    }
}

QVariant Normal(const EntityColumn& column, const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? OfNull(column) : OfType(column.Type, value);
}

} // namespace

bool Same(const EntityColumn& column, const QVariant& held, const QVariant& stored)
{
    try {
        return Normal(column, held) == Normal(column, stored);
    } catch (...) {
        // A value that does not convert is compared as it stands.
        return held == stored;
    }
}

} // namespace EntityStoredValue
