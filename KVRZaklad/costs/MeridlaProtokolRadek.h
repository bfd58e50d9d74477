#pragma once
// Reading and writing the rows of the older protocol tables for cMeridlaProtokol and
// cMeridlaProtokolItem: each works on a recordset its caller opened over its table.
#include "KVRZaklad/core/entity/EntityRowAsRead.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace MeridlaProtokolRadek {

// The column of the current row; raises error 3021 at the end.
QVariant Hodnota(cADODBRecordset& Recordset, const QString& Column);
// Positions on the item's row: a new item (ID 0) is added first with its keys and its ID read
// back by its RowGUID; then Zapis writes the other fields and the row is stored. A stored row
// that holds other values in Sloupce than AsRead knows (another user changed or deleted it
// meanwhile) is refused with 3197 and not written. Returns the row's ID. Never leaves an edit
// pending on a failure.
int Uloz(cADODBRecordset& Recordset, int ID, const QString& RowGUID, const QVariantMap& Klice,
         const EntityRowAsRead& AsRead, const QList<EntityColumn>& Sloupce,
         const std::function<void(cADODBRecordset&)>& Zapis);
// Writes a column of the row being edited; raises the recordset's error.
void Zapis(cADODBRecordset& Recordset, const QString& Column, const QVariant& Value);

} // namespace MeridlaProtokolRadek
