#pragma once
// The relations of the file. Append stores a relation and (unless attribute 2) enforces it
// by triggers: a foreign row without its primary row is refused (3201), a primary row with
// foreign rows cannot be deleted or re-keyed (3200) unless the relation cascades.
#include "platform/core/jet/SchemaCollection.h"
#include "platform/core/jet/Relation.h"

namespace jet {

class Relations : public SchemaCollection<Relation> {
public:
    explicit Relations(std::weak_ptr<Database> db);

    bool Append(const std::shared_ptr<Relation>& relation);
    bool Delete(const QString& name);

private:
    QList<std::shared_ptr<Relation>> read(Database& db) const override;
};

} // namespace jet
