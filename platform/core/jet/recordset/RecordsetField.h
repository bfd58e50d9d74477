#pragma once
// One column of a recordset, read and written on the recordset's current row.
// A field of a name the recordset lacks is not valid; reading it fails with 3265.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <QVariant>

namespace jet {

class Recordset;

class RecordsetField {
public:
    RecordsetField() = default;
    RecordsetField(Recordset* recordset, int column) : recordset_(recordset), column_(column) {}

    bool isValid() const;
    int column() const { return column_; }

    QString Name() const;
    QVariant Value() const;
    bool setValue(const QVariant& value);
    // The type code as the recordset's object model reports it (ADO's or DAO's numbers).
    int Type() const;
    DataType jetType() const;
    int DefinedSize() const;
    // DAO's Size: characters of text, bytes otherwise.
    int Size() const { return DefinedSize(); }
    QVariant OriginalValue() const;
    QVariant UnderlyingValue() const;

private:
    Recordset* recordset_ = nullptr;
    int column_ = -1;
};

} // namespace jet
