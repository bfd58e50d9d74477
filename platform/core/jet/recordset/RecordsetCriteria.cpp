#include "platform/core/jet/recordset/RecordsetCriteria.h"

#include <QStringList>

namespace jet {

sql::Criteria parseRecordsetCriteria(const QString& text, Dialect dialect, const RowStore& store)
{
    QStringList names;
    for (const auto& f : store.fields())
        names << f.name;
    return sql::Criteria::parse(text, dialect, names);
}

} // namespace jet
