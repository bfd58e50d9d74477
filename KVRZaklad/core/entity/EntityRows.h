#pragma once
// Reading rows for the entity and unit classes: a recordset that did not open, a column the row
// lacks or a failed move raises the data access layer's error, so the caller's trap reports it.
#include "KVRdata/access/cDataEnums.h"

#include <QString>
#include <QVariant>
#include <memory>

class cADODBRecordset;
class cConnection;

namespace EntityRows {

// Opens SQL on the connection; raises when the recordset is not open afterwards.
void Open(cADODBRecordset& rs, const std::shared_ptr<cConnection>& connection, const QString& sql,
          CursorTypeEnum cursorType = adoOpenDynamic, LockTypeEnum lockType = adoLockOptimistic);
// The value of a column of the current row: 3265 for a column the row lacks, 3021 at the end.
QVariant ColumnValue(cADODBRecordset& rs, const QString& name);
void MoveNext(cADODBRecordset& rs);
// Raises the recordset's last error unless ok.
void Require(bool ok, const cADODBRecordset& rs);
// "ID" followed by the ID in decimal digits: the key of a passport everywhere.
QString Key(int id);
QString Key(const QVariant& id);

// A text column, "" for Null; a number column, 0 (or `nullValue`) for Null.
QString Text(cADODBRecordset& rs, const QString& column);
int Long(cADODBRecordset& rs, const QString& column, int nullValue = 0);
float Single(cADODBRecordset& rs, const QString& column);
// A text as the column stores it: Null for an empty one.
QVariant TextValue(const QString& value);

} // namespace EntityRows
