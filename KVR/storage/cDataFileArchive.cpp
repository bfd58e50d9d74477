#include "KVR/storage/cDataFileArchive.h"

#include "platform/core/mdb/MdbFile.h"

#include "KVR/storage/DataFilesLog.h"
#include "KVR/storage/cDataFileCheck.h"
#include "KVR/storage/cHeldTemporaryFile.h"
#include "KVR/storage/cSharedDataFile.h"
#include "KVR/storage/cParallelZip.h"
#include "KVR/storage/cSouboryProgramu.h"
#include "KVRdata/schema/FileRevision.h"
#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/schema/ValuesOfAnotherKind.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/FileHeader.h"
#include "platform/core/jet/PageCopy.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/sql/Translator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

#include <archive.h>
#include <archive_entry.h>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace datafiles {

namespace {

constexpr int kFileError = 75;
// Deflate level of the backups: a quarter of the default's time for an archive a few percent larger.
constexpr int kZipLevel = 1;
constexpr qint64 kStaleAfterSeconds = 24 * 60 * 60;
// Deflate packs at most about 1 : 1032, so no entry of an archive unpacks to more than this many
// times the archive's size.
constexpr qint64 kMostPacked = 1100;
// Differences of a schema told by name before the rest are counted.
constexpr int kDifferencesTold = 5;
// The program adds the repair fund's table itself when a file lacks it.
const QStringList kAddedAtOpening{QStringLiteral("FondOprav")};
// The bytes that tell a data file from anything else: the engine's mark, or the Jet header of
// the Windows version's files.
constexpr qint64 kHeadSize = 0x15;

QString Megabytes(qint64 bytes)
{
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

// "12 MB", or "40 kB" below a megabyte.
QString SizeText(qint64 bytes)
{
    return bytes < (1 << 20) ? QString::number((bytes + 1023) >> 10) + QStringLiteral(" kB") : Megabytes(bytes) + QStringLiteral(" MB");
}

// The file's pages copied under one read lock, which is held for the copy only, not while the
// copy is packed: a writer at another workstation waits no longer than that.
bool writeSnapshot(jet::Database& db, const QString& snapshot, jet::Error* error)
{
    QFile out(snapshot);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = {jet::err::DiskIO, out.errorString()};
        return false;
    }
    const bool copied = jet::PageCopy::copy(db, [&](const char* data, qint64 size) { return out.write(data, size) == size; }, error);
    if (!out.flush() || out.error() != QFileDevice::NoError) {
        *error = {jet::err::DiskIO, out.errorString()};
        return false;
    }
    return copied;
}

QString cDataFileArchiveSource(const char* procedure)
{
    return QStringLiteral("KVR.cDataFileArchive.") + QLatin1String(procedure);
}

QString baseName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

// The new file takes the place of `to` with its mode and group, also on another file system.
bool renameOver(const QString& from, const QString& to, QString* problem = nullptr)
{
    return cSharedDataFile::KeepModeAndGroup(to, from, problem) && cSharedDataFile::MoveOver(from, to, problem);
}

QString because(const QString& problem)
{
    return problem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(problem);
}

void removeJournals(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

// "<name>_poskozeny_<yyyyMMdd_hhmmss>.<suffix>" beside the damaged file, not yet taken.
QString keptName(const QString& dataFile)
{
    const QFileInfo info(dataFile);
    const QString stem = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("_poskozeny_")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString name = stem + suffix;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + u'_' + QString::number(n) + suffix;
    return name;
}

// Whether the file begins as a data file of this program or of the Windows version does.
bool HasDataFileHead(const QString& path)
{
    static const QByteArray engineMark("SQLite format 3", 16);   // with its closing zero
    QFile file(path);
    return (file.open(QIODevice::ReadOnly) && file.read(engineMark.size()) == engineMark) || jet::MdbFile::isJetFile(path);
}

// Why `name` is no plain file name; empty when it is one.
// The longest name of an entry the restore writes: the system's 255 bytes less the temporary
// name's additions.
constexpr qsizetype kLongestName = 200;

QString BareNameFault(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u':') || name == u"." || name == u"..")
        return QStringLiteral("obsahuje složku nebo cestu mimo cílovou složku");
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("obsahuje řídicí znak, např. konec řádku");
    const qsizetype dot = name.lastIndexOf(u'.');
    if (name.left(dot < 0 ? name.size() : dot).trimmed().isEmpty())
        return QStringLiteral("před příponou nemá žádný název");
    // The unpacking writes it first under a longer temporary name: both must fit the disk's limit.
    if (QFile::encodeName(name).size() > kLongestName)
        return QStringLiteral("je delší (%1 znaků), než jaký soubor na disku může mít").arg(name.size());
    return QString();
}

// The name as a message shows it: a line break or another control character as "?".
QString ShownName(QString name)
{
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return name;
}

// Why the entry `name` may not be restored by its name; empty when it may.
QString NameRefusal(const QString& name)
{
    if (const QString fault = BareNameFault(name); !fault.isEmpty())
        return QStringLiteral("„%1“ není prostý název souboru (%2)").arg(ShownName(name), fault);
    return QStringLiteral("„%1“ je soubor programu, ne databáze agendy").arg(name);
}

// Why the file at `path` is no archive that a backup makes; empty when it may be one.
QString ArchiveFault(const QString& path)
{
    const QString shown = QFileInfo(path).fileName();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("Záložní soubor %1 nelze přečíst ! Obnova nebyla provedena.").arg(shown);
    const QByteArray head = file.read(4);
    if (head.isEmpty())
        return QStringLiteral("Záložní soubor %1 je prázdný ! Obnova nebyla provedena.").arg(shown);
    // A zip begins with an entry, or with its end when it holds none.
    if (head != QByteArrayView("PK\x03\x04") && head != QByteArrayView("PK\x05\x06"))
        return QStringLiteral("Záložní soubor %1 není archiv zip, jaký zapisuje záloha ! Obnova nebyla provedena.").arg(shown);
    return QString();
}

// An archive that cannot be read to its end: cut short or changed on its way.
QString DamagedArchive(const QString& path, const QString& entry)
{
    const QString shown = QFileInfo(path).fileName();
    if (entry.isEmpty())
        return QStringLiteral("Záložní soubor %1 je poškozen nebo neúplný, nelze jej přečíst ! Obnova nebyla provedena.").arg(shown);
    return QStringLiteral("Záložní soubor %1 je poškozen nebo neúplný: databázi %2 z něj nelze rozbalit ! Obnova nebyla "
                          "provedena.")
        .arg(shown, ShownName(entry));
}

QString EncryptedEntry(const QString& entry)
{
    return QStringLiteral("Databáze %1 je v záložním souboru zašifrována heslem; záloha tohoto programu se nešifruje a "
                          "zašifrovanou databázi obnova rozbalit neumí ! Obnova nebyla provedena.")
        .arg(ShownName(entry));
}

QString DamagedDataFile(const QString& name)
{
    return QStringLiteral("Databáze %1 v záložním souboru je poškozena ! Obnova nebyla provedena.").arg(name);
}

// An error the engine gives for a file whose pages do not read.
bool ReadsAsDamaged(const jet::Error& error)
{
    return error.number == jet::err::Corrupt || error.number == jet::err::NotADatabase;
}

// Whether the engine reads the file's schema and every page of its tables: how a file that is no
// data file is told from a damaged one without computing anything its statements hold.
bool TablesRead(const QString& path)
{
    jet::Error error;
    auto db = jet::Database::open(path, &error);
    if (!db)
        return false;
    auto tables = db->queryNative(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                                                 "ESCAPE '!' AND sql NOT LIKE 'CREATE VIRTUAL%'"));
    if (!tables)
        return false;
    QStringList names;
    while (tables->next())
        names << tables->value(0).toString();
    if (tables->error().number != 0)
        return false;
    return std::all_of(names.cbegin(), names.cend(), [&db](const QString& table) {
        auto rows = db->queryNative(QStringLiteral("SELECT count(*) FROM main.%1 NOT INDEXED").arg(jet::sql::quoteIdentifier(table)));
        return rows && rows->next();
    });
}

// The full check: the quick one does not see index rows out of step with their tables.
bool PassesCheck(jet::Database& db)
{
    auto check = db.queryNative(QStringLiteral("PRAGMA integrity_check(1)"));
    return check && check->next() && check->value(0).toString() == QLatin1String("ok");
}

struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

} // namespace

QString cDataFileArchive::ArchiveName(const QString& dataFile, const QDate& date)
{
    return baseName(dataFile) + u'_' + date.toString(QStringLiteral("yyMMdd")) + QStringLiteral(".zip");
}

bool cDataFileArchive::IsProgramFile(const QString& fileName)
{
    return !cSouboryProgramu::PopisNazvu(fileName).isEmpty();
}

bool cDataFileArchive::IsBareName(const QString& fileName)
{
    return BareNameFault(fileName).isEmpty();
}

bool cDataFileArchive::IsDataFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    jet::Error error;
    auto db = jet::Database::open(path, &error);
    // The settings table, as the opening asks: the revision, with its marker or without it, is
    // judged from the tables as the opening judges it.
    return db && db->tableDefs().contains(QStringLiteral("ParametryKVR"));
}

bool cDataFileArchive::IsSound(const QString& path)
{
    jet::Error error;
    auto db = jet::Database::open(path, &error);
    return db && PassesCheck(*db);
}

QString cDataFileArchive::RestoreRefusal(const QString& path, const QString& name)
{
    const QString damaged = DamagedDataFile(name);
    jet::Error error;
    auto db = jet::Database::open(path, &error);
    if (!db)
        return ReadsAsDamaged(error) ? damaged
                                     : QStringLiteral("Databázi %1 v záložním souboru nelze otevřít (%2). Obnova nebyla provedena.")
                                           .arg(name, error.description);
    const auto unverified = [&name, &damaged](const jet::Error& why) {
        return ReadsAsDamaged(why) ? damaged
                                   : QStringLiteral("Databázi %1 v záložním souboru nelze ověřit (%2). Obnova nebyla provedena.")
                                         .arg(name, why.description);
    };
    // The revision is judged as the opening judges it: by the marker where the tables agree.
    const std::optional<QVariant> marker = kvrdata::StoredRevisionMarker(*db);
    const std::optional<int> marked = kvrdata::MarkerRevision(marker);
    if (marked > cAgendaVerze::CurrentRevision)
        return QStringLiteral("Databáze %1 v záložním souboru je revize %2, tento program zná nejvýše revizi %3: záloha "
                              "pochází z novější verze programu. Obnova nebyla provedena.")
            .arg(name)
            .arg(*marked)
            .arg(cAgendaVerze::CurrentRevision);
    const auto revision = kvrdata::RevisionOfFile(*db, marker, kAddedAtOpening, &error);
    if (!revision)
        return unverified(error);
    if (revision->revision < 0)
        return QStringLiteral("Databáze %1 v záložním souboru neodpovídá databázi programu žádné revize: její tabulky a sloupce %2. "
                              "Obnova nebyla provedena.")
            .arg(name, revision->shown.isEmpty() ? QStringLiteral("nejsou tabulkami a sloupci žádné z nich")
                                                 : QStringLiteral("odpovídají několika revizím a nelze poznat, které"));
    const auto differences = kvrdata::SchemaDifferences(*db, revision->revision, kAddedAtOpening, &error);
    if (!differences)
        return unverified(error);
    if (!differences->isEmpty())
        return QStringLiteral("Databáze %1 v záložním souboru neodpovídá databázi programu revize %2: %3. Obnova nebyla provedena.")
            .arg(name)
            .arg(revision->revision)
            .arg(kvrdata::DifferencesText(*differences, kDifferencesTold));
    // Values its columns cannot hold are named before the engine's check, which would call a
    // text too long for its column's check damage without naming it.
    const auto values = kvrdata::ValuesOfAnotherKind(*db, &error);
    if (!values)
        return unverified(error);
    if (!values->isEmpty())
        return QStringLiteral("Databáze %1 v záložním souboru je poškozena: %2. Obnova nebyla provedena.")
            .arg(name, kvrdata::DifferencesText(*values, kDifferencesTold));
    // The engine's check computes the expressions of the file's indexes and checks: only those
    // of the program's own statements, found so above, are let come this far.
    if (!PassesCheck(*db))
        return damaged;
    return QString();
}

int cDataFileArchive::RemoveStaleTemporaries(const QString& folder)
{
    static const QRegularExpression own(
        QStringLiteral("^~.+\\.(?:snapshot|part|compact)\\.([0-9a-f]{8})-[0-9]+\\.[0-9a-f]{8}(-journal)?$"));
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        const QRegularExpressionMatch match = own.match(file.fileName());
        if (!match.hasMatch())
            continue;
        const bool ownComputer = match.captured(1) == cHeldTemporaryFile::HostTag();
        const bool old = file.lastModified().secsTo(now) > kStaleAfterSeconds;
        const QString path = file.absoluteFilePath();
        if (match.capturedLength(2) > 0) {
            // A journal goes with its file; alone it is left from a file removed meanwhile.
            const QString main = path.chopped(match.capturedLength(2));
            if (!QFileInfo::exists(main) && (ownComputer || old) && QFile::remove(path))
                ++removed;
            continue;
        }
        // Another computer's lock may not show through a shared folder: its files wait a day.
        if (cHeldTemporaryFile::RemoveUnheld(path, ownComputer || old, old))
            ++removed;
    }
    return removed;
}

bool cDataFileArchive::fail(const QString& procedureSource, const QString& message)
{
    m_LastError = message;
    LogError(procedureSource, kFileError, message);
    return false;
}

bool cDataFileArchive::Backup(const QString& dataFile, const QString& archive, const Progress& progress)
{
    m_LastError.clear();
    if (!QFileInfo(dataFile).isFile())
        return fail(cDataFileArchiveSource("Backup"), QStringLiteral("Soubor nebyl nalezen: ") + dataFile);
    RemoveStaleTemporaries(QFileInfo(archive).absolutePath());
    // Both temporary files go when this ends, however it ends; a kill leaves them to the next run.
    const cHeldTemporaryFile snapshot(archive, QStringLiteral("snapshot"));
    const cHeldTemporaryFile partial(archive, QStringLiteral("part"));
    if (!snapshot.IsOpen() || !partial.IsOpen())
        return fail(cDataFileArchiveSource("Backup"), QStringLiteral("Dočasný soubor nelze vytvořit: ") + archive);
    if (progress)
        progress(0);
    {
        jet::Error error;
        auto db = jet::Database::open(dataFile, &error);
        if (!db || !writeSnapshot(*db, snapshot.FileName(), &error))
            return fail(cDataFileArchiveSource("Backup"), error.description);
    }
    if (!writeZip(snapshot.FileName(), QFileInfo(dataFile).fileName(), partial.FileName(), progress))
        return false;
    if (!renameOver(partial.FileName(), archive))
        return fail(cDataFileArchiveSource("Backup"), QStringLiteral("Archiv nelze uložit: ") + archive);
    return true;
}

bool cDataFileArchive::writeZip(const QString& snapshot, const QString& entryName, const QString& zipFile,
                                const Progress& progress)
{
    if (cParallelZip::Fits(QFileInfo(snapshot).size())) {
        cParallelZip zip;
        return zip.Write(snapshot, entryName, zipFile, kZipLevel, progress)
            || fail(cDataFileArchiveSource("Backup"), zip.LastError());
    }
    QFile in(snapshot);
    if (!in.open(QIODevice::ReadOnly))
        return fail(cDataFileArchiveSource("Backup"), in.errorString());
    std::unique_ptr<archive, WriteCloser> zip(archive_write_new());
    archive_write_set_format_zip(zip.get());
    archive_write_set_format_option(zip.get(), "zip", "compression-level", QByteArray::number(kZipLevel).constData());
    if (archive_write_open_filename(zip.get(), QFile::encodeName(zipFile).constData()) != ARCHIVE_OK)
        return fail(cDataFileArchiveSource("Backup"), QString::fromUtf8(archive_error_string(zip.get())));
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname_utf8(entry, entryName.toUtf8().constData());
    archive_entry_set_size(entry, in.size());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0600);
    archive_entry_set_mtime(entry, QFileInfo(snapshot).lastModified().toSecsSinceEpoch(), 0);
    bool ok = archive_write_header(zip.get(), entry) == ARCHIVE_OK;
    archive_entry_free(entry);
    const qint64 total = std::max<qint64>(1, in.size());
    int told = 0;
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(1 << 18);
        ok = !block.isEmpty() && archive_write_data(zip.get(), block.constData(), size_t(block.size())) == block.size();
        if (const int done = int(in.pos() * 100 / total); progress && done > told)
            progress(told = done);
    }
    ok = ok && archive_write_close(zip.get()) == ARCHIVE_OK;
    if (!ok)
        return fail(cDataFileArchiveSource("Backup"), QString::fromUtf8(archive_error_string(zip.get())));
    return true;
}

QString cDataFileArchive::Extract(const QString& archivePath, const QString& folder)
{
    m_LastError.clear();
    m_SoundFile.clear();
    const QString failed = QStringLiteral("Dekomprimace nebyla úspěšná !");
    const QString noDataFile = QStringLiteral("Záložní soubor neobsahuje databázi programu ! Obnova nebyla provedena.");
    if (const QString fault = ArchiveFault(archivePath); !fault.isEmpty()) {
        fail(cDataFileArchiveSource("Extract"), fault);
        return {};
    }
    std::unique_ptr<archive, ReadCloser> zip(archive_read_new());
    archive_read_support_format_zip(zip.get());
    if (archive_read_open_filename(zip.get(), QFile::encodeName(archivePath).constData(), 1 << 16) != ARCHIVE_OK) {
        fail(cDataFileArchiveSource("Extract"), DamagedArchive(archivePath, QString()));
        return {};
    }
    QDir().mkpath(folder);
    RemoveStaleTemporaries(folder);
    QStringList dataFiles;   // every entry named as a data file
    QStringList refusedNames;   // of those, the ones no restore may write, with why
    QString target;          // the first one fit to be restored
    std::unique_ptr<cHeldTemporaryFile> held;
    QString partial;
    QDateTime made;          // when the archived file was last written
    bool foreign = false;    // an entry named as a data file holds something else
    bool ok = true;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while (ok && (status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK) {
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const QString name = utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        if (!name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive))
            continue;
        dataFiles << name;
        // Only a plain file named plainly: no folders, no "..", no links.
        if (!IsBareName(name) || IsProgramFile(name)) {
            refusedNames << NameRefusal(name);
            continue;
        }
        if (!target.isEmpty())
            continue;
        if (archive_entry_filetype(entry) != AE_IFREG) {
            foreign = true;
            continue;
        }
        if (archive_entry_is_encrypted(entry)) {
            fail(cDataFileArchiveSource("Extract"), EncryptedEntry(name));
            return {};
        }
        // What the entry says it holds is weighed before a byte is written: a damaged or hostile
        // header would otherwise fill the disk.
        const qint64 packed = QFileInfo(archivePath).size() * kMostPacked;
        const qint64 room = QStorageInfo(folder).bytesAvailable();
        const qint64 declared = archive_entry_size_is_set(entry) ? archive_entry_size(entry) : 0;
        if (declared > packed) {
            fail(cDataFileArchiveSource("Extract"),
                 QStringLiteral("Záložní soubor je poškozen: databáze %1 v něm má mít %2 MB, to archiv velikosti %3 MB "
                                "obsahovat nemůže ! Obnova nebyla provedena.")
                     .arg(name, Megabytes(declared), Megabytes(QFileInfo(archivePath).size())));
            return {};
        }
        if (room >= 0 && declared > room) {
            fail(cDataFileArchiveSource("Extract"),
                 QStringLiteral("Na disku není dost místa pro obnovu databáze %1 (potřeba %2 MB, volno %3 MB) ! "
                                "Obnova nebyla provedena.")
                     .arg(name, Megabytes(declared), Megabytes(room)));
            return {};
        }
        const qint64 most = room >= 0 ? qMin(packed, room) : packed;
        target = QDir(folder).filePath(name);
        if (archive_entry_mtime_is_set(entry))
            made = QDateTime::fromSecsSinceEpoch(archive_entry_mtime(entry));
        held = std::make_unique<cHeldTemporaryFile>(target, QStringLiteral("part"));
        partial = held->FileName();
        QFile out(partial);
        if (!held->IsOpen() || !out.open(QIODevice::WriteOnly)) {
            LogError(cDataFileArchiveSource("Extract"), kFileError, out.errorString());
            fail(cDataFileArchiveSource("Extract"), failed);
            return {};
        }
        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        int read = ARCHIVE_OK;
        // An entry without a declared size stops where no data file of the archive can reach; one
        // that does not begin as a data file is not unpacked further.
        bool headRead = false;
        bool headerRead = false;
        // Beyond the size its header gives, an engine's file holds nothing: what follows is no
        // part of a data file, however far it would unpack.
        qint64 headerSize = -1;
        const QString longer = QStringLiteral("Záložní soubor je poškozen: databáze %1 v něm má podle svého záhlaví %2, "
                                              "záložní soubor jí však dává více dat ! Obnova nebyla provedena.");
        while (ok && (read = archive_read_data_block(zip.get(), &block, &size, &offset)) == ARCHIVE_OK) {
            if (headerSize >= 0 && offset + qint64(size) > headerSize) {
                fail(cDataFileArchiveSource("Extract"), longer.arg(name, SizeText(headerSize)));
                return {};
            }
            ok = offset + qint64(size) <= most && out.seek(offset)
                 && out.write(static_cast<const char*>(block), qint64(size)) == qint64(size);
            if (ok && !headRead && out.size() >= kHeadSize) {
                headRead = true;
                ok = out.flush();
                if (ok && !HasDataFileHead(partial)) {
                    fail(cDataFileArchiveSource("Extract"), noDataFile);
                    return {};
                }
            }
            if (ok && !headerRead && out.size() >= jet::FileHeader::size) {
                headerRead = true;
                headerSize = out.flush() ? jet::FileHeader(partial).fileSize() : -1;
                if (headerSize >= 0 && (declared > headerSize || out.size() > headerSize)) {
                    fail(cDataFileArchiveSource("Extract"), longer.arg(name, SizeText(headerSize)));
                    return {};
                }
            }
        }
        if (ok && read != ARCHIVE_EOF) {
            fail(cDataFileArchiveSource("Extract"), DamagedArchive(archivePath, name));
            return {};
        }
        // Beyond what the archive can hold, or the disk.
        if (!ok && out.error() == QFileDevice::NoError) {
            fail(cDataFileArchiveSource("Extract"), offset + qint64(size) > packed
                                                        ? DamagedArchive(archivePath, name)
                                                        : QStringLiteral("Na disku není dost místa pro obnovu databáze %1 "
                                                                         "(volno %2 MB) ! Obnova nebyla provedena.")
                                                              .arg(name, Megabytes(room)));
            return {};
        }
    }
    // A header that does not read: the archive is damaged, or holds entries under a password.
    if (ok && status != ARCHIVE_EOF) {
        fail(cDataFileArchiveSource("Extract"), archive_read_has_encrypted_entries(zip.get()) > 0 && !dataFiles.isEmpty()
                                                    ? EncryptedEntry(dataFiles.last())
                                                    : DamagedArchive(archivePath, target.isEmpty() ? QString() : QFileInfo(target).fileName()));
        return {};
    }
    if (ok && status == ARCHIVE_EOF && target.isEmpty() && !foreign && !refusedNames.isEmpty() && dataFiles.size() == 1) {
        fail(cDataFileArchiveSource("Extract"),
             QStringLiteral("Záložní soubor neobsahuje databázi, kterou může obnova zapsat: %1 ! Obnova nebyla provedena.")
                 .arg(refusedNames.join(QStringLiteral("; "))));
        return {};
    }
    if (ok && status == ARCHIVE_EOF && (dataFiles.isEmpty() || (foreign && target.isEmpty()))) {
        fail(cDataFileArchiveSource("Extract"), noDataFile);
        return {};
    }
    ok = ok && status == ARCHIVE_EOF && !target.isEmpty();
    if (dataFiles.size() > 1) {
        fail(cDataFileArchiveSource("Extract"), QStringLiteral("Záložní soubor obsahuje více databází (%1) ! Obnova nebyla provedena.")
                                    .arg(dataFiles.join(QStringLiteral(", "))));
        return {};
    }
    const bool dataFile = ok && IsDataFile(partial);
    // Unpacked whole, but no data file of this program or of the Windows version: another
    // program's file, one too short to be any, or one of the engine's files cut short. None of
    // its statements is the program's, so nothing of them is computed to tell which.
    if (ok && status == ARCHIVE_EOF && !target.isEmpty() && !dataFile && !jet::MdbFile::isJetFile(partial)) {
        fail(cDataFileArchiveSource("Extract"),
             HasDataFileHead(partial) && !TablesRead(partial) ? DamagedDataFile(QFileInfo(target).fileName()) : noDataFile);
        return {};
    }
    // The statements are judged before the check that computes their expressions.
    if (dataFile) {
        if (const QString refusal = RestoreRefusal(partial, QFileInfo(target).fileName()); !refusal.isEmpty()) {
            fail(cDataFileArchiveSource("Extract"), refusal);
            return {};
        }
    }
    // A backup of the Windows version holds a Jet file, which the restore converts.
    if (!ok || !(dataFile || jet::MdbFile::isJetFile(partial)) || !renameOver(partial, target)) {
        fail(cDataFileArchiveSource("Extract"), failed);
        return {};
    }
    if (dataFile)
        m_SoundFile = target;
    // The copy bears the time the backup was made, not the time it was unpacked.
    if (made.isValid()) {
        QFile file(target);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(made, QFileDevice::FileModificationTime);
    }
    return target;
}

bool cDataFileArchive::Replace(const QString& extracted, const QString& destination, const QString& replaced)
{
    m_LastError.clear();
    if (jet::Database::isOpen(destination))
        return fail(cDataFileArchiveSource("Replace"), QStringLiteral("Databáze je otevřena: ") + destination);
    if (!IsDataFile(extracted))
        return fail(cDataFileArchiveSource("Replace"), QStringLiteral("Dekomprimace nebyla úspěšná !"));
    // The working file gives way only to a sound one.
    if (extracted != m_SoundFile && !IsSound(extracted))
        return fail(cDataFileArchiveSource("Replace"), QStringLiteral("Obnovovaná databáze je poškozena ! Obnova nebyla "
                                                                      "provedena."));
    removeJournals(destination);
    const QString was = replaced.isEmpty() ? destination : replaced;
    const bool isNew = !QFileInfo::exists(was);
    QString problem;
    if (!cSharedDataFile::KeepModeAndGroup(was, extracted, &problem) || !cSharedDataFile::MoveOver(extracted, destination, &problem))
        return fail(cDataFileArchiveSource("Replace"), QStringLiteral("Soubor nelze nahradit: ") + destination + because(problem));
    if (isNew)
        cSharedDataFile::ShareWithFolder(destination);
    return true;
}

bool cDataFileArchive::RepairCompact(const QString& dataFile, qint64* sizeBefore, qint64* sizeAfter,
                                     const std::function<void(RepairStage)>& stage)
{
    const auto tell = [&stage](RepairStage which) {
        if (stage)
            stage(which);
    };
    m_LastError.clear();
    m_KeptOriginal.clear();
    m_Rescue = cDataFileRescue();
    if (jet::Database::isOpen(dataFile))
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Databáze je otevřena: ") + dataFile);
    if (!QFileInfo(dataFile).isFile())
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Soubor nebyl nalezen: ") + dataFile);
    RemoveStaleTemporaries(QFileInfo(dataFile).absolutePath());
    if (sizeBefore)
        *sizeBefore = QFileInfo(dataFile).size();
    // One check of the file, while the compacted copy is made: a sound file's copy takes its
    // place with its indexes as they are, proven to match their tables. A damaged file is read
    // table by table into a new file instead.
    tell(RepairStage::Repair);
    const cHeldTemporaryFile held(dataFile, QStringLiteral("compact"));
    if (!held.IsOpen())
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Dočasný soubor nelze vytvořit: ") + dataFile);
    const QString compacted = held.FileName();
    cDataFileCheck check(dataFile);
    check.Start();
    QString compactError;
    {
        jet::Error error;
        auto db = jet::Database::open(dataFile, &error);
        if (!db && error.number != jet::err::Corrupt)
            return fail(cDataFileArchiveSource("RepairCompact"), error.description);
        tell(RepairStage::Compact);
        if (!db)
            compactError = error.description;
        else if (!db->executeNative(QStringLiteral("VACUUM INTO ?"), {compacted}))
            compactError = db->lastError().description;
    }
    const QStringList problems = check.Problems();
    const bool damaged = !problems.isEmpty();
    // Emptied rather than removed: the name stays held for the recovered copy.
    if (damaged || !compactError.isEmpty()) {
        removeJournals(compacted);
        QFile::resize(compacted, 0);
    }
    if (damaged) {
        LogError(cDataFileArchiveSource("RepairCompact"), jet::err::Corrupt, problems.join(QStringLiteral("; ")).left(2000));
        tell(RepairStage::Recover);
        if (!m_Rescue.Copy(dataFile, compacted, problems))
            return fail(cDataFileArchiveSource("RepairCompact"), m_Rescue.LastError());
    } else if (!compactError.isEmpty()) {
        return fail(cDataFileArchiveSource("RepairCompact"), compactError);
    }
    tell(RepairStage::Finish);
    if (damaged ? !replaceDamaged(compacted, dataFile) : !replaceCompacted(compacted, dataFile))
        return false;
    if (sizeAfter)
        *sizeAfter = QFileInfo(dataFile).size();
    return true;
}

bool cDataFileArchive::replaceCompacted(const QString& compacted, const QString& dataFile)
{
    removeJournals(dataFile);
    QString problem;
    if (renameOver(compacted, dataFile, &problem))
        return true;
    QFile::remove(compacted);
    return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Soubor nelze nahradit: ") + dataFile + because(problem));
}

bool cDataFileArchive::replaceDamaged(const QString& recovered, const QString& dataFile)
{
    const QString kept = keptName(dataFile);
    // The recovered copy is the data file the stations share: its mode and group first.
    QString problem;
    if (!cSharedDataFile::KeepModeAndGroup(dataFile, recovered, &problem)) {
        QFile::remove(recovered);
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Soubor nelze nahradit: ") + dataFile + because(problem));
    }
    if (!renameOver(dataFile, kept)) {
        QFile::remove(recovered);
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Soubor nelze přejmenovat: ") + dataFile);
    }
    removeJournals(dataFile);
    if (!renameOver(recovered, dataFile)) {
        renameOver(kept, dataFile);
        QFile::remove(recovered);
        return fail(cDataFileArchiveSource("RepairCompact"), QStringLiteral("Soubor nelze nahradit: ") + dataFile);
    }
    m_KeptOriginal = kept;
    return true;
}

} // namespace datafiles
