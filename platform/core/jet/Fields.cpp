/*
 * Connects the shared collection logic to the schema: appending and deleting pass it a step that
 * changes the stored table, while read() rebuilds the field objects from the schema's description.
 */
#include "platform/core/jet/Fields.h"

#include "platform/core/jet/Schema.h"

namespace jet {

bool Fields::Append(const std::shared_ptr<Field>& field)
{
    // The error is prepared before the field is checked, so a null pointer must be tolerated here.
    const Error exists{err::FieldExists, QStringLiteral("Field '%1' is defined more than once.").arg(field ? field->Name() : QString())};
    return appendNamed(field, exists, bound(),
                       [&] { return store([&](Database& db) { return db.schema().addColumn(table_, field->info()); }); });
}

bool Fields::Delete(const QString& name)
{
    return removeNamed(name, bound(), [&] { return store([&](Database& db) { return db.schema().dropColumn(table_, name); }); });
}

QList<std::shared_ptr<Field>> Fields::read(Database& db) const
{
    QList<std::shared_ptr<Field>> fields;
    const TableInfo* table = db.schema().table(table_);
    for (const auto& column : table ? table->columns : QList<ColumnInfo>()) {
        auto field = std::make_shared<Field>(column);
        // Fields of an attached table get an empty table name, which makes Field keep their
        // changes in memory.
        field->bindTo(db_, table->isAttached() ? QString() : table->name);
        fields.append(field);
    }
    return fields;
}

} // namespace jet
