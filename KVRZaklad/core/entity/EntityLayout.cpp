/*
 * Works out an entity's starting row and its name lookups once, from the list of columns. The
 * constructor fills four members in one pass, so one index means the same column in the names, the
 * initial row and both hashes. The slot builds this layout under its mutex on the first Get and
 * hands out the same shared object afterwards.
 */
#include "KVRZaklad/core/entity/EntityLayout.h"

#include "KVRZaklad/core/entity/EntityShape.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/vb/VbVariant.h"

namespace {

// The value a new item holds in a column of that type.
QVariant InitialValue(const EntityColumn& column)
{
    // The test is isValid, not isNull, so a typed null given as Initial or Default is still taken.
    if (column.Initial.isValid())
        return column.Initial;
    if (column.Default.isValid())
        return column.Default;
    switch (column.Type) {
    case EntityType::Long:
    case EntityType::LongZeroNull: return 0;
    case EntityType::Integer: return QVariant::fromValue<qint16>(0);
    case EntityType::Boolean: return false;
    case EntityType::Single: return 0.0f;
    case EntityType::Double: return 0.0;
    case EntityType::Currency: return QVariant::fromValue(vb::Currency());
    case EntityType::Text:
    case EntityType::TextNull: return QString();
    case EntityType::Date:
    case EntityType::Variant: return vb::Empty();
    }
    return QVariant();
}

} // namespace

EntityLayout::EntityLayout(const QList<EntityColumn>& columns)
{
    m_Names.reserve(columns.size());
    m_Initial.reserve(columns.size());
    for (const EntityColumn& column : columns) {
        const int index = int(m_Names.size());
        m_Names << column.Name;
        m_Initial << InitialValue(column);
        m_Exact.insert(column.Name, index);
        // Of two names that differ only in case the later one wins here, while each keeps its own
        // entry in m_Exact.
        m_Folded.insert(column.Name.toCaseFolded(), index);
    }
}

int EntityLayout::IndexOf(const QString& column) const
{
    const auto exact = m_Exact.constFind(column);
    if (exact != m_Exact.cend())
        return exact.value();
    return m_Folded.value(column.toCaseFolded(), -1);
}

EntityLayoutSlot& EntityLayoutSlot::operator=(const EntityLayoutSlot&)
{
    QMutexLocker lock(&m_Mutex);
    // Items that hold the old layout keep it alive; the next Get builds one from the columns
    // passed then.
    m_Layout.reset();
    return *this;
}

std::shared_ptr<const EntityLayout> EntityLayoutSlot::Get(const QList<EntityColumn>& columns) const
{
    QMutexLocker lock(&m_Mutex);
    if (!m_Layout)
        m_Layout = std::make_shared<const EntityLayout>(columns);
    return m_Layout;
}
