#pragma once
// The fields of a recordset wrapper, as cADODBRecordset::Fields hands them out. Bound to the
// recordset that was open when the wrapper made it; only the wrapper makes one.
#include "platform/core/jet/recordset/RecordsetField.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>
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

    // The positions of the named columns (-1 for one there is not), found once for each key
    // while the recordset is bound: every row read by the same names takes its fields by
    // position instead of looking each name up.
    const QList<int>& Positions(const void* Key, const std::function<QStringList()>& Names) const;
    // The field at a position that Positions gave.
    jet::RecordsetField At(int Position) const { return jet::RecordsetField(m_Recordset.get(), Position); }

    // Library-internal: binds the recordset (or none).
    void SetFields(std::shared_ptr<jet::Recordset> recordset);

private:
    std::shared_ptr<jet::Recordset> m_Recordset;
    mutable QHash<const void*, QList<int>> m_Positions;
};
