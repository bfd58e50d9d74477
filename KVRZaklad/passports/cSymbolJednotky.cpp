/*
 * Finds the units that share a variable symbol and names them for display: cJednotkySymbolu
 * supplies the passport IDs, and Jine looks up each one other than the given passport in
 * sqlPasporFullPath.
 */
#include "KVRZaklad/passports/cSymbolJednotky.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cJednotkySymbolu.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"

QList<int> cSymbolJednotky::Nositele(jet::Database& Database, const QString& VS)
{
    return cJednotkySymbolu::Nositele(Database, VS);
}

QStringList cSymbolJednotky::Jine(const std::shared_ptr<cConnection>& Connection, const QString& VS, int Pasport)
{
    // A symbol made only of blanks counts as empty too, and returns before the connection is used.
    if (VS.trimmed().isEmpty())
        return {};
    jet::Database& database = BulkDatabase::Of(Connection);
    QStringList jine;
    for (const int id : Nositele(database, VS)) {
        if (id == Pasport)
            continue;
        auto rows = database.query(QStringLiteral("SELECT Objekt, Dum FROM sqlPasporFullPath WHERE ID = ?;"), jet::Dialect::Ado, {id});
        // A failed query goes to the caller as an error, whereas an ID without a row is simply
        // left out.
        EntityCheck::Require(rows != nullptr, database.lastError());
        if (rows->next())
            jine << rows->value(0).toString() + QStringLiteral(" / ") + rows->value(1).toString();
    }
    return jine;
}
