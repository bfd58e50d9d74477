/*
 * Presents the schema's relations as a collection. Reading makes a new Relation from each record,
 * while Append and Delete go to the schema, which looks after the recorded row, the triggers and
 * the index.
 */
#include "platform/core/jet/Relations.h"

#include "platform/core/jet/Schema.h"

namespace jet {

Relations::Relations(std::weak_ptr<Database> db) : SchemaCollection<Relation>(std::move(db)) {}

QList<std::shared_ptr<Relation>> Relations::read(Database& db) const
{
    QList<std::shared_ptr<Relation>> items;
    for (const auto& r : db.schema().relations())
        items.append(std::make_shared<Relation>(r));
    return items;
}

bool Relations::Append(const std::shared_ptr<Relation>& relation)
{
    auto db = target(relation.get());
    if (!db)
        return false;
    return db->schema().createRelation(relation->info());
}

bool Relations::Delete(const QString& name)
{
    return requireItem(name) && database()->schema().dropRelation(name);
}

} // namespace jet
