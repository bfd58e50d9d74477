#pragma once
// The indexes of a table definition. Of a stored table, Append creates the index in the file
// and Delete drops it (a primary one too).
#include "platform/core/jet/Index.h"
#include "platform/core/jet/TableCollection.h"

namespace jet {

class Indexes : public TableCollection<Index, IndexInfo> {
public:
    bool Append(const std::shared_ptr<Index>& index);
    bool Delete(const QString& name);

private:
    QList<std::shared_ptr<Index>> read(Database& db) const override;
};

} // namespace jet
