/*
 * Describes each detail table as rows grouped by their own ID and hands both descriptions to the
 * preload base.
 */
#include "KVRZaklad/passports/cPasportJednotekPreload.h"

#include "KVRZaklad/core/entity/EntityShape.h"

namespace {

EntityShape RadkyJednotek(const QString& table)
{
    // The lambda holds its own copy of table, since it can run after this function has returned.
    return EntityShape{
        .Table = table,
        .ParentColumn = QStringLiteral("ID"),
        .BulkSQL = [table] { return QStringLiteral("SELECT * FROM %1 ORDER BY ID;").arg(table); },
    };
}

} // namespace

cPasportJednotekPreload::cPasportJednotekPreload(const std::shared_ptr<cConnection>& connection)
    : cEntityPreloads(connection, {Shape(QStringLiteral("PasportyByty")), Shape(QStringLiteral("PasportyProstory"))})
{
}

const EntityShape* cPasportJednotekPreload::Shape(const QString& table)
{
    // Static, so that the returned pointers stay valid and are the same for a table on each call.
    static const EntityShape byty = RadkyJednotek(QStringLiteral("PasportyByty"));
    static const EntityShape prostory = RadkyJednotek(QStringLiteral("PasportyProstory"));
    if (table == byty.Table)
        return &byty;
    if (table == prostory.Table)
        return &prostory;
    return nullptr;
}
