#include "KVRdata/schema/CreateDataFile.h"

#include <QFileInfo>

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/PassportTemplates.h"
#include "KVRdata/schema/TemplateQueries.h"
#include "KVRdata/schema/TemplateTables.h"
#include "KVRdata/schema/cDatabaseCreate.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>

namespace kvrdata {

namespace {

// The base schema holds everything up to this revision.
constexpr int BaseRevision = 7;

const QStringList& journalSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

bool Fail(const jet::Error& engineError, jet::Error* error)
{
    if (error)
        *error = engineError;
    return false;
}

// Runs every upgrade step from the base revision; the revision reached.
int Upgrade(const std::shared_ptr<cDAODBServices>& db)
{
    cAgendaVerze check;
    check.setDAODataDB(db);
    check.setRevize(BaseRevision);
    check.ProverVerziDatabaze();
    check.setDAODataDB(nullptr);
    return check.Revize();
}

// A free name beside the target, so that the finished file is renamed into place on the same disk.
QString ScratchName(const QString& path, jet::Error* error)
{
    const QFileInfo target(path);
    if (path.isEmpty() || !target.absoluteDir().exists()) {
        Fail(jet::Error{jet::err::PathNotFound, QStringLiteral("'%1' is not a valid path.").arg(path)}, error);
        return {};
    }
    QTemporaryFile scratch(target.absoluteDir().filePath(QStringLiteral(".%1.novy-XXXXXX").arg(target.fileName())));
    scratch.setAutoRemove(false);
    if (!scratch.open()) {
        Fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(path, scratch.errorString())},
             error);
        return {};
    }
    return scratch.fileName();
}

void Remove(const QString& file)
{
    QFile::remove(file);
    for (const QString& suffix : journalSuffixes())
        QFile::remove(file + suffix);
}

// The scratch file is thrown away when anything fails, so it is built without syncing to disk
// and with its journal in memory (the steps still roll back); it is synced once when complete.
bool Unsynced(jet::Database& engine)
{
    return engine.executeNative(QStringLiteral("PRAGMA journal_mode = MEMORY"))
        && engine.executeNative(QStringLiteral("PRAGMA synchronous = OFF"))
        && engine.executeNative(QStringLiteral("PRAGMA cache_size = -65536"));
}

// Writes what the system still holds of a file or folder to the disk.
bool SyncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Schema, template queries and every upgrade step in one transaction of the scratch file, named
// `name` for the register; false when the file does not reach the current revision.
bool Build(const QString& file, const QString& name, jet::Error* error)
{
    cDatabaseCreate creator;
    if (!creator.Create(file, error))
        return false;
    jet::Error openError;
    // Held open for the whole build: the services below share this connection and its transaction.
    const auto engine = jet::Database::open(file, &openError);
    if (!engine || !Unsynced(*engine) || !engine->beginTrans())
        return Fail(engine ? engine->lastError() : openError, error);
    const auto db = std::make_shared<cDAODBServices>();
    if (!db->Init(file))
        return Fail(jet::Error{jet::err::FileNotFound, QStringLiteral("Soubor nebyl nalezen: ") + file}, error);
    if (!CreateTemplateQueries(*db, error) || !CreateTemplateTables(*db, error) || !CreatePassportTemplates(*db, error))
        return false;
    // The revision is stored as the program stores it when it opens the file.
    const int revision = Upgrade(db);
    if (revision < cAgendaVerze::CurrentRevision) {
        return Fail(jet::Error{jet::err::InvalidOperation,
                               QStringLiteral("Nový datový soubor nelze dokončit: krok Revize_%1 se nezdařil "
                                              "(soubor došel jen k revizi %2 z %3).")
                                   .arg(QString::number(revision + 1), QString::number(revision),
                                        QString::number(cAgendaVerze::CurrentRevision))},
                    error);
    }
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, "
                                    "'Revize', 3, %1);")
                         .arg(revision)))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    // Every data file has a name for the register and the information window.
    if (!db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, "
                                    "'NazevKVR', 8, ?);"),
                     QVariantList{name}))
        return Fail(jet::Error{db->LastError(), db->ErrorDescription()}, error);
    db->CloseDatabase();
    if (!engine->commitTrans())
        return Fail(engine->lastError(), error);
    if (!SyncToDisk(file, false))
        return Fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze zapsat na disk.").arg(file)}, error);
    return true;
}

} // namespace

bool CreateDataFile(const QString& path, jet::Error* error)
{
    const QString scratch = ScratchName(path, error);
    if (scratch.isEmpty())
        return false;
    if (!Build(scratch, QFileInfo(path).completeBaseName(), error)) {
        Remove(scratch);
        return false;
    }
    // A journal left by an earlier file of that name would be replayed into the new one.
    for (const QString& suffix : journalSuffixes())
        QFile::remove(path + suffix);
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        Remove(scratch);
        return Fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze uložit: %2").arg(path, reason)}, error);
    }
    SyncToDisk(QFileInfo(path).absolutePath(), true); // the new name
    return true;
}

} // namespace kvrdata
