#pragma once
// One open Jet data file on SQLite. Every user of a file (ADO connection, DAO database,
// recordsets, tools) shares one Database, and so one SQLite handle: open() of a file that is
// already open gives the same object. Failures never throw: they return false / null and
// leave lastError().
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/Statement.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace jet {
namespace sql {
struct Attachment;
struct Token;
struct Translation;
}

struct CachedStatement;
class Schema;
class StatementCache;
class TableDefs;
class Relations;
class QueryDefs;
class TableDef;
class Relation;
class QueryDef;

class Database : public std::enable_shared_from_this<Database> {
public:
    // Opens an existing file: 3024 when it is missing, 3343 when it is not a data file,
    // 3049 when it is damaged. A file already open in this process gives its Database.
    static std::shared_ptr<Database> open(const QString& fileName, Error* error = nullptr);
    // Creates a new, empty data file; 3204 when the file exists already.
    static std::shared_ptr<Database> create(const QString& fileName, Error* error = nullptr);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString fileName() const;

    // Runs one Jet statement (DML, DDL, or a SELECT whose rows are discarded).
    // `affected` receives the number of rows an action statement changed.
    bool execute(const QString& jetSql, Dialect dialect = Dialect::Dao, qint64* affected = nullptr);
    // The same with values for the statement's `?` parameters, bound by their own types.
    bool execute(const QString& jetSql, const QVariantList& parameters, Dialect dialect,
                 qint64* affected = nullptr);

    // Runs a SELECT (or the name of a table or saved query) and returns its rows;
    // null on an error (see lastError()).
    std::unique_ptr<Statement> query(const QString& jetSql, Dialect dialect = Dialect::Dao,
                                     const QVariantList& parameters = {});

    // The SQLite text a Jet statement becomes (for readers that prepare it themselves).
    // Empty on an error.
    QString translate(const QString& jetSql, Dialect dialect = Dialect::Dao);

    // Transactions nest: the outermost takes the file's write lock before anything is read in
    // it, so that what it reads stays as read until it ends: a transaction at another
    // workstation waits for it (see setLockWait), and then reads what it stored. Inner ones are
    // savepoints; commit and rollback close the innermost one. Commit or rollback with none
    // pending fails (3034); an outermost commit that fails rolls the transaction back.
    bool beginTrans();
    bool commitTrans();
    bool rollbackTrans();
    int transactionDepth() const;

    // How long a statement or a transaction waits for another workstation's write before it
    // fails with 3260: for every file open in the process and those opened later.
    static void setLockWait(int milliseconds);
    static int lockWait();
    // Called on the waiting thread once a wait for another workstation's write has lasted a
    // moment (the program shows that it waits); empty for none.
    static void setWaitNotice(std::function<void()> notice);

    // Why the file can only be read ("disk je připojen jen pro čtení"): its read-write open was
    // refused, so it was opened for reading. Empty when it can be written.
    QString readOnlyReason() const;
    // A value read from the file that its column cannot hold makes the file damaged for as long
    // as it is open: nothing more is written into it (every write refused at once, the
    // transactions already prepared too) until it is repaired or restored. `what` is the
    // damage as the clerk was told it.
    void markDamaged(const QString& what);
    QString damage() const;
    // The damage of the open file of that name; empty when it is none's or not open.
    static QString damageOf(const QString& fileName);
    // What tells whether a file can be opened for writing: the system's error number of the
    // refusal, 0 for none (tests give their own; empty for the system's open).
    static void setWriteCheck(std::function<int(const QString&)> check);

    // The work meant for a transaction that another workstation's write kept from beginning:
    // until endRefusal every statement and transaction of the handle is refused at once (3260)
    // instead of waiting again, statement by statement, and writing outside the transaction.
    // Refusals nest.
    void refuseWork();
    void endRefusal();

    // Reads between beginRead and endRead (a window's loads, a run's) share one shared lock of
    // the file instead of taking it for each statement; it is given up after a short hold and
    // before anything is written. Scopes nest.
    void beginRead();
    void endRead();

    const Error& lastError() const;
    void clearError();
    // Records a failure of a caller that works on the raw handle, so lastError() tells it.
    void setError(const Error& error);

    // The SQLite handle. compact() swaps the file and so the handle: ask for it each time.
    sqlite3* handle() const;
    qint64 changes() const;
    qint64 lastInsertId() const;
    // Grows with every schema change; readers that cache column facts compare it.
    quint64 schemaVersion() const;
    // Moves whenever the data may have changed: a write through this handle, any rollback,
    // a schema change, or a commit by another connection to the file. Readers that keep rows
    // compare it to know whether their rows are still what the file holds.
    quint64 dataGeneration();

    // The schema (DAO objects). The collections live as long as the Database.
    TableDefs& tableDefs();
    Relations& relations();
    QueryDefs& queryDefs();
    // New, unappended objects (DAO's CreateTableDef / CreateRelation / CreateQueryDef).
    // A QueryDef with a name is stored at once (3012 when one of that name exists).
    std::shared_ptr<TableDef> createTableDef(const QString& name);
    std::shared_ptr<Relation> createRelation(const QString& name, const QString& table,
                                             const QString& foreignTable, int attributes = 0);
    std::shared_ptr<QueryDef> createQueryDef(const QString& name = QString(),
                                             const QString& sql = QString());

    // Compacts the file (VACUUM INTO a new file swapped in by an atomic rename). Refused
    // (3356) while a statement or transaction of this handle is open.
    bool compact();
    // Checks the file and rebuilds its indexes; a damaged file fails with 3049.
    bool repair();
    // Compacts `source` (not open in this process) into `target` (a new file).
    static bool compactDatabase(const QString& source, const QString& target, Error* error = nullptr);
    // Checks and reindexes a file that is not open.
    static bool repairDatabase(const QString& fileName, Error* error = nullptr);
    // True while some object of this process holds the file open.
    static bool isOpen(const QString& fileName);

    // SQLite SQL as it stands (no Jet translation), values bound by their own C++ types.
    bool executeNative(const QString& sqliteSql, const QVariantList& parameters = {});
    std::unique_ptr<Statement> queryNative(const QString& sqliteSql, const QVariantList& parameters = {});
    // The same prepared without the CHECK constraints of its tables (see LengthChecks), kept apart
    // from the statement with them. Prepared again by SQLite (after a schema change) it has them.
    std::unique_ptr<Statement> queryNativeUnchecked(const QString& sqliteSql);

    // Engine internals used by the schema objects and the statement reader.
    Schema& schema();
    bool fail(int number, const QString& description);
    // A statement prepared on the raw handle is about to run (keeps a held read right).
    void beforeStatement(sqlite3_stmt* stmt);

private:
    struct Private;
    // A statement ready to run: from the cache, or translated (unless native) and prepared now.
    std::shared_ptr<CachedStatement> prepare(const QString& text, Dialect dialect, bool native);
    std::shared_ptr<CachedStatement> prepareShape(const QString& key, const QString& textKey,
                                                  const QList<sql::Token>& tokens, const QString& text, Dialect dialect);
    std::shared_ptr<CachedStatement> prepareTranslation(const QString& key, sql::Translation& t, quint64 version,
                                                        bool native);
    bool attach(const QList<sql::Attachment>& attachments);
    bool intoTable(sql::Translation& t);
    // Steps a statement to its end; false (with lastError) when it is null or fails.
    bool runToEnd(std::unique_ptr<Statement> statement);
    bool beginWriting();
    // Forgets the innermost level; the schema version when it began.
    quint64 closeLevel();
    // Counts every rollback of the current handle in the data generation.
    void watchRollbacks();
    qint64 dataVersion() const;

    explicit Database(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;
};

} // namespace jet
