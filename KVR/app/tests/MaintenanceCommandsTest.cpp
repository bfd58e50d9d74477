/*
 * Drives the maintenance menu commands by name against a fake host and checks which steps they
 * take, in what order, and what the user is told. The host and its tools write to one shared list,
 * so an expectation on that list covers calls to both and their order. Each test sets the host's
 * fields first, runs commands, then compares the list and the texts collected by the prompt
 * double. An empty list therefore means that no recorded step was reached.
 */
#include "KVR/app/IMaintenanceHost.h"
#include "KVR/app/cMaintenanceCommands.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/session/IAgendaMaintenance.h"
#include "platform/testsupport/TestHome.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct FakeTools : IAgendaMaintenance {
    // A reference to the host's list, not a list of its own: the host must outlive this object,
    // and a copied host would still have its tools write to the original's list.
    QStringList& log;
    explicit FakeTools(QStringList& l) : log(l) { }
    bool ZalohaDatabaze(const QString& f) override { log << "backup " + f; return true; }
    bool RepairCompactDatabase(const QString& f, bool quiet) override
    {
        // The flag is written as a number, so a repair that is not quiet ends in 0.
        log << QStringLiteral("repair %1 %2").arg(f).arg(quiet);
        return true;
    }
    void DatabaseInfo() override { log << "info"; }
    void PriraditNajemceKPasportu() override { log << "najemce"; }
    void PriraditDruhySluzeb() override { log << "druhy"; }
    void PoradovaCislaDefinicAPredpisu() override { log << "poradi"; }
    void DoplnitDatumSplatnostiKPredpisum(int d) override { log << QStringLiteral("splatnost %1").arg(d); }
    void DoplnitBankovniUcetKPredpisum(int u) override { log << QStringLiteral("ucet %1").arg(u); }
    void UhradyPredpisuPodlePlateb() override { log << "uhrady"; }
};

// The defaults describe an open data file, no open windows, a user other than 1 and no rights at
// all; a test changes only what its case needs.
struct FakeMaintenanceHost : IMaintenanceHost {
    QStringList log;
    FakeTools tools{log};
    bool agenda = true;
    bool windowsClose = true;
    bool windowsOpen = false;
    int user = 2;
    QMap<QString, QVariant> rights;
    QVariant splatnost;
    int firstAccount = 0;

    bool HasAgenda() const override { return agenda; }
    QString DataDBName() const override { return "/data/KVR.MDB"; }
    int UserID() const override { return user; }
    // An area missing from the map gives an invalid QVariant, the same as one stored without a
    // value.
    QVariant UserRight(const QString& area) const override { return rights.value(area); }
    bool UnloadAllForms() override
    {
        // Logged before the result is known, so a failed attempt to close the windows still leaves
        // its entry.
        log << "unload";
        return windowsClose;
    }
    bool HasOpenWindows() const override { return windowsOpen; }
    void ClearCodeBooks() override { log << "clear"; }
    void CloseDataFile() override { log << "close"; }
    // Null exactly when HasAgenda is false, so the two answers cannot contradict each other.
    IAgendaMaintenance* Tools() override { return agenda ? &tools : nullptr; }
    QVariant DataProperty(const QString& name) const override
    {
        return name == "PredpisySplatnost" ? splatnost : QVariant();
    }
    int FirstBankAccountID() override { return firstAccount; }
    void ShowDialog(cCommandName name) override { log << "dialog " + name.ToString(); }
};

struct MaintenanceFixture : ::testing::Test {
    FakeMaintenanceHost host;
    // Declared after the host because it is built from it; members are destroyed in reverse, so
    // the host also outlives it.
    cMaintenanceCommands commands{host};
};

// Each refusal names the right it lacks.
const QString NoBackup = QStringLiteral("Nemáte oprávnění „Zálohování“ !");
const QString NoDataTools = QStringLiteral("Nemáte oprávnění „Údržba databází“ !");

} // namespace

TEST_F(MaintenanceFixture, BackupAndRepairCloseEverythingThenCallTheTool)
{
    host.rights = {{"Backup", 1}, {"DataTools", 1}};
    commands.Run("mnuToolsDataBackup");
    commands.Run("mnuToolsDataRepair");
    // The second command repeats all three closing steps, and the data file is closed before
    // either tool receives its path.
    EXPECT_EQ(host.log, (QStringList{"unload", "clear", "close", "backup /data/KVR.MDB", "unload", "clear", "close",
                                     "repair /data/KVR.MDB 0"}));
}

TEST_F(MaintenanceFixture, OpenWindowsCloseForABackupOnlyWhenTheClerkAgrees)
{
    host.rights = {{"Backup", 1}};
    host.windowsOpen = true;
    // The answer has to be set before the command runs, since the question is asked during Run.
    kvrtest::prompt().answer(prompt::Answer::No);
    commands.Run("mnuToolsDataBackup");
    EXPECT_TRUE(host.log.isEmpty());
    ASSERT_EQ(kvrtest::prompt().texts(), QStringList{"Všechna otevřená okna budou zavřena. Pokračovat?"});
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Záloha"));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    commands.Run("mnuToolsDataBackup");
    EXPECT_EQ(host.log, (QStringList{"unload", "clear", "close", "backup /data/KVR.MDB"}));
}

TEST_F(MaintenanceFixture, RightsOrUserOne)
{
    // A right stored as 0 and one without a value are both refused.
    host.rights = {{"Backup", 0}, {"DataTools", QVariant()}};
    commands.Run("mnuToolsDataBackup");
    commands.Run("mnuToolsDataRepair");
    commands.Run("mnuToolsDataInfo");
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(kvrtest::prompt().texts(), (QStringList{NoBackup, NoDataTools, NoDataTools}));
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, "Zabezpečení");

    // The rights stay as they were, so only the user number lets these two commands through.
    host.user = 1;
    commands.Run("mnuToolsDataBackup");
    commands.Run("mnuToolsDataInfo");
    EXPECT_EQ(host.log, (QStringList{"unload", "clear", "close", "backup /data/KVR.MDB", "info"}));
}

TEST_F(MaintenanceFixture, AWindowThatStaysOpenStopsTheBackup)
{
    host.user = 1;
    host.windowsClose = false;
    commands.Run("mnuToolsDataBackup");
    // Neither clear nor close may follow the failed unload, or the data file would be closed under
    // a window still using it.
    EXPECT_EQ(host.log, QStringList{"unload"});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Některé okno nelze zavřít, údržba databáze nebyla provedena !"});
}

TEST_F(MaintenanceFixture, WithoutADataFileTheCommandsSaySo)
{
    // User 1 passes the rights check, which leaves the absent data file as the only reason for
    // refusal.
    host.user = 1;
    host.agenda = false;
    for (const char* name : {"mnuToolsDataBackup", "mnuToolsDataRepair", "mnuToolsDataInfo",
                             "mnuToolsUpdateVypocetUhrad", "mnuToolsUpdateDoplnitUcet"})
        commands.Run(name);
    EXPECT_TRUE(host.log.isEmpty());
    EXPECT_EQ(kvrtest::prompt().texts().size(), 5);
    EXPECT_EQ(kvrtest::prompt().texts().first(), "Není otevřena žádná databáze !");
}

TEST_F(MaintenanceFixture, ReportUpkeepSwitchTwiceLeavesItOff)
{
    commands.Run("mnuToolsSestavy");
    EXPECT_TRUE(commands.SestavyChecked());
    // The switch is also stored in the settings, as 1 and later 0, and must agree with
    // SestavyChecked.
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, "AutoRepair").toInt(), 1);
    commands.Run("mnuToolsSestavy");
    EXPECT_FALSE(commands.SestavyChecked());
    EXPECT_EQ(modAPI::GetRegSetting(modAPI::ConfigKey, "AutoRepair").toInt(), 0);
    EXPECT_EQ(kvrtest::prompt().texts(),
              (QStringList{"Údržba systému sestav se provede při dalším spuštění programu.",
                           "Automatická údržba systému sestav při spuštění programu byla vypnuta !"}));
}

TEST_F(MaintenanceFixture, BulkUpdatesGoToTheirToolsWhichAskAndCheckTheRight)
{
    // The question, the DataTools right and the report are the tools' own; a command asks
    // nothing more, so the user never answers twice.
    host.firstAccount = 3;
    for (const char* name : {"mnuToolsUpdateNajemcePasport", "mnuToolsUpdateDruhySluzeb", "mnuToolsUpdatePoradovaCisla",
                             "mnuToolsUpdateDoplnitSplatnost", "mnuToolsUpdateDoplnitUcet", "mnuToolsUpdateVypocetUhrad"})
        EXPECT_TRUE(commands.Run(name));
    // The host has no rights here, yet all six tools are reached. The unset due day arrives as 0,
    // and the account is 3 because 0 would bring up the dialog instead.
    EXPECT_EQ(host.log, (QStringList{"najemce", "druhy", "poradi", "splatnost 0", "ucet 3", "uhrady"}));
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST_F(MaintenanceFixture, DueDayFromTheDataProperties)
{
    host.splatnost = 15;
    commands.Run("mnuToolsUpdateDoplnitSplatnost");
    EXPECT_EQ(host.log, QStringList{"splatnost 15"});
}

TEST_F(MaintenanceFixture, BankAccountNeedsOneDefined)
{
    commands.Run("mnuToolsUpdateDoplnitUcet");
    // Account 0 stands for none defined: the user gets the message and the options dialog, and the
    // tool is not called.
    EXPECT_EQ(host.log, QStringList{"dialog frmMoznosti"});
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Nejsou definovány žádné bankovní účty !"});
    // Emptied so that the last check sees only the second run, where account 7 goes straight to
    // the tool.
    host.log.clear();
    host.firstAccount = 7;
    commands.Run("mnuToolsUpdateDoplnitUcet");
    EXPECT_EQ(host.log, QStringList{"ucet 7"});
}

TEST_F(MaintenanceFixture, UsersNeedTheirRight)
{
    commands.Run("mnuToolsUsers");
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{"Nemáte oprávnění „Definice uživatelů“ !"});
    host.rights = {{"DefineUser", 1}};
    commands.Run("mnuToolsUsers");
    EXPECT_EQ(host.log, QStringList{"dialog frmDefineUsers"});
    // Run returns false for a name it does not handle, unlike the bulk update names, which return
    // true.
    EXPECT_FALSE(commands.Run("mnuToolsReports"));
}
