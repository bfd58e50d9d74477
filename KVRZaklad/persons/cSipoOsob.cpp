/*
 * Lists the other persons who share a SIPO number, compared as text after trimming.
 */
#include "KVRZaklad/persons/cSipoOsob.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

QStringList cSipoOsob::Jine(const std::shared_ptr<cConnection>& Connection, const QString& SIPO, int Osoba)
{
    const QString cislo = SIPO.trimmed();
    if (cislo.isEmpty())
        return {};
    jet::Database& database = BulkDatabase::Of(Connection);
    // The order by ID after Nazev keeps persons of the same name in a steady order; each of them
    // stays in the list.
    auto rows = database.query(QStringLiteral("SELECT Nazev FROM sqlNajemnici WHERE SIPO = ? AND ID <> ? ORDER BY Nazev, ID;"),
                               jet::Dialect::Ado, {cislo, Osoba});
    EntityCheck::Require(rows != nullptr, database.lastError());
    QStringList jine;
    while (rows->next())
        jine << rows->value(0).toString();
    // Checked after the loop, so that a read broken off midway is not taken for the complete list.
    EntityCheck::RequireRead(*rows);
    return jine;
}
