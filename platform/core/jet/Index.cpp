/*
 * Translates between the stored description of an index and an editable object whose columns are
 * Field objects, with the sort direction carried in their attributes.
 */
#include "platform/core/jet/Index.h"

namespace jet {

Index::Index(const QString& name)
{
    info_.name = name;
}

Index::Index(const IndexInfo& index) : info_(index)
{
    QList<std::shared_ptr<Field>> fields;
    for (const auto& f : index.fields) {
        auto field = std::make_shared<Field>(f.name);
        // Overwrites the variable-length attribute that Field's constructor sets for its default
        // Text type.
        field->setAttributes(f.descending ? attr::DescendingField : 0);
        fields.append(field);
    }
    fields_.setItems(fields);
}

std::shared_ptr<Field> Index::CreateField(const QString& name)
{
    auto field = std::make_shared<Field>(name);
    field->setAttributes(0);
    return field;
}

IndexInfo Index::info() const
{
    IndexInfo index = info_;
    // The list copied at construction may be outdated; fields_ holds the current columns and their
    // order.
    index.fields.clear();
    for (const auto& f : fields_.items())
        index.fields.append({f->Name(), bool(f->Attributes() & attr::DescendingField)});
    return index;
}

} // namespace jet
