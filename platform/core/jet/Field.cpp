/*
 * Holds one column's definition and passes its edits through change(), to which the setters hand a
 * small function that alters a ColumnInfo. Until bindTo() supplies a database and a table name, an
 * edit touches only the object; after that the schema must accept it first. The ordinal position
 * bypasses this path and is kept in memory only.
 */
#include "platform/core/jet/Field.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"

namespace jet {

namespace {

int defaultAttributes(DataType type)
{
    const bool variable = type == DataType::Text || type == DataType::Memo || type == DataType::Binary
        || type == DataType::LongBinary;
    return variable ? attr::VariableField : attr::FixedField;
}

} // namespace

Field::Field(const QString& name, DataType type, int size)
{
    info_.name = name;
    info_.type = type;
    // Only Text keeps a length: a size of 0 or less becomes 50, and other types get 0 whatever was
    // passed.
    info_.size = type == DataType::Text ? (size > 0 ? size : 50) : 0;
    info_.attributes = defaultAttributes(type);
    info_.allowZeroLength = false;
}

Field::Field(const ColumnInfo& column) : info_(column)
{
    properties_.load(column.properties, {}, QString(), QString());
}

bool Field::change(const std::function<void(ColumnInfo&)>& edit)
{
    auto db = db_.lock();
    // An empty table name or a database that is already gone means there is no file to write to,
    // so the edit succeeds in memory.
    if (!db || table_.isEmpty()) {
        edit(info_);
        return true;
    }
    // The edit works on a copy, so a refused alteration leaves the field as it was. During a
    // rename info_.name still holds the old name, by which the schema finds the column.
    ColumnInfo changed = info();
    edit(changed);
    if (!db->schema().alterColumn(table_, info_.name, changed))
        return false;
    info_ = changed;
    return true;
}

bool Field::setName(const QString& name)
{
    return change([&](ColumnInfo& c) { c.name = name; });
}

bool Field::setType(DataType type)
{
    return change([&](ColumnInfo& c) {
        c.type = type;
        // The auto-increment bit survives a change of type; the other attribute bits are replaced
        // by the default of the new type.
        c.attributes = (c.attributes & attr::AutoIncrField) | defaultAttributes(type);
        if (type == DataType::Text && c.size <= 0)
            c.size = 50;
    });
}

bool Field::setSize(int size)
{
    return change([&](ColumnInfo& c) { c.size = c.type == DataType::Text ? size : 0; });
}

bool Field::setAttributes(int attributes)
{
    return change([&](ColumnInfo& c) { c.attributes = attributes; });
}

QString Field::defaultExpression(const QVariant& value)
{
    // Must come before toString(), which would write a Boolean as "true" or "false" and not as the
    // Jet literal.
    if (value.userType() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.isNull())
        return {};
    return value.toString();
}

bool Field::setDefaultValue(const QVariant& value)
{
    return change([&](ColumnInfo& c) { c.defaultValue = defaultExpression(value); });
}

bool Field::setRequired(bool required)
{
    return change([&](ColumnInfo& c) { c.required = required; });
}

bool Field::setAllowZeroLength(bool allow)
{
    return change([&](ColumnInfo& c) { c.allowZeroLength = allow; });
}

bool Field::setOrdinalPosition(int ordinal)
{
    info_.ordinal = ordinal;   // the order of the stored columns stays as created
    return true;
}

std::shared_ptr<Property> Field::CreateProperty(const QString& name, int type, const QVariant& value)
{
    // The property is only created here; it is not added to properties_.
    return std::make_shared<Property>(name, type, value);
}

ColumnInfo Field::info() const
{
    ColumnInfo column = info_;
    column.properties = properties_.infos();
    return column;
}

void Field::bindTo(std::weak_ptr<Database> db, const QString& table)
{
    db_ = db;
    table_ = table;
    // info() gathers the current properties before the reload, so those added while the field was
    // unbound are carried over.
    properties_.load(info().properties, db, table, info_.name);
}

} // namespace jet
