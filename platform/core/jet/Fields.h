#pragma once
// The fields of a table definition, an index or a relation. Of a stored table, Append adds
// the column to the file, Delete drops it, and Refresh reads the columns again.
#include "platform/core/jet/Field.h"
#include "platform/core/jet/TableCollection.h"

namespace jet {

class Fields : public TableCollection<Field, ColumnInfo> {
public:
    bool Append(const std::shared_ptr<Field>& field);
    bool Delete(const QString& name);

private:
    QList<std::shared_ptr<Field>> read(Database& db) const override;
};

} // namespace jet
