/*
 * Looks up a table's columns and indexes by linear scan, ignoring letter case; a miss gives null.
 */
#include "platform/core/jet/SchemaTypes.h"

namespace jet {

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const ColumnInfo* TableInfo::column(const QString& columnName) const
{
    for (const auto& c : columns)
        if (sameName(c.name, columnName))
            return &c;
    return nullptr;
}

ColumnInfo* TableInfo::column(const QString& columnName)
{
    // as_const picks the const overload; without it this method would call itself without end.
    return const_cast<ColumnInfo*>(std::as_const(*this).column(columnName));
}

const IndexInfo* TableInfo::index(const QString& indexName) const
{
    for (const auto& i : indexes)
        if (sameName(i.name, indexName))
            return &i;
    return nullptr;
}

} // namespace jet
