/*
 * Describes a table that is either free, filled in by its caller, or bound to one stored in a
 * Database. bindLater() only notes the database; the first access that needs the contents calls
 * settle(), which reads them from the schema through bindTo(). The collections are bound in the
 * same step, so they and the link fields come from one reading.
 */
#include "platform/core/jet/TableDef.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"

#include <utility>

namespace jet {

TableDef::TableDef(const QString& name) : name_(name) {}

bool TableDef::fail(int number, const QString& text) const
{
    // With the database gone no error is recorded anywhere; the caller still gets false.
    if (auto db = db_.lock())
        db->fail(number, text);
    return false;
}

bool TableDef::setName(const QString& name)
{
    // bindLater() sets stored_ too, so a stored table refuses a new name even before it is read.
    if (stored_)
        return fail(err::InvalidOperation, QStringLiteral("Invalid operation."));
    name_ = name;
    return true;
}

void TableDef::settle() const
{
    // The flag is cleared before the read, so a table the schema does not know is looked up once,
    // not at every access.
    if (std::exchange(unread_, false))
        const_cast<TableDef*>(this)->bindTo(db_);
}

jet::Fields& TableDef::Fields()
{
    settle();
    return fields_;
}

jet::Indexes& TableDef::Indexes()
{
    settle();
    return indexes_;
}

jet::Properties& TableDef::Properties()
{
    settle();
    return properties_;
}

QString TableDef::Connect() const
{
    settle();
    return connect_;
}

void TableDef::setConnect(const QString& connect)
{
    // A pending read must come first, or it would later overwrite the value set here.
    settle();
    connect_ = connect;
}

QString TableDef::SourceTableName() const
{
    settle();
    return sourceTableName_;
}

void TableDef::setSourceTableName(const QString& name)
{
    settle();
    sourceTableName_ = name;
}

int TableDef::Attributes() const
{
    settle();
    // The attached bit is derived from connect_ at each call, so it follows setConnect() at once.
    return attributes_ | (connect_.isEmpty() ? 0 : attr::AttachedTable);
}

bool TableDef::RefreshLink()
{
    settle();
    auto db = db_.lock();
    if (!db || !stored_ || connect_.isEmpty())
        return fail(err::InvalidOperation, QStringLiteral("Invalid operation."));
    if (!db->schema().refreshLink(name_, connect_, sourceTableName_))
        return false;
    // Read again only after the schema took the link; on a refusal the values set by the caller
    // stay in place.
    bindTo(db_);
    return true;
}

std::shared_ptr<Field> TableDef::CreateField(const QString& name, DataType type, int size)
{
    return std::make_shared<Field>(name, type, size);
}

std::shared_ptr<Index> TableDef::CreateIndex(const QString& name)
{
    return std::make_shared<Index>(name);
}

std::shared_ptr<Property> TableDef::CreateProperty(const QString& name, int type, const QVariant& value)
{
    return std::make_shared<Property>(name, type, value);
}

TableInfo TableDef::info() const
{
    settle();
    TableInfo table;
    table.name = name_;
    table.connect = connect_;
    table.sourceTableName = sourceTableName_;
    table.columns = fields_.infos();
    table.indexes = indexes_.infos();
    table.properties = properties_.infos();
    return table;
}

void TableDef::bindLater(std::weak_ptr<Database> db)
{
    db_ = std::move(db);
    stored_ = true;
    unread_ = true;
}

void TableDef::bindTo(std::weak_ptr<Database> db)
{
    unread_ = false;
    db_ = db;
    auto database = db.lock();
    const TableInfo* table = database ? database->schema().table(name_) : nullptr;
    // The database is already noted here, but the name, the link and the collections stay as they
    // were.
    if (!table)
        return;
    stored_ = true;
    // The schema's own spelling of the name replaces the caller's and is the one the collections
    // are bound with.
    name_ = table->name;
    connect_ = table->connect;
    sourceTableName_ = table->sourceTableName;
    fields_.bindTo(db, name_);
    // An empty name leaves the indexes of an attached table unbound, so Refresh() does not try to
    // read them.
    indexes_.bindTo(db, table->isAttached() ? QString() : name_);
    properties_.load(table->properties, db, name_, QString());
}

} // namespace jet
