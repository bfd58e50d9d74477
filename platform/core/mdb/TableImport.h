#pragma once
// Copies the rows of a TableSource into the tables of a data file of this engine. Each target
// table is emptied first (the rows of the source stand in for what the schema code put in);
// a table or a column that the target lacks is made from the source's definition so that no
// value is lost. AutoNumber values are written as they are, so the counter goes on after the
// highest.
#include "platform/core/mdb/RowInserter.h"
#include "platform/core/mdb/TableSource.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace jet {

class Database;

class TableImport {
public:
    explicit TableImport(Database& db);

    // Called after every block of rows with the rows of the table copied so far.
    void setProgress(std::function<void(qint64)> progress) { progress_ = std::move(progress); }

    // The file's indexes and triggers (the rules of its relations) go while the rows come in,
    // in whatever order the source gives them, and are made again afterwards: an index is
    // built far quicker at once than row by row.
    bool setAside();
    bool restore();

    bool copy(TableSource& source, const SourceTable& table, qint64* read, qint64* written);

    // Tables and columns ("Table.Column") that were made for the source.
    QStringList added() const { return added_; }
    Error lastError() const { return error_; }

private:
    bool fail(int number, const QString& description);
    bool targetOf(const SourceTable& table, TargetTable* target);
    QString tableNamed(const QString& name);
    QHash<QString, QPair<DataType, int>> columnsOf(const QString& table);
    bool makeTable(const SourceTable& table);
    bool makeColumn(const QString& table, const SourceColumn& column);

    Database& db_;
    std::function<void(qint64)> progress_;
    QList<QPair<QString, QString>> aside_;
    QStringList added_;
    Error error_;
};

} // namespace jet
