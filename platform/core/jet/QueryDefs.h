#pragma once
// The saved queries of the file, kept up to date with the schema.
#include "platform/core/jet/SchemaCollection.h"
#include "platform/core/jet/QueryDef.h"

namespace jet {

class QueryDefs : public SchemaCollection<QueryDef> {
public:
    explicit QueryDefs(std::weak_ptr<Database> db);

    // Stores a temporary definition under its name (3012 when the name is taken).
    bool Append(const std::shared_ptr<QueryDef>& query);
    bool Delete(const QString& name);

private:
    QList<std::shared_ptr<QueryDef>> read(Database& db) const override;
};

} // namespace jet
