#pragma once
// Inserts the rows of one source table into its target table, many rows a statement: one
// statement a row would pay each time for the statement's start and for the update of the
// table's AutoNumber counter. When a statement fails, its rows go in one by one, so that the
// refusal names the first row that cannot be stored, with the same message as alone.
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/mdb/TableSource.h"
#include "platform/core/mdb/TextChecks.h"

#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jet {

// The table a source's rows go into, its columns in the source's order.
struct TargetTable {
    QString name;
    QStringList columns;
    QList<DataType> types;
    QList<int> sizes;
};

class RowInserter {
public:
    RowInserter(sqlite3* db, const SourceTable& source, const TargetTable& target);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    bool prepare();
    // The next row of the table; false once a row has failed (see lastError()).
    bool add(const QVariantList& row);
    // Stores the rows still held.
    bool finish();

    qint64 written() const { return written_; }
    // The number in the table of the row that failed.
    qint64 failedRow() const { return failedRow_; }
    Error lastError() const { return error_; }

private:
    sqlite3_stmt* prepared(int rows);
    bool bindRow(sqlite3_stmt* stmt, int first, const QVariantList& row, qint64 number);
    bool insertHeld();
    bool insertSingly(qint64 last);
    bool insertChecked();
    bool stepFailed(sqlite3_stmt* stmt, qint64 number, const QVariantList* row = nullptr);

    sqlite3* db_;
    const SourceTable& source_;
    const TargetTable& target_;
    sqlite3_stmt* one_ = nullptr;
    sqlite3_stmt* many_ = nullptr;
    int batchRows_ = 1;
    std::vector<QVariantList> held_;
    qint64 given_ = 0;
    qint64 written_ = 0;
    qint64 failedRow_ = 0;
    std::unique_ptr<TextChecks> checks_;
    BoundTexts texts_;   // read in place by SQLite, cleared after each step
    Error error_;
};

} // namespace jet
