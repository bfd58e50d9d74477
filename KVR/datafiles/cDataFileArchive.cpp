/*
 * Packs a data file into a zip, takes one out again, puts it in place of another and compacts a
 * file. Each operation that produces a file writes it under a temporary name beside its
 * destination and renames it only after the steps before have succeeded, so a failure on the way
 * leaves the existing file under its name. Extract hands back a path that Replace can then move
 * over the real data file. Failures go through fail, which keeps the message in m_LastError and
 * logs it; the public operations clear that message when they start.
 */
#include "KVR/datafiles/cDataFileArchive.h"

#include "KVR/datafiles/DataFilesLog.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUuid>

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <memory>

namespace datafiles {

namespace {

constexpr int kFileError = 75;

QString source(const char* procedure)
{
    return QStringLiteral("KVR.cDataFileArchive.") + QLatin1String(procedure);
}

// Cuts at the first dot, not the last: "firma.old.mdb" gives "firma".
QString baseName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// A new, unused name beside `path`.
QString siblingTemporary(const QString& path, const QString& tag)
{
    const QFileInfo info(path);
    return info.absolutePath() + QStringLiteral("/~") + info.fileName() + u'.' + tag + u'.'
        + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// On POSIX systems rename replaces an existing target in one step, so a reader finds either the
// old file or the new one.
bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// These are SQLite's side files. One left from the old content could be applied to the new file of
// the same name and damage it.
void removeJournals(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// Rebuilds every index of a file no one else holds from its tables.
bool reindex(const QString& path, jet::Error* error)
{
    auto db = jet::Database::open(path, error);
    if (!db)
        return false;
    if (db->executeNative(QStringLiteral("REINDEX")))
        return true;
    *error = db->lastError();
    return false;
}

// The two deleters let unique_ptr free the libarchive handle on every early return.
struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

} // namespace

// "Firma.mdb" on 5 March 2024 gives "Firma_240305.zip". The name holds no time, so a second
// archive of the same day gets the same name.
QString cDataFileArchive::ArchiveName(const QString& dataFile, const QDate& date)
{
    return baseName(dataFile) + u'_' + date.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".zip");
}

bool cDataFileArchive::IsProgramFile(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    for (const char* own : {"KVR.MDB", "vzor.mdb", "Sestavy.mdb"})
        if (name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Separators of both Windows and Unix are refused on either platform, and so is the colon of a
// drive letter.
bool cDataFileArchive::IsBareName(const QString& fileName)
{
    return !fileName.isEmpty() && !fileName.contains(u'/') && !fileName.contains(u'\\') && !fileName.contains(u':')
        && fileName != u"." && fileName != u"..";
}

// Opening alone is not enough: the file must have the ParametryKVR table with a row named Revize.
// The value in that row is not looked at.
bool cDataFileArchive::IsDataFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    jet::Error error;
    auto db = jet::Database::open(path, &error);
    if (!db || !db->tableDefs().contains(QStringLiteral("ParametryKVR")))
        return false;
    auto rows = db->query(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = ?"), jet::Dialect::Dao,
                          {QStringLiteral("Revize")});
    return rows && rows->next();
}

// Always returns false, so that callers can record the error and leave in one statement.
bool cDataFileArchive::fail(const QString& procedureSource, const QString& message)
{
    m_LastError = message;
    LogError(procedureSource, kFileError, message);
    return false;
}

bool cDataFileArchive::Backup(const QString& dataFile, const QString& archive)
{
    m_LastError.clear();
    if (!QFileInfo(dataFile).isFile())
        return fail(source("Backup"), QStringLiteral("Soubor nebyl nalezen: ") + dataFile);
    const QString snapshot = siblingTemporary(archive, QStringLiteral("snapshot"));
    jet::Error error;
    // The zip is made from a compacted copy, so the data file itself is not read while the archive
    // is being written.
    if (!jet::Database::compactDatabase(dataFile, snapshot, &error)) {
        QFile::remove(snapshot);
        return fail(source("Backup"), error.description);
    }
    const QString partial = siblingTemporary(archive, QStringLiteral("part"));
    // The entry carries the data file's own name, not the temporary one, because Extract picks
    // entries by their name.
    const bool written = writeZip(snapshot, QFileInfo(dataFile).fileName(), partial);
    QFile::remove(snapshot);
    // writeZip has already recorded its error, so only the partial file is cleared up here.
    if (!written) {
        QFile::remove(partial);
        return false;
    }
    if (!renameOver(partial, archive)) {
        QFile::remove(partial);
        return fail(source("Backup"), QStringLiteral("Archiv nelze uložit: ") + archive);
    }
    return true;
}

bool cDataFileArchive::writeZip(const QString& snapshot, const QString& entryName, const QString& zipFile)
{
    QFile in(snapshot);
    if (!in.open(QIODevice::ReadOnly))
        return fail(source("Backup"), in.errorString());
    std::unique_ptr<archive, WriteCloser> zip(archive_write_new());
    archive_write_set_format_zip(zip.get());
    if (archive_write_open_filename(zip.get(), QFile::encodeName(zipFile).constData()) != ARCHIVE_OK)
        return fail(source("Backup"), QString::fromUtf8(archive_error_string(zip.get())));
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, entryName.toUtf8().constData());
    // The size goes into the header before the data, so it has to match what the loop below
    // writes.
    archive_entry_set_size(entry, in.size());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    archive_entry_set_mtime(entry, QFileInfo(snapshot).lastModified().toSecsSinceEpoch(), 0);
    bool ok = archive_write_header(zip.get(), entry) == ARCHIVE_OK;
    archive_entry_free(entry);
    while (ok && !in.atEnd()) {
        // Reads at most 65536 bytes at a time: 150000 bytes go out as 65536, 65536 and 18928. An
        // empty block before the end means that reading failed, and it stops the loop.
        const QByteArray block = in.read(1 << 16);
        ok = !block.isEmpty() && archive_write_data(zip.get(), block.constData(), size_t(block.size())) == block.size();
    }
    // Closing writes the zip's directory. It is done explicitly because an error there would go
    // unnoticed if it were left to the deleter.
    ok = ok && archive_write_close(zip.get()) == ARCHIVE_OK;
    if (!ok)
        return fail(source("Backup"), QString::fromUtf8(archive_error_string(zip.get())));
    return true;
}

// Takes the first entry that fits and ignores those after it. Returns the path of the extracted
// file, or an empty string on failure. A file of that name already in the folder is replaced.
QString cDataFileArchive::Extract(const QString& archivePath, const QString& folder)
{
    m_LastError.clear();
    std::unique_ptr<archive, ReadCloser> zip(archive_read_new());
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_filename(zip.get(), QFile::encodeName(archivePath).constData(), 1 << 16) != ARCHIVE_OK) {
        fail(source("Extract"), QStringLiteral("Dekomprimace nebyla úspěšná !"));
        return {};
    }
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK) {
        const char* utf8 = archive_entry_pathname_utf8(entry);
        // libarchive gives null when the name cannot be expressed in UTF-8; the raw bytes are then
        // read in the local encoding.
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        // Only a plain file named plainly: no folders, no "..", no links.
        if (archive_entry_filetype(entry) != AE_IFREG || !IsBareName(name)
            || !name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) || IsProgramFile(name))
            continue;
        QDir().mkpath(folder);
        const QString target = QDir(folder).filePath(name);
        const QString partial = siblingTemporary(target, QStringLiteral("part"));
        QFile out(partial);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fail(source("Extract"), out.errorString());
            return {};
        }
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int read = ARCHIVE_OK;
        bool ok = true;
        // Blocks come with their offset and may leave gaps, hence the seek. The loop ends normally
        // with ARCHIVE_EOF; another status means damaged or unreadable data.
        while (ok && (read = archive_read_data_block(zip.get(), &block, &size, &offset)) == ARCHIVE_OK)
            ok = out.seek(offset) && out.write(static_cast<const char*>(block), qint64(size)) == qint64(size);
        // Closed first so that buffered data reaches the disk before IsDataFile opens the file.
        out.close();
        if (!ok || read != ARCHIVE_EOF || !IsDataFile(partial) || !renameOver(partial, target)) {
            QFile::remove(partial);
            fail(source("Extract"), QStringLiteral("Dekomprimace nebyla úspěšná !"));
            return {};
        }
        return target;
    }
    // Reached when no entry fits, and also when reading a header fails.
    fail(source("Extract"), QStringLiteral("Dekomprimace nebyla úspěšná !"));
    return {};
}

// On success the extracted file is moved, not copied, so its old path is gone. Both paths need to
// be on one file system for the rename to work.
bool cDataFileArchive::Replace(const QString& extracted, const QString& destination)
{
    m_LastError.clear();
    if (jet::Database::isOpen(destination))
        return fail(source("Replace"), QStringLiteral("Databáze je otevřena: ") + destination);
    if (!IsDataFile(extracted))
        return fail(source("Replace"), QStringLiteral("Dekomprimace nebyla úspěšná !"));
    // The side files belong to the content being replaced and must not meet the new file.
    removeJournals(destination);
    if (!renameOver(extracted, destination))
        return fail(source("Replace"), QStringLiteral("Soubor nelze nahradit: ") + destination);
    return true;
}

// Both sizes and the stage callback may be left null. sizeBefore is set even when a later step
// fails, sizeAfter only on success.
bool cDataFileArchive::RepairCompact(const QString& dataFile, qint64* sizeBefore, qint64* sizeAfter,
                                     const std::function<void(RepairStage)>& stage)
{
    const auto tell = [&stage](RepairStage which) {
        if (stage)
            stage(which);
    };
    m_LastError.clear();
    if (jet::Database::isOpen(dataFile))
        return fail(source("RepairCompact"), QStringLiteral("Databáze je otevřena: ") + dataFile);
    if (!QFileInfo(dataFile).isFile())
        return fail(source("RepairCompact"), QStringLiteral("Soubor nebyl nalezen: ") + dataFile);
    if (sizeBefore)
        *sizeBefore = QFileInfo(dataFile).size();
    // A broken index is rebuilt in the compacted copy from its table; the copy must then pass
    // the check before it takes the file's place.
    jet::Error error;
    tell(RepairStage::Repair);
    // A failure here is logged but does not stop the work, since the rebuilt copy may still pass
    // its own check.
    if (!jet::Database::repairDatabase(dataFile, &error))
        LogError(source("RepairCompact"), error.number, error.description);
    tell(RepairStage::Compact);
    const QString compacted = siblingTemporary(dataFile, QStringLiteral("compact"));
    // The order matters: the indexes are rebuilt before the copy is checked. The first failing
    // step skips the rest, so error describes that step.
    if (!jet::Database::compactDatabase(dataFile, compacted, &error) || !reindex(compacted, &error)
        || !jet::Database::repairDatabase(compacted, &error)) {
        QFile::remove(compacted);
        removeJournals(compacted);
        return fail(source("RepairCompact"), error.description);
    }
    tell(RepairStage::Finish);
    removeJournals(dataFile);
    if (!renameOver(compacted, dataFile)) {
        QFile::remove(compacted);
        return fail(source("RepairCompact"), QStringLiteral("Soubor nelze nahradit: ") + dataFile);
    }
    if (sizeAfter)
        *sizeAfter = QFileInfo(dataFile).size();
    return true;
}

} // namespace datafiles
