/*
 * Turns a recorded relation into Field objects that can be edited, and back into a record. The
 * pairs in fields_ are the ones that count: info() empties the copied list and fills it from them.
 */
#include "platform/core/jet/Relation.h"

namespace jet {

Relation::Relation(const QString& name, const QString& table, const QString& foreignTable, int attributes)
    : info_{name, table, foreignTable, {}, attributes}
{
}

Relation::Relation(const RelationInfo& relation) : info_(relation)
{
    QList<std::shared_ptr<Field>> fields;
    for (const auto& f : relation.fields) {
        auto field = std::make_shared<Field>(f.name);
        field->setForeignName(f.foreignName);
        fields.append(field);
    }
    fields_.setItems(fields);
}

std::shared_ptr<Field> Relation::CreateField(const QString& name)
{
    // The field is only made here, not added to fields_.
    return std::make_shared<Field>(name);
}

RelationInfo Relation::info() const
{
    RelationInfo relation = info_;
    relation.fields.clear();
    for (const auto& f : fields_.items())
        relation.fields.append({f->Name(), f->ForeignName()});
    return relation;
}

} // namespace jet
