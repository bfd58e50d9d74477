/*
 * Drives cKVRApplication, and once the main window, against database files made for each test. The
 * helpers build a system database or a data file, and setLastData names the file that
 * PripojDataKVR is to open. The tests then look at three things: the agenda that became current,
 * the row in the register table SeznamKVR, and the messages shown. Those messages gather in one
 * shared prompt recorder, so a test that counts them clears it before the call in question.
 */
#include "KVR/app/frmMain.h"
#include "KVR/session/IAgenda.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"

#include "KVRZaklad/rent/cSipoKody.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"
#include "platform/testsupport/WatchedPipe.h"

#include <QDir>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// A file with the system tables the shell reads.
QString makeSystemDatabase(const QString& name, const QStringList& locations = {})
{
    const QString file = kvrtest::path(name);
    cDAODBServices db;
    db.CreateWorkspace(QString(), QString(), QString());
    // EXPECT is used in these helpers because a failed ASSERT returns without a value, which a
    // function with a result cannot do. After a failure the helper goes on and the test is marked
    // failed.
    EXPECT_TRUE(db.CreateDatabase(file));
    EXPECT_TRUE(db.Execute(QStringLiteral("CREATE TABLE Uzivatele (ID COUNTER, Jmeno TEXT(50))")));
    EXPECT_TRUE(db.Execute(QStringLiteral("CREATE TABLE SeznamKVR (ID COUNTER, Nazev TEXT(100), Location TEXT(255), LastUse DATETIME)")));
    // Only Location is filled. LastUse stays Null, which lets a test tell a row the program has
    // stamped from one it has left alone.
    for (const QString& location : locations) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SeznamKVR"), 2);
        rs->AddNew();
        rs->setValue(QStringLiteral("Location"), location);
        rs->Update();
        rs->Close();
    }
    db.CloseDatabase();
    return file;
}

// A whole data file from the template, named as asked.
QString currentDataFile(const QString& name, const QString& nazev)
{
    const QString file = datafiletest::NewDataFile(name);
    // An empty name leaves the one from the template. The UPDATE adds no row, so it relies on the
    // template holding a NazevKVR parameter.
    if (!nazev.isEmpty()) {
        cDAODBServices db;
        EXPECT_TRUE(db.Init(file));
        EXPECT_TRUE(db.Execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = ? WHERE ValueName = 'NazevKVR'"), {nazev}));
        db.CloseDatabase();
    }
    return file;
}

// A data file at the current revision, or at an older one its least form: the settings only.
QString makeDataFile(const QString& name, const QString& nazev = QString(), int revision = cAgendaVerze::CurrentRevision)
{
    if (revision == cAgendaVerze::CurrentRevision)
        return currentDataFile(name, nazev);
    // The older form has a Pasporty table with nothing but its ID and a parameter table whose
    // "Revize" row states the revision. That is enough to be read as an old data file, but not to
    // be upgraded.
    const QString file = kvrtest::path(name);
    cDAODBServices db;
    db.CreateWorkspace(QString(), QString(), QString());
    EXPECT_TRUE(db.CreateDatabase(file));
    EXPECT_TRUE(db.Execute(QStringLiteral("CREATE TABLE Pasporty (ID COUNTER)")));
    EXPECT_TRUE(db.Execute(QStringLiteral("CREATE TABLE ParametryKVR (ID COUNTER, UserID LONG, ValueName TEXT(20), "
                                          "ValueType LONG, ValueLong LONG, ValueDouble DOUBLE, ValueString MEMO)")));
    EXPECT_TRUE(db.Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, %1)")
                               .arg(revision)));
    // Unlike the template, this new table has no NazevKVR row, so the name is added as a row of
    // its own.
    if (!nazev.isEmpty()) {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ParametryKVR"), 2);
        rs->AddNew();
        rs->setValue(QStringLiteral("UserID"), 0);
        rs->setValue(QStringLiteral("ValueName"), QStringLiteral("NazevKVR"));
        rs->setValue(QStringLiteral("ValueType"), 8);
        rs->setValue(QStringLiteral("ValueString"), nazev);
        rs->Update();
        rs->Close();
    }
    db.CloseDatabase();
    return file;
}

// The result of Init is not checked: a file that does not exist still gives an object, and the
// test can see how setDAOSystemDB answers to it.
std::shared_ptr<cDAODBServices> services(const QString& file)
{
    auto db = std::make_shared<cDAODBServices>();
    db->Init(file);
    return db;
}

// An unknown location and a row without a stamp both give a null value. A value that is not null
// therefore proves both that the row exists and that it was stamped.
QVariant lastUse(const QString& systemFile, const QString& location)
{
    cDAODBServices db;
    db.Init(systemFile);
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM SeznamKVR"), 4);
    while (rs && !rs->isEOF()) {
        // Comparing in code rather than in the SQL text spares quoting a path with an apostrophe,
        // such as "O'Brien.mdb".
        if (rs->fields()[QStringLiteral("Location")].Value().toString() == location)
            return rs->fields()[QStringLiteral("LastUse")].Value();
        rs->MoveNext();
    }
    return QVariant();
}

// Has to run before PripojDataKVR, or before the window's Load, which take the path from this
// setting.
void setLastData(const QString& path)
{
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), path);
}

TEST(ApplicationObject, OnlyASystemDatabaseIsTakenAsOne)
{
    const QString data = makeDataFile("data.mdb");
    cKVRApplication app;
    EXPECT_EQ(app.SystemDBConnection(), nullptr);
    // Both a real data file and a path with no file are refused, and neither refusal may leave a
    // half-set database behind.
    EXPECT_FALSE(app.setDAOSystemDB(services(data)));
    EXPECT_FALSE(app.setDAOSystemDB(services(kvrtest::path("nic.mdb"))));
    EXPECT_EQ(app.DAOSystemDB(), nullptr);
    EXPECT_EQ(app.SystemDBConnection(), nullptr);

    const QString system = makeSystemDatabase("KVR.MDB");
    ASSERT_TRUE(app.setDAOSystemDB(services(system)));
    EXPECT_EQ(app.SystemDBName(), system);
    const auto connection = app.SystemDBConnection();
    ASSERT_NE(connection, nullptr);
    // The second call must return the same connection, not open another one. Setting the database
    // to null then drops it.
    EXPECT_EQ(app.SystemDBConnection(), connection);
    app.setDAOSystemDB(nullptr);
    EXPECT_EQ(app.SystemDBConnection(), nullptr);
}

TEST(ApplicationObject, WithoutAUsableLastDataFileTheDataFileWindowIsOffered)
{
    kvrtest::prompt().clear();
    int offered = 0;
    const auto offer = [&] { ++offered; };
    cKVRApplication app;
    // With no last file set, the offer comes without a message. Having nothing to open is no
    // failure, so the result is true here and also for the vanished file below.
    EXPECT_TRUE(app.PripojDataKVR(offer));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    // A last agenda moved or deleted since is named, once, and the register offered.
    setLastData(kvrtest::path("smazany.mdb"));
    EXPECT_TRUE(app.PripojDataKVR(offer));
    // The counter covers both calls, one offer each, while the recorder holds the single message
    // of the second call.
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(app.Agenda(), nullptr);
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Soubor dat \"%1\", se kterým program naposledy pracoval, nebyl nalezen (byl přesunut, "
                                         "přejmenován nebo smazán).\nProgram pokračuje bez otevřené agendy; otevřete ji v okně "
                                         "Připojení dat.")
                              .arg(kvrtest::path("smazany.mdb"))});
}

// A pipe or a folder at the last data file's path is refused before anything opens it (reading a
// pipe would hang the start for good), the clerk is told what it is, and the register follows.
TEST(ApplicationObject, ALastDataFileThatIsNoFileIsRefusedUnopened)
{
    const QString pipe = kvrtest::path("Posledni.mdb");
    // The pipe is made before the start is tried and watched until the end, so an attempt to open
    // it at any point in between is noticed.
    kvrtest::WatchedPipe watch(pipe);
    ASSERT_TRUE(watch.made());
    const QString folder = kvrtest::path("Slozka.mdb");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each path gets a new application and an emptied recorder, so one message and one offer are
    // expected per round. Unlike a vanished file, these give false.
    for (const QString& path : {pipe, folder}) {
        SCOPED_TRACE(path.toStdString());
        setLastData(path);
        kvrtest::prompt().clear();
        int offered = 0;
        cKVRApplication app;
        EXPECT_FALSE(app.PripojDataKVR([&] { ++offered; }));
        EXPECT_EQ(app.Agenda(), nullptr);
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(kvrtest::prompt().texts(),
                  QStringList{QStringLiteral("Datový soubor \"%1\" nelze otevřít: není to soubor !\nProgram pokračuje bez "
                                             "otevřené agendy; otevřete ji v okně Připojení dat.")
                                  .arg(path)});
    }
    // Release gives false when nobody has opened the pipe, so it has to come after the loop.
    EXPECT_FALSE(watch.Release()) << "the pipe was opened";
}

// A copy of the template set as the last agenda is refused at the start as the attaching refuses
// it, and stays as it was: opening it would write it.
TEST(ApplicationObject, ACopyOfTheTemplateAsTheLastDataFileIsRefused)
{
    const QString shipped = datafiletest::ShippedDataFile(QStringLiteral("vzor.mdb"), QStringLiteral("vzor"));
    const QString kopie = kvrtest::path("Kopie vzoru.mdb");
    // QFile::copy does not overwrite, so a copy left from an earlier run has to go first.
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(shipped, kopie));
    // The copy is made writable so that unchanged bytes at the end come from the refusal and not
    // from a read-only file.
    QFile::setPermissions(kopie, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = kvrtest::readFile(kopie);
    setLastData(kopie);
    kvrtest::prompt().clear();
    cKVRApplication app;
    EXPECT_FALSE(app.PripojDataKVR());
    EXPECT_EQ(app.Agenda(), nullptr);
    EXPECT_EQ(kvrtest::prompt().texts(),
              QStringList{QStringLiteral("Datový soubor \"%1\" nelze otevřít: je to kopie vzorové databáze programu, ze které se "
                                         "vytvářejí nové soubory dat, ne soubor dat správy !\nProgram pokračuje bez otevřené "
                                         "agendy; otevřete ji v okně Připojení dat.")
                              .arg(kopie)});
    EXPECT_EQ(kvrtest::readFile(kopie), before);
}

TEST(ApplicationObject, TheLastDataFileBecomesTheAgendaAndIsStamped)
{
    // The apostrophe in the name checks that the path survives the register's search and update.
    const QString data = makeDataFile("O'Brien.mdb");
    // The register also lists a second location, which must stay without a stamp: only the row of
    // the opened file may change.
    const QString system = makeSystemDatabase("KVR.MDB", {kvrtest::path("jiny.mdb"), data});
    cKVRApplication app;
    ASSERT_TRUE(app.setDAOSystemDB(services(system)));
    setLastData(data);
    // Two seconds are taken off so that a stamp stored more coarsely than the clock runs does not
    // fall before the start of the test.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    EXPECT_TRUE(app.PripojDataKVR());
    ASSERT_NE(app.Agenda(), nullptr);
    // The full agenda, with its tools and properties, is what the program opens.
    ASSERT_NE(dynamic_cast<cAgenda*>(app.Agenda().get()), nullptr);
    EXPECT_EQ(app.Agenda()->DataDBName(), data);
    EXPECT_GE(lastUse(system, data).toDateTime(), before);
    EXPECT_TRUE(lastUse(system, kvrtest::path("jiny.mdb")).isNull());
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST(ApplicationObject, AnOpenedFileMissingFromTheRegisterJoinsItWithItsName)
{
    const QString data = makeDataFile("Lipa.mdb");
    // The register starts empty, so the row found later can only come from the opening. Its name
    // must be the one the agenda itself gives.
    const QString system = makeSystemDatabase("KVR.MDB");
    cKVRApplication app;
    ASSERT_TRUE(app.setDAOSystemDB(services(system)));
    setLastData(data);
    ASSERT_TRUE(app.PripojDataKVR());
    EXPECT_FALSE(lastUse(system, data).isNull());
    cDAODBServices db;
    db.Init(system);
    EXPECT_EQ(systemdbtest::Scalar(db, QStringLiteral("SELECT Nazev FROM SeznamKVR WHERE Location = ?"), {data}).toString(),
              app.Agenda()->NazevKVR());
    // A second start stamps the same row.
    cKVRApplication again;
    ASSERT_TRUE(again.setDAOSystemDB(services(system)));
    ASSERT_TRUE(again.PripojDataKVR());
    // A count of 1 after two starts shows that the second one found the existing row by its
    // location instead of adding another.
    EXPECT_EQ(systemdbtest::Scalar(db, QStringLiteral("SELECT COUNT(*) FROM SeznamKVR")).toInt(), 1);
}

TEST(ApplicationObject, SipoCodesAreReadOnceFromTheSystemDatabase)
{
    cKVRApplication app;
    EXPECT_EQ(app.SIPOKody(), nullptr);
    // The complete system database is needed here, as the one from makeSystemDatabase has no
    // SIPOKody table.
    const auto system = systemdbtest::NewSystemDb();
    const QString insert = QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, True)");
    ASSERT_TRUE(system->Execute(insert, {QStringLiteral("G1"), QStringLiteral("101"), QStringLiteral("Nájemné")}));
    ASSERT_TRUE(app.setDAOSystemDB(system));
    const auto codes = app.SIPOKody();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->Count(), 1);
    // The second code is written after the first read. The same object and a count still at 1
    // prove that the table is not read again; taking the database away drops the codes.
    ASSERT_TRUE(system->Execute(insert, {QStringLiteral("G2"), QStringLiteral("102"), QStringLiteral("Služby")}));
    EXPECT_EQ(app.SIPOKody(), codes);
    EXPECT_EQ(codes->Count(), 1);
    app.setDAOSystemDB(nullptr);
    EXPECT_EQ(app.SIPOKody(), nullptr);
}

// A code the program could not have written: the system database is told damaged, and how to get
// a sound one; the sound codes are read.
TEST(ApplicationObject, ADamagedSipoCodeTellsTheSystemDatabaseDamaged)
{
    cKVRApplication app;
    const auto system = systemdbtest::NewSystemDb();
    const QString insert = QStringLiteral("INSERT INTO SIPOKody (RowGUID, Kod, Nazev, [Use]) VALUES (?, ?, ?, True)");
    ASSERT_TRUE(system->Execute(insert, {QStringLiteral("G1"), QStringLiteral("101"), QStringLiteral("Nájemné")}));
    // The empty QVariant stores Null as the row's RowGUID. The row before it is sound and must
    // still be read, hence the count of 1.
    ASSERT_TRUE(system->Execute(insert, {QVariant(), QStringLiteral("102"), QStringLiteral("Služby")}));
    ASSERT_TRUE(app.setDAOSystemDB(system));
    kvrtest::prompt().clear();
    const auto codes = app.SIPOKody();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->Count(), 1);
    const QStringList shown = kvrtest::prompt().texts();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    // The start and the end of the message are compared and the advice between them is left open,
    // so its wording may change without breaking the test.
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Systémová databáze %1 je poškozena: záznam tabulky SIPOKody nelze načíst, pole "
                                                   "RowGUID je prázdné. Ukončete program a nahraďte soubor jeho zálohou")
                                        .arg(QDir::toNativeSeparators(system->DatabaseName()))))
        << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("(KVRZaklad.cSipoKodyItem.LoadData, chyba 94)"))) << shown[0].toStdString();
}

TEST(ApplicationObject, AFileThatDoesNotOpenAsDataIsNotMadeCurrent)
{
    const QString system = makeSystemDatabase("KVR.MDB");
    cKVRApplication app;
    // The system database is a good choice of wrong file: it exists and opens as a database, so
    // the refusal has to come from what it contains.
    setLastData(system);
    kvrtest::prompt().clear();
    EXPECT_FALSE(app.PripojDataKVR());
    EXPECT_EQ(app.Agenda(), nullptr);
    // The agenda tells why, naming the file; the start adds no second box.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'\n').toStdString();
    EXPECT_TRUE(kvrtest::prompt().texts()[0].startsWith(QStringLiteral("Soubor \"%1\" je systémová databáze programu").arg(system)))
        << kvrtest::prompt().texts()[0].toStdString();
}

TEST(ApplicationObject, AFileThatFailsItsUpgradeIsNotMadeCurrent)
{
    // Revision 15 lacks everything the next steps change, so the upgrade stops.
    const QString stary = makeDataFile("stary.mdb", QString(), 15);
    setLastData(stary);
    cKVRApplication app;
    kvrtest::prompt().clear();
    EXPECT_FALSE(app.PripojDataKVR());
    EXPECT_EQ(app.Agenda(), nullptr);
    // The agenda tells why, naming the file; the start adds no second box.
    ASSERT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'\n').toStdString();
    // The message must give the revision the file states, 15, which makeDataFile wrote into its
    // "Revize" row.
    EXPECT_TRUE(kvrtest::prompt().texts()[0].startsWith(QStringLiteral("Soubor dat %1 uvádí revizi 15").arg(stary)))
        << kvrtest::prompt().texts()[0].toStdString();
}

TEST(ApplicationObject, ClearingTheAgendaClosesItsFile)
{
    struct Counting : IAgenda {
        int* closed;
        explicit Counting(int* c) : closed(c) { }
        bool setDAODataDB(std::shared_ptr<cDAODBServices>) override { return true; }
        void Close() override { ++*closed; }
        QString DataDBName() const override { return {}; }
        QString NazevKVR() const override { return {}; }
    };
    int closed = 0;
    cKVRApplication app;
    app.setAgenda(std::make_shared<Counting>(&closed));
    app.setAgenda(nullptr);
    // Checked while the application still exists, so the one closing comes from setAgenda(nullptr)
    // and not from the destructor.
    EXPECT_EQ(closed, 1);
}

TEST(ApplicationObject, TheMainWindowShowsTheNameOfTheDataFile)
{
    // The name is written into the data file before the window exists. Load has to find the file
    // through the setting and carry the name to the status panel, which covers the whole path from
    // file to screen.
    setLastData(makeDataFile("lipa.mdb", "SVJ Lípová"));
    frmMain window;
    ASSERT_TRUE(window.Load());
    EXPECT_TRUE(window.HasAgenda());
    EXPECT_EQ(window.StatusPanel("data"), "SVJ Lípová");
}

} // namespace
