/*
 * Checks the start-up upkeep against real files in the test home: the import of *.rg value files,
 * the swap of delivered *.new files and the repair of Sestavy.mdb. Each test lays out files or
 * registry values, calls one modStartupUpkeep function, possibly several times, and reads the
 * result back from the registry, the folder, the log or the recorded prompts. The expected values
 * hold only when a test begins with no leftovers: RunCountMax, for one, is 20 in the first test
 * and must be missing in the repair test.
 */
#include "KVR/app/modStartupUpkeep.h"
#include "KVR/helpers/modAPI.h"
#include "KVR/testsupport/TestTexts.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QVariant config(const QString& key, const char* name)
{
    return modAPI::GetRegSetting(key, QLatin1String(name));
}

QVariant config(const char* name)
{
    return config(modAPI::ConfigKey, name);
}

// An ASSERT in a helper leaves only the helper, so after a failed open the test still runs on,
// without its file.
void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(kvrtest::path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both read as an empty array, so this can only prove content, not
// existence.
QByteArray readFile(const QString& name)
{
    QFile f(kvrtest::path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using kvrtest::logText;

} // namespace

TEST(Upkeep, RegFileLinesWriteTheirValues)
{
    // Each line is one case: a number and a text with their values, a text without Value that
    // reads back as Empty, a number without Value that becomes 0, an unknown Type 7 that writes
    // nothing, and a blank line that does no harm. Only the last line names its own key; the
    // others go to ConfigKey.
    writeFile(QStringLiteral("a.rg"),
              "Type=4;ValueName=RunCountMax;Value=20;\r\n"
              "Type=1;ValueName=Jmeno;Value=Správa domů;\r\n"
              "Type=1;ValueName=Prazdne;\r\n"
              "Type=4;ValueName=Nula;\r\n"
              "Type=7;ValueName=Nic;Value=1;\r\n"
              "Type=0;ValueName=help;\r\n"
              "\r\n"
              "Type=4;KeyName=Software\\Tomvik\\KVR\\Moduly;ValueName=Minus;Value=-1;\r\n");
    // No line of a.rg names this value. It is stored as text beforehand to show that the import
    // itself turns it into a number.
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("PredpisFilterStartSelect"), QStringLiteral("1"), modAPI::REG_SZ);
    modStartupUpkeep::ImportRegFiles();
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("a.rg"))));
    EXPECT_EQ(config("RunCountMax"), QVariant(20));
    EXPECT_EQ(config("Jmeno"), QVariant(QStringLiteral("Správa domů")));
    EXPECT_EQ(config("Prazdne"), vb::Empty());
    EXPECT_EQ(config("Nula"), QVariant(0));
    EXPECT_EQ(config("Nic"), vb::Empty());
    EXPECT_EQ(config(QStringLiteral("Software\\Microsoft\\Windows\\Help"), "KVR.HLP"), vb::Empty());
    EXPECT_EQ(config(QStringLiteral("Software\\Tomvik\\KVR\\Moduly"), "Minus"), QVariant(-1));
    EXPECT_EQ(config("PredpisFilterStartSelect"), QVariant(1));   // now a DWORD

    writeFile(QStringLiteral("b.rg"), "Type=0;ValueName=HELP;\r\n");
    modStartupUpkeep::ImportRegFiles();
    EXPECT_EQ(config(QStringLiteral("Software\\Microsoft\\Windows\\Help"), "KVR.CNT"), QVariant(home::programFolder()));
}

TEST(Upkeep, ABrokenRegFileIsLoggedAndSetAside)
{
    // The faulty line stands between two good ones, so the checks cover both a line before the
    // fault and a line after it.
    writeFile(QStringLiteral("a.rg"), "Type=4;ValueName=Prvni;Value=1;\r\nType=4;ValueName=Druhy;Value=dva;\r\n"
                                      "Type=4;ValueName=Treti;Value=3;\r\n");
    writeFile(QStringLiteral("b.rg"), "Type=x;ValueName=Ctvrty;Value=4;\r\n");
    writeFile(QStringLiteral("c.rg"), "Type=4;ValueName=Paty;Value=5;\r\n");
    modStartupUpkeep::ImportRegFiles();
    EXPECT_EQ(config("Prvni"), vb::Empty());        // a file applies whole or not at all
    EXPECT_EQ(config("Treti"), vb::Empty());
    EXPECT_EQ(config("Paty"), QVariant(5));         // later files still apply
    // The pattern would also match c.rg, so the exact list proves that the good file was removed
    // and that the two bad ones were renamed, not copied.
    EXPECT_EQ(QDir(kvrtest::home()).entryList({QStringLiteral("*.rg*")}, QDir::Files, QDir::Name),
              QStringList({QStringLiteral("a.rg.bad"), QStringLiteral("b.rg.bad")}));
    const QString log = logText();
    // Lines are counted from 1: "dva" stands on the second line and is reported as řádek 2.
    EXPECT_TRUE(log.contains(QStringLiteral("modMain.ImportRegFiles: 75 - a.rg: řádek 2: hodnota 'dva' není číslo")));
    EXPECT_TRUE(log.contains(QStringLiteral("b.rg: řádek 1: neplatný Type 'x'")));
    // A bad file is only logged; no message box holds up the start.
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
    // The next start applies nothing again.
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("Prvni"), 9, modAPI::REG_DWORD);
    // If a.rg.bad were picked up and its first line applied, the 9 would turn back into 1.
    modStartupUpkeep::ImportRegFiles();
    EXPECT_EQ(config("Prvni"), QVariant(9));
}

TEST(Upkeep, UpdatesReplaceOnlyTheProgramFoldersDataFiles)
{
    // A delivered name carries its extension without the dot: Sestavymdb.new is meant for
    // Sestavy.mdb, which exists and is overwritten, and vzormdb.new for vzor.mdb, which does not
    // exist yet and is created.
    writeFile(QStringLiteral("Sestavy.mdb"), "old");
    writeFile(QStringLiteral("Sestavymdb.new"), "new");
    writeFile(QStringLiteral("vzormdb.new"), "template");
    writeFile(QStringLiteral("KVRZakladdll.new"), "library");
    modStartupUpkeep::NewStartupFiles();
    EXPECT_EQ(readFile(QStringLiteral("Sestavy.mdb")), QByteArray("new"));
    EXPECT_EQ(readFile(QStringLiteral("vzor.mdb")), QByteArray("template"));
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("Sestavymdb.new"))));
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("KVRZaklad.dll"))));
    // The library is refused, yet its file is renamed, so the next start does not meet it as an
    // update again.
    EXPECT_TRUE(QFileInfo::exists(kvrtest::path(QStringLiteral("KVRZakladdll.new.bad"))));
    EXPECT_EQ(kvrtest::prompt().texts().size(), 1);
    EXPECT_TRUE(kvrtest::prompt().texts().value(0).startsWith(QStringLiteral("modMain.NewStartupFiles: 75 - ")));
}

TEST(Upkeep, ReportFileRepairFollowsItsCounters)
{
    // The repair needs a real database here; plain bytes would take the failure path of the next
    // test.
    ASSERT_TRUE(jet::Database::create(kvrtest::path(QStringLiteral("Sestavy.mdb"))));
    // Missing RunCountMax becomes 10; ten starts are counted, the eleventh repairs.
    for (int start = 1; start <= 10; ++start) {
        modStartupUpkeep::ReportFileRepair();
        EXPECT_EQ(config("RunCount"), QVariant(start));
    }
    // The test never wrote this value, so reading 10 shows that the default is stored and not just
    // assumed.
    EXPECT_EQ(config("RunCountMax"), QVariant(10));
    EXPECT_FALSE(logText().contains(QStringLiteral("REPAIR")));
    QStringList messages;
    // RunCount stands at 10 and has reached RunCountMax, so this call repairs and sets the counter
    // back to 0.
    modStartupUpkeep::ReportFileRepair([&](const QString& text) { messages << text; });
    EXPECT_EQ(config("RunCount"), QVariant(0));
    // The empty second text takes the progress message away once the work is over.
    EXPECT_EQ(messages, QStringList({QStringLiteral("probíhá údržba souboru sestav ..."), QString()}));
    EXPECT_TRUE(logText().contains(QStringLiteral("REPAIR OK - ") + kvrtest::path(QStringLiteral("Sestavy.mdb"))));
    EXPECT_TRUE(logText().contains(QStringLiteral("COMPACT OK - ")));
    EXPECT_TRUE(jet::Database::open(kvrtest::path(QStringLiteral("Sestavy.mdb"))));
    EXPECT_FALSE(QFileInfo::exists(kvrtest::path(QStringLiteral("_Sestavy.mdb"))));

    // Counting switched off: only AutoRepair repairs.
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("RunCount"), -1, modAPI::REG_DWORD);
    // A RunCount of -1 must stay as it is: counting it up would give 0 and switch the counting on
    // again.
    modStartupUpkeep::ReportFileRepair();
    EXPECT_EQ(config("RunCount"), QVariant(-1));
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("AutoRepair"), 1, modAPI::REG_DWORD);
    modStartupUpkeep::ReportFileRepair();
    // AutoRepair is a request for one repair, cleared when that repair succeeds.
    EXPECT_EQ(config("AutoRepair"), QVariant(0));
    // The log covers the whole test: one repair from the eleventh start and one from AutoRepair,
    // so the start with RunCount -1 repaired nothing.
    EXPECT_EQ(logText().count(QStringLiteral("REPAIR OK")), 2);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty());
}

TEST(Upkeep, AFailedRepairIsReportedAndStaysDue)
{
    modAPI::SaveRegValue(modAPI::ConfigKey, QStringLiteral("AutoRepair"), 1, modAPI::REG_DWORD);
    modStartupUpkeep::ReportFileRepair();   // no Sestavy.mdb
    // The request is cleared only by success, so the next start tries again.
    EXPECT_EQ(config("AutoRepair"), QVariant(1));
    const QStringList shown = kvrtest::prompt().texts();
    // ASSERT rather than EXPECT, because the lines below index both entries.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("REPAIR ERR - ") + kvrtest::path(QStringLiteral("Sestavy.mdb"))));
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Chyba při opravě databáze sestav !")));
    // A file that is not a database is never deleted.
    writeFile(QStringLiteral("Sestavy.mdb"), "not a database");
    modStartupUpkeep::ReportFileRepair();
    EXPECT_EQ(readFile(QStringLiteral("Sestavy.mdb")), QByteArray("not a database"));
    EXPECT_EQ(config("AutoRepair"), QVariant(1));
}
