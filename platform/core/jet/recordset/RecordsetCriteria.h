#pragma once
// Criteria of Filter, Find and FindFirst parsed against a store's fields, with the wildcards
// of the recordset's side (ADO % _, DAO * ? # [..]).
#include "platform/core/jet/recordset/RowStore.h"
#include "platform/core/jet/sql/Criteria.h"

namespace jet {

sql::Criteria parseRecordsetCriteria(const QString& text, Dialect dialect, const RowStore& store);

} // namespace jet
