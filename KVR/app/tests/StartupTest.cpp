/*
 * Tests the start of the program on three levels. Program joins the real main window to the real
 * session, and WhenModal callbacks work its dialogs; these are set up before Load() or Main(),
 * because a modal dialog blocks the call. FakeWindow and FakeSplash only log, which shows the
 * order of steps in modStartup::Main(), and some dialogs are driven alone. The tests work through
 * the settings under modAPI::ConfigKey, the files under kvrtest::path() and the recorder
 * kvrtest::prompt(), which takes prepared file choices and keeps the texts shown.
 */
#include "KVR/app/IStartupWindow.h"
#include "KVR/app/cStartupSession.h"
#include "KVR/app/frmMain.h"
#include "KVR/app/frmSplash.h"
#include "KVR/app/frmWelcomeWiz.h"
#include "KVR/app/modStartupMain.h"
#include "KVR/datafiles/frmDefineUsers.h"
#include "KVR/datafiles/frmDefineUsersPassword.h"
#include "KVR/datafiles/frmLogin.h"
#include "KVR/datafiles/frmPripojeniDatFirst.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/helpers/modStartup.h"
#include "KVR/session/cUser.h"
#include "KVR/shell/cCommandRegistry.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/storage/modSecurity.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVRZaklad/accounting/cAccountingLink.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/jet/Database.h"
#include "platform/core/registry/Store.h"
#include "KVR/helpers/cLockWaitNotice.h"
#include "platform/testsupport/OtherStationProcess.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

using systemdbtest::TypeText;
using systemdbtest::WhenModal;

namespace {

QString configText(const char* name)
{
    return modAPI::GetRegSetting(modAPI::ConfigKey, QLatin1String(name)).toString();
}

// The type defaults to a number; a text such as a path has to be passed with REG_SZ.
void setConfig(const char* name, const QVariant& value, int type = modAPI::REG_DWORD)
{
    modAPI::SaveRegValue(modAPI::ConfigKey, QLatin1String(name), value, type);
}

// Logs in on the next login dialog.
void loginAs(const QString& name, const QString& password)
{
    // Captured by value, because the callback runs only after loginAs() has returned and its
    // parameters are gone.
    WhenModal<frmLogin>([=](frmLogin* dialog) {
        // The field may already hold a name, and typing would add to it.
        dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->clear();
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtUserName")), name);
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword")), password);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
}

// The data-file register closed at once: these starts have no data file and are about the login.
struct ClosedRegister {
    ClosedRegister()
    {
        cCommandRegistry::instance().Register(cmd::frmPripojeniDat, [](IMainWindow& main) {
            auto* dialog = new QDialog(main.Window());
            // The reject is queued, so it runs from the event loop after the handler has returned
            // the dialog to its caller, not before anybody has opened it.
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            return dialog;
        });
    }
    ~ClosedRegister() { cCommandRegistry::instance().Unregister(cmd::frmPripojeniDat); }
};

// The program as main() runs it: the real main window on the real start-up session.
struct Program {
    // The order of the members matters. The command is registered before the window exists, and
    // the session is built before the window that keeps a pointer to it; destruction runs the
    // other way round.
    ClosedRegister dataFiles;
    cStartupSession session;
    frmMain window{&session};
    // Gives 0 when nobody is logged in, which a cancelled login is checked against.
    int userId() const
    {
        const auto user = window.KVRAppl().CurrentUser();
        return user ? user->ID() : 0;
    }
};

// Writes to its own log and not to the window's, so the tests check the splash calls apart from
// the order of the window calls.
class FakeSplash : public IStartupSplash {
public:
    void Show() override { log << QStringLiteral("splash"); }
    void setMessage(const QString& text) override { log << QStringLiteral("message ") + text; }
    void Unload() override { log << QStringLiteral("unload splash"); }
    QStringList log;
};

// Logs each step that changes or shows something and answers with the values set below. The log
// belongs to the test and has to outlive the window, since only a reference is kept.
class FakeWindow : public IStartupWindow {
public:
    explicit FakeWindow(QStringList& log) : log_(log) { }
    bool Load() override
    {
        log_ << QStringLiteral("load");
        return loads;
    }
    void Show() override { log_ << QStringLiteral("show"); }
    bool HasAgenda() const override { return agenda; }
    int ShowWelcomeStartup() override
    {
        log_ << QStringLiteral("quick actions");
        return action;
    }
    void WelcomeStartupAction(int Action) override { log_ << QStringLiteral("action %1").arg(Action); }
    // The flag is written as a number, so a call at start-up reads "inspections 1".
    void RevizeRychlyPrehled(bool AtStartup) override { log_ << QStringLiteral("inspections %1").arg(AtStartup); }

    bool loads = true;
    bool agenda = true;
    int action = 0;

private:
    QStringList& log_;
};

} // namespace

TEST(Startup, FirstStartInAnEmptyProgramFolderInstallsTheSystemDatabaseAndSetsUserOnesPassword)
{
    // The whole test rests on this: only without a system database does the first-setting page
    // come up and the file get created.
    ASSERT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("KVR.MDB"))));
    // Enter on the first-setting page confirms the stand-alone computer; the page opens in the
    // middle of the screen.
    QPoint wizardCentre;
    // Both values are filled in the callback while the page is on the screen and compared after
    // Main() returns, when the page is no longer there to be measured.
    QRect screen;
    WhenModal<frmWelcomeWiz>([&](frmWelcomeWiz* wizard) {
        wizardCentre = wizard->frameGeometry().center();
        screen = wizard->screen()->availableGeometry();
        QTest::keyClick(wizard, Qt::Key_Return);
    });
    // The new system database knows the user spravce without a password. The dialog for a new
    // password follows this login, so its callback is prepared here as well.
    loginAs(QStringLiteral("spravce"), QString());
    WhenModal<frmDefineUsersPassword>([](frmDefineUsersPassword* dialog) {
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassNew")), QStringLiteral("Začátek1"));
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassConfirm")), QStringLiteral("Začátek1"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    frmSplash splash;
    Program program;
    // The session needs the splash before Main() runs, since Main() gets the same splash and the
    // login happens within it.
    program.session.setSplash(&splash);
    ASSERT_TRUE(modStartup::Main(program.window, splash));
    // The sum of the horizontal and vertical distance may be 2 at most, which leaves room for
    // rounding: an offset of (1, 1) passes, (2, 1) gives 3 and fails.
    EXPECT_LE((wizardCentre - screen.center()).manhattanLength(), 2) << wizardCentre.x() << "," << wizardCentre.y();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(program.userId(), 1);
    EXPECT_TRUE(program.window.isVisible());
    EXPECT_EQ(program.window.StatusPanel(QStringLiteral("user")), QStringLiteral("Správce systému"));
    EXPECT_EQ(program.window.KVRAppl().SystemDBName(), kvrtest::path(QStringLiteral("KVR.MDB")));
    EXPECT_TRUE(kvrdata::IsSystemDatabase(kvrtest::path(QStringLiteral("KVR.MDB"))));
    EXPECT_EQ(configText("SystemDB"), kvrtest::path(QStringLiteral("KVR.MDB")));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    // The logged-in user administers the users from the main window's menu.
    bool usersShown = false;
    // The flag proves that the dialog really opened; without it, a menu command that does nothing
    // would pass unnoticed.
    WhenModal<frmDefineUsers>([&usersShown](frmDefineUsers* dialog) {
        usersShown = true;
        dialog->reject();
    });
    program.window.RunMenuCommand(QStringLiteral("mnuToolsUsers"));
    EXPECT_TRUE(usersShown);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    program.window.close();

    // The next start goes straight to the login, and only the new password opens it.
    WhenModal<frmLogin>([](frmLogin* dialog) {
        // The first try differs from the password only in the case of its first letter. It is
        // refused and the dialog stays open, so the same callback can clear the field and type the
        // right one. The user name is not typed, as the dialog already offers it.
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword")), QStringLiteral("začátek1"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->clear();
        TypeText(dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword")), QStringLiteral("Začátek1"));
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    Program again;
    ASSERT_TRUE(again.window.Load());
    EXPECT_EQ(again.userId(), 1);
    // No text had been shown up to the close of the first window, so the single one here is the
    // refusal of the first password.
    EXPECT_EQ(kvrtest::prompt().texts().size(), 1) << kvrtest::prompt().texts().join(u'|').toStdString();
}

TEST(Startup, AWorkstationRefusesAFileThatIsNoSystemDatabase)
{
    jet::Error error;
    ASSERT_TRUE(jet::Database::create(kvrtest::path(QStringLiteral("jiny.mdb")), &error));
    WhenModal<frmWelcomeWiz>([](frmWelcomeWiz* wizard) {
        wizard->findChild<QRadioButton*>(QStringLiteral("optStanice1"))->click();
        wizard->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
    });
    // The two file dialogs take these in turn: first the wrong database, then an empty path, which
    // stands for a cancelled dialog.
    kvrtest::prompt().file(kvrtest::path(QStringLiteral("jiny.mdb")));
    kvrtest::prompt().file(QString());
    Program program;
    EXPECT_FALSE(program.window.Load());
    const QStringList shown = kvrtest::prompt().texts();
    // The file dialog, the refusal, the file dialog again (cancelled), the end of the start.
    ASSERT_EQ(shown.size(), 4) << shown.join(u'|').toStdString();
    EXPECT_EQ(shown[0], QStringLiteral("Zadejte cestu k databázi"));
    const prompt::FileDialog& asked = kvrtest::prompt().fileDialogs().front();
    EXPECT_EQ(asked.fileName, QStringLiteral("KVR.MDB"));
    EXPECT_TRUE(asked.filter.startsWith(QStringLiteral("Zvláštní výběr (KVR.MDB) (KVR.MDB);;Databáze Access (*.mdb)")));
    EXPECT_EQ(asked.defaultSuffix, QStringLiteral("MDB"));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Zvolený soubor není systémovou databází programu Kaveron !")));
    EXPECT_EQ(shown[2], QStringLiteral("Zadejte cestu k databázi"));
    EXPECT_EQ(shown[3], QStringLiteral("Nelze připojit systémovou databázi! Program bude ukončen !"));
    // A refused file leaves no trace: its path is not stored, and no system database is created in
    // the program folder in its place.
    EXPECT_EQ(configText("SystemDB"), QString());
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("KVR.MDB"))));

    // A real system database elsewhere is taken and stored.
    ASSERT_TRUE(kvrdata::CreateSystemDatabase(kvrtest::path(QStringLiteral("sit.mdb"))));
    WhenModal<frmWelcomeWiz>([](frmWelcomeWiz* wizard) {
        wizard->findChild<QRadioButton*>(QStringLiteral("optStanice1"))->click();
        QTest::keyClick(wizard, Qt::Key_Return);
    });
    // Drops the four texts of the first start before the next file is prepared.
    kvrtest::prompt().clear();
    kvrtest::prompt().file(kvrtest::path(QStringLiteral("sit.mdb")));
    WhenModal<frmLogin>([](frmLogin* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
    Program cancelled;
    EXPECT_FALSE(cancelled.window.Load());
    EXPECT_EQ(cancelled.userId(), 0);
    // The path is stored as soon as the database is accepted, so it stays in the settings although
    // the login was cancelled and Load() failed.
    EXPECT_EQ(configText("SystemDB"), kvrtest::path(QStringLiteral("sit.mdb")));
    EXPECT_EQ(kvrtest::prompt().texts().last(), QStringLiteral("Není přihlášen žádný uživatel !  Program bude ukončen !"));
}

// A system database found where the settings say, but damaged or another program's: the clerk
// reads which file, what is wrong with it and what to do, and the file stays as it was.
TEST(Startup, ASystemDatabaseThatCannotBeAttachedIsNamedWithWhyAndWhatToDo)
{
    const QString path = kvrtest::path(QStringLiteral("KVR.MDB"));
    const QString other = kvrtest::path(QStringLiteral("jiny.mdb"));
    jet::Error error;
    // A sound but empty database; its bytes serve below as the case that opens well and only lacks
    // the tables.
    ASSERT_TRUE(jet::Database::create(other, &error));
    const struct {
        const char* what;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"damaged", QByteArray("SQLite format 3\0") + QByteArray(4096, '\x7f'),
         QStringLiteral("soubor nelze otevřít jako databázi, je poškozen nebo to databáze není")},
        {"a letter", QByteArray("Vážení nájemníci, ").repeated(200),
         QStringLiteral("soubor nelze otevřít jako databázi, je poškozen nebo to databáze není")},
        {"another database", kvrtest::readFile(other),
         QStringLiteral("soubor je databáze, ale chybí v ní tabulky uživatelů a seznamu databází (Uzivatele, SeznamKVR), "
                        "není to tedy systémová databáze programu")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is written anew for each case, so only the content differs between the
        // starts.
        kvrtest::writeFile(path, c.bytes);
        setConfig("SystemDB", path, modAPI::REG_SZ);
        kvrtest::prompt().clear();
        Program program;
        EXPECT_FALSE(program.window.Load());
        // The whole list is compared, so a second box would fail the test as much as a different
        // wording.
        EXPECT_EQ(kvrtest::prompt().texts(),
                  QStringList{QStringLiteral("Systémovou databázi %1 nelze připojit: %2. Program bude ukončen. Potom nahraďte soubor jeho "
                                             "zálohou; bez zálohy soubor přejmenujte a program při příštím spuštění vytvoří novou "
                                             "systémovou databázi s uživatelem spravce bez hesla (uživatele, jejich práva a seznam "
                                             "databází bude třeba zadat znovu, data agend zůstanou beze změny).")
                                  .arg(QDir::toNativeSeparators(path), c.reason)});
        // Compared byte by byte: the failed attempt to attach must not have written anything into
        // the file.
        EXPECT_EQ(kvrtest::readFile(path), c.bytes);
    }
}

TEST(Startup, ClosingTheFirstSettingPageLocatesNothing)
{
    // Closing the page counts as no choice, so the start ends without creating a system database
    // or asking for one.
    WhenModal<frmWelcomeWiz>([](frmWelcomeWiz* wizard) { wizard->close(); });
    Program program;
    EXPECT_FALSE(program.window.Load());
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("KVR.MDB"))));
}

// The stored year is held between 1995 and LastSourceYear(): 1990 gives 1995 and last + 5 gives
// last. With nothing stored the year is 1999, and a year stored as text is read as a number.
TEST(Startup, FirstAccountingYearIsKeptWithinItsRange)
{
    const int last = cAccountingLink::LastSourceYear();
    const struct {
        QVariant stored;
        int expected;
    } cases[] = {{QVariant(), 1999}, {2010, 2010}, {1990, 1995}, {1995, 1995}, {last, last}, {last + 5, last},
                 {QStringLiteral("2001"), 2001}};
    for (const auto& c : cases) {
        // The invalid value is not written at all. Its case has to stay first, because every later
        // one leaves a year in the settings.
        if (c.stored.isValid())
            setConfig("YearBegin", c.stored, c.stored.typeId() == QMetaType::QString ? modAPI::REG_SZ : modAPI::REG_DWORD);
        EXPECT_EQ(modStartup::ReadYearBegin(), c.expected) << c.stored.toString().toStdString();
    }
}

// In each row the fakes' answers and two settings decide which steps follow. A failed load stops
// after "load". Quick actions need an agenda and NotWelcomeStartup at 0, and a choice of 0 runs no
// action. Inspections depend on RevizeStartup alone and come even without an agenda.
TEST(Startup, MainRunsItsStepsInOrder)
{
    const struct {
        bool loads;
        bool agenda;
        int notWelcome;
        int revize;
        int action;
        QStringList expected;
    } cases[] = {
        {true, true, 0, 0, 3, {"load", "show", "quick actions", "action 3"}},
        {true, true, 0, 1, 0, {"load", "show", "quick actions", "inspections 1"}},
        {true, true, 1, 0, 2, {"load", "show"}},
        {true, false, 0, 1, 2, {"load", "show", "inspections 1"}},
        {false, true, 0, 1, 2, {"load"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.join(u',').toStdString());
        // Both settings are written for every row, so none inherits them from the row before.
        setConfig("NotWelcomeStartup", c.notWelcome);
        setConfig("RevizeStartup", c.revize);
        QStringList log;
        FakeWindow window(log);
        window.loads = c.loads;
        window.agenda = c.agenda;
        window.action = c.action;
        FakeSplash splash;
        EXPECT_EQ(modStartup::Main(window, splash), c.loads);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(splash.log.first(), QStringLiteral("splash"));
        // The splash is unloaded in every case, also when the window does not load.
        EXPECT_EQ(splash.log.last(), QStringLiteral("unload splash"));
    }
    // A .rg file dropped beside the program counts at the same start.
    QFile rg(kvrtest::path(QStringLiteral("rok.rg")));
    ASSERT_TRUE(rg.open(QIODevice::WriteOnly));
    // Main() reads this line into the settings before it takes the first year, so 2002 counts in
    // the same start. The file is gone afterwards, as checked below.
    rg.write("Type=4;ValueName=YearBegin;Value=2002;\r\n");
    rg.close();
    QStringList log;
    FakeWindow window(log);
    FakeSplash splash;
    modStartup::Main(window, splash);
    EXPECT_EQ(modStartup::YearBegin(), 2002);
    EXPECT_FALSE(rg.exists());
    // The first year is kept for the whole process: later tests start from the default again.
    ASSERT_TRUE(rg.open(QIODevice::WriteOnly));
    rg.write("Type=4;ValueName=YearBegin;Value=1999;\r\n");
    rg.close();
    // Run only for its effect on YearBegin(); the file had to be written again because the first
    // run removed it.
    modStartup::Main(window, splash);
    EXPECT_EQ(modStartup::YearBegin(), 1999);
}

TEST(Startup, FirstStartDialogsAnswerAsTheirButtonsSay)
{
    {
        frmWelcomeWiz wizard;
        wizard.show();
        QTest::keyClick(&wizard, Qt::Key_Return);
        // Enter on the untouched page gives 1 with the stand-alone computer chosen. Closing the
        // window gives 2 instead, even after another option was clicked.
        EXPECT_EQ(wizard.CloseStyle(), 1);
        EXPECT_TRUE(wizard.LokalniStanice());
    }
    {
        frmWelcomeWiz wizard;
        wizard.show();
        wizard.findChild<QRadioButton*>(QStringLiteral("optStanice1"))->click();
        wizard.close();
        EXPECT_EQ(wizard.CloseStyle(), 2);
        EXPECT_FALSE(wizard.isVisible());
    }
    // OK and Enter give the number of the chosen option plus one: option 1 with OK gives 2, the
    // default with Enter gives 1. Escape, closing and cmdStorno give 0 whatever was chosen.
    const struct {
        int option;     // -1: leave the default
        const char* how;
        int expected;
    } cases[] = {{-1, "enter", 1}, {1, "ok", 2}, {1, "esc", 0}, {0, "close", 0}, {-1, "storno", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        frmPripojeniDatFirst notice;
        notice.show();
        if (c.option >= 0)
            notice.findChild<QRadioButton*>(QStringLiteral("optSelectAction%1").arg(c.option))->click();
        const QString how = QString::fromLatin1(c.how);
        if (how == u"enter")
            QTest::keyClick(&notice, Qt::Key_Return);
        else if (how == u"esc")
            QTest::keyClick(&notice, Qt::Key_Escape);
        else if (how == u"close")
            notice.close();
        else
            notice.findChild<QPushButton*>(how == u"ok" ? QStringLiteral("cmdOK") : QStringLiteral("cmdStorno"))->click();
        EXPECT_EQ(notice.SelectedAction(), c.expected);
        EXPECT_FALSE(notice.isVisible());
    }
}

namespace {

// The splash's messages in order.
class RecordingSplash : public frmSplash {
public:
    // The text is noted and then passed on, so the splash still behaves as the real one.
    void setMessage(const QString& text) override
    {
        messages << text;
        frmSplash::setMessage(text);
    }
    QStringList messages;
};

// The start opens the data file while another station writes with the file to itself: until
// the main window shows, the splash says that the file is waited for.
TEST(Startup, AStartWaitingForTheDataFileSaysSoOnTheSplash)
{
    const QString path = kvrtest::path(QStringLiteral("Drzeny.mdb"));
    {
        jet::Error error;
        const auto created = jet::Database::create(path, &error);
        ASSERT_TRUE(created) << error.description.toStdString();
        ASSERT_TRUE(created->executeNative(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY)")));
    }
    // The lock wait belongs to the whole process, so the old value is kept here and put back after
    // the attempt.
    const int wait = jet::Database::lockWait();
    kvrtest::OtherStationProcess other;
    // The other process keeps the file with its insert not yet released, so the open below has to
    // wait. An empty string means that it got hold of the file.
    ASSERT_EQ(other.Hold(path, {QStringLiteral("INSERT INTO T VALUES (1)")}, true), QString());
    RecordingSplash splash;
    splash.Show();
    Program program;
    ASSERT_FALSE(program.window.isVisible());
    // A limit is set so that the attempt gives up while the other station still holds the file.
    // The old wait returns before the next ASSERT, which could leave the test early.
    jet::Database::setLockWait(1000);
    const bool opened = jet::Database::open(path) != nullptr;
    jet::Database::setLockWait(wait);
    ASSERT_EQ(other.Release(), QString());

    // The failed open proves that the file was held for the whole wait, so the message was shown
    // for a real delay.
    EXPECT_FALSE(opened);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.messages.contains(cLockWaitNotice::Text())) << splash.messages.join(u'|').toStdString();
}

} // namespace
