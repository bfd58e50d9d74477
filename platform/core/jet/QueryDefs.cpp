/*
 * Makes QueryDef objects from the schema's saved queries and hands appends and deletions back to
 * the schema. Definitions read here are marked stored, which sends later changes of their text to
 * the file.
 */
#include "platform/core/jet/QueryDefs.h"

#include "platform/core/jet/Schema.h"

namespace jet {

QueryDefs::QueryDefs(std::weak_ptr<Database> db) : SchemaCollection<QueryDef>(std::move(db)) {}

QList<std::shared_ptr<QueryDef>> QueryDefs::read(Database& db) const
{
    QList<std::shared_ptr<QueryDef>> items;
    for (const auto& q : db.schema().queries()) {
        auto def = std::make_shared<QueryDef>(q.name, q.sql);
        def->setDatabase(db_);
        def->setStored(true);
        items.append(def);
    }
    return items;
}

bool QueryDefs::Append(const std::shared_ptr<QueryDef>& query)
{
    auto db = target(query.get());
    if (!db)
        return false;
    if (!db->schema().createQuery({query->Name(), query->SQL()}))
        return false;
    // Done after the file has the query: from here on the caller's object refuses a new name.
    query->setDatabase(db_);
    query->setStored(true);
    return true;
}

bool QueryDefs::Delete(const QString& name)
{
    return requireItem(name) && database()->schema().dropQuery(name);
}

} // namespace jet
