#include "platform/core/jet/PageCopy.h"

#include "platform/core/jet/Database.h"

#include <QByteArray>
#include <sqlite3.h>

namespace jet {

namespace {

Error ioError(const QString& fileName)
{
    return {err::DiskIO, QStringLiteral("Disk or network error reading '%1'.").arg(fileName)};
}

// Every block of the main file in order (the read lock held by the caller).
bool readBlocks(Database& db, const PageCopy::Sink& sink, Error* error)
{
    sqlite3_file* file = nullptr;
    sqlite3_int64 total = 0;
    if (sqlite3_file_control(db.handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods || file->pMethods->xFileSize(file, &total) != SQLITE_OK) {
        *error = ioError(db.fileName());
        return false;
    }
    QByteArray block(int(PageCopy::blockSize), Qt::Uninitialized);
    for (qint64 offset = 0; offset < total; offset += block.size()) {
        const int size = int(qMin<qint64>(block.size(), total - offset));
        if (file->pMethods->xRead(file, block.data(), size, offset) != SQLITE_OK) {
            *error = ioError(db.fileName());
            return false;
        }
        if (!sink(block.constData(), size)) {
            *error = {err::InvalidOperation, QStringLiteral("The copy of '%1' was stopped.").arg(db.fileName())};
            return false;
        }
    }
    return true;
}

} // namespace

bool PageCopy::copy(Database& db, const Sink& sink, Error* error)
{
    Error ignored;
    Error& failure = error ? *error : ignored;
    failure = {};
    // A read transaction of its own: SQLite rolls a journal left by a killed writer back first,
    // and no writer changes the file until it ends.
    if (!db.executeNative(QStringLiteral("BEGIN"))) {
        failure = db.lastError();
        return false;
    }
    bool ok = db.executeNative(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!ok)
        failure = db.lastError();
    ok = ok && readBlocks(db, sink, &failure);
    db.executeNative(QStringLiteral("COMMIT"));
    return ok;
}

} // namespace jet
