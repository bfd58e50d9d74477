/*
 * Reads fields through the bound jet::Recordset, which SetFields replaces together with the
 * positions remembered for it.
 */
#include "KVRdata/access/cFields.h"

#include "platform/core/jet/recordset/Recordset.h"

int cFields::Count() const
{
    return m_Recordset ? m_Recordset->fieldCount() : -1;
}

jet::RecordsetField cFields::Item(const QVariant& Index) const
{
    if (!m_Recordset)
        return {};
    const jet::RecordsetField field = m_Recordset->fields().Item(Index);
    return field.isValid() ? field : jet::RecordsetField();
}

const QList<int>& cFields::Positions(const void* Key, const std::function<QStringList()>& Names) const
{
    auto found = m_Positions.constFind(Key);
    if (found == m_Positions.constEnd()) {
        QList<int> positions;
        for (const QString& name : Names())
            positions << Item(name).column();
        found = m_Positions.insert(Key, positions);
    }
    return found.value();
}

void cFields::SetFields(std::shared_ptr<jet::Recordset> recordset)
{
    m_Recordset = std::move(recordset);
    // Positions belong to the recordset they were found in; kept after a new binding, they would
    // make At read the wrong columns.
    m_Positions.clear();
}
