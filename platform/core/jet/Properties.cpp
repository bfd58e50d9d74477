/*
 * Changes the property list of a table or field and keeps it in step with the file. The steps
 * handed to appendNamed() and removeNamed() call the schema first and touch items_ only when it
 * agrees. stored() holds once load() has given the collection a table name and the database is
 * still alive.
 */
#include "platform/core/jet/Properties.h"

#include "platform/core/jet/Schema.h"

namespace jet {

bool Properties::Append(const std::shared_ptr<Property>& property)
{
    const Error exists{err::PropertyExists, QStringLiteral("Can't append. An object with that name already exists in the collection.")};
    return appendNamed(property, exists, stored(), [&] {
        if (!database()->schema().appendProperty(table_, column_, property->info()))
            return false;
        // Bound only once the schema has taken it, so that later value changes are written to the
        // file.
        property->bindTo(db_, table_, column_);
        items_.append(property);
        return true;
    });
}

bool Properties::Delete(const QString& name)
{
    return removeNamed(name, stored(), [&] {
        if (!database()->schema().deleteProperty(table_, column_, name))
            return false;
        items_.removeAt(find(name));
        return true;
    });
}

QList<PropertyInfo> Properties::infos() const
{
    QList<PropertyInfo> list;
    for (const auto& p : items_)
        list.append(p->info());
    return list;
}

void Properties::load(const QList<PropertyInfo>& properties, std::weak_ptr<Database> db, const QString& table,
                      const QString& column)
{
    db_ = std::move(db);
    table_ = table;
    column_ = column;
    items_.clear();
    for (const auto& info : properties) {
        auto p = std::make_shared<Property>(info.name, info.type, info.value);
        // The constructor has set the value by now, so loading writes nothing back.
        p->bindTo(db_, table_, column_);
        items_.append(p);
    }
}

void Properties::notFound() const
{
    fail(err::PropertyNotFound, QStringLiteral("Property not found."));
}

} // namespace jet
