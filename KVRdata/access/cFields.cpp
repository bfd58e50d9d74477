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
