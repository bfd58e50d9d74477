/*
 * Builds a file under a temporary name in the target's folder, then gives it the target's name in
 * one step. create() must succeed first and records the name; the caller fills that file, and
 * publish() flushes it and renames or links it. Until m_Published is set, the destructor deletes
 * the scratch file with its journals. unsynced() sets up the engine that does the filling, trading
 * durability for speed because publish() does the flush.
 */
#include "KVRdata/schema/ScratchFile.h"

#include "platform/core/jet/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kvrdata {

namespace {

// The suffixes SQLite adds to a database's name for its rollback journal, write-ahead log and
// shared memory.
const QStringList& journalSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

// Results are ignored, since a journal that does not exist is no failure here.
void removeWithJournals(const QString& file)
{
    QFile::remove(file);
    for (const QString& suffix : journalSuffixes())
        QFile::remove(file + suffix);
}

// Writes what the system still holds of a file or folder to the disk.
bool syncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | (folder ? O_DIRECTORY : 0));
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Returns false so that a caller can report and leave in one statement; a null `error` is allowed.
bool fail(const jet::Error& engineError, jet::Error* error)
{
    if (error)
        *error = engineError;
    return false;
}

} // namespace

ScratchFile::ScratchFile(const QString& target) : m_Target(target) {}

ScratchFile::~ScratchFile()
{
    // An empty name means create() made no file, so there is nothing to delete.
    if (!m_Published && !m_FileName.isEmpty())
        removeWithJournals(m_FileName);
}

bool ScratchFile::create(jet::Error* error)
{
    const QFileInfo target(m_Target);
    if (m_Target.isEmpty() || !target.absoluteDir().exists())
        return fail(jet::Error{jet::err::PathNotFound, QStringLiteral("'%1' is not a valid path.").arg(m_Target)}, error);
    // The target's own folder is used because neither rename nor link works across file systems.
    // For data.mdb the name is ".data.mdb.novy-" and six characters that make it unique.
    QTemporaryFile scratch(target.absoluteDir().filePath(QStringLiteral(".%1.novy-XXXXXX").arg(target.fileName())));
    // Otherwise the file would be deleted as `scratch` goes out of scope at the end of this
    // method.
    scratch.setAutoRemove(false);
    if (!scratch.open())
        return fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(m_Target, scratch.errorString())},
                    error);
    m_FileName = scratch.fileName();
    return true;
}

bool ScratchFile::publish(bool replace, jet::Error* error)
{
    // The contents must reach the disk before the name changes, or a crash could leave the
    // target's name on an incomplete file.
    if (!syncToDisk(m_FileName, false))
        return fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze zapsat na disk.").arg(m_Target)}, error);
    const QByteArray from = QFile::encodeName(m_FileName);
    const QByteArray to = QFile::encodeName(m_Target);
    if (replace) {
        // A journal left by an earlier file of that name would be replayed into the new one.
        for (const QString& suffix : journalSuffixes())
            QFile::remove(m_Target + suffix);
        if (std::rename(from.constData(), to.constData()) != 0)
            return fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze uložit: %2")
                                                         .arg(m_Target, QString::fromLocal8Bit(std::strerror(errno)))},
                        error);
    } else {
        // A hard link takes the name only while it is free; the scratch name then goes.
        if (::link(from.constData(), to.constData()) != 0) {
            // Saved at once, because the calls below may overwrite errno before the message is
            // made.
            const int reason = errno;
            // A file system without hard links (some network shares): the name is checked first.
            if ((reason == EPERM || reason == EOPNOTSUPP) && !QFileInfo::exists(m_Target)) {
                m_Published = std::rename(from.constData(), to.constData()) == 0;
                if (m_Published)
                    return true;
            }
            // Also reached when links are unsupported and the name is taken, so that case is
            // reported as an existing file too.
            if (reason == EEXIST || QFileInfo::exists(m_Target))
                return fail(jet::Error{jet::err::FileExists, QStringLiteral("Soubor %1 již existuje.").arg(m_Target)}, error);
            return fail(jet::Error{jet::err::DiskIO, QStringLiteral("Soubor %1 nelze uložit: %2")
                                                         .arg(m_Target, QString::fromLocal8Bit(std::strerror(reason)))},
                        error);
        }
        ::unlink(from.constData());
    }
    m_Published = true;
    // The result is ignored: the file already bears its final name, and the caller has nothing to
    // roll back.
    syncToDisk(QFileInfo(m_Target).absolutePath(), true); // the new name
    return true;
}

bool ScratchFile::unsynced(jet::Database& engine)
{
    // Stops at the first setting that fails. A negative cache_size counts KiB, so -65536 allows 64
    // MiB.
    return engine.executeNative(QStringLiteral("PRAGMA journal_mode = MEMORY"))
        && engine.executeNative(QStringLiteral("PRAGMA synchronous = OFF"))
        && engine.executeNative(QStringLiteral("PRAGMA cache_size = -65536"));
}

} // namespace kvrdata
