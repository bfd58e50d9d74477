#pragma once
// Rows of a Jet SELECT (or a table or saved query) on a database, and their write-back:
// each changed column goes to its base table, the row located by the table's primary key
// (or, where the SELECT lacks it, by its values) and checked against the values read, so a
// row someone else changed meanwhile is refused with 3197. Values are bound as parameters.
#include "platform/core/jet/recordset/RowSource.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <memory>

struct sqlite3_stmt;

namespace jet {

class Database;

class DatabaseRowSource : public RowSource {
public:
    DatabaseRowSource(std::shared_ptr<Database> db, QString source, Dialect dialect, QVariantList parameters = {});
    ~DatabaseRowSource() override;

    const std::shared_ptr<Database>& database() const { return db_; }

    bool load(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows, Error& error) override;
    bool insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool updateRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool deleteRow(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable,
                   Error& error) override;
    bool readRow(const std::vector<FieldInfo>& fields, RowChange& row, Error& error) override;
    bool indexOrder(const std::vector<FieldInfo>& fields, const QString& indexName, QString& sort,
                    Error& error) override;
    bool checkRow(const std::vector<FieldInfo>& fields, const RowChange& row, const QString& uniqueTable,
                  Error& error) override;
    std::optional<quint64> generation() override;
    bool keepsOwnWrites() const override;
    QString lastWrittenTable() const override { return lastWritten_; }
    RefreshPlan refreshPlan(const std::vector<FieldInfo>& fields) override;
    bool readByKey(const std::vector<FieldInfo>& fields, const RefreshPlan& plan, const QVariantList& values,
                   std::vector<QVariantList>& rows, Error& error) override;
    // The rows a Jet SELECT with a `?` for each of `keys` yields now (ADO's "Resync Command"),
    // read as this query's `fields`; false with an error when its columns are not those.
    bool readByCommand(const std::vector<FieldInfo>& fields, const QString& command, const QVariantList& keys,
                       std::vector<QVariantList>& rows, Error& error);

private:
    QString statementText() const;
    // The rows of `sql`; its last `hidden` columns are read as stored.
    bool loadRows(const QString& sql, int hidden, std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows,
                  Error& error);
    sqlite3_stmt* prepare(const QString& sql, Error& error);
    void markKeys(std::vector<FieldInfo>& fields) const;
    // The rowid of the row in `table` that `original` describes; false when it is gone. With
    // `check`, a row that is gone or holds other values now fails with 3197.
    bool locate(const std::vector<FieldInfo>& fields, const QString& table, const QVariantList& original,
                bool check, qint64& rowid, Error& error);
    bool readTableRow(const std::vector<FieldInfo>& fields, const QString& table, qint64 rowid,
                      QVariantList& values, Error& error);
    static bool bindColumns(sqlite3_stmt* stmt, const std::vector<FieldInfo>& fields,
                            const std::vector<int>& columns, const RowChange& row, Error& error);
    bool insertInto(const std::vector<FieldInfo>& fields, const QString& table, RowChange& row, Error& error);
    bool updateIn(const std::vector<FieldInfo>& fields, const QString& table, RowChange& row, Error& error);
    bool step(sqlite3_stmt* stmt, Error& error);
    // Runs `work` on every table, in one savepoint when there is more than one, and notes
    // whether it changed one row of one table and nothing else.
    template <typename Work> bool forTables(const QStringList& tables, Error& error, Work work);
    template <typename Work> bool runTables(const QStringList& tables, Error& error, Work work);
    // The SELECT narrowed to the rows of one key of the plan's table.
    QString byKeySql(const std::vector<FieldInfo>& fields, const RefreshPlan& plan);

    std::shared_ptr<Database> db_;
    QString source_;
    Dialect dialect_;
    QVariantList parameters_;
    QHash<QString, sqlite3_stmt*> statements_;
    QString lastWritten_;
    QString byKeySql_;
    quint64 byKeySchema_ = 0;   // the schema version byKeySql_ was translated under
    QHash<QString, QString> commandSql_;   // resync commands as translated, under commandSchema_
    quint64 commandSchema_ = 0;
};

} // namespace jet
