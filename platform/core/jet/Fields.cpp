#include "jet/Fields.h"

#include "jet/Schema.h"

namespace jet {

bool Fields::Append(const std::shared_ptr<Field>& field)
{
    const Error exists{err::FieldExists, QStringLiteral("Field '%1' is defined more than once.").arg(field ? field->Name() : QString())};
    return appendNamed(field, exists, bound(), [&] {
        const bool ok = database()->schema().addColumn(table_, field->info());
        Refresh();
        return ok;
    });
}

bool Fields::Delete(const QString& name)
{
    return removeNamed(name, bound(), [&] {
        const bool ok = database()->schema().dropColumn(table_, name);
        Refresh();
        return ok;
    });
}

void Fields::Refresh()
{
    if (!bound())
        return;
    const TableInfo* table = database()->schema().table(table_);
    items_.clear();
    if (!table)
        return;
    for (const auto& column : table->columns) {
        auto field = std::make_shared<Field>(column);
        field->bindTo(db_, table->isAttached() ? QString() : table->name);
        items_.append(field);
    }
}

QList<ColumnInfo> Fields::infos() const
{
    QList<ColumnInfo> list;
    for (const auto& f : items_)
        list.append(f->info());
    return list;
}

void Fields::bindTo(std::weak_ptr<Database> db, const QString& table)
{
    db_ = std::move(db);
    table_ = table;
    Refresh();
}

} // namespace jet
