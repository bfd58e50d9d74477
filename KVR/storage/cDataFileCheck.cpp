#include "KVR/storage/cDataFileCheck.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/sql/JetFunctions.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <sqlite3.h>

namespace datafiles {

namespace {

constexpr int kMaxWorkers = 4;
constexpr int kWriteWaitMs = 2000;

// A read-only connection with the collation the indexes are ordered by; null when it cannot open.
sqlite3* openReader(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && jet::sql::registerJetFunctions(db) == SQLITE_OK) {
        // A commit of another station is waited out; a longer write leaves the file unjudged.
        sqlite3_busy_timeout(db, kWriteWaitMs);
        return db;
    }
    sqlite3_close_v2(db);
    return nullptr;
}

QString lastError(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
}

// The lines a check statement gives other than "ok", or its error; a file held by a writer is
// no problem of its own (`busy` set).
QStringList run(sqlite3* db, const QString& sql, std::atomic<bool>& busy)
{
    QStringList problems;
    sqlite3_stmt* statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &statement, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            if (line != u"ok")
                problems << line;
        }
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        busy = true;
    else if (rc != SQLITE_DONE && !lastError(db).startsWith(QLatin1String("no such collation sequence")))
        problems << lastError(db);   // an order the engine does not know is the statements' to name, no damage
    sqlite3_finalize(statement);
    return problems;
}

// The tables by the work their check takes, largest first: rows (by the highest rowid) times
// the b-trees they are looked up in.
QStringList tablesBySize(sqlite3* db, QStringList* problems, std::atomic<bool>& busy)
{
    struct Sized {
        QString name;
        qint64 weight;
    };
    std::vector<Sized> tables;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT t.name, (SELECT count(*) FROM sqlite_master i WHERE i.type = 'index' AND i.tbl_name = t.name) "
                                "FROM sqlite_master t WHERE t.type = 'table'",
                                -1, &statement, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            tables.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))),
                              sqlite3_column_int64(statement, 1) + 1});
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        busy = true;
    else if (rc != SQLITE_DONE)
        *problems << lastError(db);
    sqlite3_finalize(statement);
    for (Sized& table : tables) {
        sqlite3_stmt* rows = nullptr;
        const QByteArray sql = QStringLiteral("SELECT max(rowid) FROM \"%1\"").arg(QString(table.name).replace(u'"', QStringLiteral("\"\""))).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &rows, nullptr) == SQLITE_OK && sqlite3_step(rows) == SQLITE_ROW)
            table.weight *= std::max<qint64>(1, sqlite3_column_int64(rows, 0));
        sqlite3_finalize(rows);
    }
    std::stable_sort(tables.begin(), tables.end(), [](const Sized& a, const Sized& b) { return a.weight > b.weight; });
    QStringList names;
    for (const Sized& table : tables)
        names << table.name;
    return names;
}

} // namespace

cDataFileCheck::~cDataFileCheck()
{
    Problems();
}

void cDataFileCheck::Start()
{
    sqlite3* db = openReader(m_Path);
    QStringList problems;
    if (!db) {
        note({QStringLiteral("Soubor nelze otevřít: ") + m_Path});
        return;
    }
    // The structure of every page once; then each table against its indexes.
    if (m_Depth == Depth::Full)
        m_Tasks << QStringLiteral("PRAGMA quick_check");
    const QString each = m_Depth == Depth::Full ? QStringLiteral("PRAGMA integrity_check(%1)") : QStringLiteral("PRAGMA quick_check(%1)");
    for (const QString& table : tablesBySize(db, &problems, m_Busy))
        m_Tasks << each.arg(jet::textLiteral(table));
    sqlite3_close_v2(db);
    note(problems);
    const int workers = std::clamp(QThread::idealThreadCount(), 1, std::min<int>(kMaxWorkers, int(m_Tasks.size())));
    for (int i = 0; i < workers; ++i)
        m_Workers.emplace_back([this] { work(); });
}

void cDataFileCheck::work()
{
    sqlite3* db = openReader(m_Path);
    if (!db) {
        note({QStringLiteral("Soubor nelze otevřít: ") + m_Path});
        return;
    }
    for (qsizetype task = m_Next++; task < m_Tasks.size(); task = m_Next++)
        note(run(db, m_Tasks[task], m_Busy));
    sqlite3_close_v2(db);
}

void cDataFileCheck::note(const QStringList& problems)
{
    if (problems.isEmpty())
        return;
    QMutexLocker lock(&m_Lock);
    m_Problems << problems;
}

QStringList cDataFileCheck::Problems()
{
    for (std::thread& worker : m_Workers)
        worker.join();
    m_Workers.clear();
    QMutexLocker lock(&m_Lock);
    return m_Problems;
}

} // namespace datafiles
