// The clerk's data hold birth numbers and payments: a new program folder and every file the
// program writes are its user's alone, and a folder made before is left as it is, said in the log
// and once in a message box.
#include "KVR/app/AppSetup.h"
#include "KVR/storage/cDataFileArchive.h"
#include "KVR/storage/DataFilesLog.h"
#include "platform/core/home/ProgramFolder.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// The program folder moved to `folder` and the usual mask back when the case ends.
class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        mask = ::umask(022);
        savedHome = qgetenv("KVR_HOME");
        folder = kvrtest::path(QStringLiteral("domov/kaveron"));
        qputenv("KVR_HOME", folder.toUtf8());
    }
    void TearDown() override
    {
        ::umask(mask);
        qputenv("KVR_HOME", savedHome);
    }
    QString logText() const
    {
        QFile log(home::programFile(QStringLiteral("KVR.LOG")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // What the program writes in its folder: the log, a data file, a backup, an export.
    void writeFiles()
    {
        datafiles::WriteLog(QStringLiteral("záznam"));
        ASSERT_TRUE(jet::Database::create(home::programFile(QStringLiteral("Agenda.mdb"))));
        datafiles::cDataFileArchive archive;
        ASSERT_TRUE(archive.Backup(home::programFile(QStringLiteral("Agenda.mdb")), home::programFile(QStringLiteral("Agenda.zip"))));
        QDir().mkpath(home::programFile(QStringLiteral("Exporty")));
        QSaveFile exported(home::programFile(QStringLiteral("Exporty/platby.txt")));
        ASSERT_TRUE(exported.open(QIODevice::WriteOnly));
        exported.write("1;2\n");
        ASSERT_TRUE(exported.commit());
        for (const char* name : {"KVR.LOG", "Agenda.mdb", "Agenda.zip", "Exporty/platby.txt"})
            EXPECT_EQ(modeOf(home::programFile(QString::fromLatin1(name))), 0600) << name;
        EXPECT_EQ(modeOf(home::programFile(QStringLiteral("Exporty"))), 0700);
    }

    mode_t mask = 0;
    QByteArray savedHome;
    QString folder;
};

} // namespace

TEST_F(PrivateFiles, ANewProgramFolderAndWhatTheProgramWritesAreTheUsersAlone)
{
    AppSetup::KeepDataPrivate();
    EXPECT_EQ(modeOf(folder), 0700);
    writeFiles();
    EXPECT_FALSE(logText().contains(QStringLiteral("Složka programu")));
}

TEST_F(PrivateFiles, AFolderMadeBeforeIsLeftAsItIsAndSaidInTheLog)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    AppSetup::KeepDataPrivate();
    EXPECT_EQ(modeOf(folder), 0755);
    const QString log = logText();
    EXPECT_EQ(log.count(QStringLiteral("Složka programu")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(AppSetup::OpenFolderNotice(folder))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("(práva 755)"))) << log.toStdString();
    writeFiles();
    // A private folder says nothing.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    EXPECT_EQ(AppSetup::OpenFolderNotice(folder), QString());
}

TEST_F(PrivateFiles, AnOpenFolderIsToldOnceInABoxWithTheCommandThatClosesIt)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const auto boxes = [] { return kvrtest::prompt().shown().size(); };
    AppSetup::KeepDataPrivate();
    ASSERT_EQ(boxes(), 1u);
    const ScriptedPrompt::Shown& box = kvrtest::prompt().shown().front();
    EXPECT_EQ(box.title, QStringLiteral("Složka programu"));
    EXPECT_EQ(box.icon, prompt::Icon::Exclamation);
    EXPECT_TRUE(box.text.contains(QStringLiteral("(práva 755)"))) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("chmod 700 \"%1\"").arg(folder))) << box.text.toStdString();
    // The next starts only write the log, until the folder's rights change.
    AppSetup::KeepDataPrivate();
    AppSetup::KeepDataPrivate();
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(logText().count(QStringLiteral("Složka programu")), 3);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0750), 0);
    AppSetup::KeepDataPrivate();
    ASSERT_EQ(boxes(), 2u);
    EXPECT_TRUE(kvrtest::prompt().shown().back().text.contains(QStringLiteral("(práva 750)")));
    // Closed with the command, it says nothing.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    AppSetup::KeepDataPrivate();
    EXPECT_EQ(boxes(), 2u);
    EXPECT_EQ(kvrtest::prompt().unexpected(), 0);
}

// The backup's archive records the data file as its user's alone, so a file unpacked by hand
// (unzip, the file manager) is not readable by every local user.
TEST_F(PrivateFiles, TheBackupRecordsTheDataFileAsTheUsersAlone)
{
    AppSetup::KeepDataPrivate();
    const QString data = home::programFile(QStringLiteral("Byty.mdb"));
    const QString zip = home::programFile(QStringLiteral("Byty.zip"));
    ASSERT_TRUE(jet::Database::create(data));
    ASSERT_TRUE(datafiles::cDataFileArchive().Backup(data, zip));
    archive* reader = archive_read_new();
    archive_read_support_format_zip(reader);
    ASSERT_EQ(archive_read_open_filename(reader, QFile::encodeName(zip).constData(), 1 << 16), ARCHIVE_OK);
    archive_entry* entry = nullptr;
    ASSERT_EQ(archive_read_next_header(reader, &entry), ARCHIVE_OK);
    EXPECT_EQ(archive_entry_perm(entry), mode_t(0600));
    archive_read_free(reader);
}
