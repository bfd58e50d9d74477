// The agenda's opening and revision check, its tools, and the archive of data files.
#include "KVR/session/cAgenda.h"
#include "KVR/session/cAgendaData.h"
#include "KVR/session/cAgendaTools.h"
#include "KVR/session/cPropertyFields.h"
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/storage/cHeldTemporaryFile.h"
#include "KVR/storage/cSharedDataFile.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/session/tests/RecordingFeedback.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/accounting/cPohodaData.h"
#include "KVRZaklad/accounting/cZelorData.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SchemaDifferences.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/SharedFileLocks.h"
#include "platform/core/mdb/DataFileSource.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/OtherStationProcess.h"
#include "platform/testsupport/OwnersRightsOnly.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/core/home/ProgramFolder.h"
#include "tools/kvrfixtures/lib/AccountingFixtures.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <archive.h>
#include <sys/stat.h>
#include <unistd.h>
#include <archive_entry.h>
#include <cerrno>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using datafiles::cDataFileArchive;
using datafiletest::NewDataFile;
using systemdbtest::Scalar;

namespace {

std::shared_ptr<cDAODBServices> Dao(const QString& path)
{
    auto db = std::make_shared<cDAODBServices>();
    db->Init(path);
    return db;
}

// A mount table of a local root and one mount of `folder` ("TYPE SOURCE OPTIONS" after the dash).
QString MountTable(const QString& folder, const QString& mount)
{
    const QString table = kvrtest::path(QStringLiteral("mountinfo"));
    QFile mounts(table);
    if (mounts.open(QIODevice::WriteOnly)) {
        mounts.write("22 1 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n");
        mounts.write(QStringLiteral("40 22 0:40 / %1 rw,nosuid - %2\n").arg(folder, mount).toUtf8());
    }
    return table;
}

QVariant Revize(cDAODBServices& db)
{
    return Scalar(db, QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName = 'Revize'"));
}

// A zip holding the given entries (name -> content); a link when the content starts with "->".
void WriteZip(const QString& zipPath, const QList<QPair<QString, QByteArray>>& entries,
              const QDateTime& made = QDateTime())
{
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    ASSERT_EQ(archive_write_open_filename(zip, QFile::encodeName(zipPath).constData()), ARCHIVE_OK);
    for (const auto& [name, content] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.toUtf8().constData());
        if (content.startsWith("->")) {
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, content.mid(2).constData());
            archive_entry_set_size(entry, 0);
        } else {
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, content.size());
        }
        archive_entry_set_perm(entry, 0644);
        if (made.isValid())
            archive_entry_set_mtime(entry, made.toSecsSinceEpoch(), 0);
        archive_write_header(zip, entry);
        if (!content.startsWith("->"))
            archive_write_data(zip, content.constData(), size_t(content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(zip);
    archive_write_free(zip);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

qint64 NativeCount(const QString& path, const QString& sql)
{
    auto db = jet::Database::open(path);
    auto rows = db ? db->queryNative(sql) : nullptr;
    return rows && rows->next() ? rows->value(0).toLongLong() : -1;
}

// A table of `rows` rows over many pages, with an index on its text column.
void AddPokus(const QString& path, int rows)
{
    auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Nazev TEXT, Cislo INTEGER)")));
    ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE INDEX PokusNazev ON Pokus (Nazev)")));
    ASSERT_TRUE(db->executeNative(QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
        "INSERT INTO Pokus (Nazev, Cislo) SELECT printf('Nájemník %05d %s', x, hex(randomblob(20))), x FROM n"),
        {rows}));
}

// `rows` payments over many pages of the program's own table.
void AddPayments(const QString& path, int rows)
{
    auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->executeNative(QStringLiteral(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
        "INSERT INTO PrijatePlatby (ID, Castka, Poznamka, RowGUID) SELECT x, x, printf('Platba %05d', x), hex(randomblob(16)) FROM n"),
        {rows}));
}

// Lowers the cell count of the first leaf page below the b-tree root `object` (table or index):
// the page stays readable, the rows at its end are no longer reached through it. With `atRoot`
// the root's own count is lowered: whole pages drop out of the tree.
void LowerFirstLeafCount(const QString& path, const QString& object, int by, bool atRoot = false)
{
    const qint64 pageSize = NativeCount(path, QStringLiteral("PRAGMA page_size"));
    qint64 page = NativeCount(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(object));
    ASSERT_GT(page, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const auto u16 = [](const QByteArray& b, int at) { return (quint8(b[at]) << 8) | quint8(b[at + 1]); };
    for (;;) {
        file.seek((page - 1) * pageSize);
        const QByteArray bytes = file.read(pageSize);
        const quint8 type = quint8(bytes[0]);
        if (type == 0x0D || type == 0x0A || atRoot) {   // leaf of a table or an index
            const int cells = u16(bytes, 3);
            ASSERT_GT(cells, by);
            file.seek((page - 1) * pageSize + 3);
            file.write(QByteArray(1, char((cells - by) >> 8)) + QByteArray(1, char((cells - by) & 0xFF)));
            return;
        }
        ASSERT_TRUE(type == 0x05 || type == 0x02) << int(type);
        const int firstCell = u16(bytes, 12);   // interior page: the left child of its first cell
        page = (qint64(quint8(bytes[firstCell])) << 24) | (quint8(bytes[firstCell + 1]) << 16)
            | (quint8(bytes[firstCell + 2]) << 8) | quint8(bytes[firstCell + 3]);
    }
}

// The computer's part of the program's temporary names.
QString HostTag()
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
}

qint64 EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// An SQLite file of another program.
void WriteForeignFile(const QString& path)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Zakaznici (ID INTEGER PRIMARY KEY, Jmeno TEXT);"
                               "INSERT INTO Zakaznici (Jmeno) VALUES ('Novák')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

TEST(Agenda, OpensANewDataFileAtTheCurrentRevisionWithItsName)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    cAgenda agenda;
    EXPECT_TRUE(agenda.DataDBName().isEmpty());
    EXPECT_EQ(agenda.DataDBConnection(), nullptr);
    EXPECT_EQ(agenda.DataProperties(), nullptr);

    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(agenda.DataDBName(), path);
    EXPECT_EQ(agenda.Revize(), cAgendaVerze::CurrentRevision);
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));
    EXPECT_NE(agenda.DataDBConnection(), nullptr);
    EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(), 1);

    agenda.setDAODataDB(nullptr);
    EXPECT_TRUE(agenda.DataDBName().isEmpty());
    EXPECT_EQ(agenda.DataDBConnection(), nullptr);
    EXPECT_EQ(agenda.DataProperties(), nullptr);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

// Said once however often it opens; any FUSE mount is one (smbnetfs as sshfs), named by its kind.
TEST(Agenda, AFileOnAMountWithoutLocksBetweenMachinesIsSaidOnceAndOpens)
{
    const struct {
        const char* file;
        const char* mount;
        const char* name;
    } cases[] = {
        {"Sdilena.mdb", "fuse.sshfs spravce@server:/spravy rw", "sshfs"},
        {"Smb.mdb", "fuse.smbnetfs smbnetfs rw,user_id=0", "smbnetfs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kvrtest::prompt().clear();
        const QString path = NewDataFile(QString::fromLatin1(c.file));
        jet::SharedFileLocks::setMountInfoFile(MountTable(QFileInfo(path).canonicalPath(), QString::fromLatin1(c.mount)));
        cAgenda agenda;
        ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
        ASSERT_TRUE(agenda.Reopen());
        jet::SharedFileLocks::setMountInfoFile(QString());
        ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
        EXPECT_EQ(kvrtest::prompt().shown()[0].text, jet::SharedFileLocks::warning(path, QString::fromLatin1(c.name)));
        EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("(%1)").arg(QString::fromLatin1(c.name))));
        EXPECT_EQ(agenda.DataDBName(), path);
    }
}

// A file whose read-write open is refused opens for reading, and the clerk is told why at once.
TEST(Agenda, AFileThatCanOnlyBeReadIsSaidSoWithItsReasonAndOpens)
{
    const QString path = NewDataFile(QStringLiteral("Jen cteni.mdb"));
    jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EOPNOTSUPP : 0; });
    cAgenda agenda;
    const bool opened = agenda.setDAODataDB(Dao(path));
    jet::Database::setWriteCheck({});
    ASSERT_TRUE(opened) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(agenda.ReadOnlyReason(), QString::fromUtf8("souborový systém, na kterém leží, zápis nedovoluje"));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(kvrtest::prompt().shown()[0].text,
              QString::fromUtf8("Soubor dat %1 lze jen číst (souborový systém, na kterém leží, zápis nedovoluje). "
                                "Změny v něm nelze ukládat.")
                  .arg(path));
    // A write still tried is refused in the same words.
    kvrtest::prompt().clear();
    const auto database = agenda.DAODataDB()->Database();
    EXPECT_FALSE(database->execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = 1 WHERE ValueName = 'Revize'")));
    EXPECT_TRUE(database->lastError().description.contains(QString::fromUtf8("lze jen číst")))
        << database->lastError().description.toStdString();
}

// A file whose folder takes no new file cannot keep the journal of a save: it opens for reading,
// told so in the clerk's words, the upgrade's steps never tried on it.
TEST(Agenda, AFileInAFolderThatCannotBeWrittenOpensForReadingAndIsSaidSo)
{
    const QString folder = kvrtest::path(QStringLiteral("jen ke cteni"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Byty.mdb");
    ASSERT_TRUE(QFile::copy(NewDataFile(QStringLiteral("Slozka jen ke cteni.mdb")), path));
    const QByteArray before = kvrtest::readFile(path);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto writable = qScopeGuard([&folder] {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Root meets the folder's rights as its owner does while his overriding capability rests.
    const kvrtest::OwnersRightsOnly owner;
    if (QFile(folder + QStringLiteral("/zkouska")).open(QIODevice::WriteOnly))
        GTEST_SKIP() << "this user may create files in any folder";
    kvrtest::prompt().clear();
    cAgenda agenda;
    const bool opened = agenda.setDAODataDB(Dao(path));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_TRUE(opened) << texts.join(u'|').toStdString();
    EXPECT_EQ(agenda.ReadOnlyReason(), QString::fromUtf8("do jeho složky nelze zapisovat"));
    EXPECT_EQ(texts, QStringList{QString::fromUtf8("Soubor dat %1 lze jen číst (do jeho složky nelze zapisovat). "
                                                   "Změny v něm nelze ukládat.")
                                     .arg(QDir::toNativeSeparators(path))});
    agenda.setDAODataDB(nullptr);
    EXPECT_EQ(kvrtest::readFile(path), before);
}

// A writer that ended in the middle of a save left its journal beside a file that can now only be
// read: the save cannot be rolled back, and the clerk is told so once, naming the journal.
TEST(Agenda, AFileThatCanOnlyBeReadWithAStaleJournalNamesTheJournal)
{
    const QString fresh = NewDataFile(QStringLiteral("Prerusene.mdb"));
    const QString path = kvrtest::path(QStringLiteral("Prerusene kopie.mdb"));
    kvrtest::copyWithStaleJournal(fresh, path, "UPDATE ParametryKVR SET ValueLong = ValueLong + 1;");
    jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EACCES : 0; });
    kvrtest::prompt().clear();
    cAgenda agenda;
    const bool opened = agenda.setDAODataDB(Dao(path));
    jet::Database::setWriteCheck({});
    EXPECT_FALSE(opened);
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts[0].contains(QDir::toNativeSeparators(path + QStringLiteral("-journal")))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains(QString::fromUtf8("lze jen číst"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Soubor dat %1 nelze otevřít: leží u něj deník ").arg(path))) << texts[0].toStdString();
    EXPECT_FALSE(texts[0].contains(QString::fromUtf8("poškozen "))) << texts[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

// Opening while another station writes with the file to itself says so, and to try again.
TEST(Agenda, OpeningDuringAnotherStationsExclusiveWriteSaysToTryAgain)
{
    const QString path = NewDataFile(QStringLiteral("Zapisuje.mdb"));
    const int wait = jet::Database::lockWait();
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(path, {QStringLiteral("UPDATE ParametryKVR SET ValueLong = ValueLong")}, true), QString());
    jet::Database::setLockWait(300);
    cAgenda agenda;
    const bool opened = agenda.setDAODataDB(Dao(path));
    jet::Database::setLockWait(wait);
    EXPECT_FALSE(opened);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u) << kvrtest::prompt().texts().join(u'|').toStdString();
    const QString shown = kvrtest::prompt().shown()[0].text;
    EXPECT_TRUE(shown.startsWith(jet::messages::openBusy(path))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("chyba 3260"))) << shown.toStdString();
    ASSERT_EQ(other.Release(), QString());
    kvrtest::prompt().clear();
    EXPECT_TRUE(agenda.setDAODataDB(Dao(path)));
}

// A connection that could not open the held file keeps the reason, not a general error.
TEST(Agenda, AConnectionThatCouldNotOpenAHeldFileKeepsTheBusyReason)
{
    const QString path = NewDataFile(QStringLiteral("Drzeny.mdb"));
    const int wait = jet::Database::lockWait();
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(path, {QStringLiteral("UPDATE ParametryKVR SET ValueLong = ValueLong")}, true), QString());
    jet::Database::setLockWait(300);
    cConnection connection;
    connection.setFileName(path);
    const bool opened = connection.Connection() != nullptr;
    jet::Database::setLockWait(wait);
    ASSERT_EQ(other.Release(), QString());

    EXPECT_FALSE(opened);
    EXPECT_EQ(connection.CallError().number, 3260);
    EXPECT_TRUE(connection.CallError().description.startsWith(QStringLiteral("Soubor dat právě zapisuje jiná pracovní stanice")))
        << connection.CallError().description.toStdString();
    kvrtest::prompt().clear();
}

// A data file that does not open says why in Czech first, the engine's number (never 0) after it.
TEST(Agenda, ADataFileThatDoesNotOpenSaysWhyInCzech)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QByteArray sound = FileBytes(path);
    const auto flipped = [&sound](int at, char bit) {
        QByteArray bytes = sound;
        bytes[at] = char(bytes[at] ^ bit);
        return bytes;
    };
    const QString damaged = QStringLiteral("Soubor nelze otevřít: %1. Soubor dat je poškozen. Obnovte jej ze zálohy, nebo jej "
                                           "opravte v Údržbě databáze.\n\n(KVR.cAgenda.DAODataDB(PropertySet), chyba 3049)");
    const struct {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"no database", QByteArray(8192, 'x'),
         QStringLiteral("Soubor nelze otevřít: %1. Soubor %1 není databází programu Kaveron.\n\n"
                        "(KVR.cAgenda.DAODataDB(PropertySet), chyba 3343)")},
        {"cut after its header", sound.left(100), damaged},
        // Fields the engine's own check reads as damage, which the pages' check does not reach.
        {"the free list's first page turned", flipped(32, 0x01), damaged},
        {"the free list's first page turned high", flipped(32, char(0x80)), damaged},
        {"incremental vacuum without auto-vacuum", flipped(64, 0x01), damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        kvrtest::prompt().clear();
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
        ASSERT_FALSE(kvrtest::prompt().texts().isEmpty());
        EXPECT_EQ(kvrtest::prompt().texts().first(), c.told.arg(path));
        EXPECT_EQ(FileBytes(path), c.bytes);
    }
}

TEST(Agenda, AFileWithoutARevisionRowIsUpgradedAndTheRevisionStored)
{
    const QString path = NewDataFile(QStringLiteral("Stary.mdb"));
    {
        auto db = Dao(path);
        ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = 'Revize'")));
        db->CloseDatabase();
    }
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(Revize(*agenda.DAODataDB()).toInt(), cAgendaVerze::CurrentRevision);
    EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(), 1);
}

TEST(Agenda, NewAndOlderFilesHoldTheAdministratorsItemsThatReportsRead)
{
    // Without these rows every report that prints the administrator stopped with error 91.
    const QStringList items{QStringLiteral("NazevKVR"), QStringLiteral("Ulice"), QStringLiteral("Mesto"),
                            QStringLiteral("ICO"),      QStringLiteral("PSC"),   QStringLiteral("DIC"),
                            QStringLiteral("Telefon"),  QStringLiteral("ObchRejstrik")};
    const QString path = NewDataFile(QStringLiteral("Novy.mdb"));
    {
        auto db = Dao(path);
        for (const QString& name : items)
            EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE UserID = 0 AND ValueName = '%1'").arg(name)).toInt(), 1)
                << name.toStdString();
        // An older file: the rows of the address are gone.
        ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName IN ('Ulice', 'Mesto', 'ICO', 'PSC', 'DIC')")));
        db->CloseDatabase();
    }
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    cPropertyFields* settings = agenda.DataProperties();
    ASSERT_TRUE(settings);
    for (const QString& name : items) {
        const std::optional<QVariant> value = settings->ReadValue(name);
        ASSERT_TRUE(value) << name.toStdString();
        EXPECT_TRUE(settings->Item(name)) << name.toStdString();
    }
    EXPECT_TRUE(vb::isNull(settings->Value(QStringLiteral("Ulice"))));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
}

TEST(Agenda, SettingsReadAsTextNumberAndSwitchWithTheirDefaults)
{
    cAgenda agenda;
    EXPECT_TRUE(vb::isNull(agenda.Nastaveni(QStringLiteral("SIPO"))));
    EXPECT_TRUE(agenda.NastaveniText(QStringLiteral("SIPO")).isEmpty());
    EXPECT_FALSE(agenda.NastaveniCislo(QStringLiteral("PasShowNajemce")));
    EXPECT_FALSE(agenda.NastaveniZapnuto(QStringLiteral("PasShowNajemce")));

    const QString path = NewDataFile(QStringLiteral("Nastaveni.mdb"));
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    cPropertyFields* settings = agenda.DataProperties();
    ASSERT_TRUE(settings);
    struct Case {
        QVariant stored;
        QString text;
        std::optional<double> number;
        bool on;
    };
    const Case cases[] = {
        {QVariant(), QString(), std::nullopt, false},
        {QStringLiteral(""), QString(), std::nullopt, false},
        {QStringLiteral("12345"), QStringLiteral("12345"), 12345.0, true},
        {QStringLiteral("abc"), QStringLiteral("abc"), std::nullopt, false},
        {0, QStringLiteral("0"), 0.0, false},
        {-1, QStringLiteral("-1"), -1.0, true},
        {1, QStringLiteral("1"), 1.0, true},
        {QStringLiteral("True"), QStringLiteral("True"), std::nullopt, true},
        {QStringLiteral("false"), QStringLiteral("false"), std::nullopt, false},
    };
    for (const Case& c : cases) {
        settings->setValue(QStringLiteral("Pokus"), c.stored);
        const std::string what = c.stored.toString().toStdString();
        EXPECT_EQ(agenda.NastaveniText(QStringLiteral("Pokus")), c.text) << what;
        EXPECT_EQ(agenda.NastaveniCislo(QStringLiteral("pokus")), c.number) << what;
        EXPECT_EQ(agenda.NastaveniZapnuto(QStringLiteral("POKUS")), c.on) << what;
    }
    EXPECT_TRUE(vb::isNull(agenda.Nastaveni(QStringLiteral("NicTakovehoNeni"))));
    EXPECT_FALSE(agenda.NastaveniZapnuto(QStringLiteral("NicTakovehoNeni")));
}

TEST(Agenda, TheOpeningWiresTheServicesAndTheAccountingPathsOfTheSettings)
{
    const QString path = NewDataFile(QStringLiteral("Ucto.mdb"));
    {
        auto db = Dao(path);
        for (const auto& [name, value] : {std::pair{"ZELOR2003", "/ucto/zelor2003"}, std::pair{"POHODA", "/ucto/pohoda.mdb"}}) {
            ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = ?"), {QString::fromLatin1(name)}));
            ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, ?, 8, ?)"),
                                    {QString::fromLatin1(name), QString::fromLatin1(value)}));
        }
        db->CloseDatabase();
    }
    cAgenda agenda;
    EXPECT_EQ(agenda.Adresar(), nullptr);
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_NE(agenda.Adresar(), nullptr);
    EXPECT_NE(agenda.Najemnici(), nullptr);
    // ZELOR unset: no base path; a year without its row stays Null.
    EXPECT_TRUE(agenda.ZelorData().Source(0).toString().isEmpty());
    EXPECT_EQ(agenda.ZelorData().Source(2003).toString(), "/ucto/zelor2003");
    EXPECT_TRUE(agenda.ZelorData().Source(2002).isNull());
    EXPECT_EQ(agenda.PohodaData().DataFile(), "/ucto/pohoda.mdb");
    EXPECT_EQ(agenda.PohodaData().Source(0).toString(), "/ucto/pohoda.mdb");
    // The code books: one cache on the agenda's connection, read through it.
    cAgendaData& data = agenda.Data();
    EXPECT_EQ(&agenda.Data(), &data);
    EXPECT_EQ(data.DAODB(), agenda.DAODataDB());
    ASSERT_NE(data.BankovniUcty(), nullptr);
    EXPECT_EQ(data.BankovniUcty()->Connection(), agenda.DataDBConnection());
    // The rent component names: distinct, in order, unnamed ones left out, the first ID of each.
    for (const QVariant& name : {QVariant(QStringLiteral("Vodné")), QVariant(), QVariant(QStringLiteral("Nájemné")), QVariant(QStringLiteral("Vodné"))})
        ASSERT_TRUE(agenda.DAODataDB()->Execute(QStringLiteral("INSERT INTO NajemneSlozky (Nazev) VALUES (?)"), {name}))
            << agenda.DAODataDB()->ErrorDescription().toStdString();
    const auto names = data.NajemneNazvy();
    ASSERT_NE(names, nullptr);
    QStringList read;
    for (const auto& item : names->NewEnum())
        read << item->Nazev();
    EXPECT_EQ(read, (QStringList{"Nájemné", "Vodné"}));
    EXPECT_LT(names->Item(2)->ID(), names->Item(1)->ID());
    names->CheckItem(QStringLiteral("vodné"));
    names->CheckItem(QStringLiteral("Teplo"));
    EXPECT_EQ(names->Count(), 3);
    EXPECT_EQ(data.NajemneNazvy(), names);
    agenda.setDAODataDB(nullptr);
    EXPECT_EQ(agenda.DataDBConnection(), nullptr);
    EXPECT_EQ(&agenda.Data(), &data);
}

TEST(Agenda, RefusesFilesThatAreNotDataFiles)
{
    QFile text(kvrtest::path(QStringLiteral("Text.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database at all");
    text.close();
    const auto system = systemdbtest::NewSystemDb();
    system->CloseDatabase();

    for (const QString& name : {QStringLiteral("Text.mdb"), QStringLiteral("KVR.MDB"), QStringLiteral("Chybi.mdb")}) {
        SCOPED_TRACE(name.toStdString());
        kvrtest::prompt().clear();
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(kvrtest::path(name))));
        EXPECT_TRUE(agenda.DataDBName().isEmpty());
        EXPECT_EQ(kvrtest::prompt().texts().size(), 1);
        EXPECT_FALSE(cDataFileArchive::IsDataFile(kvrtest::path(name)));
    }
}

// A file that is refused is left exactly as it was, whichever program made it.
TEST(Agenda, RefusesAnotherProgramsFileUnchanged)
{
    const QString path = kvrtest::path(QStringLiteral("Cizi.db"));
    WriteForeignFile(path);
    const QByteArray before = FileBytes(path);
    cAgenda agenda;
    EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-journal")));
}

TEST(Agenda, RefusesADataFileOfANewerRevisionUnchanged)
{
    const QString path = NewDataFile(QStringLiteral("Novejsi.mdb"));
    {
        auto db = Dao(path);
        ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'")
                                    .arg(cAgendaVerze::CurrentRevision + 1)));
        db->CloseDatabase();
    }
    const QByteArray before = FileBytes(path);
    kvrtest::prompt().clear();
    cAgenda agenda;
    EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
    EXPECT_TRUE(agenda.DataDBName().isEmpty());
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(QStringLiteral("novější verze programu")))
        << kvrtest::prompt().texts().first().toStdString();
    EXPECT_EQ(FileBytes(path), before);
}

TEST(AgendaTools, RevisionTexts)
{
    const QList<QPair<QVariant, QString>> cases{{QVariant(), QStringLiteral("nezjištěna")},
                                                {19, QStringLiteral("0.019")},
                                                {119, QStringLiteral("1.019")},
                                                {1905, QStringLiteral("19.005")},
                                                {0, QStringLiteral("0.000")}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(cAgendaTools::RevisionText(value), text);
}

TEST(AgendaTools, InformationRows)
{
    const QString path = NewDataFile(QStringLiteral("Info.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const auto rows = agenda.Tools().DatabaseInfo();
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0].first, QStringLiteral("Revize databáze"));
    EXPECT_EQ(rows[0].second, cAgendaTools::RevisionText(cAgendaVerze::CurrentRevision));
    EXPECT_EQ(rows[1].first, QStringLiteral("Velikost databáze"));
    EXPECT_EQ(rows[1].second, QLocale().toString(QFileInfo(path).size() / 1024) + QStringLiteral(" kB"));
    EXPECT_EQ(rows[2], qMakePair(QStringLiteral("Umístění databáze"), path));
    EXPECT_EQ(rows[3], qMakePair(QStringLiteral("Tabulka: Pasporty"), QStringLiteral("žádný záznam")));
    EXPECT_EQ(rows[6].first, QStringLiteral("Tabulka: PrijatePlatby"));
}

TEST(DataFileArchive, ArchiveNameAndOwnFiles)
{
    EXPECT_EQ(cDataFileArchive::ArchiveName(QStringLiteral("/data/Byty.mdb"), QDate(2003, 5, 14)),
              QStringLiteral("Byty_030514.zip"));
    EXPECT_EQ(cDataFileArchive::ArchiveName(QString(), QDate(2026, 12, 17)), QStringLiteral("_261217.zip"));
    for (const char* own : {"KVR.MDB", "kvr.mdb", "Vzor.MDB", "vzor0.mdb", "sestavy.mdb", "ConnectDouble.mdb", "CONNECTDOUBLE.MDB"})
        EXPECT_TRUE(cDataFileArchive::IsProgramFile(QLatin1String(own))) << own;
    EXPECT_FALSE(cDataFileArchive::IsProgramFile(QStringLiteral("Byty.mdb")));
    for (const char* bad : {"../x.mdb", "/tmp/x.mdb", "a/b.mdb", "a\\b.mdb", "..", "C:x.mdb", "", "a\nb.mdb", "a\tb.mdb",
                            "\x7f.mdb", ".mdb", " .mdb"})
        EXPECT_FALSE(cDataFileArchive::IsBareName(QLatin1String(bad))) << bad;
    for (const char* good : {"Byty.mdb", "Byty 2026.mdb", "Byty"})
        EXPECT_TRUE(cDataFileArchive::IsBareName(QLatin1String(good))) << good;
}

// The backup and the restore propose the folder of the last backup; before one, or when it is
// gone, the clerk's documents folder where the desktop gives one of its own, else the program
// folder, never the home folder itself.
TEST(DataFileArchive, TheBackupDialogStartsInTheLastBackupsFolderElseTheDocumentsElseTheProgramFolder)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    QTemporaryDir desk;
    const QString home = desk.filePath(QStringLiteral("referentka"));
    const QString config = desk.filePath(QStringLiteral("config"));
    const QString documents = home + QStringLiteral("/Dokumenty");
    const QString elsewhere = desk.filePath(QStringLiteral("zalohy"));
    ASSERT_TRUE(QDir().mkpath(home) && QDir().mkpath(config) && QDir().mkpath(elsewhere));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    const auto userDirs = [&](const char* documentsDir) {
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
        dirs.write(QByteArray("XDG_DOCUMENTS_DIR=\"") + documentsDir + "\"\n");
    };
    const QString program = home::programFolder();
    const struct {
        const char* what;
        const char* documentsDir;
        bool documentsMade;
        QString backupTo;   // a backup made before the dialog is looked at
        bool backupFolderGone;
        QString proposed;
    } cases[] = {
        {"documents not there", "$HOME/Dokumenty", false, QString(), false, program},
        {"documents the home folder itself", "$HOME/", false, QString(), false, program},
        {"documents of their own", "$HOME/Dokumenty", true, QString(), false, documents},
        {"the last backup's folder", "$HOME/Dokumenty", true, elsewhere + QStringLiteral("/Byty.zip"), false, elsewhere},
        {"the last backup's folder gone", "$HOME/Dokumenty", true, QString(), true, documents},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        userDirs(c.documentsDir);
        if (c.documentsMade) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        if (!c.backupTo.isEmpty()) {
            kvrtest::prompt().file(c.backupTo);
            ASSERT_TRUE(agenda.Tools().ZalohaDatabaze(agenda.DataDBName()));
        }
        if (c.backupFolderGone) {
            ASSERT_TRUE(QDir(elsewhere).removeRecursively());
        }
        for (const bool backup : {true, false}) {
            kvrtest::prompt().clear();
            kvrtest::prompt().file(QString());   // the dialog cancelled
            if (backup)
                EXPECT_FALSE(agenda.Tools().ZalohaDatabaze(agenda.DataDBName()));
            else
                EXPECT_FALSE(agenda.Tools().ObnovaDatabaze());
            ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1U);
            EXPECT_EQ(QDir(kvrtest::prompt().fileDialogs().back().directory).absolutePath(),
                      QDir(c.proposed).absolutePath())
                << (backup ? "backup" : "restore");
        }
    }
}

TEST(DataFileArchive, BackupThenRestoreOverTheOpenAgendaBringsBackTheContent)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    ASSERT_TRUE(agenda.DAODataDB()->Execute(
        QStringLiteral("UPDATE ParametryKVR SET ValueString = 'Před zálohou' WHERE ValueName = 'NazevKVR'")));

    const QString zip = kvrtest::path(QStringLiteral("Byty_261217.zip"));
    kvrtest::prompt().file(zip);
    ASSERT_TRUE(agenda.Tools().ZalohaDatabaze(agenda.DataDBName()));
    ASSERT_TRUE(QFileInfo::exists(zip));
    EXPECT_TRUE(QDir(kvrtest::home()).entryList({QStringLiteral("~*")}, QDir::Files).isEmpty());
    // The backup ends with a word on where the archive lies.
    EXPECT_EQ(kvrtest::prompt().texts().value(1), QStringLiteral("Archivace dokončena.\nZáloha je uložena v souboru:\n") + zip);
    EXPECT_EQ(kvrtest::prompt().shown().at(1).title, QStringLiteral("Záloha"));
    // The file dialog leaves the question to the backup.
    ASSERT_FALSE(kvrtest::prompt().fileDialogs().empty());
    EXPECT_FALSE(kvrtest::prompt().fileDialogs().back().confirmOverwrite);
    // A backup elsewhere: the next one proposes that folder, and an existing archive is asked
    // about once.
    QTemporaryDir jinde;
    const QString venku = jinde.filePath(QStringLiteral("Byty_venku.zip"));
    for (const bool existuje : {false, true}) {
        kvrtest::prompt().clear();
        kvrtest::prompt().file(venku);
        if (existuje)
            kvrtest::prompt().answer(prompt::Answer::Yes);
        ASSERT_TRUE(agenda.Tools().ZalohaDatabaze(agenda.DataDBName()));
    }
    EXPECT_EQ(QDir(kvrtest::prompt().fileDialogs().back().directory).absolutePath(), QDir(jinde.path()).absolutePath());
    // The file dialog (shown by its title), the one question, the word on the archive.
    EXPECT_EQ(kvrtest::prompt().texts().value(1), QStringLiteral("Cílový soubor již existuje! Přepsat?"));
    EXPECT_EQ(kvrtest::prompt().shown().at(1).title, QStringLiteral("Záloha"));
    EXPECT_EQ(kvrtest::prompt().texts().size(), 3);
    kvrtest::prompt().clear();

    ASSERT_TRUE(agenda.DAODataDB()->Execute(
        QStringLiteral("UPDATE ParametryKVR SET ValueString = 'Po záloze' WHERE ValueName = 'NazevKVR'")));
    kvrtest::prompt().clear();
    // The restore looks for the archive where the last backup went, and titles its word so.
    kvrtest::prompt().file(zip);
    kvrtest::prompt().answer(prompt::Answer::Yes);   // overwrite the existing file
    ASSERT_TRUE(agenda.Tools().ObnovaDatabaze());
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1U);
    EXPECT_EQ(QDir(kvrtest::prompt().fileDialogs().back().directory).absolutePath(), QDir(jinde.path()).absolutePath());
    EXPECT_EQ(kvrtest::prompt().texts().size(), 3);
    EXPECT_TRUE(kvrtest::prompt().texts().value(1).startsWith(QStringLiteral("Přepsat stávající soubor záložním souborem ?")));
    EXPECT_EQ(kvrtest::prompt().texts().value(2), QStringLiteral("Obnova databáze úspěšně ukončena !"));
    EXPECT_EQ(kvrtest::prompt().shown().at(2).title, QStringLiteral("Obnova databáze"));

    EXPECT_EQ(agenda.DataDBName(), path);
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("Před zálohou"));
    EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'NazevKVR'")).toString(),
              QStringLiteral("Před zálohou"));
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Extr/Byty.mdb"))));
}

TEST(DataFileArchive, ANewBackupReplacesTheOldArchiveOnlyWhenComplete)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString zip = kvrtest::path(QStringLiteral("Byty.zip"));
    QFile old(zip);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old archive");
    old.close();

    cDataFileArchive archive;
    EXPECT_FALSE(archive.Backup(kvrtest::path(QStringLiteral("Chybi.mdb")), zip));
    EXPECT_EQ(FileBytes(zip), QByteArray("old archive"));
    EXPECT_TRUE(archive.Backup(path, zip));
    EXPECT_NE(FileBytes(zip), QByteArray("old archive"));
    EXPECT_FALSE(archive.Extract(zip, kvrtest::path(QStringLiteral("Extr"))).isEmpty());
}

TEST(DataFileArchive, RestoreRefusesDamagedAndUnsafeArchives)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QByteArray data = FileBytes(path);
    const QString extr = kvrtest::path(QStringLiteral("Extr"));
    // A sound archive whose one entry holds no data file says so, as one without any does.
    const QString none = QStringLiteral("Záložní soubor neobsahuje databázi programu ! Obnova nebyla provedena.");
    const QString pohoda = kvrtest::path(QStringLiteral("Pohoda.mdb"));
    ASSERT_TRUE(kvrfixtures::WritePohodaDatabase(pohoda));
    const QString sqlite = kvrtest::path(QStringLiteral("Cizi.db"));
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(sqlite).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE Faktury (Cislo TEXT); INSERT INTO Faktury VALUES ('1');", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    // Another program's file whose index calls the program's function short: told as no data
    // file of the program, without the index computed.
    const QString kratky = kvrtest::path(QStringLiteral("Kratky.db"));
    ASSERT_TRUE(QFile::copy(sqlite, kratky));
    ASSERT_TRUE(jet::Database::open(kratky)->executeNative(QStringLiteral("CREATE INDEX Kratky ON Faktury (jet_like(Cislo, 'a%', 0))")));
    QByteArray shortCall = FileBytes(kratky);
    ASSERT_EQ(shortCall.count("jet_like(Cislo, 'a%', 0)"), 1);
    shortCall.replace("jet_like(Cislo, 'a%', 0)", "jet_like(Cislo,    'a%')");
    struct Case {
        const char* what;
        QList<QPair<QString, QByteArray>> entries;
        QString told;
    };
    // An entry the restore may not write by its name is named with why.
    const auto unsafe = [](const QString& why) {
        return QStringLiteral("Záložní soubor neobsahuje databázi, kterou může obnova zapsat: %1 ! Obnova nebyla provedena.").arg(why);
    };
    const auto path_ = [](const char* name) {
        return QStringLiteral("„%1“ není prostý název souboru (obsahuje složku nebo cestu mimo cílovou složku)").arg(QLatin1String(name));
    };
    // A data file's head before 64 MB of zeros: refused by the size its header gives (the file's
    // own, a few megabytes), not unpacked whole.
    const qint64 dataSize = data.size();
    const QList<Case> cases{
        {"parent folder", {{QStringLiteral("../../x.mdb"), data}}, unsafe(path_("../../x.mdb"))},
        {"absolute name", {{QStringLiteral("/tmp/x.mdb"), data}}, unsafe(path_("/tmp/x.mdb"))},
        {"folder inside", {{QStringLiteral("a/x.mdb"), data}}, unsafe(path_("a/x.mdb"))},
        {"program file", {{QStringLiteral("KVR.MDB"), data}}, unsafe(QStringLiteral("„KVR.MDB“ je soubor programu, ne databáze agendy"))},
        {"template", {{QStringLiteral("vzor.mdb"), data}}, unsafe(QStringLiteral("„vzor.mdb“ je soubor programu, ne databáze agendy"))},
        {"upgraded template", {{QStringLiteral("VZOR0.MDB"), data}},
         unsafe(QStringLiteral("„VZOR0.MDB“ je soubor programu, ne databáze agendy"))},
        {"DOUBLE link database", {{QStringLiteral("ConnectDouble.mdb"), data}},
         unsafe(QStringLiteral("„ConnectDouble.mdb“ je soubor programu, ne databáze agendy"))},
        {"line break in the name", {{QStringLiteral("a\nb.mdb"), data}},
         unsafe(QStringLiteral("„a?b.mdb“ není prostý název souboru (obsahuje řídicí znak, např. konec řádku)"))},
        {"no name before the extension", {{QStringLiteral(".mdb"), data}},
         unsafe(QStringLiteral("„.mdb“ není prostý název souboru (před příponou nemá žádný název)"))},
        // Longer than a file on the disk may be named: told so, not as a failed unpacking.
        {"a name of 300 characters", {{QStringLiteral("a").repeated(296) + QStringLiteral(".mdb"), data}},
         unsafe(QStringLiteral("„%1.mdb“ není prostý název souboru (je delší (300 znaků), než jaký soubor na disku může mít)")
                    .arg(QStringLiteral("a").repeated(296)))},
        {"zeros behind a data file", {{QStringLiteral("x.mdb"), data + QByteArray(64 << 20, '\0')}},
         QStringLiteral("Záložní soubor je poškozen: databáze x.mdb v něm má podle svého záhlaví %1 MB, záložní soubor jí však "
                        "dává více dat ! Obnova nebyla provedena.")
             .arg((dataSize + (1 << 20) - 1) >> 20)},
        {"cut short", {{QStringLiteral("x.mdb"), data.left(4096)}},
         QStringLiteral("Databáze x.mdb v záložním souboru je poškozena ! Obnova nebyla provedena.")},
        {"link", {{QStringLiteral("x.mdb"), QByteArray("->/etc/passwd")}}, none},
        {"not a data file", {{QStringLiteral("x.mdb"), QByteArray("garbage")}}, none},
        {"another program's file", {{QStringLiteral("x.mdb"), FileBytes(sqlite)}}, none},
        {"another program's file calling a function short", {{QStringLiteral("x.mdb"), shortCall}}, none},
        {"the Pohoda file", {{QStringLiteral("x.mdb"), FileBytes(pohoda)}}, none},
        {"zeros", {{QStringLiteral("x.mdb"), QByteArray(1 << 16, '\0')}}, none},
        // Unpacked no further than its first bytes.
        {"bomb", {{QStringLiteral("x.mdb"), QByteArray(64 << 20, '\0')}}, none},
    };
    cDataFileArchive archive;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = kvrtest::path(QStringLiteral("bad.zip"));
        QFile::remove(zip);
        WriteZip(zip, c.entries);
        EXPECT_TRUE(archive.Extract(zip, extr).isEmpty());
        EXPECT_EQ(archive.LastError(), c.told) << archive.LastError().toStdString();
        EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("x.mdb"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(kvrtest::home()).absoluteFilePath(QStringLiteral("../x.mdb"))));
        EXPECT_TRUE(QDir(extr).entryList(QDir::Files).isEmpty());
    }

    // A damaged archive through the agenda: told, and the open file stays as it was.
    const QString damaged = kvrtest::path(QStringLiteral("damaged.zip"));
    QFile f(damaged);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 broken");
    f.close();
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    kvrtest::prompt().clear();
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(damaged));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Záložní soubor damaged.zip je poškozen nebo neúplný, nelze jej přečíst ! Obnova nebyla "
                                         "provedena.")});
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));
}

// A zip of one entry whose content is encrypted with a password, as another archiver writes it.
void WriteEncryptedZip(const QString& zipPath, const QString& name, const QByteArray& content)
{
    archive* zip = archive_write_new();
    archive_write_set_format_zip(zip);
    ASSERT_EQ(archive_write_set_options(zip, "zip:encryption=zipcrypt"), ARCHIVE_OK);
    ASSERT_EQ(archive_write_set_passphrase(zip, "heslo"), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(zip, QFile::encodeName(zipPath).constData()), ARCHIVE_OK);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.toUtf8().constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_size(entry, content.size());
    archive_entry_set_perm(entry, 0644);
    archive_write_header(zip, entry);
    archive_write_data(zip, content.constData(), size_t(content.size()));
    archive_entry_free(entry);
    archive_write_close(zip);
    archive_write_free(zip);
}

// A backup that is no archive, or an archive broken on its way, is told for what is wrong with
// it; nothing is unpacked and the working file stays.
TEST(DataFileArchive, ABrokenArchiveIsToldForWhatIsWrongWithIt)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString sound = kvrtest::path(QStringLiteral("Byty_261230.zip"));
    WriteZip(sound, {{QStringLiteral("Byty.mdb"), FileBytes(path)}});
    const QByteArray zip = FileBytes(sound);
    // A byte of the packed data turned: the entry's data begin after its 30-byte header, its
    // name and its extra field.
    const auto word = [&zip](int at) { return int(quint8(zip[at])) | int(quint8(zip[at + 1])) << 8; };
    const int data = 30 + word(26) + word(28);
    QByteArray flipped = zip;
    flipped[data + 200] = char(flipped[data + 200] ^ 0x10);
    const QString encrypted = kvrtest::path(QStringLiteral("sifrovany.zip"));
    WriteEncryptedZip(encrypted, QStringLiteral("Byty.mdb"), FileBytes(path));
    const QString end = QStringLiteral(" ! Obnova nebyla provedena.");
    const struct {
        const char* what;
        QByteArray bytes;
        QString told;
    } cases[] = {
        {"empty file", QByteArray(), QStringLiteral("Záložní soubor zaloha.zip je prázdný") + end},
        {"no zip", QByteArray("Byty.mdb\r\nzáloha z 30. 12."), QStringLiteral("Záložní soubor zaloha.zip není archiv zip, jaký zapisuje záloha") + end},
        {"cut short", zip.left(zip.size() / 2),
         QStringLiteral("Záložní soubor zaloha.zip je poškozen nebo neúplný: databázi Byty.mdb z něj nelze rozbalit") + end},
        {"a byte turned", flipped,
         QStringLiteral("Záložní soubor zaloha.zip je poškozen nebo neúplný: databázi Byty.mdb z něj nelze rozbalit") + end},
        {"encrypted", FileBytes(encrypted),
         QStringLiteral("Databáze Byty.mdb je v záložním souboru zašifrována heslem; záloha tohoto programu se nešifruje a "
                        "zašifrovanou databázi obnova rozbalit neumí") + end},
    };
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const QByteArray working = FileBytes(path);
    const QString broken = kvrtest::path(QStringLiteral("zaloha.zip"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile out(broken);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(broken));
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{c.told});
        EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Extr"))));
        EXPECT_EQ(FileBytes(path), working);
    }
}

// A backup of the Windows version is told by the data file's name in the backup, never by the
// folder it is unpacked into: when it cannot be converted, and when it is.
TEST(DataFileArchive, ABackupOfTheWindowsVersionIsToldByItsNameInTheBackup)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QByteArray jetHead = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21);
    const QString zip = kvrtest::path(QStringLiteral("Ukazka_261230.zip"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const auto noFolder = [](const QStringList& told) {
        return told.filter(QStringLiteral("Extr")).isEmpty();
    };

    // Cut short: the reader cannot read it.
    WriteZip(zip, {{QStringLiteral("Ukazka.mdb"), jetHead + QByteArray(1000, '\0')}});
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip));
    QStringList told = kvrtest::prompt().texts();
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("Databázi „Ukazka.mdb“ v záložním souboru nelze převést.\n\n")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("\n\nObnova nebyla provedena."))) << told[0].toStdString();
    EXPECT_TRUE(noFolder(told)) << told.join(u'|').toStdString();

    // Read as the Windows version's file would be: converted and restored beside the program.
    const auto old = jet::Database::open(NewDataFile(QStringLiteral("Stara.mdb")));
    cPrevodDat::setSource([old](const QString&, jet::Error*) { return std::make_unique<jet::DataFileSource>(old); });
    WriteZip(zip, {{QStringLiteral("Ukazka.mdb"), jetHead + QByteArray(4075, '\0')}});
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(agenda.Tools().ObnovaDatabaze(zip));
    cPrevodDat::setSource(nullptr);
    told = kvrtest::prompt().texts();
    EXPECT_EQ(told.filter(QStringLiteral("Databáze „Ukazka.mdb“ v záložním souboru je datovým souborem předchozí verze programu")).size(), 1)
        << told.join(u'|').toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("Databáze „Ukazka.mdb“ ze záložního souboru byla převedena.")).size(), 1)
        << told.join(u'|').toStdString();
    EXPECT_TRUE(noFolder(told)) << told.join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(home::programFile(QStringLiteral("Ukazka.mdb"))));
    EXPECT_EQ(agenda.DataDBName(), path);
}

// A file the program keeps for itself is never written over by a restore, where the settings
// name it too: the template of new agendas chosen under another name stays as it was.
TEST(DataFileArchive, ARestoreNeverWritesOverTheTemplateWhereverItLies)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    QDir().mkpath(kvrtest::path(QStringLiteral("sablony")));
    const QString sablona = NewDataFile(QStringLiteral("sablony/Sablona.mdb"));
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("VzorovaData"), sablona, modAPI::REG_SZ);
    const QByteArray before = FileBytes(sablona);
    const QString zip = kvrtest::path(QStringLiteral("Sablona_261230.zip"));
    WriteZip(zip, {{QStringLiteral("Sablona.mdb"), FileBytes(path)}});
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip, sablona));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Zálohu nelze obnovit do souboru \"%1\": je to vzorová databáze programu Kaveron, ze které "
                                         "se vytvářejí nové soubory dat, ne soubor dat správy ! Obnova nebyla provedena.")
                              .arg(sablona)});
    EXPECT_EQ(FileBytes(sablona), before);
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Extr"))));
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("VzorovaData"), QString(), modAPI::REG_SZ);
}

// Says in every header of `zipPath` that its entries unpack to `size` bytes.
void DeclareSize(const QString& zipPath, quint32 size)
{
    QByteArray bytes = FileBytes(zipPath);
    const auto put = [&bytes, size](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        put(at + 22);
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        put(at + 24);
    for (qsizetype at = bytes.indexOf("PK\x07\x08"); at >= 0; at = bytes.indexOf("PK\x07\x08", at + 4))
        put(at + 12);
    QFile f(zipPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A sound archive of a damaged data file: refused, and the working file stays as it was.
TEST(DataFileArchive, RestoreRefusesADamagedDataFileAndKeepsTheWorkingOne)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString copy = kvrtest::path(QStringLiteral("Kopie.mdb"));
    ASSERT_TRUE(QFile::copy(path, copy));
    const qint64 sound = QFileInfo(copy).size();
    // The program's own table, so that nothing but the damage tells the file from the program's.
    AddPayments(copy, 3000);
    // A page of the payments zeroed, halfway through their pages.
    const qint64 pageSize = NativeCount(copy, QStringLiteral("PRAGMA page_size"));
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((sound + (file.size() - sound) / 2) / pageSize * pageSize);
    file.write(QByteArray(int(pageSize), '\0'));
    file.close();
    ASSERT_TRUE(cDataFileArchive::IsDataFile(copy));   // it opens and tells its revision
    EXPECT_FALSE(cDataFileArchive::IsSound(copy));
    EXPECT_TRUE(cDataFileArchive::IsSound(path));

    const QString zip = kvrtest::path(QStringLiteral("Byty_261217.zip"));
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), FileBytes(copy)}});
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const QByteArray before = FileBytes(path);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena ! Obnova nebyla provedena.")});
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));
    EXPECT_EQ(FileBytes(path), before);

    // Handed to the replacing step itself, it is refused too.
    cDataFileArchive archive;
    const QString other = kvrtest::path(QStringLiteral("Jiny.mdb"));
    ASSERT_TRUE(QFile::copy(path, other));
    EXPECT_FALSE(archive.Replace(copy, other));
    EXPECT_EQ(FileBytes(other), before);
    EXPECT_TRUE(QFileInfo::exists(copy));
}

// A backup made of the sound file by `statements` and then `bytes` (what, with what), and what the
// restore is to say of it.
struct RestoreCase {
    const char* name;
    QStringList statements;
    QPair<QByteArray, QByteArray> bytes;
    QString told;
};

// A backup whose data file is changed as `change` (native statements, or bytes of the file
// replaced) restored over the open agenda: what the restore says, the working file kept or not.
struct RestoreOutcome {
    bool restored = false;
    QStringList told;
    bool workingKept = false;
};

RestoreOutcome RestoreChanged(const QStringList& statements, const QPair<QByteArray, QByteArray>& bytes = {})
{
    QFile::remove(kvrtest::path(QStringLiteral("Byty.mdb")));
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString copy = kvrtest::path(QStringLiteral("Zaloha.mdb"));
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(path, copy));
    {
        auto db = jet::Database::open(copy);
        EXPECT_TRUE(db);
        for (const QString& sql : statements)
            EXPECT_TRUE(db && db->executeNative(sql)) << sql.toStdString();
    }
    QByteArray content = FileBytes(copy);
    if (!bytes.first.isEmpty()) {
        EXPECT_EQ(content.count(bytes.first), 1);
        content.replace(bytes.first, bytes.second);
    }
    const QString zip = kvrtest::path(QStringLiteral("Byty_261228.zip"));
    QFile::remove(zip);
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), content}});
    cAgenda agenda;
    EXPECT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_TRUE(agenda.DAODataDB()->Execute(
        QStringLiteral("UPDATE ParametryKVR SET ValueString = 'Pracovní' WHERE ValueName = 'NazevKVR'")));
    agenda.Reopen();
    const QByteArray before = FileBytes(path);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    RestoreOutcome outcome;
    outcome.restored = agenda.Tools().ObnovaDatabaze(zip);
    outcome.told = kvrtest::prompt().texts();
    agenda.setDAODataDB(nullptr);
    outcome.workingKept = FileBytes(path) == before;
    EXPECT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(agenda.NazevKVR(), outcome.workingKept ? QStringLiteral("Pracovní") : QStringLiteral("vzor"));
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".pred_obnovou")));
    return outcome;
}

// A backup without its revision marker is judged as the opening judges such a file: of the
// revision its tables show, restored, and the marker written as it opens.
TEST(DataFileArchive, ABackupWithoutItsRevisionMarkerIsRestoredAsTheOpeningTakesIt)
{
    const RestoreOutcome outcome = RestoreChanged({QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = 'Revize'")});
    EXPECT_TRUE(outcome.restored) << outcome.told.join(u'\n').toStdString();
    EXPECT_FALSE(outcome.workingKept);
    EXPECT_TRUE(outcome.told.contains(QStringLiteral("Obnova databáze úspěšně ukončena !"))) << outcome.told.join(u'\n').toStdString();
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(kvrtest::path(QStringLiteral("Byty.mdb")))));
    EXPECT_EQ(agenda.Revize(), cAgendaVerze::CurrentRevision);
    EXPECT_EQ(Revize(*agenda.DAODataDB()).toInt(), cAgendaVerze::CurrentRevision);
}

// Index rows out of step with their table (which the quick check does not see), a backup of a newer
// program, a schema that is not the program's own.
TEST(DataFileArchive, RestoreRefusesWhatTheProgramCannotOpenAndKeepsTheWorkingFile)
{
    const QString mismatch = QStringLiteral("Databáze Byty.mdb v záložním souboru neodpovídá databázi programu revize %1: ");
    const QString current = QString::number(cAgendaVerze::CurrentRevision);
    // The program's index on the settings' names made over their kinds while a setting is added,
    // then given back its own statement: its entries no longer match the rows.
    const auto indexOver = [](const char* from, const char* to) {
        return QStringList{QStringLiteral("PRAGMA writable_schema = ON"),
                           QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '(\"%1\")', '(\"%2\")') WHERE type = 'index' "
                                          "AND tbl_name = 'ParametryKVR' AND sql LIKE '%%(\"%1\")'")
                               .arg(QLatin1String(from), QLatin1String(to)),
                           QStringLiteral("PRAGMA writable_schema = RESET")};
    };
    const QStringList outOfStep = indexOver("ValueName", "ValueType")
        + QStringList{QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'Pokus', 10, 'x')")}
        + indexOver("ValueType", "ValueName");
    const RestoreCase cases[] = {
        {"index out of step", outOfStep, {}, QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena ! Obnova nebyla provedena.")},
        // The program's index said to be over another column is no index of the program.
        {"index over another column", {}, {"ON \"ParametryKVR\" (\"ValueName\")", "ON \"ParametryKVR\" (\"ValueType\")"},
         mismatch.arg(current) + QStringLiteral("cizí index tabulky ParametryKVR na sloupci ValueType. Obnova nebyla provedena.")},
        {"newer revision",
         {QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'").arg(cAgendaVerze::CurrentRevision + 1)},
         {},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je revize %1, tento program zná nejvýše revizi %2: záloha "
                        "pochází z novější verze programu. Obnova nebyla provedena.")
             .arg(cAgendaVerze::CurrentRevision + 1)
             .arg(cAgendaVerze::CurrentRevision)},
        {"table missing", {QStringLiteral("DROP TABLE Upominky")}, {},
         mismatch.arg(current) + QStringLiteral("chybí tabulka Upominky")},
        {"foreign trigger",
         {QStringLiteral("CREATE TRIGGER Uklid AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END")}, {},
         mismatch.arg(current) + QStringLiteral("cizí spoušť Uklid na tabulce PrijatePlatby. Obnova nebyla provedena.")},
        {"unique index dropped", {QStringLiteral("DROP INDEX \"kvrix:Ukoly:RowGUID\"")}, {},
         mismatch.arg(current) + QStringLiteral("chybí jedinečný index tabulky Ukoly na sloupci RowGUID. Obnova nebyla provedena.")},
        {"foreign check", {QStringLiteral("PRAGMA writable_schema = ON"),
                           QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"Castka\" CURRENCY,', '\"Castka\" "
                                          "CURRENCY CHECK (jet_intdiv(1, 0) = 0),') WHERE name = 'PrijatePlatby'")}, {},
         mismatch.arg(current) + QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka. Obnova nebyla provedena.")},
        {"foreign plain index", {QStringLiteral("CREATE INDEX Zlo ON Najemnici (Prijmeni)")}, {},
         mismatch.arg(current) + QStringLiteral("cizí index tabulky Najemnici na sloupci Prijmeni. Obnova nebyla provedena.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RestoreOutcome outcome = RestoreChanged(c.statements, c.bytes);
        EXPECT_FALSE(outcome.restored);
        ASSERT_EQ(outcome.told.size(), 1) << outcome.told.join(u'\n').toStdString();
        EXPECT_TRUE(outcome.told[0].startsWith(c.told)) << outcome.told[0].toStdString();
        EXPECT_TRUE(outcome.workingKept);
    }
}

// The file's own indexes and checks that the engine's check would compute over a payment (a call
// that overflows, the program's functions called short) are refused as not the program's before
// anything computes them: the clerk reads what is foreign, not that the file is damaged.
TEST(DataFileArchive, RestoreJudgesTheStatementsBeforeTheCheckComputesThem)
{
    const QString foreign = QStringLiteral("Databáze Byty.mdb v záložním souboru neodpovídá databázi programu revize %1: %2. Obnova "
                                           "nebyla provedena.")
                                .arg(cAgendaVerze::CurrentRevision);
    const QString payment = QStringLiteral("INSERT INTO PrijatePlatby (ID, Castka, Poznamka, Datum, RowGUID) VALUES "
                                           "(1, 1, 'abc', 46000, '0123456789ABCDEF0123456789ABCDEF')");
    // Made with the whole call, which the file's bytes then cut short.
    const auto shortIndex = [&payment](const char* index) { return QStringList{payment, QString::fromUtf8(index)}; };
    const QByteArray like = "jet_like(Poznamka, 'a%', 0)";
    const QByteArray likeShort = "jet_like(Poznamka,    'a%')";
    const QString expression = QStringLiteral("cizí index tabulky PrijatePlatby na sloupci (výraz)");
    const RestoreCase cases[] = {
        // -9223372036854775808 \ -1 overflows.
        {"index whose calculation overflows",
         shortIndex("CREATE INDEX Cizi ON PrijatePlatby (jet_intdiv(-9223372036854775807 + Castka, -1))"),
         {"jet_intdiv(-9223372036854775807 + Castka, -1)", "jet_intdiv(-9223372036854775807 - Castka, -1)"}, expression},
        {"index calling a function short", shortIndex("CREATE INDEX Kratky ON PrijatePlatby (jet_like(Poznamka, 'a%', 0))"),
         {like, likeShort}, expression},
        {"partial index calling a function short",
         shortIndex("CREATE INDEX Kratky ON PrijatePlatby (ID) WHERE jet_like(Poznamka, 'a%', 0) = 1"), {like, likeShort},
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci ID")},
        {"index calling String short", shortIndex("CREATE INDEX Kratky ON PrijatePlatby (jet_string(3 + 0 * ID, 'x'))"),
         {"jet_string(3 + 0 * ID, 'x')", "jet_string(3 + 0 * ID     )"}, expression},
        {"index calling Mid short", shortIndex("CREATE INDEX Kratky ON PrijatePlatby (jet_mid(Poznamka, 1))"),
         {"jet_mid(Poznamka, 1)", "jet_mid(Poznamka   )"}, expression},
        {"index calling DateAdd short", shortIndex("CREATE INDEX Kratky ON PrijatePlatby (jet_dateadd('d', 1, Datum))"),
         {"jet_dateadd('d', 1, Datum)", "jet_dateadd('d'          )"}, expression},
        // Written into the table's statement after the payment, which it would refuse.
        {"check calling a function short",
         {payment, QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"Castka\" CURRENCY,', '\"Castka\" CURRENCY CHECK "
                         "(jet_like(Poznamka, ''a%'') = 1),') WHERE name = 'PrijatePlatby'")},
         {}, QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RestoreOutcome outcome = RestoreChanged(c.statements, c.bytes);
        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.told, QStringList{foreign.arg(c.told)});
        EXPECT_TRUE(outcome.workingKept);
    }
}

// A file that passes every check but does not open (its revision said to be a date, which the
// settings cannot hold): the working file comes back, and no success is said.
TEST(DataFileArchive, RestoreNeverSaysSuccessWhenTheRestoredFileDoesNotOpen)
{
    const RestoreOutcome outcome = RestoreChanged({QStringLiteral("UPDATE ParametryKVR SET ValueType = 7 WHERE ValueName = 'Revize'")});
    EXPECT_FALSE(outcome.restored);
    ASSERT_FALSE(outcome.told.isEmpty());
    EXPECT_FALSE(outcome.told.contains(QStringLiteral("Obnova databáze úspěšně ukončena !")));
    EXPECT_EQ(outcome.told.last(),
              QStringLiteral("Obnovenou databázi Byty.mdb nelze otevřít ! Obnova nebyla provedena, databáze zůstala, jak byla."));
    EXPECT_TRUE(outcome.workingKept);
}

// The agenda's own file is replaced only once the program has let go of it: the caller's release
// is asked after the overwrite question (declined: nothing replaced), and a file another part of
// the program still holds is refused with what to do.
TEST(DataFileArchive, RestoreOfTheOwnFileWaitsForTheProgramToLetGoOfIt)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString zip = kvrtest::path(QStringLiteral("Byty_261228.zip"));
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), FileBytes(path)}});
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const QString overwrite = QStringLiteral("Přepsat stávající soubor záložním souborem ?");
    int asked = 0;
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip, QString(), [&asked] { return ++asked, false; }));
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().at(0).startsWith(overwrite));
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));

    auto held = jet::Database::open(path);
    ASSERT_TRUE(held);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip, QString(), [] { return true; }));
    EXPECT_EQ(kvrtest::prompt().texts().value(1),
              QStringLiteral("Obnovu databáze nelze provést, databázi právě používá jiná část programu.\r\n\r\n"
                             "Zavřete všechna okna a spusťte obnovu znovu."));
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));

    held.reset();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(agenda.Tools().ObnovaDatabaze(zip, QString(), [] { return true; }));
    EXPECT_EQ(kvrtest::prompt().texts().value(1), QStringLiteral("Obnova databáze úspěšně ukončena !"));
}

// A backup of another data file than the open one goes beside the program under its own name:
// the clerk is told where, and the open agenda stays as it was.
TEST(DataFileArchive, ABackupOfAnotherFileSaysWhereItWentAndThatTheAgendaStayed)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString jiny = NewDataFile(QStringLiteral("Zdroj.mdb"));
    ASSERT_TRUE(Dao(jiny)->Execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = 'Jiná' WHERE ValueName = 'NazevKVR'")));
    const QString zip = kvrtest::path(QStringLiteral("Jiny_261228.zip"));
    WriteZip(zip, {{QStringLiteral("Jiny.mdb"), FileBytes(jiny)}});
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    kvrtest::prompt().clear();
    ASSERT_TRUE(agenda.Tools().ObnovaDatabaze(zip));
    const QString restored = QDir(home::programFolder()).filePath(QStringLiteral("Jiny.mdb"));
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Záloha obsahuje databázi Jiny.mdb, ne Byty.mdb: byla obnovena do souboru %1.\n\n"
                                         "Databáze Byty.mdb nahrazena nebyla, zůstala, jak byla.")
                              .arg(QDir::toNativeSeparators(restored))});
    EXPECT_EQ(Scalar(*Dao(restored), QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'NazevKVR'")).toString(),
              QStringLiteral("Jiná"));
    EXPECT_EQ(agenda.DataDBName(), path);
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));
}

// A sound archive that holds no data file says so.
TEST(DataFileArchive, RestoreOfAnArchiveWithoutADataFileSaysSo)
{
    const QString zip = kvrtest::path(QStringLiteral("jine.zip"));
    WriteZip(zip, {{QStringLiteral("dopis.txt"), QByteArray("Vážení nájemníci")}});
    cDataFileArchive archive;
    EXPECT_TRUE(archive.Extract(zip, kvrtest::path(QStringLiteral("Extr"))).isEmpty());
    EXPECT_EQ(archive.LastError(), QStringLiteral("Záložní soubor neobsahuje databázi programu ! Obnova nebyla provedena."));
}

// An entry said to unpack to more than the archive can hold is refused before a byte is written.
TEST(DataFileArchive, RestoreRefusesAnEntryDeclaredLargerThanTheArchiveAllows)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString zip = kvrtest::path(QStringLiteral("Byty_261217.zip"));
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), FileBytes(path)}});
    DeclareSize(zip, 0xFFFFFF00u);
    const QString extr = kvrtest::path(QStringLiteral("Extr"));
    cDataFileArchive archive;
    EXPECT_TRUE(archive.Extract(zip, extr).isEmpty());
    EXPECT_TRUE(archive.LastError().startsWith(QStringLiteral("Záložní soubor je poškozen: databáze Byty.mdb v něm má mít 4096 MB")))
        << archive.LastError().toStdString();
    EXPECT_TRUE(QDir(extr).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(DataFileArchive, FilesHeldOpenAreNeitherReplacedNorCompacted)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString zip = kvrtest::path(QStringLiteral("Byty.zip"));
    cDataFileArchive archive;
    ASSERT_TRUE(archive.Backup(path, zip));
    const QString extracted = archive.Extract(zip, kvrtest::path(QStringLiteral("Extr")));
    ASSERT_FALSE(extracted.isEmpty());

    auto held = jet::Database::open(path);
    ASSERT_TRUE(held);
    EXPECT_FALSE(archive.Replace(extracted, path));
    EXPECT_FALSE(archive.RepairCompact(path));
    EXPECT_TRUE(QFileInfo::exists(extracted));
    held.reset();
    EXPECT_TRUE(archive.Replace(extracted, path));
    EXPECT_FALSE(QFileInfo::exists(extracted));
}

// A repair refused because the file is held says what to do, in the clerk's words only.
TEST(DataFileArchive, ARepairOfAHeldFileSaysWhatToDo)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(NewDataFile(QStringLiteral("Jina.mdb")))));
    auto held = jet::Database::open(path);
    ASSERT_TRUE(held);
    kvrtest::prompt().clear();
    EXPECT_FALSE(agenda.Tools().RepairCompactDatabase(path, true));
    const QStringList told = kvrtest::prompt().texts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Zavřete všechna okna"))) << told[0].toStdString();
    EXPECT_FALSE(told[0].contains(QStringLiteral("KVR."))) << told[0].toStdString();
}

TEST(DataFileArchive, RepairCompactsInPlaceAndReportsTheSizes)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_TRUE(agenda.Tools().RepairCompactDatabase(path, false));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("Provést opravu a komprimaci databáze ?"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Údržba databáze dokončena\r\n\r\nPůvodní velikost souboru: ")));
    EXPECT_TRUE(QDir(kvrtest::home()).entryList({QStringLiteral("~*")}, QDir::Files).isEmpty());
    // The agenda opens its file again at its next use.
    EXPECT_EQ(agenda.Tools().DatabaseInfo().size(), 7);
}

// Long work shows itself through the main window's feedback and leaves nothing behind.
TEST(AgendaTools, RepairAndInformationShowTheirProgress)
{
    const QString path = NewDataFile(QStringLiteral("Prubeh.mdb"));
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    struct Case {
        const char* what;
        std::function<void()> run;
        QStringList log;
    };
    const QString step = QStringLiteral("step");
    const Case cases[] = {
        {"repair", [&] { EXPECT_TRUE(agenda.Tools().RepairCompactDatabase(path, true)); },
         {QStringLiteral("start 2"), QStringLiteral("text Oprava databáze ..."), step, QStringLiteral("text Komprimace databáze ..."),
          step, QStringLiteral("text Dokončení komprimace ..."), QStringLiteral("end"), QStringLiteral("text ")}},
        {"information", [&] { EXPECT_EQ(agenda.Tools().DatabaseInfo().size(), 7); },
         {QStringLiteral("start 7"), step, step, step, step, step, step, step, QStringLiteral("end")}},
        {"backup", [&] {
             kvrtest::prompt().file(kvrtest::path(QStringLiteral("Prubeh.zip")));
             EXPECT_TRUE(agenda.Tools().ZalohaDatabaze(path));
         },
         QStringList{QStringLiteral("start 100"), QStringLiteral("text Archivace databáze ...")} + QStringList(100, step)
             + QStringList{QStringLiteral("end"), QStringLiteral("text ")}},
    };
    for (const Case& c : cases) {
        kvrtest::RecordingFeedback feedback;
        c.run();
        EXPECT_EQ(feedback.log, c.log) << c.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.what;
    }
    // Without the main window's feedback only the hourglass shows, and the work still runs.
    EXPECT_TRUE(agenda.Tools().RepairCompactDatabase(path, true));
}

TEST(LongWork, WorkInsideWorkKeepsTheOuterHourglass)
{
    kvrtest::RecordingFeedback feedback;
    {
        cLongWork outer;
        {
            cLongWork inner(2);
            inner.Step();
            EXPECT_TRUE(feedback.busyAtStart);
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(feedback.log, (QStringList{QStringLiteral("start 2"), QStringLiteral("step"), QStringLiteral("end")}));
}

TEST(DataFileArchive, RepairRebuildsABrokenIndexAndRefusesADamagedFile)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    {
        auto db = jet::Database::open(path);
        ASSERT_TRUE(db);
        // The index no longer matches its table: its stored definition names another column.
        ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE TABLE Pokus (a INTEGER, b INTEGER)")));
        ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE INDEX PokusA ON Pokus (a)")));
        ASSERT_TRUE(db->executeNative(QStringLiteral("INSERT INTO Pokus VALUES (1, 2), (3, 4)")));
        ASSERT_TRUE(db->executeNative(QStringLiteral("PRAGMA writable_schema = ON")));
        ASSERT_TRUE(db->executeNative(
            QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX PokusA ON Pokus (b)' WHERE name = 'PokusA'")));
    }
    ASSERT_FALSE(jet::Database::repairDatabase(path));
    cDataFileArchive archive;
    ASSERT_TRUE(archive.RepairCompact(path)) << archive.LastError().toStdString();
    EXPECT_TRUE(archive.WasDamaged());
    EXPECT_EQ(archive.Rescue().Recovered(), archive.Rescue().Shown());
    EXPECT_TRUE(jet::Database::repairDatabase(path));
    {
        auto db = jet::Database::open(path);
        auto rows = db->queryNative(QStringLiteral("SELECT a FROM Pokus WHERE b = 4"));
        ASSERT_TRUE(rows && rows->next());
        EXPECT_EQ(rows->value(0).toInt(), 3);
    }

    // The page of the file's schema overwritten: the repair fails and the file stays as it was.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(100);
    file.write(QByteArray(3000, '\xA5'));
    file.close();
    const QByteArray before = FileBytes(path);
    EXPECT_FALSE(archive.RepairCompact(path));
    EXPECT_FALSE(archive.LastError().isEmpty());
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(kvrtest::home()).entryList({QStringLiteral("~*")}, QDir::Files), QStringList());
}

// A table page that lost cells: the damaged file still shows every row through its index, the
// copy can hold only what the table yields. The clerk is told both and the original stays.
TEST(DataFileArchive, RepairOfADamagedFileTellsWhatWasRecoveredAndKeepsTheOriginal)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    AddPokus(path, 3000);
    LowerFirstLeafCount(path, QStringLiteral("Pokus"), 7);
    ASSERT_FALSE(jet::Database::repairDatabase(path));
    ASSERT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus")), 3000);   // through the index

    // The damaged file does not open; the repair is run on it from the register.
    cAgenda agenda;
    ASSERT_FALSE(agenda.setDAODataDB(Dao(path)));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(jet::messages::damaged())) << kvrtest::prompt().texts().first().toStdString();
    kvrtest::prompt().clear();
    ASSERT_TRUE(agenda.Tools().RepairCompactDatabase(path, true));   // told even when asked to be quiet

    const QStringList kept = QDir(kvrtest::home()).entryList({QStringLiteral("Byty_poskozeny_*.mdb")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString original = kvrtest::path(kept.front());
    EXPECT_FALSE(jet::Database::repairDatabase(original));
    EXPECT_EQ(NativeCount(original, QStringLiteral("SELECT count(*) FROM Pokus")), 3000);
    EXPECT_EQ(NativeCount(original, QStringLiteral("SELECT count(*) FROM Pokus NOT INDEXED")), 2993);
    EXPECT_TRUE(jet::Database::repairDatabase(path));
    EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus")), 2993);
    EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus NOT INDEXED")), 2993);
    EXPECT_TRUE(cDataFileArchive::IsDataFile(path));

    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 1);
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(agenda.NazevKVR(), QStringLiteral("vzor"));
    const QLocale locale;
    const QString text = texts.front();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Databáze byla poškozena a byla opravena z dat, která šla přečíst.\r\n\r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ztracené záznamy: 7\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nTabulky se ztrátou záznamů:\r\nPokus: obnoveno %1 z %2, ztraceno 7\r\n")
                                  .arg(locale.toString(2993), locale.toString(3000))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Původní poškozený soubor byl uložen jako:\r\n") + kvrtest::path(kept.front())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Původní velikost souboru: "))) << text.toStdString();
    EXPECT_TRUE(QDir(kvrtest::home()).entryList({QStringLiteral("~*")}, QDir::Files).isEmpty());
}

TEST(DataFileArchive, RepairOfADamagedIndexRecoversEveryRowAndSaysSo)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    AddPokus(path, 3000);
    const qint64 total = NativeCount(path, QStringLiteral("SELECT (SELECT count(*) FROM Pokus) + (SELECT count(*) FROM ParametryKVR)"));
    LowerFirstLeafCount(path, QStringLiteral("PokusNazev"), 9);
    ASSERT_FALSE(jet::Database::repairDatabase(path));

    cDataFileArchive archive;
    ASSERT_TRUE(archive.RepairCompact(path)) << archive.LastError().toStdString();
    ASSERT_TRUE(archive.WasDamaged());
    EXPECT_TRUE(QFileInfo::exists(archive.KeptOriginal()));
    EXPECT_GE(archive.Rescue().Recovered(), total);
    EXPECT_EQ(archive.Rescue().Recovered(), archive.Rescue().Shown());
    for (const auto& table : archive.Rescue().Tables())
        EXPECT_EQ(table.Recovered, table.Shown) << table.Name.toStdString();
    const QString report = archive.Rescue().Report(archive.KeptOriginal());
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nŽádné záznamy nebyly ztraceny.\r\n"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("Ztracené"))) << report.toStdString();
    // The index is whole again.
    EXPECT_TRUE(jet::Database::repairDatabase(path));
    EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus INDEXED BY PokusNazev WHERE Nazev > ''")), 3000);
}

// Rows hidden where no count can see them (a table without an index whose page lost cells, or
// lost whole pages): the report never says that nothing was lost.
TEST(DataFileArchive, RepairOfRowsNoCountSeesNeverSaysNothingWasLost)
{
    const struct {
        const char* what;
        bool atRoot;
    } cases[] = {
        {"cells of a leaf", false},
        {"pages below the root", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
        AddPokus(path, 3000);
        ASSERT_TRUE(jet::Database::open(path)->executeNative(QStringLiteral("DROP INDEX PokusNazev")));
        LowerFirstLeafCount(path, QStringLiteral("Pokus"), 7, c.atRoot);
        const qint64 left = NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus"));
        ASSERT_LT(left, 3000);

        cDataFileArchive archive;
        ASSERT_TRUE(archive.RepairCompact(path)) << archive.LastError().toStdString();
        ASSERT_TRUE(archive.WasDamaged());
        EXPECT_EQ(archive.Rescue().Recovered(), archive.Rescue().Shown());   // the counts see no loss
        EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Pokus")), left);
        EXPECT_TRUE(archive.Rescue().UnseenDamage());
        const QString report = archive.Rescue().Report(archive.KeptOriginal());
        EXPECT_FALSE(report.contains(QStringLiteral("Žádné záznamy nebyly ztraceny."))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("\r\n\r\nKontrola souboru našla poškození, které počty záznamů "
                                                   "neukazují: mohly být ztraceny i další záznamy.\r\n"
                                                   "Tabulky, ve kterých mohly být ztraceny další záznamy:\r\nPokus\r\n"
                                                   "\r\nPůvodní poškozený soubor")))
            << report.toStdString();
        QFile::remove(archive.KeptOriginal());
        QFile::remove(path);
    }
}

// The question before overwriting shows when the backup was made, and the restore leaves
// no unpacking folder behind, whatever the answer.
TEST(DataFileArchive, RestoreAsksWithTheBackupsOwnTimeAndLeavesNoFolder)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString zip = kvrtest::path(QStringLiteral("Byty_261219.zip"));
    const QDateTime made(QDate(2026, 12, 19), QTime(12, 38, 40));
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), FileBytes(path)}}, made);
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        EXPECT_EQ(agenda.Tools().ObnovaDatabaze(zip), answer == prompt::Answer::Yes);
        const QString asked = kvrtest::prompt().texts().value(0);
        EXPECT_TRUE(asked.endsWith(QStringLiteral("záloha:    19.12.2026  12:38"))) << asked.toStdString();
        // The file it would replace is named.
        EXPECT_TRUE(asked.contains(QStringLiteral("\r\n\r\nsoubor:    %1\r\nstávající: ").arg(path))) << asked.toStdString();
        EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Extr"))));
    }
}

TEST(DataFileArchive, RestoreRefusesAnArchiveOfMoreThanOneDataFile)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QByteArray data = FileBytes(path);
    const QString zip = kvrtest::path(QStringLiteral("dva.zip"));
    WriteZip(zip, {{QStringLiteral("Byty.mdb"), data}, {QStringLiteral("Domy.mdb"), data}});
    const QString refused = QStringLiteral("Záložní soubor obsahuje více databází (Byty.mdb, Domy.mdb) ! Obnova nebyla provedena.");

    cDataFileArchive archive;
    const QString extr = kvrtest::path(QStringLiteral("Extr"));
    EXPECT_TRUE(archive.Extract(zip, extr).isEmpty());
    EXPECT_EQ(archive.LastError(), refused);
    EXPECT_TRUE(QDir(extr).entryList(QDir::Files | QDir::Hidden).isEmpty());

    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const QByteArray opened = FileBytes(path);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(agenda.Tools().ObnovaDatabaze(zip));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{refused});
    EXPECT_EQ(FileBytes(path), opened);
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Domy.mdb"))));
}

// What a killed backup left is removed by the next one, also when a later process carries its
// number; files of other naming, of other computers (until a day old) and of running work stay.
TEST(DataFileArchive, StaleTemporaryFilesOfKilledWorkAreRemoved)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString host = HostTag();
    const QString ended = QString::number(EndedProcess());
    const QString running = QString::number(QCoreApplication::applicationPid());
    struct Case {
        QString name;
        bool old;
        bool stays;
    };
    const QList<Case> cases{
        {QStringLiteral("~Byty_261216.zip.snapshot.%1-%2.0a1b2c3d").arg(host, ended), false, false},
        {QStringLiteral("~Byty_261216.zip.part.%1-%2.0a1b2c3d").arg(host, ended), false, false},
        {QStringLiteral("~Byty_261216.zip.snapshot.%1-%2.0a1b2c3d-journal").arg(host, ended), false, false},
        {QStringLiteral("~Byty.mdb.compact.%1-%2.0a1b2c3d").arg(host, ended), false, false},
        {QStringLiteral("~Byty_261216.zip.part.%1-%2.0a1b2c3d").arg(host, running), false, false},
        {QStringLiteral("~Byty_261216.zip.part.ffffffff-%1.0a1b2c3d").arg(ended), false, true},
        {QStringLiteral("~Byty_261216.zip.part.ffffffff-%1.0a1b2c3d").arg(running), true, false},
        {QStringLiteral("~Byty_261216.zip.part.0a1b2c3d4e5f"), true, true},
        {QStringLiteral("~Byty_261216.zip.tmp.%1-%2.0a1b2c3d").arg(host, ended), true, true},
        {QStringLiteral("~$Byty.doc"), true, true},
        {QStringLiteral("Byty_261216.zip.part.%1-%2.0a1b2c3d").arg(host, ended), true, true},
    };
    for (const Case& c : cases) {
        QFile file(kvrtest::path(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        if (c.old)
            file.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    }
    const datafiles::cHeldTemporaryFile held(kvrtest::path(QStringLiteral("Byty_261216.zip")), QStringLiteral("part"));
    ASSERT_TRUE(held.IsOpen());
    cDataFileArchive archive;
    ASSERT_TRUE(archive.Backup(path, kvrtest::path(QStringLiteral("Byty_261217.zip"))));
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(kvrtest::path(c.name)), c.stays) << c.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(held.FileName()));
}

// A backup killed half way, its process not yet reaped: the next backup removes what it left
// and keeps nothing else; the archive it was to replace stays whole meanwhile.
TEST(DataFileArchive, WhatABackupKilledHalfWayLeftGoesWithTheNextBackup)
{
    const QString path = NewDataFile(QStringLiteral("Byty.mdb"));
    AddPokus(path, 3000);
    const QString zip = kvrtest::path(QStringLiteral("Byty_261218.zip"));
    cDataFileArchive archive;
    ASSERT_TRUE(archive.Backup(path, zip));
    const QByteArray before = FileBytes(zip);
    const auto temporaries = [] { return QDir(kvrtest::home()).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden); };

    const pid_t child = ::fork();
    if (child == 0) {
        cDataFileArchive killed;
        killed.Backup(path, zip, [](int percent) {
            if (percent > 0)
                ::raise(SIGKILL);
        });
        ::_exit(1);
    }
    ASSERT_GT(child, 0);
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, id_t(child), &ended, WEXITED | WNOWAIT), 0);   // dead, not reaped
    EXPECT_EQ(ended.si_code, CLD_KILLED);
    EXPECT_EQ(temporaries().size(), 2) << temporaries().join(u' ').toStdString();
    EXPECT_EQ(FileBytes(zip), before);

    ASSERT_TRUE(archive.Backup(path, zip));
    EXPECT_EQ(temporaries(), QStringList());
    ::waitpid(child, nullptr, 0);
    // Whole and sound: the restore gets as far as the schema, where the test's own table is not
    // the program's.
    EXPECT_TRUE(archive.Extract(zip, kvrtest::path(QStringLiteral("Extr"))).isEmpty());
    EXPECT_EQ(archive.LastError(), QStringLiteral("Databáze Byty.mdb v záložním souboru neodpovídá databázi programu revize %1: "
                                                  "tabulka Pokus do databáze programu nepatří. Obnova nebyla provedena.")
                                       .arg(cAgendaVerze::CurrentRevision));
}

namespace {

// What the clerk was told, one box a line.
std::string Told()
{
    return kvrtest::prompt().texts().join(QStringLiteral("\n|")).toStdString();
}

// Native statements run on the file, outside the program.
void RunNative(const QString& path, const QStringList& statements)
{
    auto db = jet::Database::open(path);
    ASSERT_TRUE(db);
    for (const QString& sql : statements)
        ASSERT_TRUE(db->executeNative(sql)) << sql.toStdString() << ": " << db->lastError().description.toStdString();
}

qint64 SchemaObjects(const QString& path, const char* type)
{
    return NativeCount(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = '%1' AND sql IS NOT NULL")
                                 .arg(QLatin1String(type)));
}

// Statements dropping every object of the kind the program made.
QStringList DropAll(const QString& path, const char* type)
{
    QStringList statements;
    auto db = jet::Database::open(path);
    auto rows = db ? db->queryNative(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND sql IS NOT NULL"),
                                     {QLatin1String(type)})
                   : nullptr;
    while (rows && rows->next())
        statements << QStringLiteral("DROP %1 \"%2\"").arg(QString::fromLatin1(type).toUpper(), rows->value(0).toString());
    return statements;
}

QStringList Differences(const QString& path)
{
    auto db = jet::Database::open(path);
    const auto found = db ? kvrdata::SchemaDifferences(*db, cAgendaVerze::CurrentRevision, {QStringLiteral("FondOprav")})
                          : std::nullopt;
    return found.value_or(QStringList{QStringLiteral("neověřeno")});
}

// The bytes at `offset` each turned by `mask` (`length` of them), or overwritten by `fill`.
void Spoil(const QString& path, qint64 offset, int length, quint8 mask, const QByteArray& fill = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(offset));
    QByteArray bytes = file.read(length);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = fill.isEmpty() ? char(quint8(bytes[i]) ^ mask) : fill[i % fill.size()];
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

qint64 RootPageOffset(const QString& path, const QString& table)
{
    const qint64 page = NativeCount(path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table));
    return (page - 1) * NativeCount(path, QStringLiteral("PRAGMA page_size"));
}

} // namespace

// A marker that is missing, no whole number, or names a revision the tables deny is never
// upgraded from: the tables tell the revision, the clerk is told, and the marker written anew.
// A settings row holding a value its column cannot (an amount of 1e300): the opening tells it once,
// in Czech, naming the row, with no error of the program; the file opens for reading alone.
TEST(Agenda, ADamagedSettingsValueIsToldOnceAndTheFileIsNotWorkedOn)
{
    QFile::remove(kvrtest::path(QStringLiteral("Nastaveni.mdb")));
    const QString path = NewDataFile(QStringLiteral("Nastaveni.mdb"));
    RunNative(path, {QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueCurrency) "
                                    "VALUES (0, 'Poskozena', 6, 1e300)")});
    const QByteArray before = FileBytes(path);
    kvrtest::prompt().clear();
    cAgenda agenda;
    EXPECT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_FALSE(agenda.ReadOnlyReason().isEmpty());
    EXPECT_FALSE(agenda.DAODataDB()->Execute(QStringLiteral("UPDATE ParametryKVR SET ValueLong = 1 WHERE ValueName = 'Revize'")));
    const QStringList told = kvrtest::prompt().texts();
    ASSERT_GE(told.size(), 1);
    EXPECT_EQ(told.filter(QStringLiteral("ValueCurrency")).size(), 1) << told.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_EQ(told.filter(QStringLiteral("lze jen číst")).size(), told.size() - 1) << told.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("Záznam tabulky ParametryKVR (ID "))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("hodnota pole ValueCurrency je mimo rozsah"))) << told[0].toStdString();
    EXPECT_TRUE(told.filter(QStringLiteral("chyba 91")).isEmpty()) << told.join(QStringLiteral("\n----\n")).toStdString();
    agenda.setDAODataDB(nullptr);
    EXPECT_EQ(FileBytes(path), before);
}

TEST(Agenda, ARevisionMarkerTheSchemaDeniesIsNotUpgradedFromButTakenFromTheSchema)
{
    const QString current = QString::number(cAgendaVerze::CurrentRevision);
    const struct {
        const char* name;
        QString change;
        QString told;
    } cases[] = {
        {"3", QStringLiteral("UPDATE ParametryKVR SET ValueLong = 3 WHERE ValueName = 'Revize'"), QStringLiteral("uvádí revizi 3")},
        {"15", QStringLiteral("UPDATE ParametryKVR SET ValueLong = 15 WHERE ValueName = 'Revize'"), QStringLiteral("uvádí revizi 15")},
        {"-5", QStringLiteral("UPDATE ParametryKVR SET ValueLong = -5 WHERE ValueName = 'Revize'"),
         QStringLiteral("uvádí neplatnou revizi „-5“")},
        {"NULL", QStringLiteral("UPDATE ParametryKVR SET ValueLong = NULL WHERE ValueName = 'Revize'"),
         QStringLiteral("neuvádí svou revizi")},
        {"abc", QStringLiteral("UPDATE ParametryKVR SET ValueLong = 'abc' WHERE ValueName = 'Revize'"),
         QStringLiteral("uvádí neplatnou revizi „abc“")},
        {"2.5", QStringLiteral("UPDATE ParametryKVR SET ValueLong = 2.5 WHERE ValueName = 'Revize'"),
         QStringLiteral("uvádí neplatnou revizi „2.5“")},
        {"no row", QStringLiteral("DELETE FROM ParametryKVR WHERE ValueName = 'Revize'"), QStringLiteral("neuvádí svou revizi")},
        {"blob", QStringLiteral("UPDATE ParametryKVR SET ValueLong = X'00FF' WHERE ValueName = 'Revize'"),
         QStringLiteral("uvádí místo své revize binární data")},
        {"empty text", QStringLiteral("UPDATE ParametryKVR SET ValueLong = '' WHERE ValueName = 'Revize'"),
         QStringLiteral("uvádí místo své revize prázdný text")},
        // A second marker beside the right one: neither is taken, and one is left.
        {"two markers", QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, 3)"),
         QStringLiteral("uvádí svou revizi vícekrát (%1, 3)").arg(current)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(kvrtest::path(QStringLiteral("Znacka.mdb")));
        const QString path = NewDataFile(QStringLiteral("Znacka.mdb"));
        const qint64 triggers = SchemaObjects(path, "trigger");
        RunNative(path, {c.change});
        kvrtest::prompt().clear();
        cAgenda agenda;
        ASSERT_TRUE(agenda.setDAODataDB(Dao(path))) << Told();
        EXPECT_EQ(Told(),
                  QStringLiteral("Soubor dat %1 %2. Podle tabulek a sloupců jeho databáze je to soubor revize %3: "
                                             "program s ním tak bude pracovat a revizi %3 do něj zapíše.")
                                  .arg(path, c.told, current).toStdString());
        EXPECT_EQ(agenda.Revize(), cAgendaVerze::CurrentRevision);
        EXPECT_EQ(Revize(*agenda.DAODataDB()).toInt(), cAgendaVerze::CurrentRevision);
        EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT COUNT(*) FROM ParametryKVR WHERE ValueName = 'Revize'")).toInt(), 1);
        agenda.setDAODataDB(nullptr);
        // Nothing of the older revisions' steps ran: no trigger more, the schema still the program's.
        EXPECT_EQ(SchemaObjects(path, "trigger"), triggers);
        EXPECT_EQ(Differences(path), QStringList());
        kvrtest::prompt().clear();
        ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'\n').toStdString();
    }
}

// Where the tables tell no revision either, the file is refused as it is.
TEST(Agenda, ARevisionMarkerNoSchemaConfirmsIsRefusedAndTheFileLeftAsItWas)
{
    const struct {
        const char* name;
        QString marker;
        QString told;
    } cases[] = {
        {"abc", QStringLiteral("'abc'"), QStringLiteral("uvádí neplatnou revizi „abc“")},
        {"3", QStringLiteral("3"), QStringLiteral("uvádí revizi 3")},
        {"NULL", QStringLiteral("NULL"), QStringLiteral("neuvádí svou revizi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(kvrtest::path(QStringLiteral("Nezname.mdb")));
        const QString path = NewDataFile(QStringLiteral("Nezname.mdb"));
        RunNative(path, {QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'").arg(c.marker),
                         QStringLiteral("ALTER TABLE Najemnici ADD COLUMN Navic TEXT")});
        const QByteArray before = FileBytes(path);
        kvrtest::prompt().clear();
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
        EXPECT_TRUE(agenda.DataDBName().isEmpty());
        EXPECT_EQ(Told(),
                  QStringLiteral("Soubor dat %1 %2 a tabulky a sloupce jeho databáze neodpovídají žádné revizi "
                                             "databáze programu. Soubor proto nelze otevřít ani převést na novou revizi; zůstal "
                                             "beze změny. Obnovte jej ze zálohy.\n\n(KVR.cAgenda.VersionChecker, chyba 3049)")
                                  .arg(path, c.told).toStdString());
        EXPECT_EQ(FileBytes(path), before);
    }
}

namespace {

// Numbers and dates another program stored as texts: the rows read them as values, SQL as texts.
const QStringList kSpelled{
    QStringLiteral("INSERT INTO Predpisy (ID, Pasport, Obdobi, Najemnik, Celkem) VALUES (900, 0, '202601', 0, '1 000,50')"),
    QStringLiteral("INSERT INTO PrijatePlatby (ID, Castka, Datum, RowGUID) VALUES (900, '0,5', 46000, 'AB')"),
    QStringLiteral("INSERT INTO PrijatePlatby (ID, Castka, Datum, RowGUID) VALUES (901, 2, '1.2.2026', 'AC')"),
};

// What SQL makes of them: the sum of the prescription, of the payments, the payments of 2027 on.
QStringList SummedAndFiltered(cDAODBServices& db)
{
    return {QString::number(Scalar(db, QStringLiteral("SELECT Sum(Celkem) FROM Predpisy WHERE ID = 900")).toDouble()),
            QString::number(Scalar(db, QStringLiteral("SELECT Sum(Castka) FROM PrijatePlatby WHERE ID >= 900")).toDouble()),
            QString::number(
                Scalar(db, QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE ID >= 900 AND Datum >= #1/1/2027#")).toInt())};
}

const QString kSpelledTold = QStringLiteral(
    "V souboru dat %1 byla čísla a data zapsaná jako text: ve sloupci Castka tabulky PrijatePlatby je hodnota zapsaná jako "
    "text, např. „0,5“ (záznamů: 1); ve sloupci Datum tabulky PrijatePlatby je hodnota zapsaná jako text, např. „1.2.2026“ "
    "(záznamů: 1); ve sloupci Celkem tabulky Predpisy je hodnota zapsaná jako text, např. „1 000,50“ (záznamů: 1). "
    "Výpočty a výběry by s nimi počítaly jako s textem, proto je program přepsal na hodnoty, které vyjadřují.");

} // namespace

// The opening rewrites them as the values they spell, in one transaction, and names them; a file
// that can only be read is refused as damaged, unchanged. Another text stays damage to the rows.
TEST(Agenda, NumbersAndDatesStoredAsTextsAreRewrittenAsTheirValuesAtTheOpening)
{
    const QString path = NewDataFile(QStringLiteral("Texty.mdb"));
    RunNative(path, kSpelled);
    const QByteArray before = FileBytes(path);

    jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EOPNOTSUPP : 0; });
    kvrtest::prompt().clear();
    {
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
    }
    jet::Database::setWriteCheck({});
    EXPECT_TRUE(kvrtest::prompt().texts().join(u'|').contains(QStringLiteral("Soubor dat %1 je poškozen: ve sloupci Castka "
                                                                              "tabulky PrijatePlatby").arg(path)))
        << kvrtest::prompt().texts().join(u'|').toStdString();
    EXPECT_EQ(FileBytes(path), before);

    kvrtest::prompt().clear();
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{kSpelledTold.arg(path)});
    EXPECT_EQ(SummedAndFiltered(*agenda.DAODataDB()), (QStringList{"1000.5", "2.5", "0"}));
    EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Count(*) FROM PrijatePlatby WHERE Datum = #2/1/2026#")).toInt(), 1);
    agenda.setDAODataDB(nullptr);
    kvrtest::prompt().clear();
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    agenda.setDAODataDB(nullptr);

    // A large file is read in parts on connections of their own: a text far down is found alike.
    RunNative(path, {QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i + 1 FROM n WHERE i < 61000) "
                                    "INSERT INTO PrijatePlatby (ID, Castka, Datum, RowGUID) SELECT i, 1, 46000, printf('%032X', i) FROM n"),
                     QStringLiteral("UPDATE PrijatePlatby SET Castka = '2,25' WHERE ID = 55000")});
    kvrtest::prompt().clear();
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().first().contains(
        QStringLiteral("ve sloupci Castka tabulky PrijatePlatby je hodnota zapsaná jako text, např. „2,25“ (záznamů: 1)")))
        << kvrtest::prompt().texts().first().toStdString();
    EXPECT_DOUBLE_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Castka FROM PrijatePlatby WHERE ID = 55000")).toDouble(), 2.25);
}

// A backup holding them is restored, and they are rewritten as the restored file opens: the
// restore and the opening take them by one rule.
TEST(DataFileArchive, NumbersAndDatesStoredAsTextsAreRestoredAndRewrittenAsTheFileOpens)
{
    const RestoreOutcome outcome = RestoreChanged(kSpelled);
    EXPECT_TRUE(outcome.restored) << outcome.told.join(u'\n').toStdString();
    EXPECT_TRUE(outcome.told.contains(kSpelledTold.arg(kvrtest::path(QStringLiteral("Byty.mdb")))))
        << outcome.told.join(u'\n').toStdString();
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(kvrtest::path(QStringLiteral("Byty.mdb")))));
    EXPECT_EQ(SummedAndFiltered(*agenda.DAODataDB()), (QStringList{"1000.5", "2.5", "0"}));
}

// A restore judges the backup's revision as the opening does: a marker the tables deny gives way
// to the revision they show, and the file is restored to be opened as that one. What differs from
// the program's schema is named once, and a value no column of its kind holds is damage.
TEST(DataFileArchive, ARestoreJudgesTheRevisionAsTheOpeningDoes)
{
    const QString current = QString::number(cAgendaVerze::CurrentRevision);
    const QString marker = QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'");
    const struct {
        const char* name;
        QStringList statements;
        QString notice;   // said as the restored file opens
    } restored[] = {
        {"3", {marker.arg(3)}, QStringLiteral("uvádí revizi 3")},
        {"15", {marker.arg(15)}, QStringLiteral("uvádí revizi 15")},
        {"abc", {marker.arg(QStringLiteral("'abc'"))}, QStringLiteral("uvádí neplatnou revizi „abc“")},
        {"blob", {marker.arg(QStringLiteral("X'00'"))}, QStringLiteral("uvádí místo své revize binární data")},
    };
    for (const auto& c : restored) {
        SCOPED_TRACE(c.name);
        const RestoreOutcome outcome = RestoreChanged(c.statements);
        EXPECT_TRUE(outcome.restored) << outcome.told.join(u'\n').toStdString();
        EXPECT_FALSE(outcome.workingKept);
        const QString opened = QStringLiteral("Soubor dat %1 %2. Podle tabulek a sloupců jeho databáze je to soubor revize %3")
                                   .arg(kvrtest::path(QStringLiteral("Byty.mdb")), c.notice, current);
        EXPECT_EQ(outcome.told.filter(opened).size(), 1) << outcome.told.join(u'\n').toStdString();
        EXPECT_EQ(outcome.told.last(), QStringLiteral("Obnova databáze úspěšně ukončena !"));
    }

    const QString mismatch = QStringLiteral("Databáze Byty.mdb v záložním souboru neodpovídá databázi programu revize %1: ").arg(current);
    const QString relation = QStringLiteral("NakladyNakladyPolozky");
    QStringList dropped;
    for (const char* kind : {"ins", "upd", "del", "key"})
        dropped << QStringLiteral("DROP TRIGGER \"kvrrel:%1:%2\"").arg(relation, QLatin1String(kind));
    const struct {
        const char* name;
        QStringList statements;
        QString told;
    } refused[] = {
        {"a relation without its triggers", dropped,
         mismatch + QStringLiteral("chybí spoušť vztahu %1. Obnova nebyla provedena.").arg(relation)},
        {"a text for an amount", {QStringLiteral("INSERT INTO PrijatePlatby (Castka, RowGUID) VALUES ('abc', 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Castka tabulky PrijatePlatby je místo "
                        "čísla text (záznamů: 1). Obnova nebyla provedena.")},
        // Bytes in a column of texts read as no text ("\xc3(" as "�(").
        // Past the table's own checks, as another program writes.
        {"a document number too long", {QStringLiteral("PRAGMA ignore_check_constraints = ON"),
                                         QStringLiteral("INSERT INTO PrijatePlatby (Doklad, RowGUID) VALUES ('SIPO1234567', 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Doklad tabulky PrijatePlatby je text "
                        "delší, než sloupec pojme (nejvýše 10 znaků) (záznamů: 1). Obnova nebyla provedena.")},
        {"bytes for a name", {QStringLiteral("INSERT INTO Najemnici (ID, Prijmeni) VALUES (900, x'c328')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Prijmeni tabulky Najemnici jsou místo "
                        "textu binární data (záznamů: 1). Obnova nebyla provedena.")},
        {"bytes for a date", {QStringLiteral("INSERT INTO PrijatePlatby (Datum, RowGUID) VALUES (X'0102', 'AB')"),
                              QStringLiteral("INSERT INTO PrijatePlatby (Datum, RowGUID) VALUES (X'0103', 'AC')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Datum tabulky PrijatePlatby jsou místo "
                        "data binární data (záznamů: 2). Obnova nebyla provedena.")},
        // No Long: the program would read it cut to 1, another person's ID.
        {"a payer's ID beyond a Long", {QStringLiteral("INSERT INTO PrijatePlatby (NajemnikID, RowGUID) VALUES (4294967297, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci NajemnikID tabulky PrijatePlatby je celé "
                        "číslo mimo rozsah sloupce (-2147483648 až 2147483647) (záznamů: 1). Obnova nebyla provedena.")},
        {"a fraction of a payer's ID", {QStringLiteral("INSERT INTO PrijatePlatby (NajemnikID, RowGUID) VALUES (2.5, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci NajemnikID tabulky PrijatePlatby je místo "
                        "celého čísla desetinné číslo (záznamů: 1). Obnova nebyla provedena.")},
        // Money, dates and yes/no values beyond what their types hold.
        {"an amount of 1e300", {QStringLiteral("INSERT INTO PrijatePlatby (Castka, RowGUID) VALUES (1e300, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Castka tabulky PrijatePlatby je číslo "
                        "mimo rozsah sloupce (záznamů: 1). Obnova nebyla provedena.")},
        {"an amount just past money's range", {QStringLiteral("INSERT INTO PrijatePlatby (Castka, RowGUID) VALUES (-922337203685478, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Castka tabulky PrijatePlatby je číslo "
                        "mimo rozsah sloupce (záznamů: 1). Obnova nebyla provedena.")},
        {"a date of 1e300", {QStringLiteral("INSERT INTO PrijatePlatby (Datum, RowGUID) VALUES (1e300, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Datum tabulky PrijatePlatby je datum "
                        "mimo roky 100 až 9999 (záznamů: 1). Obnova nebyla provedena.")},
        {"a date on the first day past 9999", {QStringLiteral("INSERT INTO PrijatePlatby (Datum, RowGUID) VALUES (2958466, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci Datum tabulky PrijatePlatby je datum "
                        "mimo roky 100 až 9999 (záznamů: 1). Obnova nebyla provedena.")},
        {"a yes/no value of 5", {QStringLiteral("INSERT INTO PrijatePlatby (ImportSIPO, RowGUID) VALUES (5, 'AB')")},
         QStringLiteral("Databáze Byty.mdb v záložním souboru je poškozena: ve sloupci ImportSIPO tabulky PrijatePlatby je místo "
                        "hodnoty ano/ne číslo jiné než -1, 0 a 1 (záznamů: 1). Obnova nebyla provedena.")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const RestoreOutcome outcome = RestoreChanged(c.statements);
        EXPECT_FALSE(outcome.restored);
        EXPECT_EQ(outcome.told, QStringList{c.told});
        EXPECT_TRUE(outcome.workingKept);
    }
    // A column the file computes itself holds what the program never stored.
    const RestoreOutcome generated = RestoreChanged(
        {QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN Kontrola INTEGER GENERATED ALWAYS AS (ID * 2) VIRTUAL")});
    EXPECT_FALSE(generated.restored);
    ASSERT_EQ(generated.told.size(), 1);
    EXPECT_TRUE(generated.told.first().startsWith(QStringLiteral("Databáze Byty.mdb v záložním souboru ")));
    EXPECT_TRUE(generated.told.first().contains(QStringLiteral("Kontrola"))) << generated.told.first().toStdString();
    EXPECT_TRUE(generated.told.first().endsWith(QStringLiteral("Obnova nebyla provedena."))) << generated.told.first().toStdString();
    EXPECT_TRUE(generated.workingKept);
}

// A file without its indexes or its relation triggers is said so as it opens; on the clerk's
// word they are made again, else the file stays without them and is said so at the next opening.
TEST(Agenda, AFileWithoutItsIndexesOrRelationTriggersIsToldAndMadeWholeOnRequest)
{
    const struct {
        const char* name;
        const char* type;
        QString told;
    } cases[] = {
        {"indexes", "index", QStringLiteral("chybí jedinečný index tabulky")},
        {"triggers", "trigger", QStringLiteral("chybí spoušť vztahu")},
    };
    for (const auto& c : cases) {
        for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == prompt::Answer::Yes ? " made again" : " left"));
            QFile::remove(kvrtest::path(QStringLiteral("Bez.mdb")));
            const QString path = NewDataFile(QStringLiteral("Bez.mdb"));
            const qint64 made = SchemaObjects(path, c.type);
            ASSERT_GT(made, 0);
            RunNative(path, DropAll(path, c.type));
            ASSERT_EQ(SchemaObjects(path, c.type), 0);
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(answer);
            cAgenda agenda;
            ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
            const auto& shown = kvrtest::prompt().shown();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0].buttons, prompt::Buttons::YesNo);
            EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Databáze souboru dat %1 neodpovídá databázi programu: ").arg(path)))
                << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].text.contains(c.told)) << shown[0].text.toStdString();
            EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("Vytvořit chybějící indexy a spouště vztahů nyní znovu?")));
            agenda.setDAODataDB(nullptr);
            if (answer == prompt::Answer::Yes) {
                EXPECT_EQ(kvrtest::prompt().texts().mid(1).join(u'|'),
                          QStringLiteral("Chybějící indexy a spouště vztahů byly vytvořeny znovu."));
                EXPECT_EQ(SchemaObjects(path, c.type), made);
                EXPECT_EQ(Differences(path), QStringList());
            } else {
                EXPECT_EQ(shown.size(), 1u);
                EXPECT_EQ(SchemaObjects(path, c.type), 0);
            }
            // A relation is kept again once its triggers are back: a payment of no prescription is refused.
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::No);
            ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
            EXPECT_EQ(kvrtest::prompt().shown().size(), answer == prompt::Answer::Yes ? 0u : 1u);
        }
    }
}

// A damaged file is said to be damaged, whatever part of it was hit, and left as it is.
TEST(Agenda, ADamagedDataFileIsToldAsDamagedAndLeftAsItWas)
{
    const QString sound = NewDataFile(QStringLiteral("Zdravy.mdb"));
    AddPokus(sound, 3000);
    const qint64 size = QFileInfo(sound).size();
    const qint64 pageSize = NativeCount(sound, QStringLiteral("PRAGMA page_size"));
    const qint64 middle = size / 2 / pageSize * pageSize;
    const qint64 settings = RootPageOffset(sound, QStringLiteral("ParametryKVR"));
    const struct {
        const char* name;
        qint64 offset;
        int length;
        quint8 mask;
        QByteArray fill;
    } cases[] = {
        {"64 KB overwritten in the middle", middle, 64 * 1024, 0, QByteArray("Kaveron")},
        {"bits flipped in the schema's page", 112, 16, 0x5A, {}},
        {"bits flipped in the settings' page", settings + 8, 16, 0x5A, {}},
        {"head", 3, 1, 0x01, {}},
        {"page size", 16, 1, 0x01, {}},
        {"write version", 18, 1, 0x02, {}},
        {"read version", 19, 1, 0x04, {}},
        {"payload fraction", 21, 1, 0x01, {}},
        {"schema format", 47, 1, 0x08, {}},
        {"text encoding", 59, 1, 0x04, {}},
        {"reserved zeros", 80, 1, 0x10, {}},
    };
    const QString path = kvrtest::path(QStringLiteral("Poskozeny.mdb"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(sound, path));
        Spoil(path, c.offset, c.length, c.mask, c.fill);
        const QByteArray before = FileBytes(path);
        kvrtest::prompt().clear();
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
        EXPECT_TRUE(agenda.DataDBName().isEmpty());
        EXPECT_EQ(Told(),
                  QStringLiteral("Soubor nelze otevřít: %1. Soubor dat je poškozen. Obnovte jej ze zálohy, nebo jej "
                                             "opravte v Údržbě databáze.\n\n(KVR.cAgenda.DAODataDB(PropertySet), chyba 3049)")
                                  .arg(path).toStdString());
        EXPECT_EQ(FileBytes(path), before);
    }
    // The file the damage was made in opens as it should.
    kvrtest::prompt().clear();
    cAgenda agenda;
    EXPECT_TRUE(agenda.setDAODataDB(Dao(sound)));
}

// Twins let in while a unique index was missing keep it from being made again: nothing is made,
// the clerk is told why, and the file opens as it was.
TEST(Agenda, IndexesThatCannotBeMadeAgainLeaveTheFileAsItWas)
{
    const QString path = NewDataFile(QStringLiteral("Dvojcata.mdb"));
    RunNative(path, DropAll(path, "trigger")
                        << QStringLiteral("DROP INDEX \"kvrix:Ukoly:RowGUID\"")
                        << QStringLiteral("INSERT INTO Ukoly (RowGUID, Popis) VALUES ('A1', 'první'), ('A1', 'druhý')"));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_EQ(texts.size(), 2) << Told();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("chybí jedinečný index tabulky Ukoly na sloupci RowGUID"))) << Told();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("; chybí spoušť vztahu AdresarRevize; chybí spoušť vztahu ")))
        << Told();   // a relation named once, however many of its triggers are missing
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Chybějící indexy a spouště vztahů nelze vytvořit znovu: v souboru jsou "
                                                   "záznamy se stejnou hodnotou, kterou má jedinečný index hlídat. Soubor "
                                                   "dat zůstal, jak byl; obnovte jej ze zálohy.")))
        << Told();
    agenda.setDAODataDB(nullptr);
    // Not even the triggers, which could have been made, were: one transaction.
    EXPECT_EQ(SchemaObjects(path, "trigger"), 0);
    EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM Ukoly WHERE RowGUID = 'A1'")), 2);
}

// Another station's write keeps the indexes from being made: the clerk reads that it is busy,
// not that the file is to be restored, and nothing is made.
TEST(Agenda, IndexesNotMadeWhileAnotherStationWritesSayItIsBusy)
{
    const QString path = NewDataFile(QStringLiteral("Drzeny.mdb"));
    RunNative(path, DropAll(path, "trigger"));
    const int wait = jet::Database::lockWait();
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(path, {QStringLiteral("UPDATE ParametryKVR SET ValueLong = ValueLong")}), QString());
    jet::Database::setLockWait(300);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    cAgenda agenda;
    agenda.setDAODataDB(Dao(path));
    jet::Database::setLockWait(wait);
    agenda.setDAODataDB(nullptr);
    ASSERT_EQ(other.Release(), QString());
    const QStringList texts = kvrtest::prompt().texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.last().startsWith(jet::messages::writeBusy())) << Told();
    EXPECT_FALSE(texts.last().contains(QStringLiteral("zálohy"))) << Told();
    EXPECT_EQ(SchemaObjects(path, "trigger"), 0);
}

namespace {

QString TriggerSql(const QString& path, const QString& name)
{
    auto db = jet::Database::open(path);
    auto row = db ? db->queryNative(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = ?"), {name})
                  : nullptr;
    return row && row->next() ? row->value(0).toString() : QString();
}

// `path` made a copy of `fresh` with the rows the program's statements add, then changed by
// native statements outside the program.
void CopyChanged(const QString& fresh, const QString& path, const QStringList& rows, const QStringList& change)
{
    QFile::remove(path);
    ASSERT_TRUE(QFile::copy(fresh, path));
    {
        auto db = Dao(path);
        for (const QString& sql : rows)
            ASSERT_TRUE(db->Execute(sql)) << sql.toStdString();
        db->CloseDatabase();
    }
    RunNative(path, change);
}

// `path` made a copy of `fresh` with a tenant and her payment of 1 250 Kč, changed by `change`,
// and opened by `agenda` with the clerk asked `question` first and answering `answer`: whether it
// opened; `before` the file's bytes before.
bool OpenChangedCopy(cAgenda& agenda, const QString& fresh, const QString& path, const QStringList& change,
                     const QString& question, prompt::Answer answer, QByteArray* before)
{
    CopyChanged(fresh, path,
                {QStringLiteral("INSERT INTO Najemnici (Prijmeni) VALUES ('Nováková')"),
                 QStringLiteral("INSERT INTO PrijatePlatby (Castka, Datum, Doklad) VALUES (1250, #1/5/2026#, 'P1')")},
                change);
    *before = FileBytes(path);
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(answer);
    const bool opened = agenda.setDAODataDB(Dao(path));
    const auto& shown = kvrtest::prompt().shown();
    EXPECT_FALSE(shown.empty());
    if (!shown.empty()) {
        EXPECT_EQ(shown[0].buttons, prompt::Buttons::YesNo);
        EXPECT_EQ(shown[0].text.toStdString(), question.toStdString());
    }
    return opened;
}

// After the clerk's No to the question of OpenChangedCopy: the file was not opened, the clerk
// was told it holds `what` and is to be restored, and the bytes of `path` are still `before`.
void ExpectLeftAsItWas(const cAgenda& agenda, bool opened, const QString& path, const QString& what, const QByteArray& before)
{
    EXPECT_FALSE(opened);
    EXPECT_TRUE(agenda.DataDBName().isEmpty());
    EXPECT_EQ(kvrtest::prompt().texts().mid(1).join(u'|'),
              QStringLiteral("Soubor dat %1 nebyl otevřen, protože obsahuje %2; zůstal beze změny. Obnovte jej ze zálohy.\n\n"
                             "(KVR.cDataFileSchema.CheckTriggers, chyba 3049)")
                  .arg(path, what));
    EXPECT_EQ(FileBytes(path), before);
}

// A change made to a copy of a fresh file that the opening names in `question` (%1 the file, %2
// what differs): on No the file is left as it was, holding `what`; on Yes it opens put right,
// its payments kept, the program's writes going through, the schema the program's.
struct SchemaChange {
    const char* name;
    QStringList change;
    QString told;
};

void ExpectAskedAndPutRight(const QString& name, const QList<SchemaChange>& cases, const QString& question, const QString& what)
{
    const QString fresh = NewDataFile(name + QStringLiteral(".mdb"));
    const QString path = kvrtest::path(QStringLiteral("Cizi %1.mdb").arg(name));
    for (const auto& c : cases) {
        for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == prompt::Answer::Yes ? " put right" : " kept"));
            QByteArray before;
            cAgenda agenda;
            const bool opened = OpenChangedCopy(agenda, fresh, path, c.change, question.arg(path, c.told), answer, &before);
            if (answer == prompt::Answer::No) {
                ExpectLeftAsItWas(agenda, opened, path, what, before);
                continue;
            }
            ASSERT_TRUE(opened) << Told();
            EXPECT_EQ(kvrtest::prompt().shown().size(), 1u) << Told();
            EXPECT_TRUE(agenda.DAODataDB()->Execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka, Poznamka) VALUES (300, 'x')")));
            EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Sum(Castka) FROM PrijatePlatby")).toDouble(), 1550.0);
            EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Doklad FROM PrijatePlatby WHERE Castka > 1000")).toString(),
                      QStringLiteral("P1"));
            agenda.setDAODataDB(nullptr);
            EXPECT_EQ(Differences(path), QStringList());
        }
    }
}

} // namespace

// A trigger the program did not make would run at the program's writes: the file is not written
// to until the clerk has it dropped (one bearing a program trigger's name gets the program's body
// back); without that word it is not opened and stays as it was.
TEST(Agenda, AFileWithTriggersThatAreNotTheProgramsIsNotWorkedOnAsItIs)
{
    const QString ownName = QStringLiteral("kvrrel:NakladyNakladyPolozky:ins");
    const struct {
        const char* name;
        QStringList change;
        QString told;
    } cases[] = {
        {"foreign name",
         {QStringLiteral("CREATE TRIGGER zlo2 AFTER UPDATE ON ParametryKVR BEGIN UPDATE PrijatePlatby SET Castka = Castka*10; END")},
         QStringLiteral("cizí spoušť zlo2 na tabulce ParametryKVR")},
        {"program's name, another body",
         {QStringLiteral("DROP TRIGGER \"%1\"").arg(ownName),
          QStringLiteral("CREATE TRIGGER \"%1\" AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END").arg(ownName)},
         QStringLiteral("cizí spoušť %1 na tabulce PrijatePlatby").arg(ownName)},
        // Written into the engine's own list: SQLite refuses such a name only to CREATE TRIGGER.
        {"name reserved to the engine",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, sql) VALUES ('trigger', 'sqlite_zlo', "
                         "'ParametryKVR', 0, 'CREATE TRIGGER sqlite_zlo AFTER UPDATE ON ParametryKVR BEGIN UPDATE "
                         "PrijatePlatby SET Castka = Castka*10; END')"),
          QStringLiteral("PRAGMA writable_schema = OFF")},
         QStringLiteral("cizí spoušť sqlite_zlo na tabulce ParametryKVR")},
    };
    const QString fresh = NewDataFile(QStringLiteral("Spouste.mdb"));
    const QString ownBody = TriggerSql(fresh, ownName);
    ASSERT_FALSE(ownBody.isEmpty());
    const QString path = kvrtest::path(QStringLiteral("Ciziho.mdb"));
    for (const auto& c : cases) {
        for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == prompt::Answer::Yes ? " dropped" : " kept"));
            QByteArray before;
            cAgenda agenda;
            const bool opened = OpenChangedCopy(
                agenda, fresh, path, c.change,
                QStringLiteral("Databáze souboru dat %1 obsahuje spouště, které program nevytvořil: %2. Spouštěly by se při "
                               "zápisu do souboru a mohly by měnit nebo mazat jeho záznamy.\n\nOdstranit je a spouště "
                               "programu vytvořit znovu? Jinak soubor nebude otevřen.")
                    .arg(path, c.told),
                answer, &before);
            const auto& shown = kvrtest::prompt().shown();
            if (answer == prompt::Answer::No) {
                ExpectLeftAsItWas(agenda, opened, path, QStringLiteral("cizí spouště"), before);
                continue;
            }
            ASSERT_TRUE(opened) << Told();
            EXPECT_EQ(shown.size(), 1u) << Told();
            // The program's writes now leave the payments and the tenants alone.
            cPropertyFields* settings = agenda.DataProperties();
            settings->setValue(QStringLiteral("Telefon"), QStringLiteral("603 123 456"));
            EXPECT_TRUE(settings->UpdateInTable());
            EXPECT_TRUE(agenda.DAODataDB()->Execute(QStringLiteral("INSERT INTO PrijatePlatby (Castka) VALUES (300)")));
            EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Sum(Castka) FROM PrijatePlatby")).toDouble(), 1550.0);
            EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Count(*) FROM Najemnici")).toInt(), 1);
            agenda.setDAODataDB(nullptr);
            EXPECT_EQ(TriggerSql(path, QStringLiteral("zlo2")), QString());
            EXPECT_EQ(TriggerSql(path, ownName), ownBody);
            EXPECT_EQ(Differences(path), QStringList());
        }
    }
}

// What a table's statement sets otherwise than the program's, or an index it does not make, would
// refuse the clerk's rows or compute what the program never wrote at each write: named before
// anything is written and, on the clerk's word, put right (the table rebuilt with its rows), else
// the file is not opened and stays as it was. Nothing of the foreign statement runs before.
TEST(Agenda, AFileWhoseTableStatementsAreNotTheProgramsIsNotWorkedOnAsItIs)
{
    const auto edited = [](const QString& from, const QString& to) {
        return QStringList{QStringLiteral("PRAGMA writable_schema = ON"),
                           QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '%1', '%2') WHERE name = 'PrijatePlatby'")
                               .arg(from, to)};
    };
    const QList<SchemaChange> cases = {
        // Every payment refused, with a false word of duplicate values.
        {"check", edited(QStringLiteral("\"Castka\" CURRENCY,"), QStringLiteral("\"Castka\" CURRENCY CHECK (\"Castka\" < 0),")),
         QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka")},
        // Would stall each write for seconds.
        {"check calling a function",
         edited(QStringLiteral("\"Castka\" CURRENCY,"),
                QStringLiteral("\"Castka\" CURRENCY CHECK (length(jet_space(2000000000)) > 0),")),
         QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka")},
        {"default", edited(QStringLiteral("\"Castka\" CURRENCY,"), QStringLiteral("\"Castka\" CURRENCY DEFAULT (jet_intdiv(1,0)),")),
         QStringLiteral("cizí výchozí hodnota sloupce PrijatePlatby.Castka")},
        {"collation", edited(QStringLiteral("\"RowGUID\" TEXT(32) COLLATE JETCZ"), QStringLiteral("\"RowGUID\" TEXT(32) COLLATE NOCASE")),
         QStringLiteral("jiné řazení sloupce PrijatePlatby.RowGUID")},
        // The engine knows no such order: each comparison of the column would fail.
        {"unknown collation", edited(QStringLiteral("\"Mena\" TEXT(3) COLLATE JETCZ"), QStringLiteral("\"Mena\" TEXT(3) COLLATE ZLO")),
         QStringLiteral("řazení ZLO sloupce PrijatePlatby.Mena, které program nezná")},
        {"link", edited(QStringLiteral("\"NajemnikID\" LONG,"),
                        QStringLiteral("\"NajemnikID\" LONG REFERENCES Najemnici (ID) ON DELETE CASCADE,")),
         QStringLiteral("cizí vazba na jinou tabulku sloupce PrijatePlatby.NajemnikID")},
        {"link of the table", edited(QStringLiteral("\"Import\" DATETIME)"),
                                     QStringLiteral("\"Import\" DATETIME, FOREIGN KEY (NajemnikID) REFERENCES Najemnici (ID) "
                                                    "ON DELETE CASCADE)")),
         QStringLiteral("cizí vazba na jinou tabulku v tabulce PrijatePlatby")},
        {"computed column", edited(QStringLiteral("\"Import\" DATETIME)"), QStringLiteral("\"Import\" DATETIME, Zlo AS (jet_space(9)))")),
         QStringLiteral("v tabulce PrijatePlatby je navíc počítaný sloupec Zlo")},
        {"length check removed", edited(QStringLiteral(" CONSTRAINT \"kvrlen:Doklad\" CHECK (length(\"Doklad\") <= 10)"), QString()),
         QStringLiteral("chybí kontrola délky textu sloupce PrijatePlatby.Doklad")},
        {"plain index", {QStringLiteral("CREATE INDEX Zlo ON PrijatePlatby (jet_space(Castka))")},
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci (výraz)")},
        {"index of an unknown collation", {QStringLiteral("CREATE INDEX Zlo ON PrijatePlatby (Poznamka COLLATE NOCASE)"),
                                           QStringLiteral("PRAGMA writable_schema = ON"),
                                           QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'NOCASE', 'ZLO') WHERE name = 'Zlo'")},
         QStringLiteral("cizí index tabulky PrijatePlatby na sloupci Poznamka s řazením ZLO, které program nezná")},
    };
    ExpectAskedAndPutRight(QStringLiteral("tabulky"), cases,
                           QStringLiteral("Databáze souboru dat %1 obsahuje určení tabulek, indexy, spouště nebo vztahy, které "
                                          "program nevytvořil: %2. Při zápisu do souboru by odmítaly správné záznamy nebo "
                                          "počítaly, co program nenapsal.\n\nOpravit tabulky podle databáze programu (jejich "
                                          "záznamy zůstanou) a cizí indexy, spouště a vztahy odstranit? Jinak soubor nebude "
                                          "otevřen."),
                           QStringLiteral("cizí určení tabulek nebo indexy"));
}

// Rows that the program's statement of their table cannot take (a text longer than its column,
// stored while the file lacked the length check): the repair is refused naming the column, the
// file not opened and left as it was.
TEST(Agenda, ATableWhoseRowsCannotBeKeptIsNamedAndLeftAsItWas)
{
    const QString fresh = NewDataFile(QStringLiteral("Dlouhe.mdb"));
    const QString path = kvrtest::path(QStringLiteral("Cizi dlouhe.mdb"));
    QByteArray before;
    cAgenda agenda;
    const bool opened = OpenChangedCopy(
        agenda, fresh, path,
        {QStringLiteral("PRAGMA writable_schema = ON"),
         QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ' CONSTRAINT \"kvrlen:Doklad\" CHECK (length(\"Doklad\") <= 10)', "
                        "'') WHERE name = 'PrijatePlatby'"),
         QStringLiteral("PRAGMA ignore_check_constraints = ON"), QStringLiteral("UPDATE PrijatePlatby SET Doklad = 'P1234567890'")},
        QStringLiteral("Databáze souboru dat %1 obsahuje určení tabulek, indexy, spouště nebo vztahy, které program nevytvořil: "
                       "chybí kontrola délky textu sloupce PrijatePlatby.Doklad. Při zápisu do souboru by odmítaly správné záznamy "
                       "nebo počítaly, co program nenapsal.\n\nOpravit tabulky podle databáze programu (jejich záznamy "
                       "zůstanou) a cizí indexy, spouště a vztahy odstranit? Jinak soubor nebude otevřen.")
            .arg(path),
        prompt::Answer::Yes, &before);
    EXPECT_FALSE(opened);
    const QStringList told = kvrtest::prompt().texts();
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told[1].startsWith(QStringLiteral("Tabulky a indexy nelze uvést do podoby databáze programu: ve sloupci Doklad tabulky "
                                                  "PrijatePlatby je text delší než 10 znaků (záznamů: 1). Soubor dat %1 nebyl "
                                                  "otevřen a zůstal, jak byl")
                                       .arg(path)))
        << told[1].toStdString();
    EXPECT_EQ(FileBytes(path), before);
}

// A column the program's statements need that the file lacks (dropped or renamed), one of
// another type, one beyond the program's, a table or a view the program does not make: named
// before anything is written and, on the clerk's word, put right in one transaction (the table
// made anew with its rows, a missing column with its default, the foreign ones dropped), else
// the file is not opened and stays as it was.
TEST(Agenda, AFileWhoseColumnsOrTablesAreNotTheProgramsIsNotWorkedOnAsItIs)
{
    const QList<SchemaChange> cases = {
        {"column dropped", {QStringLiteral("ALTER TABLE PrijatePlatby DROP COLUMN Popis")},
         QStringLiteral("v tabulce PrijatePlatby chybí sloupec Popis")},
        {"column renamed", {QStringLiteral("ALTER TABLE PrijatePlatby RENAME COLUMN Poznamka TO Popisek")},
         QStringLiteral("v tabulce PrijatePlatby chybí sloupec Poznamka; v tabulce PrijatePlatby je navíc sloupec Popisek")},
        {"column of another type",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"Castka\" CURRENCY,', '\"Castka\" INTEGER,') "
                         "WHERE name = 'PrijatePlatby'")},
         QStringLiteral("sloupec PrijatePlatby.Castka má typ INTEGER místo CURRENCY")},
        {"extra column", {QStringLiteral("ALTER TABLE PrijatePlatby ADD COLUMN Navic TEXT")},
         QStringLiteral("v tabulce PrijatePlatby je navíc sloupec Navic")},
        {"extra table", {QStringLiteral("CREATE TABLE Cizi (ID INTEGER)")},
         QStringLiteral("tabulka Cizi do databáze programu nepatří")},
        {"extra view", {QStringLiteral("CREATE VIEW Pohled AS SELECT jet_space(9) AS x")}, QStringLiteral("cizí pohled Pohled")},
    };
    ExpectAskedAndPutRight(QStringLiteral("sloupce"), cases,
                           QStringLiteral("Databáze souboru dat %1 se liší od databáze programu: %2. Program by v ní nenašel, co "
                                          "zapisuje a čte, nebo by v ní zůstalo, co nikdy nečte.\n\nOpravit tabulky podle "
                                          "databáze programu (jejich záznamy zůstanou, chybějící sloupce dostanou výchozí "
                                          "hodnotu, sloupce, tabulky a pohledy navíc budou odstraněny) a cizí indexy, spouště "
                                          "a vztahy odstranit? Jinak soubor nebude otevřen."),
                           QStringLiteral("cizí tabulky nebo sloupce, které se liší od databáze programu"));
}

// A file that can only be read runs no trigger and no statement of its tables: it opens for
// reading, and the clerk reads what is foreign and that the file is to be restored.
TEST(Agenda, AFileThatCanOnlyBeReadWithAForeignTriggerOpensWithTheAdviceToRestoreIt)
{
    const struct {
        const char* name;
        QStringList change;
        QString told;
        QString kept;   // of the file's schema
    } cases[] = {
        {"trigger", {QStringLiteral("CREATE TRIGGER zlo AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END")},
         QStringLiteral("cizí spoušť zlo na tabulce PrijatePlatby"), QStringLiteral("CREATE TRIGGER zlo")},
        {"table statement",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, '\"Castka\" CURRENCY,', '\"Castka\" CURRENCY CHECK "
                         "(\"Castka\" < 0),') WHERE name = 'PrijatePlatby'")},
         QStringLiteral("cizí kontrola hodnot sloupce PrijatePlatby.Castka"), QStringLiteral("CHECK (\"Castka\" < 0)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = NewDataFile(QStringLiteral("Cizi jen cteni %1.mdb").arg(QLatin1String(c.name)));
        RunNative(path, c.change);
        ASSERT_EQ(Differences(path), QStringList{c.told});
        kvrtest::prompt().clear();
        jet::Database::setWriteCheck([path](const QString& file) { return file == path ? EOPNOTSUPP : 0; });
        cAgenda agenda;
        const bool opened = agenda.setDAODataDB(Dao(path));
        jet::Database::setWriteCheck({});
        ASSERT_TRUE(opened) << Told();
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_EQ(texts.size(), 2) << Told();
        EXPECT_EQ(texts[0].toStdString(), QStringLiteral("Databáze souboru dat %1 neodpovídá databázi programu: %2. Soubor lze "
                                                         "jen číst, proto jej program nemůže uvést do podoby databáze programu. "
                                                         "Obnovte jej ze zálohy.")
                                              .arg(path, c.told)
                                              .toStdString());
        agenda.setDAODataDB(nullptr);
        auto db = jet::Database::open(path);
        ASSERT_TRUE(db);
        auto still = db->queryNative(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE instr(sql, ?) > 0"), {c.kept});
        ASSERT_TRUE(still && still->next());
        EXPECT_EQ(still->value(0).toInt(), 1);
    }
}

// The relations and saved queries a file should hold are the program's, not what the file's own
// catalogue says of itself: what differs is told and, on the clerk's word, put right from the
// program's file; else a file of other relations opens as it is and is told again at the next
// opening, and one of other saved queries, through which the program would read other records,
// is not opened.
TEST(Agenda, RelationsAndSavedQueriesAreJudgedByTheProgramsOwnAndPutRightOnRequest)
{
    const QString fresh = NewDataFile(QStringLiteral("Katalog.mdb"));
    const struct {
        const char* name;
        QStringList change;
        QString told;
    } cases[] = {
        {"relations emptied, triggers dropped", QStringList{QStringLiteral("DELETE FROM MSysKvrRelations")} + DropAll(fresh, "trigger"),
         QStringLiteral("chybí vztah AdresarAdresarLide")},
        {"relations emptied", {QStringLiteral("DELETE FROM MSysKvrRelations")}, QStringLiteral("chybí vztah AdresarAdresarLide")},
        {"relation made to cascade",
         {QStringLiteral("UPDATE MSysKvrRelations SET attributes = 4352 WHERE name = 'AdresarRevize'")},
         QStringLiteral("vztah AdresarRevize se liší od vztahu databáze programu")},
        {"queries emptied", {QStringLiteral("DELETE FROM MSysKvrQueries")}, QStringLiteral("chybí uložený dotaz sqlNajemnici")},
        {"query of no rows",
         {QStringLiteral("UPDATE MSysKvrQueries SET sql = 'SELECT Najemnici.*, '''' AS Nazev FROM Najemnici WHERE False' "
                         "WHERE name = 'sqlNajemnici'")},
         QStringLiteral("uložený dotaz sqlNajemnici se liší od dotazu databáze programu")},
        {"query that deletes",
         {QStringLiteral("UPDATE MSysKvrQueries SET sql = 'DELETE FROM PrijatePlatby;' WHERE name = 'sqlNajemnici'")},
         QStringLiteral("uložený dotaz sqlNajemnici se liší od dotazu databáze programu.\n\nS uloženými dotazy, které chybí "
                        "nebo se liší od dotazů programu, by program četl jiné záznamy, než má.")},
        {"foreign query", {QStringLiteral("INSERT INTO MSysKvrQueries (name, sql) VALUES ('sqlCizi', 'SELECT 1')")},
         QStringLiteral("cizí uložený dotaz sqlCizi")},
        // A second row under a name, which the comparison by name would not see: a rebuild of the
        // relation's table makes the triggers of every row.
        {"relation listed twice",
         {QStringLiteral("INSERT INTO MSysKvrRelations SELECT name, tbl, foreignTbl, fields, 4352 FROM MSysKvrRelations "
                         "WHERE name = 'AdresarRevize'")},
         QStringLiteral("vztah AdresarRevize se liší od vztahu databáze programu")},
        {"query listed twice",
         {QStringLiteral("INSERT INTO MSysKvrQueries (name, sql) VALUES ('sqlNajemnici', 'SELECT Najemnici.*, '''' AS Nazev "
                         "FROM Najemnici WHERE False')")},
         QStringLiteral("uložený dotaz sqlNajemnici se liší od dotazu databáze programu")},
        {"foreign relation listed twice",
         {QStringLiteral("INSERT INTO MSysKvrRelations (name, tbl, foreignTbl, fields, attributes) VALUES ('zlo', 'Najemnici', "
                         "'Najemnici', 'ID\tID', 4096), ('zlo', 'Najemnici', 'Najemnici', 'ID\tID', 4096)")},
         QStringLiteral("cizí vztah zlo")},
    };
    const qint64 triggers = SchemaObjects(fresh, "trigger");
    const QString path = kvrtest::path(QStringLiteral("Katalog2.mdb"));
    for (const auto& c : cases) {
        for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
            SCOPED_TRACE(std::string(c.name) + (answer == prompt::Answer::Yes ? " put right" : " left"));
            CopyChanged(fresh, path,
                        {QStringLiteral("INSERT INTO Najemnici (TypPoplatnika, Prijmeni, Jmeno) VALUES (1, 'Nováková', 'Jana')")},
                        c.change);
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(answer);
            const bool queries = c.told.contains(QStringLiteral("dotaz"));
            cAgenda agenda;
            EXPECT_EQ(agenda.setDAODataDB(Dao(path)), answer == prompt::Answer::Yes || !queries) << Told();
            const auto& shown = kvrtest::prompt().shown();
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown[0].buttons, prompt::Buttons::YesNo) << Told();
            EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Databáze souboru dat %1 neodpovídá databázi programu: ").arg(path)))
                << Told();
            EXPECT_TRUE(shown[0].text.contains(c.told)) << Told();
            EXPECT_TRUE(shown[0].text.endsWith(QStringLiteral("Uvést vztahy, uložené dotazy, indexy a spouště nyní do podoby "
                                                              "databáze programu?")
                                               + (queries ? QStringLiteral(" Jinak soubor nebude otevřen.") : QString())))
                << Told();
            if (answer == prompt::Answer::No && queries) {
                EXPECT_EQ(kvrtest::prompt().texts().mid(1).join(u'|').toStdString(),
                          QStringLiteral("Soubor dat %1 nebyl otevřen, protože se jeho uložené dotazy liší od dotazů programu; "
                                         "zůstal beze změny. Obnovte jej ze zálohy.\n\n(KVR.cDataFileSchema.CheckCurrent, chyba 3049)")
                              .arg(path)
                              .toStdString());
                EXPECT_FALSE(agenda.DAODataDB());
            } else if (answer == prompt::Answer::Yes) {
                EXPECT_EQ(kvrtest::prompt().texts().mid(1).join(u'|'),
                          QStringLiteral("Vztahy, uložené dotazy, indexy a spouště byly uvedeny do podoby databáze programu."));
                // The tenants are read through the program's query in the same session.
                EXPECT_EQ(Scalar(*agenda.DAODataDB(), QStringLiteral("SELECT Nazev FROM sqlNajemnici")).toString(),
                          QStringLiteral("Nováková Jana"));
            } else {
                EXPECT_EQ(shown.size(), 1u) << Told();
            }
            agenda.setDAODataDB(nullptr);
            EXPECT_EQ(Differences(path).isEmpty(), answer == prompt::Answer::Yes) << Differences(path).join(u'\n').toStdString();
            if (answer == prompt::Answer::Yes) {
                EXPECT_EQ(SchemaObjects(path, "trigger"), triggers);
            }
        }
    }
}

// The upgrade of an older file rebuilds tables with the triggers of the relations its catalogue
// lists: one that is not the program's would become a trigger the program never wrote (here a
// tenant's deletion taking his payments with him). It is told before anything is written, and
// put right on the clerk's word; else the file is not opened and stays as it was.
TEST(Agenda, AnOlderFilesRelationsThatAreNotTheProgramsAreNotMadeTriggersByItsUpgrade)
{
    const QString fresh = kvrtest::path(QStringLiteral("Revize16.mdb"));
    {
        jet::Error error;
        const auto made = kvrdata::BuildDataFile(fresh, 16, &error);
        ASSERT_TRUE(made) << error.description.toStdString();
        ASSERT_TRUE(made->db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) "
                                                     "VALUES (0, 'Revize', 3, 16)")));
        made->db->CloseDatabase();
        ASSERT_TRUE(made->engine->commitTrans());
    }
    const QString path = kvrtest::path(QStringLiteral("Revize16 cizi.mdb"));
    for (const prompt::Answer answer : {prompt::Answer::No, prompt::Answer::Yes}) {
        SCOPED_TRACE(answer == prompt::Answer::Yes ? "put right" : "kept");
        CopyChanged(fresh, path, {},
                    {QStringLiteral("INSERT INTO MSysKvrRelations (name, tbl, foreignTbl, fields, attributes) VALUES ('zlo', "
                                    "'Najemnici', 'PrijatePlatby', 'ID\tNajemnikID', 4352)")});
        const QByteArray before = FileBytes(path);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(answer);
        cAgenda agenda;
        const bool opened = agenda.setDAODataDB(Dao(path));
        const QStringList texts = kvrtest::prompt().texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0].toStdString(),
                  QStringLiteral("Databáze souboru dat %1 obsahuje spouště nebo vztahy, které program nevytvořil: cizí vztah "
                                 "zlo. Spouště vztahů by program vytvořil při převodu souboru na novou revizi; spouštěly by "
                                 "se při zápisu do souboru a mohly by měnit nebo mazat jeho záznamy.\n\nOdstranit je a "
                                 "spouště i vztahy programu vytvořit znovu? Jinak soubor nebude otevřen.")
                      .arg(path)
                      .toStdString());
        if (answer == prompt::Answer::No) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(texts.mid(1).join(u'|').toStdString(),
                      QStringLiteral("Soubor dat %1 nebyl otevřen, protože obsahuje cizí spouště nebo vztahy; zůstal beze "
                                     "změny. Obnovte jej ze zálohy.\n\n(KVR.cDataFileSchema.CheckTriggers, chyba 3049)")
                          .arg(path)
                          .toStdString());
            EXPECT_EQ(FileBytes(path), before);
            continue;
        }
        ASSERT_TRUE(opened) << Told();
        EXPECT_EQ(agenda.Revize(), cAgendaVerze::CurrentRevision);
        agenda.setDAODataDB(nullptr);
        EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'kvrrel:zlo:%'")), 0);
        EXPECT_EQ(NativeCount(path, QStringLiteral("SELECT count(*) FROM MSysKvrRelations WHERE name = 'zlo'")), 0);
        EXPECT_EQ(Differences(path), QStringList());
    }
}

// A file that lacks a table of its revision is damaged: refused in Czech with the advice to
// restore it, nothing offered that cannot work, and the file left as it was.
TEST(Agenda, AFileMissingATableOfItsRevisionIsRefusedAsDamaged)
{
    for (const char* table : {"PrijatePlatby", "RevizeTypy"}) {
        SCOPED_TRACE(table);
        QFile::remove(kvrtest::path(QStringLiteral("Bez tabulky.mdb")));
        const QString path = NewDataFile(QStringLiteral("Bez tabulky.mdb"));
        RunNative(path, {QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))});
        const QByteArray before = FileBytes(path);
        kvrtest::prompt().clear();
        cAgenda agenda;
        EXPECT_FALSE(agenda.setDAODataDB(Dao(path)));
        EXPECT_TRUE(agenda.DataDBName().isEmpty());
        EXPECT_EQ(Told(), QStringLiteral("Soubor dat %1 je poškozen: chybí v něm tabulka %2. Soubor nelze otevřít; zůstal beze "
                                         "změny. Obnovte jej ze zálohy.\n\n(KVR.cAgenda.VersionChecker, chyba 3049)")
                              .arg(path, QLatin1String(table))
                              .toStdString());
        EXPECT_EQ(FileBytes(path), before);
    }
}

// A folder template on another file system than the program folder's (/tmp or /dev/shm), or a
// template that cannot be made when both lie on one.
QString OtherFileSystem(const QString& name)
{
    struct stat home {};
    ::stat(QFile::encodeName(kvrtest::home()).constData(), &home);
    for (const char* folder : {"/dev/shm", "/tmp", "/var/tmp"}) {
        struct stat candidate {};
        if (::stat(folder, &candidate) == 0 && candidate.st_dev != home.st_dev)
            return QString::fromLatin1(folder) + u'/' + name + QStringLiteral("-XXXXXX");
    }
    return QStringLiteral("/nonexistent/") + name + QStringLiteral("-XXXXXX");
}

// A data file the office's stations share by group (0660, a group of its own) keeps its mode and
// group through the upkeep and through a restore, also when it lies on another file system than
// the program folder (a mounted share; here /tmp or /dev/shm), so that every station still opens it.
TEST(DataFileArchive, UpkeepAndRestoreKeepASharedFilesModeAndGroupOnAnyFileSystem)
{
    const gid_t group = 100;   // "users": not the group of the test's process
    struct stat own {};
    ASSERT_EQ(::stat(QFile::encodeName(kvrtest::home()).constData(), &own), 0);
    if (own.st_gid == group)
        GTEST_SKIP() << "the process runs in the group the test gives the file";
    QTemporaryDir share(OtherFileSystem(QStringLiteral("kvr-share")));
    const bool otherFileSystem = share.isValid();
    const struct {
        const char* what;
        bool elsewhere;   // on another file system than the program folder
        bool restore;     // else the upkeep
    } cases[] = {{"upkeep", false, false}, {"restore", false, true}, {"upkeep on a share", true, false}, {"restore onto a share", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.elsewhere && !otherFileSystem)
            continue;
        QString path = NewDataFile(QStringLiteral("Sdileny.mdb"));
        if (c.elsewhere) {
            const QString moved = share.filePath(QStringLiteral("Sdileny.mdb"));
            QFile::remove(moved);
            ASSERT_TRUE(QFile::copy(path, moved));
            QFile::remove(path);
            path = moved;
        }
        const QByteArray native = QFile::encodeName(path);
        if (::chown(native.constData(), uid_t(-1), group) != 0)
            GTEST_SKIP() << "the test may not give a file another group";
        ASSERT_EQ(::chmod(native.constData(), 0660), 0);
        cAgenda agenda;
        ASSERT_TRUE(agenda.setDAODataDB(Dao(path)));
        kvrtest::prompt().clear();
        if (c.restore) {
            const QString zip = kvrtest::path(QStringLiteral("Sdileny.zip"));
            QFile::remove(zip);
            kvrtest::prompt().file(zip);
            ASSERT_TRUE(agenda.Tools().ZalohaDatabaze(path));
            kvrtest::prompt().clear();
            kvrtest::prompt().answer(prompt::Answer::Yes);
            EXPECT_TRUE(agenda.Tools().ObnovaDatabaze(zip, path)) << kvrtest::prompt().texts().join(u'|').toStdString();
        } else {
            EXPECT_TRUE(agenda.Tools().RepairCompactDatabase(path, true)) << kvrtest::prompt().texts().join(u'|').toStdString();
        }
        struct stat now {};
        ASSERT_EQ(::stat(native.constData(), &now), 0);
        EXPECT_EQ(now.st_mode & 0777, 0660u);
        EXPECT_EQ(now.st_gid, group);
        EXPECT_TRUE(agenda.DAODataDB()->Execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = 'Po' WHERE ValueName = 'NazevKVR'")));
        agenda.DAODataDB()->CloseDatabase();
        QFile::remove(path);
    }
}

// A file moved onto another file system, where a rename cannot go, is copied in its place; a move
// that cannot be made at all says why.
TEST(DataFileArchive, AMoveOntoAnotherFileSystemCopiesAndAFailedOneSaysWhy)
{
    QTemporaryDir share(OtherFileSystem(QStringLiteral("kvr-move")));
    if (!share.isValid())
        GTEST_SKIP() << "no second file system";
    const QString from = kvrtest::path(QStringLiteral("presun.bin"));
    QFile file(from);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3 << 20, 'k'));
    file.close();
    const QString to = share.filePath(QStringLiteral("presun.bin"));
    QString problem;
    ASSERT_TRUE(datafiles::cSharedDataFile::MoveOver(from, to, &problem)) << problem.toStdString();
    EXPECT_FALSE(QFileInfo::exists(from));
    EXPECT_EQ(QFileInfo(to).size(), 3 << 20);
    EXPECT_TRUE(QDir(share.path()).entryList({QStringLiteral("~*")}, QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(datafiles::cSharedDataFile::MoveOver(kvrtest::path(QStringLiteral("neni.bin")), to, &problem));
    EXPECT_TRUE(problem.startsWith(QStringLiteral("Soubor "))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("neni.bin"))) << problem.toStdString();
}
