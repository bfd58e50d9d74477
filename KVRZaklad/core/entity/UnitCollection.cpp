/*
 * Builds the SELECT statements for rows that hang on a unit through the Pasport column, and the
 * shape of the dated tables among them. Dated puts both statements into the shape as callables,
 * which get the passport ID, if they need one, only when a load calls them. Ordering happens in
 * the SQL, so rows arrive already sorted by PlatiOd.
 */
#include "KVRZaklad/core/entity/UnitCollection.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

#include <QStringList>

namespace UnitCollectionSQL {

// The order list must name at least one column, because ORDER BY is written regardless. For table
// T, passport 5, order {PlatiOd} and a gap of one space, it ends in "FROM T Where (((T.Pasport) =
// 5)) ORDER BY T.PlatiOd;".
QString Rows(const QString& table, int pasport, const QStringList& order, const QString& gap)
{
    QStringList columns;
    for (const QString& column : order)
        columns << table + u'.' + column;
    return QStringLiteral("SELECT %1.* FROM %1%2Where (((%1.Pasport) = %3)) ORDER BY %4;")
        .arg(table, gap, modMain::Utils().SQLNumber(pasport), columns.join(QStringLiteral(", ")));
}

QString AllRows(const QString& table, const QStringList& order)
{
    // Pasport leads the order so that each unit's rows lie together.
    QStringList columns{table + QStringLiteral(".Pasport")};
    for (const QString& column : order)
        columns << table + u'.' + column;
    // ID comes last to give rows with equal order values a fixed sequence.
    columns << table + QStringLiteral(".ID");
    return QStringLiteral("SELECT %1.* FROM %1 ORDER BY %2;").arg(table, columns.join(QStringLiteral(", ")));
}

} // namespace UnitCollectionSQL

namespace UnitCollectionShape {

EntityShape Dated(const QString& collection, const QString& table, const QList<EntityColumn>& own,
                  const QList<EntityColumn>& more)
{
    QList<EntityColumn> columns = own;
    columns << EntityColumn(QStringLiteral("PlatiOd"), EntityType::Date)
            << EntityColumn(QStringLiteral("PlatiDo"), EntityType::Date)
            << EntityColumn(QStringLiteral("Poznamka"), EntityType::TextNull) << more;
    // The lambdas copy the table name, since the shape outlives this call.
    return EntityShape{
        .ItemClass = collection + QStringLiteral("Item"),
        .CollectionClass = collection,
        .Table = table,
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = columns,
        .Order = EntityOrder::Date,
        .OrderColumn = QStringLiteral("PlatiOd"),
        .CommitOlderTitle = QStringLiteral("Nájemce"),
        .LoadSQL = [table](int pasport) { return UnitCollectionSQL::Rows(table, pasport, {QStringLiteral("PlatiOd")}); },
        .BulkSQL = [table] { return UnitCollectionSQL::AllRows(table, {QStringLiteral("PlatiOd")}); },
    };
}

} // namespace UnitCollectionShape
