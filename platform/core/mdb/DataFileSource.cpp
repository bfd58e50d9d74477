/*
 * Reads an SQLite data file through the Database it shares and hands out its tables and rows in
 * Jet types. Table names come from sqlite_master, and definition() turns each declared column type
 * into a SourceColumn. readRows builds the same definition again and uses its types to convert the
 * values row by row.
 */
#include "platform/core/mdb/DataFileSource.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"

#include <sqlite3.h>

namespace jet {

DataFileSource::DataFileSource(std::shared_ptr<Database> db) : db_(std::move(db)) {}

QList<SourceTable> DataFileSource::tables()
{
    QList<SourceTable> result;
    // The escape makes the underscore literal; bare, it would match any character in LIKE.
    auto names = db_->queryNative(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "AND name NOT LIKE 'MSys%' ORDER BY name"));
    while (names && names->next())
        result << definition(names->value(0).toString());
    return result;
}

SourceTable DataFileSource::definition(const QString& name)
{
    SourceTable table{name, {}};
    auto info = db_->queryNative(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {name});
    while (info && info->next()) {
        SourceColumn c;
        c.name = info->value(0).toString();
        const QString decl = info->value(1).toString();
        if (const auto type = columnTypeFromDecl(decl)) {
            c.type = type->type;
            c.size = type->size;
            c.autoIncrement = type->autoIncrement;
        } else {
            // The counter is SQLite's INTEGER row key.
            c.type = DataType::Long;
            // Both conditions are needed: an INTEGER column outside the primary key is a plain
            // Long.
            c.autoIncrement = decl.compare(QStringLiteral("INTEGER"), Qt::CaseInsensitive) == 0 && info->value(2).toInt() > 0;
        }
        table.columns << c;
    }
    return table;
}

bool DataFileSource::readRows(const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    // The name is matched without regard to case, and the stored spelling is used from then on.
    auto named = db_->queryNative(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    const SourceTable def = named && named->next() ? definition(named->value(0).toString()) : SourceTable{};
    named.reset();
    if (def.name.isEmpty()) {
        error_ = Error{err::TableNotFound, table};
        return false;
    }
    auto rows = db_->queryNative(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(def.name));
    if (!rows) {
        error_ = db_->lastError();
        return false;
    }
    QVariantList values(def.columns.size());
    while (rows->next()) {
        // SELECT * gives the columns in table order, the order of def.columns, so one index serves
        // both.
        for (int i = 0; i < def.columns.size(); ++i)
            values[i] = columnValue(rows->handle(), i, def.columns[i].type);
        // A callback that returns false ends the reading early, which still counts as success.
        if (!row(values))
            break;
    }
    return true;
}

} // namespace jet
