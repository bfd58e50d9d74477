/*
 * Holds one property and, while it is bound to a table of a live database, writes a new value
 * through the schema before keeping it, so a refused write leaves the old value.
 */
#include "platform/core/jet/Property.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"

namespace jet {

Property::Property(const QString& name, int type, const QVariant& value) : info_{name, type, value} {}

bool Property::setValue(const QVariant& value)
{
    if (auto db = db_.lock(); db && !table_.isEmpty()) {
        if (!db->schema().setPropertyValue(table_, column_, info_.name, value))
            return false;
    }
    info_.value = value;
    return true;
}

void Property::bindTo(std::weak_ptr<Database> db, const QString& table, const QString& column)
{
    db_ = std::move(db);
    table_ = table;
    column_ = column;
}

} // namespace jet
