/*
 * Hands out the schema's tables as definitions bound by name but not yet read, and passes
 * additions and removals on to the schema, which does the storing.
 */
#include "platform/core/jet/TableDefs.h"

#include "platform/core/jet/Schema.h"

namespace jet {

TableDefs::TableDefs(std::weak_ptr<Database> db) : SchemaCollection<TableDef>(std::move(db)) {}

QList<std::shared_ptr<TableDef>> TableDefs::read(Database& db) const
{
    QList<std::shared_ptr<TableDef>> items;
    for (const QString& name : db.schema().tableNames()) {
        auto table = std::make_shared<TableDef>(name);
        table->bindLater(db_);
        items.append(table);
    }
    return items;
}

bool TableDefs::Append(const std::shared_ptr<TableDef>& table)
{
    auto db = target(table.get());
    if (!db)
        return false;
    const TableInfo info = table->info();
    const bool ok = info.isAttached() ? db->schema().linkTable(info.name, info.connect, info.sourceTableName)
                                      : db->schema().createTable(info);
    if (!ok)
        return false;
    // The caller's own object becomes the stored table only once the schema has accepted it; a
    // refused definition is left unbound.
    table->bindTo(db_);
    return true;
}

bool TableDefs::Delete(const QString& name)
{
    return requireItem(name) && database()->schema().dropTable(name);
}

} // namespace jet
