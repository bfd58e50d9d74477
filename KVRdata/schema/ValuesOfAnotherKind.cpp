#include "KVRdata/schema/ValuesOfAnotherKind.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/sql/Translator.h"

namespace kvrdata {

namespace {

// What a column of the type holds ("čísla"); empty for the types that hold texts or bytes.
QString KindOf(jet::DataType type)
{
    switch (type) {
    case jet::DataType::Byte:
    case jet::DataType::Integer:
    case jet::DataType::Long:
    case jet::DataType::Currency:
    case jet::DataType::Single:
    case jet::DataType::Double: return QStringLiteral("čísla");
    case jet::DataType::Date: return QStringLiteral("data");
    case jet::DataType::Boolean: return QStringLiteral("hodnoty ano/ne");
    default: return QString();
    }
}

} // namespace

namespace {

// The table's columns of numbers, dates and yes/no values.
QList<const jet::ColumnInfo*> CheckedColumns(const jet::TableInfo& table)
{
    QList<const jet::ColumnInfo*> checked;
    for (const jet::ColumnInfo& column : table.columns)
        if (!KindOf(column.type).isEmpty())
            checked << &column;
    return checked;
}

std::unique_ptr<jet::Statement> Query(jet::Database& db, const jet::TableInfo& table, const QString& what, const QString& where,
                                      jet::Error* error)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3)").arg(what, jet::sql::quoteIdentifier(table.name), where);
    if (table.name.compare(QStringLiteral("ParametryKVR"), Qt::CaseInsensitive) == 0)
        sql += QStringLiteral(" AND NOT (UserID = 0 AND ValueName = 'Revize')");
    auto row = db.queryNative(sql);
    if (!row || !row->next()) {
        if (error)
            *error = row ? row->error() : db.lastError();
        return nullptr;
    }
    return row;
}

} // namespace

std::optional<QStringList> ValuesOfAnotherKind(jet::Database& db, jet::Error* error)
{
    QStringList found;
    jet::Schema& schema = db.schema();
    for (const QString& name : schema.tableNames()) {
        const jet::TableInfo* table = schema.table(name);
        if (!table || table->isAttached())
            continue;
        const QList<const jet::ColumnInfo*> checked = CheckedColumns(*table);
        if (checked.isEmpty())
            continue;
        QStringList wrong;
        QStringList sums;
        for (const jet::ColumnInfo* column : checked) {
            const QString quoted = jet::sql::quoteIdentifier(column->name);
            wrong << QStringLiteral("typeof(%1) IN ('text', 'blob')").arg(quoted);
            sums << QStringLiteral("total(typeof(%1) = 'text'), total(typeof(%1) = 'blob')").arg(quoted);
        }
        // One reading of the table for all its columns; a sound table is read no more.
        const QString where = wrong.join(QStringLiteral(" OR "));
        auto any = Query(db, *table, QStringLiteral("count(*)"), where, error);
        if (!any)
            return std::nullopt;
        if (any->value(0).toLongLong() == 0)
            continue;
        auto row = Query(db, *table, sums.join(QStringLiteral(", ")), where, error);
        if (!row)
            return std::nullopt;
        for (int c = 0; c < checked.size(); ++c) {
            const struct {
                int at;
                const char* what;   // with its verb
            } kinds[] = {{2 * c, "je místo %1 text"}, {2 * c + 1, "jsou místo %1 binární data"}};
            for (const auto& kind : kinds) {
                const qint64 count = qint64(row->value(kind.at).toDouble());
                if (count > 0)
                    found << QStringLiteral("ve sloupci %1 tabulky %2 %3 (záznamů: %4)")
                                 .arg(checked[c]->name, table->name, QString::fromUtf8(kind.what).arg(KindOf(checked[c]->type)))
                                 .arg(count);
            }
        }
    }
    return found;
}

} // namespace kvrdata
