// Register entries that name their data files by paths of the Windows version.
#include "platform/testsupport/TestHome.h"

#include "KVRdata/upgrades/cUmisteniDat.h"

#include <QDir>
#include <QFile>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(UmisteniDat, TellsWindowsPathsAndTheirFileNames)
{
    const struct {
        const char* location;
        bool windows;
        const char* name;
    } cases[] = {
        {"C:\\Program Files\\KVR\\Data\\Agenda.mdb", true, "Agenda.mdb"},
        {"c:/KVR/Data/Družstvo.MDB", true, "Družstvo.MDB"},
        {"\\\\server\\share\\KVR\\sprava.mdb", true, "sprava.mdb"},
        {"D:agenda.mdb", true, "agenda.mdb"},
        {"/home/sprava/KVR/agenda.mdb", false, "agenda.mdb"},
        {"C:\\KVR\\Data\\", true, ""},
        {"\\\\server\\share\\..", true, ""},
        {"C:\\", true, ""},
    };
    for (const auto& c : cases) {
        const QString location = QString::fromUtf8(c.location);
        EXPECT_EQ(cUmisteniDat::JeCestaWindows(location), c.windows) << c.location;
        EXPECT_EQ(cUmisteniDat::NazevSouboru(location), QString::fromUtf8(c.name)) << c.location;
    }
}

TEST(UmisteniDat, FindsTheFileByItsNameInTheFirstFolderThatHoldsIt)
{
    const QString beside = kvrtest::path(QStringLiteral("system"));
    const QString data = kvrtest::path(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(beside) && QDir().mkpath(data));
    touch(data + QStringLiteral("/Agenda.mdb"));
    touch(data + QStringLiteral("/DRUZSTVO.MDB"));
    touch(beside + QStringLiteral("/druzstvo.mdb"));
    const QStringList folders{beside, data};

    EXPECT_EQ(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\Data\\Agenda.mdb"), folders), data + QStringLiteral("/Agenda.mdb"));
    // Windows compares names without case; the first folder wins.
    EXPECT_EQ(cUmisteniDat::Najdi(QStringLiteral("\\\\server\\kvr\\Druzstvo.mdb"), folders),
              beside + QStringLiteral("/druzstvo.mdb"));
    EXPECT_EQ(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\agenda.MDB"), {data}), data + QStringLiteral("/Agenda.mdb"));
    EXPECT_TRUE(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\Jina.mdb"), folders).isEmpty());
    // A name that is no plain file name never leads out of the folders.
    EXPECT_TRUE(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\.."), folders).isEmpty());
    EXPECT_TRUE(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\data\\"), {kvrtest::home()}).isEmpty());
    // A folder, not a file, of that name is not taken.
    EXPECT_TRUE(cUmisteniDat::Najdi(QStringLiteral("C:\\KVR\\data"), {kvrtest::home()}).isEmpty());
}
