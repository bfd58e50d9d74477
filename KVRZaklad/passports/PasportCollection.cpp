/*
 * Builds the query that reads one node's rows of a table, sorted by the given columns.
 */
#include "passports/PasportCollection.h"

#include "core/cUtils.h"
#include "core/modMain.h"

#include <QStringList>

namespace PasportCollectionSQL {

QString Rows(const QString& table, int pasport, const QStringList& order, const QString& gap)
{
    QStringList columns;
    for (const QString& column : order)
        columns << table + u'.' + column;
    // The gap must bring the white space between the table name and Where.
    return QStringLiteral("SELECT %1.* FROM %1%2Where (((%1.Pasport) = %3)) ORDER BY %4;")
        .arg(table, gap, modMain::Utils().SQLNumber(pasport), columns.join(QStringLiteral(", ")));
}

} // namespace PasportCollectionSQL
