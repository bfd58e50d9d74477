#pragma once
// The fields of a recordset, by name (letter case ignored, [brackets] allowed) or position.
#include "platform/core/jet/recordset/RecordsetField.h"

#include <QVariant>

namespace jet {

class Recordset;

class RecordsetFields {
public:
    explicit RecordsetFields(Recordset* recordset) : recordset_(recordset) {}

    int Count() const;
    // An invalid field (and 3265 in the recordset's lastError) when there is no such field.
    RecordsetField Item(const QVariant& index) const;
    RecordsetField operator[](const QString& name) const { return Item(name); }
    RecordsetField operator[](int position) const { return Item(position); }

private:
    Recordset* recordset_;
};

} // namespace jet
