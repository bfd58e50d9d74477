/*
 * Creates the Jet file, then lets each table write itself in list order; the first failure ends
 * the loop and leaves the file with what it holds by then.
 */
#include "tools/kvrfixtures/lib/FixtureDatabase.h"

#include "platform/core/jet/Database.h"

namespace kvrfixtures {

bool WriteDatabase(const QString& fileName, const QList<FixtureTable>& tables, jet::Error* error)
{
    jet::Error created;
    const auto db = jet::Database::create(fileName, &created);
    if (!db) {
        if (error)
            *error = created;
        return false;
    }
    for (const FixtureTable& table : tables) {
        if (!table.write(*db, error))
            return false;
    }
    return true;
}

} // namespace kvrfixtures
