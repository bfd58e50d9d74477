/*
 * Drives a second SQLite connection that holds a lock on a data file inside an explicit
 * transaction. Statements run through Exec, where an empty string means success. A delayed commit
 * uses the same handle on m_Ender, so Commit, Rollback, CommitAfter and the destructor first join
 * that thread.
 */
#include "platform/testsupport/OtherStation.h"

#include "platform/core/jet/sql/JetFunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <sqlite3.h>
#include <unistd.h>

namespace kvrtest {

OtherStation::OtherStation(const QString& file, int WaitMs)
{
    // Serialized: the thread that ends the transaction uses the handle after the test's thread.
    sqlite3_open_v2(QFile::encodeName(file).constData(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // With 0, as LocksAtOnce passes, a file locked elsewhere is reported busy at once.
    sqlite3_busy_timeout(m_Db, WaitMs);
    jet::sql::registerJetFunctions(m_Db);   // the collation of the text columns
}

OtherStation::~OtherStation()
{
    // The pending COMMIT must be over before the transaction state is read and the handle closed.
    Join();
    if (!sqlite3_get_autocommit(m_Db))
        Rollback();
    sqlite3_close_v2(m_Db);
}

QString OtherStation::Exec(const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_Db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(m_Db));
    sqlite3_free(message);
    // A failure without text still needs a non-empty result, or callers would take it for success.
    return text.isEmpty() ? QStringLiteral("failed") : text;
}

QString OtherStation::Hold(const QStringList& statements)
{
    QString error = Exec(QStringLiteral("BEGIN IMMEDIATE"));
    // The first error skips the remaining statements; a transaction already begun stays open for
    // Rollback or the destructor.
    for (const QString& statement : statements)
        if (error.isEmpty())
            error = Exec(statement);
    return error;
}

QString OtherStation::HoldRead(const QString& select)
{
    // A plain BEGIN takes no lock yet; the select's first read does, and the open transaction
    // keeps it.
    QString error = Exec(QStringLiteral("BEGIN"));
    return error.isEmpty() ? Exec(select) : error;
}

QString OtherStation::Commit()
{
    Join();
    return Exec(QStringLiteral("COMMIT"));
}

void OtherStation::Rollback()
{
    Join();
    Exec(QStringLiteral("ROLLBACK"));
}

void OtherStation::CommitAfter(int milliseconds)
{
    // Assigning to a thread that is still joinable would terminate the program.
    Join();
    m_Ender = std::thread([this, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        Exec(QStringLiteral("COMMIT"));
    });
}

QString OtherStation::Value(const QString& select)
{
    sqlite3_stmt* stmt = nullptr;
    QString value;
    // No row, a NULL and a statement that does not compile all give an empty string.
    if (sqlite3_prepare_v2(m_Db, select.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

void OtherStation::Join()
{
    if (m_Ender.joinable())
        m_Ender.join();
}

} // namespace kvrtest

namespace kvrtest {

QString SecondStationPath(const QString& file)
{
    const QFileInfo info(file);
    const QString folder = info.absoluteDir().filePath(QStringLiteral("stanice2"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(info.fileName());
    // /data/a.mdb becomes /data/stanice2/a.mdb; a later call finds that name there and returns it
    // again.
    if (!QFileInfo::exists(path)
        && ::link(QFile::encodeName(info.absoluteFilePath()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString();
    return path;
}

QStringList LocksAtOnce(const QStringList& files)
{
    QStringList met;
    for (const QString& file : files) {
        // Destroyed at the end of each round, so its lock is rolled back before the next file is
        // tried.
        OtherStation other(SecondStationPath(file), 0);
        met << other.Hold();
    }
    return met;
}

} // namespace kvrtest
