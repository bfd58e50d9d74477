// The data-file register driven as a user would: attach, open, remove, properties, first start.
#include "KVR/app/cProgramFolderInstall.h"
#include "KVR/datafiles/IDataFileHost.h"
#include "KVR/datafiles/frmPripojeniDat.h"
#include "KVR/datafiles/frmPripojeniDatFirst.h"
#include "KVR/datafiles/frmPripojeniDatNew.h"
#include "KVR/datafiles/frmPripojeniDatProperty.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/cAgenda.h"
#include "KVR/session/cUser.h"
#include "KVR/session/frmDatabaseInfo.h"
#include "KVRdata/upgrades/cAgendaVerze.h"
#include "KVR/storage/cPrevodDat.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/CreateDataFile.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/mdb/DataFileSource.h"
#include "platform/core/registry/Keys.h"
#include "platform/testsupport/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

using systemdbtest::Scalar;
using systemdbtest::WhenModal;

using datafiletest::NewDataFile;

namespace {

// The host the register window works against in these tests. It owns the system database, the open
// agenda and the signed-in user, and it records what the window asks of it: how often the forms
// were unloaded, under which titles a release of the data file was requested, and how often the
// environment was set up.
class FakeDataFileHost : public IDataFileHost {
public:
    FakeDataFileHost()
        : system(systemdbtest::NewSystemDb())
    {
        // The user is given the database before signing in. Tests that need fewer rights add
        // another user to the same database and call Login again on this object.
        user.setDAODB(system);
        user.Login(1, true);
    }
    std::shared_ptr<cDAODBServices> DAOSystemDB() override { return system; }
    cAgenda* Agenda() override { return agenda.get(); }
    void setAgenda(std::shared_ptr<cAgenda> value) override
    {
        // The outgoing agenda is parted from its database explicitly: a test may hold a second
        // shared pointer to it, and then the assignment below would not destroy it and the file
        // would stay attached.
        if (agenda)
            agenda->setDAODataDB(nullptr);
        agenda = std::move(value);
        // Runs after the assignment, so the callback already sees the new agenda, and is skipped
        // when the agenda is being cleared.
        if (agenda && whenOpened)
            whenOpened();
    }
    cUser* CurrentUser() override { return &user; }
    void UnloadAllForms() override { ++unloads; }
    bool UvolniDataFile(const QString& Titulek) override
    {
        // The title is noted before the answer is given, so a refused request can be checked as
        // well as a granted one.
        releases << Titulek;
        return releasing;
    }
    void NastavProstredi() override { ++environment; }

    std::shared_ptr<cDAODBServices> system;
    std::shared_ptr<cAgenda> agenda;
    cUser user;
    int unloads = 0;
    QStringList releases;   // the titles of the windows' questions
    bool releasing = true;
    int environment = 0;
    std::function<void()> whenOpened;
};

// The data file at path named so inside, as a clerk's agenda is; the path.
QString Pojmenovany(const QString& path, const QString& nazev)
{
    // The handle lives as long as this if statement, so the helper no longer holds the file when
    // the caller goes on to attach or copy it. textLiteral() does the quoting of the name for the
    // SQL text.
    if (const auto db = jet::Database::open(path))
        EXPECT_TRUE(db->execute(QStringLiteral("UPDATE ParametryKVR SET ValueString = %1 WHERE ValueName = 'NazevKVR'")
                                    .arg(jet::textLiteral(nazev))));
    else
        ADD_FAILURE() << "cannot open " << path.toStdString();
    return path;
}

// Attaches the file from the toolbar, as the clerk does.
void Attach(frmPripojeniDat& window, const QString& path)
{
    // The answer of the file dialog is queued first, because triggering JOIN runs the dialog to
    // its end.
    kvrtest::prompt().file(path);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
}

// Counts the rows in the database and not the lines in the window, so a test can tell that a
// refusal really wrote nothing.
int Rows(FakeDataFileHost& host)
{
    return Scalar(*host.system, QStringLiteral("SELECT COUNT(*) FROM SeznamKVR")).toInt();
}

} // namespace

// Takes one entry through its life in a single window: attached, refused a second time, renamed,
// opened, removed. The steps build on each other; the renaming needs the attached entry, and the
// last checks need the agenda opened before them.
TEST(DataFileRegister, AttachOpenPropertiesAndRemove)
{
    FakeDataFileHost host;
    const QString byty = NewDataFile(QStringLiteral("Byty.mdb"));
    frmPripojeniDat window(host);
    EXPECT_EQ(window.lvwData()->topLevelItemCount(), 0);
    // With an empty register there is nothing to open, so the button starts disabled; the
    // attaching below enables it.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isEnabled());

    // Attach: the name comes from the file; a second attach, in other letter case, is refused.
    kvrtest::prompt().file(byty);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    ASSERT_EQ(window.lvwData()->topLevelItemCount(), 1);
    // "vzor" and not "Byty": the name is read from inside the file, and the file's own name plays
    // no part.
    EXPECT_EQ(window.lvwData()->topLevelItem(0)->text(0), QStringLiteral("vzor"));
    // Attached is not used: "Poslední použití" waits for the first opening.
    EXPECT_EQ(window.lvwData()->topLevelItem(0)->text(1), QString());
    EXPECT_TRUE(Scalar(*host.system, QStringLiteral("SELECT LastUse FROM SeznamKVR")).isNull());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->isEnabled());
    // Upper-cases the whole path and then puts the home folder back in its real spelling:
    // "/tmp/h/Byty.mdb" becomes "/TMP/H/BYTY.MDB" and then "/tmp/h/BYTY.MDB". The two paths thus
    // differ in letter case only below the home folder.
    kvrtest::prompt().file(byty.toUpper().replace(kvrtest::home().toUpper(), kvrtest::home()));
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    EXPECT_EQ(Rows(host), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().contains(QStringLiteral("Tato databáze je již připojena pod názvem \"vzor\" !")));

    // A file that is no data file of this system is not registered.
    QFile text(kvrtest::path(QStringLiteral("Cizi.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("something else");
    text.close();
    kvrtest::prompt().clear();
    kvrtest::prompt().file(text.fileName());
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    EXPECT_EQ(Rows(host), 1);
    EXPECT_EQ(kvrtest::prompt().texts().filter(QStringLiteral("není databází programu Kaveron")).size(), 1);
    // The clerk gets the one plain sentence above; neither the name of the inner procedure nor the
    // error number may show through.
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("PripojExistujici")).isEmpty());
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("3343")).isEmpty());
    // The program's own system database is named for what it is.
    const QString system = QDir(kvrtest::path(QStringLiteral("jinam"))).absolutePath() + QStringLiteral("/KVR.MDB");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(system).absolutePath()));
    // The content is the same "something else" as in the case before, so the different message has
    // to come from the file's name KVR.MDB.
    ASSERT_TRUE(QFile::copy(text.fileName(), system));
    kvrtest::prompt().clear();
    kvrtest::prompt().file(system);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    EXPECT_EQ(Rows(host), 1);
    EXPECT_EQ(kvrtest::prompt().texts().filter(QStringLiteral("je systémová databáze programu Kaveron")).size(), 1)
        << kvrtest::prompt().texts().join(u'|').toStdString();

    // Properties: the new name and an empty note (Null) reach the register.
    WhenModal<frmPripojeniDatProperty>([](frmPripojeniDatProperty* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNazev"))->setText(QStringLiteral("SVJ Lípa"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtNote"))->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    window.ToolbarAction(QStringLiteral("PROPERTY"))->trigger();
    EXPECT_EQ(window.lvwData()->topLevelItem(0)->text(0), QStringLiteral("SVJ Lípa"));
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Nazev FROM SeznamKVR")).toString(), QStringLiteral("SVJ Lípa"));
    // The cleared field comes back from the dialog as a null QVariant and must arrive as Null, not
    // as an empty string.
    EXPECT_TRUE(Scalar(*host.system, QStringLiteral("SELECT Note FROM SeznamKVR")).isNull());

    // Open: the agenda, LastKVRData and the stamp.
    kvrtest::prompt().clear();
    window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    ASSERT_NE(host.agenda, nullptr);
    EXPECT_EQ(host.agenda->DataDBName(), byty);
    EXPECT_EQ(host.environment, 1);
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("LastKVRData")).toString(), byty);
    EXPECT_EQ(window.result(), QDialog::Accepted);

    // Opening again asks first; No keeps the agenda.
    kvrtest::prompt().answer(prompt::Answer::No);
    cAgenda* before = host.agenda.get();
    // Called directly and not through the button, so that the outcome can be read: Declined is the
    // clerk's own No, Failed is a file that could not be opened.
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Declined);
    EXPECT_EQ(host.agenda.get(), before);

    // Remove: the entry goes, the file and the open agenda stay.
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window.ToolbarAction(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(Rows(host), 0);
    EXPECT_EQ(window.lvwData()->topLevelItemCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(byty));
    // Removing touches the register alone. The file stays on disk, and the agenda opened from it
    // goes on working although its entry is gone.
    EXPECT_EQ(host.agenda->DataDBName(), byty);
    // The removed entry was the last one, so there is nothing left to act on.
    EXPECT_FALSE(window.ToolbarAction(QStringLiteral("OPEN"))->isEnabled());
}

// The register's changing commands ask their rights: the entry's properties and its removal the
// work with the data files, the takeover of the old system database the definition of users.
TEST(DataFileRegister, ChangingTheRegisterAsksItsRights)
{
    FakeDataFileHost host;
    const QString byty = NewDataFile(QStringLiteral("Byty.mdb"));
    frmPripojeniDat window(host);
    // Attached while user 1 is still signed in; the user with fewer rights comes after, so the
    // register already holds an entry for the refused commands to act on.
    Attach(window, byty);
    ASSERT_EQ(Rows(host), 1);
    systemdbtest::AddUser(*host.system, 40, QStringLiteral("Eva Malá"), QStringLiteral("eva"), QString());
    // The window stays the same and only the host's user changes, so the refusals below prove that
    // the right is asked when the command runs and not once when the window is made.
    ASSERT_TRUE(host.user.Login(40, true));
    const struct {
        const char* action;
        const char* refusal;
    } cases[] = {
        {"PROPERTY", "Nemáte oprávnění „Údržba databází“ !"},
        {"DELETE", "Nemáte oprávnění „Údržba databází“ !"},
        {"TAKEOVER", "Nemáte oprávnění „Definice uživatelů“ !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        window.lvwData()->setCurrentItem(window.lvwData()->topLevelItem(0));
        kvrtest::prompt().clear();
        // A Yes lies ready on purpose: if DELETE came to its question without asking the right, it
        // would be confirmed and the row count below would drop to 0.
        kvrtest::prompt().answer(prompt::Answer::Yes);
        // Neither a dialog nor a file choice comes before the refusal.
        EXPECT_FALSE(systemdbtest::OpensADialog([&] { window.ToolbarAction(QLatin1String(c.action))->trigger(); }));
        // The whole list is compared, so a second message or the title of a file dialog would fail
        // the test too.
        EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(Rows(host), 1);
        EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Nazev FROM SeznamKVR")).toString(), QStringLiteral("vzor"));
    }
    // With the right of work with the data files the entry is removed.
    ASSERT_TRUE(host.system->Execute(QStringLiteral("INSERT INTO Parametry (UserID, ValueName, ValueType, ValueLong) "
                                                    "VALUES (40, 'DataTools', 3, -1)")));
    // Signs in again after the row is written, so that the user object takes up the new right
    // before DELETE is tried.
    ASSERT_TRUE(host.user.Login(40, true));
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window.lvwData()->setCurrentItem(window.lvwData()->topLevelItem(0));
    window.ToolbarAction(QStringLiteral("DELETE"))->trigger();
    EXPECT_EQ(Rows(host), 0);
}

// A byte-for-byte copy of the shipped template under another name is told by its content and
// refused; the same file once named as an agenda is attached.
TEST(DataFileRegister, ACopyOfTheTemplateUnderAnotherNameIsRefused)
{
    FakeDataFileHost host;
    const QString shipped = datafiletest::ShippedDataFile(QStringLiteral("vzor.mdb"), QStringLiteral("vzor"));
    // The program must find this very file as its template, or there would be nothing for the
    // copy's content to be compared with.
    ASSERT_EQ(home::shippedFile(QStringLiteral("vzor.mdb")), shipped);
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("jinde"))));
    const QString kopie = kvrtest::path(QStringLiteral("jinde/Nová správa.mdb"));
    ASSERT_TRUE(QFile::copy(shipped, kopie));
    // QFile::copy carries the permissions over with the content; the copy is made writable because
    // the second half of the test changes the name stored in it.
    QFile::setPermissions(kopie, QFile::ReadOwner | QFile::WriteOwner);
    frmPripojeniDat window(host);
    kvrtest::prompt().clear();
    kvrtest::prompt().file(kopie);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    // The filter leaves out the title of the file dialog, which is recorded among the texts as
    // well.
    EXPECT_EQ(kvrtest::prompt().texts().filter(QStringLiteral("Soubor")),
              QStringList{QStringLiteral("Soubor \"%1\" je kopií vzorové databáze programu Kaveron, ze které se vytvářejí nové "
                                         "soubory dat, ne soubor dat správy. Připojte soubor dat.")
                              .arg(kopie)});
    EXPECT_EQ(Rows(host), 0);

    // Path and file name stay as they were and one stored value changes. That is enough for the
    // file to be attached, so the refusal above rested on the content.
    Pojmenovany(kopie, QStringLiteral("Nová správa"));
    kvrtest::prompt().clear();
    kvrtest::prompt().file(kopie);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("Soubor")).isEmpty())
        << kvrtest::prompt().texts().join(u'|').toStdString();
    ASSERT_EQ(Rows(host), 1);
    EXPECT_EQ(window.lvwData()->topLevelItem(0)->text(0), QStringLiteral("Nová správa"));
}

// The files the program keeps for itself are no agendas: none is attached, wherever it lies,
// and none is opened from the register, where an older entry may name one; each stays as it was.
TEST(DataFileRegister, TheProgramsOwnFilesAreNeitherAttachedNorOpened)
{
    FakeDataFileHost host;
    // An agenda in use: no longer the template's bytes.
    const QString byty = Pojmenovany(NewDataFile(QStringLiteral("Byty.mdb")), QStringLiteral("Byty"));
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("jinde"))));
    const QString sablona = kvrtest::path(QStringLiteral("jinde/Sablona.mdb"));
    ASSERT_TRUE(QFile::rename(NewDataFile(QStringLiteral("Sablona.mdb")), sablona));
    // The setting names a second template lying elsewhere. The case "sablona" is refused because
    // of it: neither its name nor its folder gives it away.
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("VzorovaData"), sablona, modAPI::REG_SZ);
    const QString vzor = NewDataFile(QStringLiteral("vzor.mdb"));
    // A link under another name leads to the template all the same.
    const QString odkaz = kvrtest::path(QStringLiteral("jinde/Moje.mdb"));
    // The link has a harmless name in another folder, so it is recognised only if the check looks
    // at the file it leads to.
    ASSERT_TRUE(QFile::link(vzor, odkaz));
    const QString template_ = QStringLiteral("vzorová databáze programu Kaveron, ze které se vytvářejí nové soubory dat");
    const struct {
        QString path;
        QString what;
    } cases[] = {
        {vzor, template_},
        {odkaz, template_},
        {sablona, template_},
        {kvrtest::path(QStringLiteral("jinde/vzor0.mdb")),
         QStringLiteral("vzorová databáze programu Kaveron převedená z nejstarší revize, podle které program ověřuje soubory "
                        "dat starších revizí")},
        {kvrtest::path(QStringLiteral("jinde/Sestavy.mdb")), QStringLiteral("soubor tiskových sestav programu Kaveron")},
        {kvrtest::path(QStringLiteral("jinde/ConnectDouble.mdb")),
         QStringLiteral("propojovací databáze programu Kaveron k účetnictví DOUBLE")},
    };
    frmPripojeniDat window(host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (!QFileInfo::exists(c.path)) {
            // A full data file is made and renamed, so the refusal cannot come from damaged or
            // foreign content. Renaming also frees the name kopie.mdb for the next case.
            ASSERT_TRUE(QFile::rename(NewDataFile(QStringLiteral("kopie.mdb")), c.path));
        }
        // Reads inside a lambda so that the file is closed again before the program gets to it.
        const QByteArray before = [&] { QFile f(c.path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        kvrtest::prompt().clear();
        kvrtest::prompt().file(c.path);
        window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
        const QStringList told = kvrtest::prompt().texts();
        EXPECT_EQ(told.filter(QStringLiteral("Soubor \"%1\" je %2, ne soubor dat správy. Připojte soubor dat.").arg(c.path, c.what)).size(),
                  1)
            << told.join(u'|').toStdString();
        EXPECT_EQ(Rows(host), 0);
        const QByteArray after = [&] { QFile f(c.path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // A refused file must not have been upgraded, stamped or otherwise written to while it was
        // being looked at.
        EXPECT_EQ(after, before);
    }

    // An entry made before: refused before the open agenda is closed for it, the template unopened.
    kvrtest::prompt().file(byty);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    // Opens a real agenda first, so that the refused opening below has something it could wrongly
    // close.
    window.findChild<QPushButton*>(QStringLiteral("cmdOpen"))->click();
    ASSERT_NE(host.agenda, nullptr);
    cAgenda* open = host.agenda.get();
    // Written straight into the table, since attaching the template through the window is refused,
    // as the cases above show.
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES ('vzor', ?)"), {vzor});
    window.LoadData(vzor);
    const QDateTime written = QFileInfo(vzor).lastModified();
    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Failed);
    // The list holds the refusal and nothing else. The question that normally precedes opening
    // over an open agenda was not asked, although a Yes was ready for it.
    EXPECT_EQ(kvrtest::prompt().texts().join(u'|').toStdString(),
              QStringLiteral("Soubor \"%1\" je %2, ne soubor dat správy. Jako agendu jej program neotevře; odstraňte jej ze "
                             "seznamu.")
                  .arg(vzor, template_)
                  .toStdString());
    // The pointer and not just the file name is compared: the same agenda object must still be
    // open, not one opened anew.
    EXPECT_EQ(host.agenda.get(), open);
    EXPECT_EQ(QFileInfo(vzor).lastModified(), written);

    // Whoever asks the agenda to open it: the last agenda of the start, a restore's reopening.
    cAgenda agenda;
    auto db = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(db->Init(vzor));
    kvrtest::prompt().clear();
    // Goes around the register window altogether; the agenda itself has to refuse the template
    // handed to it.
    EXPECT_FALSE(agenda.setDAODataDB(db));
    EXPECT_EQ(kvrtest::prompt().texts().filter(QStringLiteral("Jako agendu jej program neotevře.")).size(), 1)
        << kvrtest::prompt().texts().join(u'|').toStdString();
    // SQLite keeps such a file beside a database while it writes to it, so its absence, with the
    // unchanged time below, shows that no write was begun.
    EXPECT_FALSE(QFileInfo::exists(vzor + QStringLiteral("-journal")));
    EXPECT_EQ(QFileInfo(vzor).lastModified(), written);
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("VzorovaData"), QString(), modAPI::REG_SZ);
}

// The open agenda's own file is repaired only once the program has let go of it (here it does
// not: nothing is done); another file of the register is repaired without it.
TEST(DataFileRegister, TheOpenAgendasFileIsRepairedOnlyOnceTheProgramLetsItGo)
{
    FakeDataFileHost host;
    const QString byty = NewDataFile(QStringLiteral("Byty.mdb"));
    const QString domy = NewDataFile(QStringLiteral("Domy.mdb"));
    for (const QString& file : {byty, domy})
        ASSERT_TRUE(host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES (?, ?)"),
                                         {QFileInfo(file).baseName(), file}));
    auto data = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(data->Init(byty));
    auto agenda = std::make_shared<cAgenda>();
    ASSERT_TRUE(agenda->setDAODataDB(data));
    // The first file is now the open agenda's own, and the host is set to refuse to let go of it;
    // the second is merely registered.
    host.setAgenda(agenda);
    host.releasing = false;
    frmPripojeniDat window(host);
    const QString repaired = QStringLiteral("Údržba databáze dokončena");
    for (const QString& file : {byty, domy}) {
        SCOPED_TRACE(file.toStdString());
        window.LoadData(file);
        kvrtest::prompt().clear();
        kvrtest::prompt().answer(prompt::Answer::Yes);
        window.ToolbarAction(QStringLiteral("TOOLS"))->trigger();
        const bool own = file == byty;
        // The same single title is expected in both rounds. In the first it comes from the open
        // agenda's file; in the second the list must not have grown, which shows that the other
        // file is repaired without any request.
        EXPECT_EQ(host.releases, QStringList{QStringLiteral("Údržba databáze")});
        // The refused release means no repair and no word of success for Byty.mdb, while Domy.mdb
        // reports it once.
        EXPECT_EQ(kvrtest::prompt().texts().filter(repaired).size(), own ? 0 : 1) << kvrtest::prompt().texts().join(u'|').toStdString();
    }
    EXPECT_EQ(host.unloads, 0);
}

// An archive is one file: the restore goes straight to choosing it.
TEST(DataFileRegister, RestoreChoosesTheArchiveWithoutAWordOnDiskettes)
{
    FakeDataFileHost host;
    frmPripojeniDat window(host);
    kvrtest::prompt().clear();
    // No file is queued, so the choice of the archive counts as cancelled and the test ends there;
    // what matters is which texts came before it.
    window.ToolbarAction(QStringLiteral("RESTORE"))->trigger();
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("disket")).isEmpty())
        << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST(DataFileRegister, OpeningAMissingFileKeepsTheAgenda)
{
    FakeDataFileHost host;
    // A path in this system's own form, inside the home folder, with no file behind it. Unlike the
    // Windows paths of the next test it leads to a plain message and not to a search for the file.
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES ('Pryč', ?)"),
                         {kvrtest::path(QStringLiteral("Pryc.mdb"))});
    frmPripojeniDat window(host);
    window.LoadData(kvrtest::path(QStringLiteral("Pryc.mdb")));
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Failed);
    EXPECT_EQ(host.agenda, nullptr);
    // The forms have been unloaded once by the time the opening fails, so this count is part of
    // the expected course.
    EXPECT_EQ(host.unloads, 1);
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Zvolenou databázi nelze otevřít !")});
}

TEST(DataFileRegister, AnEntryWithAWindowsPathFindsItsFileOrAsksForItAndKeepsThePathFound)
{
    FakeDataFileHost host;
    const QString byty = NewDataFile(QStringLiteral("Byty.mdb"));
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("jinde"))));
    const QString elsewhere = kvrtest::path(QStringLiteral("jinde/Domy.mdb"));
    ASSERT_TRUE(QFile::rename(NewDataFile(QStringLiteral("Domy.mdb")), elsewhere));
    // The stored name is BYTY.MDB and the file on disk Byty.mdb, so the search in the program
    // folder has to disregard letter case. The folders of the old path do not exist here.
    const QString oldByty = QStringLiteral("C:\\Program Files\\KVR\\Data\\BYTY.MDB");
    const QString oldDomy = QStringLiteral("\\\\server\\kvr\\Domy.mdb");
    for (const QString& location : {oldByty, oldDomy})
        host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES (?, ?)"),
                             {location == oldByty ? QStringLiteral("Byty") : QStringLiteral("Domy"), location});
    // Reads the path by the entry's name, as the path itself is what the opening is expected to
    // change.
    const auto storedFor = [&](const QString& name) {
        return Scalar(*host.system, QStringLiteral("SELECT Location FROM SeznamKVR WHERE Nazev = ?"), {name}).toString();
    };
    frmPripojeniDat window(host);

    // Found by its name in the program folder, without a question.
    window.LoadData(oldByty);
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Opened);
    ASSERT_NE(host.agenda, nullptr);
    EXPECT_EQ(host.agenda->DataDBName(), byty);
    // The place found replaces the Windows path in the entry, so the next opening needs no search.
    EXPECT_EQ(storedFor(QStringLiteral("Byty")), byty);
    EXPECT_TRUE(kvrtest::prompt().fileDialogs().empty());

    // Not found: the clerk is asked; cancelling leaves the entry and the agenda as they were.
    cAgenda* before = host.agenda.get();
    kvrtest::prompt().clear();
    window.LoadData(oldDomy);
    // No file is queued, which counts as cancelling. The search comes before the question about
    // the open agenda, so no answer is needed for that one here.
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Declined);
    ASSERT_EQ(kvrtest::prompt().fileDialogs().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().fileDialogs()[0].title, QStringLiteral("Vyhledání databáze \"Domy\""));
    // The last part of "\\server\kvr\Domy.mdb" is offered, so the clerk sees which file is wanted.
    EXPECT_EQ(kvrtest::prompt().fileDialogs()[0].fileName, QStringLiteral("Domy.mdb"));
    EXPECT_EQ(storedFor(QStringLiteral("Domy")), oldDomy);
    EXPECT_EQ(host.agenda.get(), before);

    // The file the clerk finds is opened and stays in the entry.
    kvrtest::prompt().clear();
    kvrtest::prompt().file(elsewhere);
    // An agenda is open by now, so after the file is found the opening asks whether to go on.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Opened);
    EXPECT_EQ(host.agenda->DataDBName(), elsewhere);
    EXPECT_EQ(storedFor(QStringLiteral("Domy")), elsewhere);
    // The path found for one entry must not spill over into the other.
    EXPECT_EQ(storedFor(QStringLiteral("Byty")), byty);
}

TEST(DataFileRegister, FirstStartOpensTheSampleData)
{
    FakeDataFileHost host;
    const QString sample = NewDataFile(QStringLiteral("Ukazka.mdb"));
    frmPripojeniDat window(host);
    // Armed before show(), because the first-start dialog comes up by itself and nothing in the
    // test opens it.
    WhenModal<frmPripojeniDatFirst>([](frmPripojeniDatFirst* dialog) {
        dialog->findChild<QRadioButton*>(QStringLiteral("optSelectAction1"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // An invalid value means that the setting was never written. This is the state of a first
    // start, and it makes the 1 checked further down a result of the opening.
    ASSERT_FALSE(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), QVariant()).isValid());
    window.show();
    // The opening goes on in the event loop after show() has returned, so the test waits for it,
    // up to 20 seconds, before reading the agenda.
    QTRY_VERIFY_WITH_TIMEOUT(host.agenda != nullptr, 20000);
    EXPECT_EQ(host.agenda->DataDBName(), sample);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    // The sample's overdue inspections are told at the next start.
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("RevizeStartup"), 0).toInt(), 1);
    // A place stored is where it opens again, not the middle.
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatLeft"), 40 * 15, modAPI::REG_DWORD);
    modAPI::SaveRegValue(registry::formsKey(), QStringLiteral("PripojeniDatTop"), 30 * 15, modAPI::REG_DWORD);
    frmPripojeniDat again(host);
    again.show();
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    again.reject();
}

TEST(DataFileRegister, FirstStartOpensTheSampleAgendaOfTheInstallation)
{
    FakeDataFileHost host;
    datafiletest::ShippedDataFile(QStringLiteral("Ukazka.mdb"), QStringLiteral("Ukázková správa"));
    // Installing puts the shipped sample into the program folder; the path checked at the end is
    // that copy and not the shipped file.
    ASSERT_TRUE(cProgramFolderInstall::Install());
    // Its owner, the main window, is not shown yet at the first start.
    QWidget main;
    // The owner gets a place of its own but is never shown, so a window centred on it instead of
    // on the screen would be noticed below.
    main.setGeometry(0, 0, 640, 480);
    frmPripojeniDat window(host, &main);
    WhenModal<frmPripojeniDatFirst>([](frmPripojeniDatFirst* dialog) {
        // A real click, which goes through the radio button's mouse handling and its signals,
        // where the other first-start test merely sets the state.
        QTest::mouseClick(dialog->findChild<QRadioButton*>(QStringLiteral("optSelectAction1")), Qt::LeftButton);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // While the sample is attached and opened the window says so.
    QString told;
    // Called from setAgenda(), the one moment at which the opening can be watched from outside. A
    // hidden label gives an empty text. isVisibleTo() asks whether the label would show with its
    // window, so it also works before the window is shown.
    host.whenOpened = [&] { told = window.lblPrubeh()->isVisibleTo(&window) ? window.lblPrubeh()->text() : QString(); };
    EXPECT_FALSE(window.lblPrubeh()->isVisibleTo(&window));
    QStringList attaching;
    // The row enters the list while the sample is being attached, so the label's text is caught at
    // that step; once the work is over it is hidden again.
    QObject::connect(window.lvwData()->model(), &QAbstractItemModel::rowsInserted, &window,
                     [&] { attaching << window.lblPrubeh()->text(); });
    window.show();
    // Nothing stored and no owner shown: it opens in the middle of the screen.
    const QRect screen = window.screen()->availableGeometry();
    // Two pixels in all, across and down together, are left for rounding when halves of odd sizes
    // are taken.
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 2)
        << window.frameGeometry().x() << "," << window.frameGeometry().y();
    QTRY_VERIFY_WITH_TIMEOUT(host.agenda != nullptr, 20000);
    // One element means that exactly one row was inserted, and that the attaching text was already
    // up when it happened.
    EXPECT_EQ(attaching, QStringList{QStringLiteral("Připojují se ukázková data, čekejte prosím…")});
    EXPECT_EQ(told, QStringLiteral("Otevírá se databáze „Ukázková správa“, čekejte prosím…"));
    EXPECT_FALSE(window.lblPrubeh()->isVisibleTo(&window));
    EXPECT_EQ(host.agenda->DataDBName(), kvrtest::path(QStringLiteral("Ukazka.mdb")));
    EXPECT_EQ(host.agenda->NazevKVR(), QStringLiteral("Ukázková správa"));
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Nazev FROM SeznamKVR")).toString(), QStringLiteral("Ukázková správa"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("disket")).isEmpty())
        << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST(DataFileRegister, NewDataFileFromTheTemplate)
{
    FakeDataFileHost host;
    // The dialog copies an existing template, so one is made under the name it is looked for by.
    NewDataFile(QStringLiteral("vzor.mdb"));
    frmPripojeniDat window(host);
    WhenModal<frmPripojeniDatNew>([](frmPripojeniDatNew* dialog) {
        // One letter is typed as from the keyboard and then the whole name is set. The file
        // checked below is named after the final text, so the proposed file name must follow each
        // change and not stay with the "x".
        systemdbtest::TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtNazev")), QStringLiteral("x"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtNazev"));
        name->setText(QStringLiteral("Bytové družstvo Lípa"));
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPoznamka"))->setText(QStringLiteral("Nová"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    window.ToolbarAction(QStringLiteral("NEW"))->trigger();
    // Blanks turn into "_" and Czech letters lose their accents: "Bytové družstvo Lípa" gives
    // Bytove_druzstvo_Lipa.
    const QString made = kvrtest::path(QStringLiteral("Bytove_druzstvo_Lipa.mdb"));
    ASSERT_TRUE(QFileInfo::exists(made));
    // No partly written copy may be left beside the finished file.
    EXPECT_FALSE(QFileInfo::exists(made + QStringLiteral(".part")));
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Location FROM SeznamKVR")).toString(), made);
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Note FROM SeznamKVR")).toString(), QStringLiteral("Nová"));
    auto db = std::make_shared<cDAODBServices>();
    ASSERT_TRUE(db->Init(made));
    // The subject's name is stored inside the new file with its accents; the plain spelling is
    // used for the file name alone.
    EXPECT_EQ(Scalar(*db, QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'NazevKVR'")).toString(),
              QStringLiteral("Bytové družstvo Lípa"));
    // Closed before the bytes are read, so that the comparison below is not disturbed by this
    // connection.
    db->CloseDatabase();

    // The same name again: the existing file is never overwritten.
    const QByteArray before = [&] { QFile f(made); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    frmPripojeniDatNew again;
    again.findChild<QLineEdit*>(QStringLiteral("txtNazev"))->setText(QStringLiteral("Bytové družstvo Lípa"));
    kvrtest::prompt().clear();
    // The dialog is not run, just clicked: a refused OK leaves CloseStyle() at its starting 2,
    // which is what is checked.
    again.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(again.CloseStyle(), 2);
    EXPECT_EQ(kvrtest::prompt().texts().value(0), QStringLiteral("Databáze Kaveron tohoto jména již existuje! Změňte jméno databáze!"));
    QFile f(made);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

TEST(DataFileRegister, SafeFileNames)
{
    // In "../../etc/x" both the separators and the leading dots go, which leaves "etcx", so the
    // result cannot climb out of its folder. "Grüße" stays whole, as its letters are not Czech
    // ones. For ".." nothing remains, so a caller has to reckon with an empty result.
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("Bytové družstvo Lípa"), QStringLiteral("Bytove_druzstvo_Lipa")},
        {QStringLiteral("../../etc/x"), QStringLiteral("etcx")},
        {QStringLiteral("a/b\\c:d"), QStringLiteral("abcd")},
        {QStringLiteral("Grüße"), QStringLiteral("Grüße")},
        {QStringLiteral(".."), QString()},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(frmPripojeniDatNew::SafeFileName(name), file) << name.toStdString();
}

TEST(DataFileRegister, PropertiesDialogChecks)
{
    frmPripojeniDatProperty dialog;
    dialog.setNazev(QString());
    // Name and location are both empty here, yet one message is expected: the check of the name
    // returns before the location is looked at.
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    dialog.setNazev(QStringLiteral("A"));
    // A path that is given but leads nowhere. An empty one would open the file dialog, whose title
    // would then stand among the texts compared below.
    dialog.setLocation(kvrtest::path(QStringLiteral("nic.mdb")));
    dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{QStringLiteral("Musí být uveden název databáze !"),
                                                       QStringLiteral("Zadanou databázi nelze nalézt !")}));
    EXPECT_EQ(dialog.CloseStyle(), 2);
    // The note was never set, and an untouched field has to read as null.
    EXPECT_TRUE(dialog.Poznamka().isNull());
}

TEST(DataFileRegister, InformationWindowRows)
{
    frmDatabaseInfo window;
    window.setRows({{QStringLiteral("Revize databáze"), QStringLiteral("0.019")},
                    {QStringLiteral("Umístění databáze"), QStringLiteral("/x/y.mdb")}});
    window.setFileName(QStringLiteral("/x/y.mdb"));
    ASSERT_EQ(window.lvwInfo()->topLevelItemCount(), 2);
    EXPECT_EQ(window.lvwInfo()->topLevelItem(0)->text(1), QStringLiteral("0.019"));
    // The location's value is repeated as a tooltip, so a long path can be read in a narrow
    // column.
    EXPECT_EQ(window.lvwInfo()->topLevelItem(1)->toolTip(1), QStringLiteral("/x/y.mdb"));
    // Rows and a file name have been set and nothing more; that does not enable the properties
    // button.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdProperties"))->isEnabled());
}

namespace {

// A file of the Windows version: the Jet header, its tables read from an old data file of this
// program that the schema code makes at revision 15 (no Jet file of this system can be written
// here). The original's bytes are checked to stay as they were.
class OldVersionFile {
public:
    // With dataFile the tables are those of a data file at revision 15, bearing a name; without it
    // there is one unrelated table, Faktury, for the test of a foreign file. In both cases
    // Agenda.mdb itself holds just a header and zeros, and the tables lie in tabulky.sqlite.
    explicit OldVersionFile(bool dataFile)
    {
        const QString tables = kvrtest::path(QStringLiteral("tabulky.sqlite"));
        jet::Error error;
        if (dataFile) {
            auto built = kvrdata::BuildDataFile(tables, 15, &error);
            EXPECT_TRUE(built) << error.description.toStdString();
            EXPECT_TRUE(built->db->Execute(QStringLiteral(
                "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'Revize', 3, 15);")));
            EXPECT_TRUE(built->db->Execute(QStringLiteral(
                "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'NazevKVR', 8, 'Stará správa');")));
            built->db->CloseDatabase();
            // The build leaves its transaction open on the engine. It is committed once both rows
            // are in, and the same engine is kept as the source the conversion reads from.
            EXPECT_TRUE(built->engine->commitTrans());
            engine = built->engine;
        } else {
            engine = jet::Database::create(tables, &error);
            EXPECT_TRUE(engine && engine->execute(QStringLiteral("CREATE TABLE Faktury (ID COUNTER, Cislo TEXT(10));")));
        }
        path = kvrtest::path(QStringLiteral("Agenda.mdb"));
        QFile jet(path);
        EXPECT_TRUE(jet.open(QIODevice::WriteOnly));
        // The length 21 is given because the text contains zero bytes, at the first of which a
        // plain string would end. With 4075 zeros added the file has 4096 bytes.
        bytes = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21) + QByteArray(4075, '\0');
        jet.write(bytes);
        jet.close();
        // Any path the converter asks for is answered with the prepared tables. The lambda holds
        // its own reference to the engine, which therefore lives at least as long as the source is
        // set.
        cPrevodDat::setSource([db = engine](const QString&, jet::Error*) { return std::make_unique<jet::DataFileSource>(db); });
    }
    // The source is shared by the whole program and is not bound to this object, so it has to be
    // reset here or later tests would read these tables.
    ~OldVersionFile() { cPrevodDat::setSource(nullptr); }

    bool unchanged() const
    {
        QFile jet(path);
        // A file that can no longer be opened counts as changed, so a lost original fails the test
        // as well.
        return jet.open(QIODevice::ReadOnly) && jet.readAll() == bytes;
    }

    std::shared_ptr<jet::Database> engine;
    QString path;
    QByteArray bytes;
};

QString ConvertedPath()
{
    // The converted file lies beside the original, with the addition put before the extension.
    return kvrtest::path(QStringLiteral("Agenda (převedeno).mdb"));
}

} // namespace

TEST(DataFileRegister, AFileOfTheWindowsVersionIsConvertedBesideItAndOpened)
{
    FakeDataFileHost host;
    const OldVersionFile old(true);
    ASSERT_TRUE(cPrevodDat::JeStaraVerze(old.path));
    host.system->Execute(QStringLiteral("INSERT INTO SeznamKVR (Nazev, Location) VALUES ('Stará správa', ?)"), {old.path});
    frmPripojeniDat window(host);
    window.LoadData(old.path);

    // Declined: nothing is made and the entry stays.
    kvrtest::prompt().answer(prompt::Answer::No);
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Declined);
    EXPECT_FALSE(QFileInfo::exists(ConvertedPath()));
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Location FROM SeznamKVR")).toString(), old.path);

    kvrtest::prompt().clear();
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_EQ(window.OtevriDatabazi(), frmPripojeniDat::Opened);
    const QStringList told = kvrtest::prompt().texts();
    // Two texts in all: the question with its promise to leave the original alone, and the report
    // naming the old and the new revision. The revision reached is compared with the program's
    // constant, so the test need not change with each new revision.
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].contains(QStringLiteral("předchozí verze programu")));
    EXPECT_TRUE(told[0].contains(QStringLiteral("původní soubor zůstane beze změny")));
    EXPECT_TRUE(told[1].contains(QStringLiteral("Revize datového souboru: 15 → %1").arg(cAgendaVerze::CurrentRevision)));
    ASSERT_NE(host.agenda, nullptr);
    EXPECT_EQ(host.agenda->DataDBName(), ConvertedPath());
    // Still one row: the entry is led over to the converted file and no second one is added for
    // it.
    EXPECT_EQ(Rows(host), 1);
    EXPECT_EQ(Scalar(*host.system, QStringLiteral("SELECT Location FROM SeznamKVR")).toString(), ConvertedPath());
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("LastKVRData")).toString(), ConvertedPath());
    EXPECT_TRUE(old.unchanged());
}

TEST(DataFileRegister, AJetFileThatIsNoDataFileIsNotAttached)
{
    FakeDataFileHost host;
    const OldVersionFile foreign(false);
    frmPripojeniDat window(host);
    kvrtest::prompt().file(foreign.path);
    // A Yes is ready, so if the question of converting were asked after all, the conversion would
    // go on and its file would be found below.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    EXPECT_EQ(Rows(host), 0);
    EXPECT_EQ(kvrtest::prompt().texts().filter(QStringLiteral("Soubor není datovým souborem programu Kaveron.")).size(), 1);
    // Refused before the clerk is asked to convert it.
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("Převést soubor ?")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ConvertedPath()));
    EXPECT_TRUE(foreign.unchanged());
}

// The first start has no data file named: it is not looked for, so Qt warns of no empty name.
TEST(DataFileRegister, NoFileNamedIsNoFileOfTheWindowsVersion)
{
    // Static because the message handler is a plain function pointer: a lambda that captures a
    // local list could not be passed. It outlives the test, hence the clear() before use.
    static QStringList warned;
    warned.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warned << text;
    });
    const bool old = cPrevodDat::JeStaraVerze(QString());
    // The former handler is put back before the first check, so it is in place again whatever the
    // checks say.
    qInstallMessageHandler(before);
    EXPECT_FALSE(old);
    EXPECT_TRUE(warned.isEmpty()) << warned.join(u'|').toStdString();
}

TEST(DataFileRegister, ACutShortJetFileIsRefusedWithoutAskingToConvert)
{
    FakeDataFileHost host;
    const QString path = kvrtest::path(QStringLiteral("Kratky.mdb"));
    QFile jet(path);
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    // The same 21 header bytes followed by only 1000 zeros, 1021 bytes altogether instead of the
    // 4096 used elsewhere.
    jet.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21) + QByteArray(1000, '\0'));
    jet.close();
    // The header alone is enough to be taken for a file of the Windows version, so the refusal
    // below has to come from a later look at the file.
    ASSERT_TRUE(cPrevodDat::JeStaraVerze(path));
    frmPripojeniDat window(host);
    kvrtest::prompt().clear();
    kvrtest::prompt().file(path);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    const QStringList told = kvrtest::prompt().texts();
    EXPECT_EQ(Rows(host), 0);
    EXPECT_EQ(told.filter(QStringLiteral("nelze převést")).size(), 1) << told.join(u'|').toStdString();
    // The clerk must not be asked to agree to a conversion that cannot succeed.
    EXPECT_TRUE(told.filter(QStringLiteral("Převést soubor ?")).isEmpty()) << told.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Kratky (převedeno).mdb"))));
}

TEST(DataFileRegister, TheSystemDatabaseOfTheWindowsVersionIsTakenOverForTheNextStart)
{
    FakeDataFileHost host;
    const QString tables = kvrtest::path(QStringLiteral("system.sqlite"));
    ASSERT_TRUE(kvrdata::CreateSystemDatabase(tables));
    const auto old = jet::Database::open(tables);
    // The old database holds the password as readable text; the takeover has to turn it into a
    // hash, which is checked at the end.
    ASSERT_TRUE(old->execute(QStringLiteral("INSERT INTO Uzivatele (ID, Jmeno, [User], [Password]) VALUES (5, 'Eva Malá', 'eva', 'kvetina');")));
    const QString jetPath = kvrtest::path(QStringLiteral("STARY.MDB"));
    QFile jet(jetPath);
    ASSERT_TRUE(jet.open(QIODevice::WriteOnly));
    jet.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x00", 21) + QByteArray(4075, '\0'));
    jet.close();
    // The tables come from the database built above, while the chosen STARY.MDB supplies the
    // header. The lambda keeps that database open for as long as it is needed.
    cPrevodDat::setSource([old](const QString&, jet::Error*) { return std::make_unique<jet::DataFileSource>(old); });
    frmPripojeniDat window(host);
    kvrtest::prompt().file(jetPath);
    kvrtest::prompt().answer(prompt::Answer::Yes);
    window.ToolbarAction(QStringLiteral("TAKEOVER"))->trigger();
    // Reset before the checks, since a failed ASSERT leaves the test at once and would skip it.
    cPrevodDat::setSource(nullptr);
    // The takeover records the new file in the setting; the system database in use by the host is
    // not exchanged while the program runs.
    const QString taken = modAPI::GetRegSetting(modAPI::ConfigKey, QStringLiteral("SystemDB")).toString();
    EXPECT_EQ(QFileInfo(taken).fileName(), QStringLiteral("STARY (převedeno).MDB"));
    ASSERT_TRUE(kvrdata::IsSystemDatabase(taken));
    const auto db = jet::Database::open(taken);
    auto q = db->queryNative(QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 5"));
    ASSERT_TRUE(q && q->next());
    // The marker shows that the stored value is a hash, and the verification that it was made from
    // the old password, so the user can go on signing in with it.
    EXPECT_TRUE(q->value(0).toString().startsWith(modSecurity::HashMarker()));
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("kvetina"), q->value(0).toString()));
    // The password is never shown in what the clerk is told.
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("kvetina")).isEmpty());
    // Eva and the user a newly made system database already contains.
    EXPECT_TRUE(kvrtest::prompt().texts().filter(QStringLiteral("Uživatelů: 2")).size() == 1);
}

// A damaged file, or one registered already under another path, is not attached and the
// register stays as it was; a copy of an agenda beside it is told apart by its file.
TEST(DataFileRegister, ADamagedOrRegisteredFileIsNotAttachedAndTwinsAreToldByTheirFile)
{
    FakeDataFileHost host;
    const QString byty = NewDataFile(QStringLiteral("Byty.mdb"));
    frmPripojeniDat window(host);
    Attach(window, byty);
    ASSERT_EQ(Rows(host), 1);

    const QString folder = kvrtest::path(QStringLiteral("kopie"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString link = kvrtest::path(QStringLiteral("Odkaz.mdb"));
    ASSERT_TRUE(QFile::link(byty, link));
    const QString damaged = folder + QStringLiteral("/Poskozeny.mdb");
    ASSERT_TRUE(QFile::copy(byty, damaged));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Half the size is rounded down to a multiple of 4096: for 300000 bytes, 150000 / 4096
        // gives 36 and the overwriting starts at 147456. The beginning of the file stays sound, so
        // the damage shows only when more than the header is read.
        ASSERT_TRUE(file.seek(file.size() / 2 / 4096 * 4096));
        file.write(QByteArray(64 * 1024, 'K'));
    }
    const QString flipped = folder + QStringLiteral("/Hlavicka.mdb");
    ASSERT_TRUE(QFile::copy(byty, flipped));
    {
        QFile file(flipped);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A single byte at offset 18 is changed and everything after it stays whole, the opposite
        // of the case above.
        ASSERT_TRUE(file.seek(18));
        file.write(QByteArray(1, '\x03'));
    }
    const QString already = QStringLiteral("Tato databáze je již připojena pod názvem \"vzor\" !");
    const QString refused = QStringLiteral("Soubor dat \"%1\" je poškozen, proto nebyl připojen. Obnovte jej ze zálohy.");
    const struct {
        const char* name;
        QString path;
        QString told;
    } cases[] = {
        {"through a link", link, already},
        {"through a folder named twice", folder + QStringLiteral("/../Byty.mdb"), already},
        {"64 KB overwritten", damaged, refused.arg(damaged)},
        {"its header's bits flipped", flipped, refused.arg(flipped)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = [&] {
            QFile file(c.path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        kvrtest::prompt().clear();
        kvrtest::prompt().file(c.path);
        window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
        // After the file dialog's title, the one message.
        EXPECT_EQ(kvrtest::prompt().texts().mid(1).join(u'|').toStdString(), c.told.toStdString());
        EXPECT_EQ(Rows(host), 1);
        EXPECT_EQ(window.lvwData()->topLevelItemCount(), 1);
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Through the link and the folder named twice this reads the registered Byty.mdb, so the
        // file already in use is shown to be unchanged too.
        EXPECT_EQ(file.readAll(), before);
    }

    // A sound copy is attached; the two of one name show their files.
    const QString copy = folder + QStringLiteral("/Byty.mdb");
    // Equal in content to Byty.mdb but a file of its own. It may be attached: agendas are told
    // apart by file, and equal content is no reason for refusal here.
    ASSERT_TRUE(QFile::copy(byty, copy));
    kvrtest::prompt().clear();
    kvrtest::prompt().file(copy);
    window.ToolbarAction(QStringLiteral("JOIN"))->trigger();
    // The one text is the file dialog's title; a sound copy is attached without a remark.
    EXPECT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
    ASSERT_EQ(Rows(host), 2);
    QStringList shown;
    for (int i = 0; i < window.lvwData()->topLevelItemCount(); ++i)
        shown << window.lvwData()->topLevelItem(i)->text(0);
    // Both lists are sorted because the order of two entries with the same name is not what is
    // tested.
    shown.sort();
    // Once two entries share a name, each shows its last folder and file behind it. This applies
    // to the entry that was there first as well, although it stood as plain "vzor" before.
    QStringList expected{QStringLiteral("vzor (…/%1/Byty.mdb)").arg(QFileInfo(byty).dir().dirName()),
                         QStringLiteral("vzor (…/kopie/Byty.mdb)")};
    expected.sort();
    EXPECT_EQ(shown.join(u'|').toStdString(), expected.join(u'|').toStdString());
    EXPECT_TRUE(window.lvwData()->topLevelItem(0)->toolTip(0).endsWith(QStringLiteral("/Byty.mdb")));
}
