// The start with a last data file that cannot be opened: the clerk hears once which file and why,
// and the data-file register follows with its entries.
#include "KVR/app/IMainWindowSession.h"
#include "KVR/app/frmMain.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "platform/core/jet/Database.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <chrono>
#include <functional>
#include <optional>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The start-up side with a real system database whose register names one sound data file.
class RegisterSession : public IMainWindowSession {
public:
    // One system database serves every window started on this session, because AttachSystemDB
    // hands over this same pointer each time.
    std::shared_ptr<cDAODBServices> system = systemdbtest::NewSystemDb();

    RegisterSession()
    {
        // This single row is why the tests expect exactly one entry in the register. EXPECT is
        // used because a fatal assertion cannot stand in a constructor.
        EXPECT_TRUE(system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES (?, ?)"),
                                    {QStringLiteral("SVJ Lípová"), datafiletest::NewDataFile(QStringLiteral("Lipa.mdb"))}));
    }
    bool AttachSystemDB(cKVRApplication& app, QWidget*) override { return app.setDAOSystemDB(system); }
    bool Login(cKVRApplication&, QWidget*) override { return true; }
    QString UserFullName() const override { return QStringLiteral("Jana Nováková"); }
};

// Runs the statements on an existing file through executeNative(), where OtherDatabase uses
// Execute(). A failed ASSERT leaves only this function, not the test that called it, so the caller
// goes on with the file as it is.
void Native(const QString& path, const QStringList& statements)
{
    cDAODBServices db;
    ASSERT_TRUE(db.Init(path) && db.OpenDatabase());
    for (const QString& sql : statements)
        ASSERT_TRUE(db.Database()->executeNative(sql)) << sql.toStdString();
    db.CloseDatabase();
}

void Write(const QString& path, const QByteArray& bytes)
{
    // Truncate drops the old content, so a shorter text leaves no tail of the former file. The
    // QFile closes at the end of the function, which flushes the bytes before the start reads
    // them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file of the engine made of these tables.
QString OtherDatabase(const QString& name, const QStringList& statements)
{
    const QString file = kvrtest::path(name);
    cDAODBServices db;
    // The workspace is set up before the database is created in it. The checks below are EXPECT,
    // since ASSERT needs a function that returns void and this one returns the path.
    db.CreateWorkspace(QString(), QString(), QString());
    EXPECT_TRUE(db.CreateDatabase(file));
    for (const QString& sql : statements)
        EXPECT_TRUE(db.Execute(sql)) << sql.toStdString();
    db.CloseDatabase();
    return file;
}

// What one start showed to the clerk, gathered by Start() so that the tests can check it after the
// main window is gone.
struct Outcome {
    QStringList told;   // the boxes that tell, questions left out
    int registers = 0;
    // Stays -1 when no register came up, which keeps that apart from a register with an empty list
    // (0).
    int entries = -1;   // what the register listed
    bool agenda = false;
};

// Runs one whole start with the given path stored as the last data file and closes the register
// when it appears. An answer is passed only where the start is expected to ask a question; without
// one, a question would find no answer prepared here.
Outcome Start(RegisterSession& session, const QString& last, const std::optional<prompt::Answer>& answer)
{
    registry::Store::instance().setString(registry::configKey(), QStringLiteral("LastKVRData"), last);
    // Cleared before each start, so that the boxes of the previous case are not counted in this
    // one.
    kvrtest::prompt().clear();
    if (answer)
        kvrtest::prompt().answer(*answer);
    Outcome outcome;
    frmMain window(&session);
    // The handler has to be in place before Load(), because the modal register holds Load() up
    // until somebody closes it. Other modal widgets are passed over with false. The outcome is
    // captured by reference and outlives the handler's work.
    const auto stop = systemdbtest::WhenModalWidget([&outcome](QWidget* modal) {
        auto* register_ = qobject_cast<frmPripojeniDat*>(modal);
        if (!register_)
            return false;
        ++outcome.registers;
        // The list is counted before the click on cmdStorno, while the dialog is still open.
        outcome.entries = register_->findChild<QTreeWidget*>(QStringLiteral("lvwData"))->topLevelItemCount();
        register_->findChild<QPushButton*>(QStringLiteral("cmdStorno"))->click();
        return true;
    }, std::chrono::seconds(60));
    // Load() has to succeed even though the data file is refused: the start goes on without an
    // agenda instead of ending the program.
    EXPECT_TRUE(window.Load());
    *stop = true;
    outcome.agenda = window.HasAgenda();
    // Only boxes with a lone OK button are collected. The question about foreign triggers is
    // therefore not counted, and that case still expects one text like the others.
    for (const auto& shown : kvrtest::prompt().shown())
        if (shown.buttons == prompt::Buttons::Ok)
            outcome.told << shown.text;
    return outcome;
}

TEST(StartupRefusal, ALastDataFileThatIsRefusedIsToldOnceByNameAndTheRegisterFollowsWithItsEntries)
{
    // A directory whose name ends like a data file, so the name alone does not give it away.
    const QString folder = kvrtest::path(QStringLiteral("Slozka.mdb"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString shipped = datafiletest::ShippedDataFile(QStringLiteral("vzor.mdb"), QStringLiteral("vzor"));
    // Each make() runs just before its own start and returns the path to store. The why is a
    // fragment looked for in the told text, not the whole message. An answer is given only in the
    // case that asks a question.
    const struct {
        const char* what;
        std::function<QString()> make;
        QString why;
        std::optional<prompt::Answer> answer = std::nullopt;
    } cases[] = {
        {"damaged",
         [] {
             // The first 100 bytes of a sound file are kept. The file is read as an argument,
             // before Write() opens and truncates it.
             const QString path = datafiletest::NewDataFile(QStringLiteral("Poskozeny.mdb"));
             Write(path, kvrtest::readFile(path).left(100));
             return path;
         },
         QStringLiteral("Soubor dat je poškozen")},
        {"no database",
         [] {
             const QString path = kvrtest::path(QStringLiteral("Bajty.mdb"));
             Write(path, QByteArray(8192, 'x'));
             return path;
         },
         QStringLiteral("není databází programu Kaveron")},
        {"not a data file", [] { return OtherDatabase(QStringLiteral("Jiny.mdb"), {QStringLiteral("CREATE TABLE Pokus (ID COUNTER)")}); },
         QStringLiteral("Soubor není datovým souborem programu")},
        {"the system database", [] { return kvrtest::path(QStringLiteral("KVR.MDB")); },
         QStringLiteral("je systémová databáze programu")},
        {"foreign trigger declined",
         [] {
             // The data file is sound apart from the added trigger, and the answer No is what
             // turns it away.
             const QString path = datafiletest::NewDataFile(QStringLiteral("Cizi.mdb"));
             Native(path, {QStringLiteral("CREATE TRIGGER Uklid AFTER INSERT ON PrijatePlatby BEGIN DELETE FROM Najemnici; END")});
             return path;
         },
         QStringLiteral("nebyl otevřen, protože obsahuje cizí spouště"), prompt::Answer::No},
        {"newer revision",
         [] {
             const QString path = datafiletest::NewDataFile(QStringLiteral("Novejsi.mdb"));
             // Counted from CurrentRevision, so the file stays one revision ahead when the program
             // gets a new one.
             Native(path, {QStringLiteral("UPDATE ParametryKVR SET ValueLong = %1 WHERE ValueName = 'Revize'")
                               .arg(cAgendaVerze::CurrentRevision + 1)});
             return path;
         },
         QStringLiteral("pochází z novější verze programu")},
        // Revision 15 by its marker, with nothing of it but the settings.
        {"revision told by nothing",
         [] {
             return OtherDatabase(QStringLiteral("Stary.mdb"),
                                  {QStringLiteral("CREATE TABLE Pasporty (ID COUNTER)"),
                                   QStringLiteral("CREATE TABLE ParametryKVR (ID COUNTER, UserID LONG, ValueName TEXT(20), "
                                                  "ValueType LONG, ValueLong LONG, ValueDouble DOUBLE, ValueString MEMO)"),
                                   QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES "
                                                  "(0, 'Revize', 3, 15)")});
         },
         QStringLiteral("neodpovídají žádné revizi")},
        {"a folder", [folder] { return folder; }, QStringLiteral("není to soubor")},
        {"a copy of the template",
         [shipped] {
             const QString copy = kvrtest::path(QStringLiteral("Kopie vzoru.mdb"));
             // QFile::copy() does not overwrite an existing file, so an earlier copy has to go
             // first.
             QFile::remove(copy);
             QFile::copy(shipped, copy);
             // The copy takes over the permissions of its source. Write access is set here so that
             // the refusal cannot come from a read-only file.
             QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
             return copy;
         },
         QStringLiteral("je to kopie vzorové databáze programu")},
        {"missing", [] { return kvrtest::path(QStringLiteral("Smazany.mdb")); }, QStringLiteral("nebyl nalezen")},
    };
    // The session is shared by all cases. A refused file that got into the register would raise
    // the count of entries above 1 in the next start.
    RegisterSession session;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = c.make();
        const Outcome outcome = Start(session, path, c.answer);
        EXPECT_FALSE(outcome.agenda);
        // Fatal, because told[0] is read below; a failure here ends the whole test and the
        // remaining cases do not run.
        ASSERT_EQ(outcome.told.size(), 1) << outcome.told.join(QStringLiteral("\n--\n")).toStdString();
        EXPECT_TRUE(outcome.told[0].contains(QDir::toNativeSeparators(path))) << outcome.told[0].toStdString();
        EXPECT_TRUE(outcome.told[0].contains(c.why)) << outcome.told[0].toStdString();
        EXPECT_EQ(outcome.registers, 1);
        EXPECT_EQ(outcome.entries, 1);
        EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
    }
}

// A file of revision 15 whose next step cannot run (it reads the construction types' code book):
// the step and why it failed are told with the file, once.
TEST(StartupRefusal, ALastDataFileWhoseUpgradeFailsIsToldOnceWithTheStep)
{
    const QString path = kvrtest::path(QStringLiteral("Revize15.mdb"));
    {
        // The file is built only up to revision 15, and the settings row states the same number,
        // so the start accepts its revision and goes on to step Revize_16.
        jet::Error error;
        const auto built = kvrdata::BuildDataFile(path, 15, &error);
        ASSERT_TRUE(built) << error.description.toStdString();
        ASSERT_TRUE(built->db->Execute(QStringLiteral("INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) "
                                                      "VALUES (0, 'Revize', 3, 15)")));
        built->db->CloseDatabase();
        // The commit makes the tables and the row permanent. The end of the block then releases
        // the objects of the build before the start opens the file.
        ASSERT_TRUE(built->engine->commitTrans());
    }
    RegisterSession session;
    // The assertion also shows that the code book was there until now, so it is this removal that
    // makes the step fail.
    ASSERT_TRUE(QFile::remove(kvrtest::path(QStringLiteral("Konstrukce.txt"))));
    const Outcome outcome = Start(session, path, std::nullopt);
    EXPECT_FALSE(outcome.agenda);
    ASSERT_EQ(outcome.told.size(), 1) << outcome.told.join(QStringLiteral("\n--\n")).toStdString();
    EXPECT_TRUE(outcome.told[0].startsWith(QStringLiteral("Soubor dat %1 nelze převést na revizi %2 programu: krok Revize_16 "
                                                          "se nezdařil. Soubor nebyl otevřen.\n\n")
                                               .arg(path)
                                               .arg(cAgendaVerze::CurrentRevision)))
        << outcome.told[0].toStdString();
    // The step's own message within it.
    EXPECT_TRUE(outcome.told[0].contains(QStringLiteral("(KVRdata.cAgendaVerze.Revize_16, chyba 53)"))) << outcome.told[0].toStdString();
    EXPECT_EQ(outcome.registers, 1);
    EXPECT_EQ(outcome.entries, 1);
}

} // namespace
