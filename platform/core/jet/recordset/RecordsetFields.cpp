/*
 * Finds a recordset's column by name or position; a miss comes back as a field with column -1,
 * after a read of value(-1) that leaves the error in the recordset.
 */
#include "platform/core/jet/recordset/RecordsetFields.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace jet {

int RecordsetFields::Count() const
{
    return recordset_->fieldCount();
}

RecordsetField RecordsetFields::Item(const QVariant& index) const
{
    const bool byName = index.metaType().id() == QMetaType::QString;
    const int column = byName ? recordset_->fieldIndex(index.toString()) : (index.canConvert<int>() ? index.toInt() : -1);
    if (column < 0 || column >= Count()) {
        recordset_->value(-1);   // records 3265
        return RecordsetField(recordset_, -1);
    }
    return RecordsetField(recordset_, column);
}

} // namespace jet
