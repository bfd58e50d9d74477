// The install step: a program folder filled from the data folder beside the binary (here the
// test's fake one, KVR_SHARE), then opened as the program opens it.
#include "KVR/app/cProgramFolderInstall.h"
#include "KVR/reports/ReportService.h"
#include "KVR/reports/SestavySchema.h"
#include "KVR/session/cAgenda.h"
#include "KVR/shell/cKVRApplication.h"
#include "KVR/testsupport/DataFileFixture.h"
#include "KVR/testsupport/SystemDbFixture.h"
#include "KVR/testsupport/TestTexts.h"
#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/schema/SystemDatabase.h"
#include "platform/core/home/ShippedFiles.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using datafiletest::ShippedDataFile;
using systemdbtest::Scalar;

namespace {

const QString SampleName = QStringLiteral("Ukázková správa");

QString shared(const QString& name)
{
    return home::shareFolder() + QLatin1Char('/') + name;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::shared_ptr<cDAODBServices> InstalledDb(const QString& path)
{
    auto db = std::make_shared<cDAODBServices>();
    EXPECT_TRUE(db->Init(path)) << path.toStdString();
    return db;
}

// The data folder of an installation: template, code book and (when asked) the sample agenda.
void makeShareFolder(bool withSample = true)
{
    ASSERT_TRUE(QDir().mkpath(home::shareFolder()));
    ASSERT_TRUE(QFile::copy(kvrtest::path(QStringLiteral("Konstrukce.txt")), shared(QStringLiteral("Konstrukce.txt"))));
    write(shared(QStringLiteral("Revize.kvr")), "0123456789ABCDEF0123456789ABCDEF\tKotel\t\t12\r\n");
    ShippedDataFile(QStringLiteral("vzor.mdb"), QStringLiteral("vzor"));
    if (withSample)
        ShippedDataFile(QStringLiteral("Ukazka.mdb"), SampleName);
}

// A fresh program folder holds only what the test environment puts there: the code book.
void makeProgramFolderFresh()
{
    ASSERT_TRUE(QFile::remove(kvrtest::path(QStringLiteral("Konstrukce.txt"))));
}

// Temporary copies are hidden files of the program folder; none may stay behind.
QStringList leftovers()
{
    QStringList hidden;
    for (const QString& name : QDir(kvrtest::home()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.startsWith(u'.'))
            hidden << name;
    return hidden;
}

using kvrtest::logText;

// Limits the size of every file this process writes, as a full disk would, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

} // namespace

TEST(ProgramFolderInstall, FillsAFreshProgramFolderThatThenOpens)
{
    makeShareFolder();
    makeProgramFolderFresh();
    ASSERT_TRUE(cProgramFolderInstall::Install());

    write(kvrtest::path(QStringLiteral("new-file")), "any");
    const auto newFile = QFileInfo(kvrtest::path(QStringLiteral("new-file"))).permissions();
    QFile::remove(kvrtest::path(QStringLiteral("new-file")));
    for (const QString& name : cProgramFolderInstall::ShippedFiles()) {
        ASSERT_TRUE(QFileInfo::exists(kvrtest::path(name))) << name.toStdString();
        EXPECT_EQ(contents(kvrtest::path(name)), contents(shared(name))) << name.toStdString();
        // The clerk works in the copy as in any file of the folder, even where the installation's
        // own files are read-only.
        EXPECT_EQ(QFileInfo(kvrtest::path(name)).permissions(), newFile) << name.toStdString();
    }
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();

    // The system database attaches, with user 1 and no password until the first login.
    const QString system = kvrtest::path(QStringLiteral("KVR.MDB"));
    ASSERT_TRUE(kvrdata::IsSystemDatabase(system));
    auto systemDb = InstalledDb(system);
    ASSERT_TRUE(systemDb->OpenDatabase());
    EXPECT_EQ(Scalar(*systemDb, QStringLiteral("SELECT [User] FROM Uzivatele WHERE ID = 1")).toString(),
              QStringLiteral("spravce"));
    EXPECT_TRUE(Scalar(*systemDb, QStringLiteral("SELECT Password FROM Uzivatele WHERE ID = 1")).isNull());
    cKVRApplication app;
    EXPECT_TRUE(app.setDAOSystemDB(systemDb));
    EXPECT_EQ(app.SystemDBName(), system);

    // The report file holds its own tables.
    const auto sestavy = jet::Database::open(ReportService::SestavyPath());
    ASSERT_TRUE(sestavy);
    for (const QString& table : SestavySchema::ReportTables())
        EXPECT_TRUE(sestavy->tableDefs().contains(table)) << table.toStdString();

    // The sample agenda opens as the agenda object opens any data file.
    cAgenda agenda;
    ASSERT_TRUE(agenda.setDAODataDB(InstalledDb(kvrtest::path(QStringLiteral("Ukazka.mdb")))));
    EXPECT_EQ(agenda.NazevKVR(), SampleName);
    agenda.setDAODataDB(nullptr);
    EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
}

// The sample agenda names its documents relative to its folder: they come along into the
// program folder, without replacing a file the clerk has there.
TEST(ProgramFolderInstall, TheSamplesDocumentsComeIntoTheProgramFolder)
{
    makeShareFolder();
    ASSERT_TRUE(QDir().mkpath(shared(QStringLiteral("Ukazka-dokumenty/Texty"))));
    ASSERT_TRUE(QDir().mkpath(shared(QStringLiteral("Ukazka-dokumenty/Vzory"))));
    write(shared(QStringLiteral("Ukazka-dokumenty/Texty/Oznámení.rtf")), "{\\rtf1 shipped}");
    write(shared(QStringLiteral("Ukazka-dokumenty/Vzory/Vzor dopisu.rtf")), "{\\rtf1 shipped template}");
    ASSERT_TRUE(QDir().mkpath(kvrtest::path(QStringLiteral("Ukazka-dokumenty/Vzory"))));
    write(kvrtest::path(QStringLiteral("Ukazka-dokumenty/Vzory/Vzor dopisu.rtf")), "the clerk's template");
    EXPECT_TRUE(cProgramFolderInstall::Install());
    EXPECT_EQ(contents(kvrtest::path(QStringLiteral("Ukazka-dokumenty/Texty/Oznámení.rtf"))), "{\\rtf1 shipped}");
    EXPECT_EQ(contents(kvrtest::path(QStringLiteral("Ukazka-dokumenty/Vzory/Vzor dopisu.rtf"))), "the clerk's template");
    for (const char* sub : {"Ukazka-dokumenty/Texty", "Ukazka-dokumenty/Vzory"})
        EXPECT_EQ(QDir(kvrtest::path(QString::fromLatin1(sub))).entryList(QDir::Files | QDir::Hidden).size(), 1) << sub;
}

// The sample's settings name the SIPO folder "SIPO" of the program folder: it comes along with the
// Post's files of the sample's month, so the import opens there with them.
TEST(ProgramFolderInstall, TheSamplesSipoFolderComesIntoTheProgramFolder)
{
    makeShareFolder();
    ASSERT_TRUE(QDir().mkpath(shared(QStringLiteral("SIPO"))));
    for (const char* file : {"SIPO/ZA274512.001", "SIPO/PZ274512.001"})
        write(shared(QString::fromLatin1(file)), "000001");
    EXPECT_TRUE(cProgramFolderInstall::Install());
    EXPECT_EQ(QDir(kvrtest::path(QStringLiteral("SIPO"))).entryList(QDir::Files).size(), 2);
}

TEST(ProgramFolderInstall, NeverReplacesWhatTheFolderHolds)
{
    makeShareFolder();
    QStringList own = cProgramFolderInstall::ShippedFiles();
    own << QStringLiteral("KVR.MDB");
    for (const QString& name : own) {
        QFile::remove(kvrtest::path(name));
        write(kvrtest::path(name), "the clerk's own " + name.toUtf8());
    }
    EXPECT_TRUE(cProgramFolderInstall::Install());
    for (const QString& name : own)
        EXPECT_EQ(contents(kvrtest::path(name)), "the clerk's own " + name.toUtf8()) << name.toStdString();
    // A second start finds everything in place and changes nothing either.
    const QByteArray reports = contents(ReportService::SestavyPath());
    EXPECT_TRUE(cProgramFolderInstall::Install());
    EXPECT_EQ(contents(ReportService::SestavyPath()), reports);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

TEST(ProgramFolderInstall, AMissingShippedFileIsLoggedAndTheStartGoesOn)
{
    struct Case {
        const char* what;
        bool share;
        bool sample;
        QStringList missing;
    };
    const QList<Case> cases = {
        {"no sample agenda", true, false, {QStringLiteral("Ukazka.mdb")}},
        {"no data folder", false, false, cProgramFolderInstall::ShippedFiles()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(home::shareFolder()).removeRecursively();
        if (c.share)
            makeShareFolder(c.sample);
        const QStringList made = {QStringLiteral("KVR.MDB"), QStringLiteral("Sestavy.mdb"), QStringLiteral("KVR.LOG")};
        for (const QString& name : cProgramFolderInstall::ShippedFiles() + made)
            QFile::remove(kvrtest::path(name));

        EXPECT_TRUE(cProgramFolderInstall::Install());
        for (const QString& name : cProgramFolderInstall::ShippedFiles()) {
            EXPECT_EQ(QFileInfo::exists(kvrtest::path(name)), !c.missing.contains(name)) << name.toStdString();
            EXPECT_EQ(logText().contains(shared(name)), c.missing.contains(name)) << name.toStdString();
        }
        EXPECT_TRUE(kvrdata::IsSystemDatabase(kvrtest::path(QStringLiteral("KVR.MDB"))));
        EXPECT_TRUE(QFileInfo::exists(ReportService::SestavyPath()));
        EXPECT_TRUE(kvrtest::prompt().texts().isEmpty()) << kvrtest::prompt().texts().join(u'|').toStdString();
    }
}

TEST(ProgramFolderInstall, ACopyThatFailsHalfwayLeavesNoFileBehind)
{
    ASSERT_TRUE(QDir().mkpath(home::shareFolder()));
    QByteArray big(3 << 20, '\0');
    for (char& byte : big)
        byte = char(QRandomGenerator::global()->bounded(256));
    write(shared(QStringLiteral("Ukazka.mdb")), big);
    const QString target = kvrtest::path(QStringLiteral("Ukazka.mdb"));
    {
        const FileSizeLimit diskFull(1 << 20);
        EXPECT_FALSE(cProgramFolderInstall::CopyShippedFile(QStringLiteral("Ukazka.mdb")));
    }
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    EXPECT_TRUE(logText().contains(QStringLiteral("nelze zkopírovat"))) << logText().toStdString();

    // The next start copies it whole.
    EXPECT_TRUE(cProgramFolderInstall::CopyShippedFile(QStringLiteral("Ukazka.mdb")));
    EXPECT_EQ(contents(target), big);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

// A symbolic link planted in the place of the template or of the report file is refused and
// logged: nothing is made or read at wherever it points, dangling or not, and no temporary copy
// stays behind.
TEST(ProgramFolderInstall, ALinkPlantedInAFilesPlaceIsRefusedAndNothingIsWrittenThroughIt)
{
    makeShareFolder();
    QTemporaryDir elsewhere;
    const struct {
        const char* name;
        bool dangling;
    } cases[] = {{"vzor.mdb", true}, {"vzor.mdb", false}, {"Sestavy.mdb", true}, {"Sestavy.mdb", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.dangling ? " dangling" : " to a file"));
        const QString place = kvrtest::path(QString::fromLatin1(c.name));
        const QString target = elsewhere.filePath(QStringLiteral("cil-") + QString::fromLatin1(c.name));
        QFile::remove(place);
        QFile::remove(target);
        if (!c.dangling)
            write(target, "someone else's file");
        ASSERT_TRUE(QFile::link(target, place));
        EXPECT_FALSE(cProgramFolderInstall::Install());
        EXPECT_EQ(QFileInfo::exists(target), !c.dangling) << "nothing made at the link's target";
        if (!c.dangling) {
            EXPECT_EQ(contents(target), QByteArray("someone else's file"));
        }
        EXPECT_TRUE(QFileInfo(place).isSymLink());
        EXPECT_TRUE(logText().contains(QStringLiteral("symbolický odkaz"))) << logText().toStdString();
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
        QFile::remove(place);
    }
}
