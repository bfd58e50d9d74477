#pragma once
// One write statement of a bulk store, prepared once and run row after row inside the caller's
// transaction. Values are bound as the types of the table's columns, so they are stored as a
// translated statement would store them, without translating and looking the statement up for
// every row.
#include "platform/core/jet/BoundTexts.h"
#include "platform/core/jet/StoredValues.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3_stmt;

namespace jet {
class Database;
class Statement;
}

class BulkStatement {
public:
    // UPDATE Table SET Columns = ? ... WHERE Key = ?
    static BulkStatement Update(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                const QString& Key);
    // UPDATE Table SET Columns = v.column1 ... FROM (VALUES (? ...), (? ...) ...) AS v WHERE
    // Key = v.columnN: rows are changed many to a statement as the inserts below (Flush writes
    // the last ones); Run takes the values of Columns, then the key's.
    static BulkStatement UpdateMany(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                    const QString& Key);
    // INSERT INTO Table (Columns) VALUES (? ...), (? ...) ...: rows are inserted many to a
    // statement (Flush writes the last ones), as every statement that may abort copies the pages
    // it changes to a statement journal first. A table whose only checks are the lengths of its
    // texts gets a statement without them (a text too long is refused as it is bound).
    static BulkStatement Insert(jet::Database& Database, const QString& Table, const QStringList& Columns);
    // The same with columns whose values are one for every row (Fixed, FixedValues): bound once
    // per statement, and Run takes the values of Columns only.
    static BulkStatement Insert(jet::Database& Database, const QString& Table, const QStringList& Columns,
                                const QStringList& Fixed, const QVariantList& FixedValues);
    // INSERT INTO Table (Columns) VALUES (? ...): one row at each run, so that the database's
    // lastInsertId is the new row's key.
    static BulkStatement InsertRow(jet::Database& Database, const QString& Table, const QStringList& Columns);
    // The key an AUTOINCREMENT table gives its next row: after the highest it has held, rows
    // deleted since included.
    static qint64 NextKey(jet::Database& Database, const QString& Table);

    BulkStatement(BulkStatement&&) noexcept;
    ~BulkStatement();

    // While it lives, the pages a run reads stay in memory (up to 256 MB) and those it changes
    // are kept there until the commit: a run over a whole agenda touches more pages than the
    // usual page cache holds, and read them again from the file, or spilled them to it with a
    // journal sync each time.
    class HeldPages {
    public:
        explicit HeldPages(jet::Database& Database);
        ~HeldPages();
        HeldPages(const HeldPages&) = delete;
        HeldPages& operator=(const HeldPages&) = delete;

    private:
        jet::Database& m_Database;
        qint64 m_CacheSize = -2000;
    };

    // While it lives, the file is read through a memory map instead of a read call per page: a
    // run reads again most pages of a file that its last run read (the page cache is given up at
    // its end). The former map size comes back at the end.
    class MappedPages {
    public:
        explicit MappedPages(jet::Database& Database);
        ~MappedPages();
        MappedPages(const MappedPages&) = delete;
        MappedPages& operator=(const MappedPages&) = delete;

    private:
        jet::Database& m_Database;
        qint64 m_MmapSize = 0;
    };

    // Runs the statement once with the values of the columns (then the key's); a failure is
    // raised through EntityCheck with the engine's error.
    void Run(const QVariantList& Values);
    // The same, taking the values over: a many-row insert holds them without copying.
    void Run(QVariantList&& Values);
    // The same for many rows, their values one row after another (a whole number of rows).
    void RunMany(QVariantList&& Rows);
    // Rows' values (one row after another) converted as the columns store them, to be run later,
    // maybe on another thread: nothing of the statement changes. Raises the conversion's error.
    void Store(const QVariantList& Rows, jet::StoredValues& Stored) const;
    // Runs rows stored so (a whole number of rows).
    void RunStored(const jet::StoredValues& Rows);
    // Writes the rows an insert still holds.
    void Flush();

private:
    BulkStatement(jet::Database& Database, const QString& Table, const QStringList& Columns, const QString& Sql);
    explicit BulkStatement(jet::Database& Database);
    struct Column;
    static QList<Column> ColumnsOf(jet::Database& Database, const QString& Table, const QStringList& Columns);
    static QString InsertSql(const QString& Table, const QStringList& Columns, int Rows);
    static QString MakeInsertSql(const QString& Table, const QStringList& Columns, int Rows);
    // Names the table and the columns of a many-row statement and prepares it.
    void StartMany(const QString& Table, const QStringList& Columns);
    QString ManySql(int Rows) const;
    QString MakeUpdateManySql(int Rows) const;
    QString InsertFixedSql(int Rows) const;
    QString MakeInsertFixedSql(int Rows) const;
    void BindFixed();
    void Prepare(const QString& Sql);
    void Step(const QVariantList& Values);
    void StepStored(const jet::StoredValues& Values, qsizetype From, qsizetype Count);
    // Resets the statement for the next values; after the binding Execute runs it.
    sqlite3_stmt* Reset();
    void Execute(sqlite3_stmt* Statement);
    void StepWhenFull();

    QString m_Table;
    QStringList m_Names;
    QString m_Key;   // set for UpdateMany
    int m_Rows = 1;
    QVariantList m_Held;
    jet::StoredValues m_HeldStored;

    jet::Database* m_Database;
    // Before the statement, which may read its texts until it goes.
    jet::BoundTexts m_Texts;
    std::unique_ptr<jet::Statement> m_Statement;
    QList<Column> m_Columns;
    QStringList m_FixedNames;
    QVariantList m_FixedValues;
    QList<Column> m_FixedColumns;
    // Every text is checked against its column as it is bound: the table's checks are left out.
    bool m_Unchecked = false;
};
