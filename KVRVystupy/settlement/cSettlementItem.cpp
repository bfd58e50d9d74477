/*
 * Wraps the entity item's load and save in error reporting and builds the SQL texts of the bulk
 * writes. CreateInsertSQL takes the columns from the shape, InsertSQL and UpdateSQL join names and
 * values, and Literal turns each value into text by its column's type. Nothing is executed here:
 * the texts go back to the caller.
 */
#include "KVRVystupy/settlement/cSettlementItem.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRZaklad/core/cUtils.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vb/VbConvert.h"

bool cSettlementItem::LoadData(cADODBRecordset& Recordset)
{
    const auto reporting = modVystupy::Reporting();
    return cEntityItem::LoadData(Recordset);
}

bool cSettlementItem::SaveData(cADODBRecordset& Recordset, bool BatchUpdate)
{
    const auto reporting = modVystupy::Reporting();
    return cEntityItem::SaveData(Recordset, BatchUpdate);
}

QString cSettlementItem::Literal(const QString& column) const
{
    // The GUID and the parent come from the item itself, so they are settled before the shape's
    // column list is searched.
    if (column == Shape().GuidColumn)
        return jet::textLiteral(RowGUID());
    if (column == Shape().ParentColumn)
        return QString::number(ParentID());
    const EntityColumn* shape = Shape().Column(column);
    const QVariant value = Value(column);
    // A column the shape does not list counts as Variant and ends in the default branch, written
    // as a number.
    switch (shape ? shape->Type : EntityType::Variant) {
    case EntityType::Long:
    case EntityType::LongZeroNull:
    case EntityType::Integer:
        return QString::number(vb::CLng(value));
    case EntityType::Boolean:
        return vb::CBool(value) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case EntityType::Text:
        return jet::textLiteral(Text(column));
    case EntityType::TextNull:
        return modMain::Utils().SQLStringNull(value);
    default:
        return modMain::Utils().SQLNumber(value);
    }
}

QString cSettlementItem::InsertSQL(const QStringList& columns) const
{
    QStringList values;
    values.reserve(columns.size());
    for (const QString& column : columns)
        values << Literal(column);
    return QStringLiteral("INSERT INTO ") + Shape().Table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QStringLiteral(");");
}

QString cSettlementItem::UpdateSQL(const QStringList& columns) const
{
    // For table T, ID 12 and a Long column A holding 5 the text is UPDATE T SET T.A = 5 WHERE
    // (((T.ID)=12)); and the list must not be empty, or SET would have nothing to assign.
    const QString& table = Shape().Table;
    QStringList assignments;
    assignments.reserve(columns.size());
    for (const QString& column : columns)
        assignments << table + u'.' + column + QStringLiteral(" = ") + Literal(column);
    return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
        + QStringLiteral(" WHERE (((") + table + QStringLiteral(".ID)=") + QString::number(ID()) + QStringLiteral("));");
}

QString cSettlementItem::CreateInsertSQL()
{
    QStringList columns{Shape().GuidColumn};
    if (!Shape().ParentColumn.isEmpty())
        columns << Shape().ParentColumn;
    for (const EntityColumn& column : Shape().Columns) {
        if (column.Stored)
            columns << column.Name;
    }
    return InsertSQL(columns);
}

QString cSettlementItem::InsertOrUpdateSQL(const QStringList& insertColumns, const QStringList& updateColumns)
{
    if (!NewRecord())
        return UpdateSQL(updateColumns);
    const QString sql = InsertSQL(insertColumns);
    // Cleared when the text is built, before anything is executed. A caller whose statement fails
    // or is rolled back must set it again, as QuickInsert does, or the next run would build an
    // UPDATE for a row that is not there.
    setNewRecord(false);
    return sql;
}
