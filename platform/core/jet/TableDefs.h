#pragma once
// The tables of the file (hidden MSys… tables are never listed), kept up to date with the
// schema. Append stores a new table definition (or attaches a table when it has a Connect);
// Delete drops a table (or the attachment).
#include "platform/core/jet/SchemaCollection.h"
#include "platform/core/jet/TableDef.h"

namespace jet {

class TableDefs : public SchemaCollection<TableDef> {
public:
    explicit TableDefs(std::weak_ptr<Database> db);

    bool Append(const std::shared_ptr<TableDef>& table);
    bool Delete(const QString& name);

private:
    QList<std::shared_ptr<TableDef>> read(Database& db) const override;
};

} // namespace jet
