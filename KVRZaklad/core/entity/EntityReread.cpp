/*
 * Runs a SELECT on the connection's bulk database and answers a single value or a map, raising on
 * failure. Number and Amount build on Value and differ only in what they make of a null. Refuse
 * raises the write conflict with the caller's own text.
 */
#include "KVRZaklad/core/entity/EntityReread.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"

namespace EntityReread {

QVariant Value(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values)
{
    jet::Database& database = BulkDatabase::Of(Connection);
    std::unique_ptr<jet::Statement> rows = database.query(Sql, jet::Dialect::Ado, Values);
    // Must come before rows is dereferenced: a query that failed gives no statement.
    EntityCheck::Require(rows != nullptr, database.lastError());
    const QVariant value = rows->next() ? rows->value(0) : QVariant();
    // A next() that answers false does not by itself tell an empty result from a failed read, so
    // this check precedes the return.
    EntityCheck::RequireRead(*rows);
    return value;
}

int Number(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values)
{
    const QVariant value = Value(Connection, Sql, Values);
    // Covers a stored null and the invalid variant of an empty result alike.
    return value.isNull() ? 0 : value.toInt();
}

vb::Currency Amount(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values)
{
    const QVariant value = Value(Connection, Sql, Values);
    return value.isNull() ? vb::Currency() : vb::CCur(value);
}

QHash<int, QVariant> ByKey(const std::shared_ptr<cConnection>& Connection, const QString& Sql, const QVariantList& Values)
{
    jet::Database& database = BulkDatabase::Of(Connection);
    std::unique_ptr<jet::Statement> rows = database.query(Sql, jet::Dialect::Ado, Values);
    EntityCheck::Require(rows != nullptr, database.lastError());
    QHash<int, QVariant> values;
    // A repeated key keeps its last row: (5, 10) then (5, 12) leaves 12 under 5.
    while (rows->next())
        values.insert(rows->value(0).toInt(), rows->value(1));
    EntityCheck::RequireRead(*rows);
    return values;
}

void Refuse(const QString& Text)
{
    throw vb::VbError(jet::err::WriteConflict, Text);
}

} // namespace EntityReread
