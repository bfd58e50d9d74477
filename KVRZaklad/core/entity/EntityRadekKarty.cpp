#include "KVRZaklad/core/entity/EntityRadekKarty.h"

#include "KVRZaklad/core/entity/EntityStoredValue.h"

#include <QVariantList>
#include <algorithm>

namespace {

// The card's value of a column by the type the card holds it in: a Boolean as a Boolean, a
// number by its value, a text by its text with Null as an empty one.
EntityColumn RadekKartySloupec(const QString& name, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return EntityColumn(name, EntityType::Boolean);
    case QMetaType::Float: return EntityColumn(name, EntityType::Single);
    case QMetaType::Double: return EntityColumn(name, EntityType::Double);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: return EntityColumn(name, EntityType::Long);
    case QMetaType::QString: return EntityColumn(name, EntityType::TextNull);
    default: return EntityColumn(name, EntityType::Variant);
    }
}

} // namespace

void EntityRadekKarty::Zapamatuj(const Hodnoty& Karta, const Radek& Row, const cConnection* Connection)
{
    m_Columns.clear();
    QVariantList values;
    for (const auto& [name, value] : Karta) {
        // The row's values as stored, compared as they were read: numbers by value, texts by text.
        m_Columns.append(EntityColumn(name, EntityType::Variant));
        values.append(Row(name));
    }
    m_AsRead.Set(values, Connection);
    m_Karta = Karta;
}

void EntityRadekKarty::Zapomen()
{
    m_AsRead.Forget();
    m_Karta.clear();
}

EntityRadekKarty::Hodnoty EntityRadekKarty::Zmeny(const Hodnoty& Values, bool Exists, const Radek& Current) const
{
    if (!m_AsRead.Known())
        return Values;
    if (!Exists)
        EntityRowAsRead::Refuse();
    m_AsRead.RequireUnchanged(m_Columns, Current);
    Hodnoty changed;
    for (const auto& [name, value] : Values) {
        const auto read = std::find_if(m_Karta.cbegin(), m_Karta.cend(), [&](const auto& held) { return held.first == name; });
        if (read == m_Karta.cend() || !EntityStoredValue::Same(RadekKartySloupec(name, read->second), read->second, value))
            changed.append({name, value});
    }
    return changed;
}
