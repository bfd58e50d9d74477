#pragma once
// The fields of a recordset wrapper, as cADODBRecordset::Fields hands them out. Bound to the
// recordset that was open when the wrapper made it; only the wrapper makes one.
#include "platform/core/jet/recordset/RecordsetField.h"

#include <QVariant>
#include <memory>

namespace jet {
class Recordset;
}

class cFields {
public:
    // -1 when no recordset is bound.
    int Count() const;
    // The field of a column name or a position from 0; an invalid field (isValid() false)
    // when there is none. Never fails.
    jet::RecordsetField Item(const QVariant& Index) const;
    jet::RecordsetField operator[](const QString& name) const { return Item(name); }

    // Library-internal: binds the recordset (or none).
    void SetFields(std::shared_ptr<jet::Recordset> recordset) { m_Recordset = std::move(recordset); }

private:
    std::shared_ptr<jet::Recordset> m_Recordset;
};
