/*
 * Builds one UPDATE or INSERT with placeholders, prepares it once and runs it for row after row.
 * The two factories make the SQL and the column list in the same order as the placeholders, and
 * the constructor looks up each column's type and size in the schema. Run relies on that shared
 * order when it binds values by position. The database is held by plain pointer and not owned, so
 * it must outlive the batch.
 */
#include "KVRZaklad/payments/PaymentsBatch.h"

#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/SqliteError.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Translator.h"

#include <sqlite3.h>

// What bindValue needs to know about a target column, kept so that Run does not search the schema.
struct PaymentsBatch::Column {
    jet::DataType Type;
    int Size;
};

namespace {

// Joins the quoted names with commas, adding the suffix to each: A and B with " = ?" give A = ?, B
// = ?.
QString PaymentsBatchList(const QStringList& Columns, const QString& Suffix)
{
    QStringList parts;
    for (const QString& column : Columns)
        parts << jet::sql::quoteIdentifier(column) + Suffix;
    return parts.join(QStringLiteral(", "));
}

} // namespace

PaymentsBatch PaymentsBatch::Update(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                    const QString& Key)
{
    // All three parts are filled in by one arg call, so a percent sign in a name is not taken for
    // a placeholder.
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?;")
                            .arg(jet::sql::quoteIdentifier(Table), PaymentsBatchList(Columns, QStringLiteral(" = ?")),
                                 jet::sql::quoteIdentifier(Key));
    // The key's placeholder stands last in the SQL, so its column goes last as well.
    return PaymentsBatch(Database, Table, Columns + QStringList{Key}, sql);
}

PaymentsBatch PaymentsBatch::Insert(jet::Database& Database, const QString& Table, const QStringList& Columns)
{
    QStringList marks;
    for (qsizetype i = 0; i < Columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                            .arg(jet::sql::quoteIdentifier(Table), PaymentsBatchList(Columns, QString()),
                                 marks.join(QStringLiteral(", ")));
    return PaymentsBatch(Database, Table, Columns, sql);
}

PaymentsBatch::PaymentsBatch(jet::Database& Database, const QString& Table, const QStringList& Columns,
                             const QString& Sql)
    : m_Database(&Database)
{
    const jet::TableInfo* table = Database.schema().table(Table);
    // Raises before the pointer is used in the loop below.
    EntityCheck::Require(table != nullptr, {jet::err::TableNotFound, QStringLiteral("Tabulka %1 neexistuje.").arg(Table)});
    for (const QString& name : Columns) {
        const jet::ColumnInfo* column = table->column(name);
        EntityCheck::Require(column != nullptr,
                             {jet::err::FieldNotFound, QStringLiteral("Pole %1.%2 neexistuje.").arg(Table, name)});
        m_Columns.append({column->type, column->size});
    }
    // Already native SQL for SQLite, so it is prepared without translation.
    m_Statement = Database.queryNative(Sql);
    EntityCheck::Require(m_Statement != nullptr, Database.lastError());
}

// Defined here, where Column and jet::Statement are complete types; the header only declares them.
PaymentsBatch::PaymentsBatch(PaymentsBatch&&) noexcept = default;
PaymentsBatch::~PaymentsBatch() = default;

void PaymentsBatch::Run(const QVariantList& Values)
{
    sqlite3_stmt* stmt = m_Statement->handle();
    // SQLite refuses to bind to a statement that has been stepped and not reset, so this comes
    // before the loop.
    sqlite3_reset(stmt);
    for (qsizetype i = 0; i < m_Columns.size(); ++i) {
        // SQLite numbers parameters from 1, so value 0 goes to parameter 1.
        const jet::Error error = jet::bindValue(stmt, int(i) + 1, Values.value(i), m_Columns.at(i).Type, m_Columns.at(i).Size);
        EntityCheck::Require(!error, error);
    }
    m_Database->beforeStatement(stmt);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The error is read before the reset, while the handle still describes the failed step.
        const jet::Error error = jet::sqliteError(m_Database->handle(), rc);
        sqlite3_reset(stmt);
        m_Database->setError(error);
        EntityCheck::Require(false, error);
    }
}
