/*
 * Checks the order in which shippedFile looks for a file and the default place of the data folder.
 * The first test expects KVR_SHARE to name the share folder inside the test home; the second
 * removes the variable for its own duration.
 */
#include "platform/testsupport/TestHome.h"

#include "platform/core/home/ShippedFiles.h"
#include "platform/testsupport/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// KVR_SHARE unset for one test: the data folder beside the binary.
class DefaultShare {
public:
    DefaultShare() : saved_(qgetenv("KVR_SHARE")) { qunsetenv("KVR_SHARE"); }
    // Putting the value back matters because the environment belongs to the whole process, and
    // later tests would otherwise look beside the binary.
    ~DefaultShare() { qputenv("KVR_SHARE", saved_); }

private:
    QByteArray saved_;
};

} // namespace

TEST(ShippedFiles, TheProgramFolderComesFirstThenTheDataFolder)
{
    const QString share = kvrtest::path(QStringLiteral("share"));
    kvrtest::writeFile(share + QStringLiteral("/Konstrukce.txt"), "sdílený");
    // A copy in the program folder would win, so it must be gone before the shared one can be
    // found.
    QFile::remove(kvrtest::path(QStringLiteral("Konstrukce.txt")));
    EXPECT_EQ(home::shippedFile(QStringLiteral("Konstrukce.txt")), share + QStringLiteral("/Konstrukce.txt"));

    kvrtest::writeFile(kvrtest::path(QStringLiteral("Konstrukce.txt")), "vlastní");
    EXPECT_EQ(home::shippedFile(QStringLiteral("Konstrukce.txt")), kvrtest::path(QStringLiteral("Konstrukce.txt")));

    // Missing everywhere: the data folder's path, so that the message names where it belongs.
    EXPECT_EQ(home::shippedFile(QStringLiteral("vzor.mdb")), share + QStringLiteral("/vzor.mdb"));
}

TEST(ShippedFiles, TheDataFolderLiesBesideTheBinary)
{
    DefaultShare unset;
    const QString expected = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kaveron"));
    EXPECT_EQ(home::shareFolder(), expected);
    EXPECT_EQ(home::shippedFile(QStringLiteral("vzor.mdb")), expected + QStringLiteral("/vzor.mdb"));
}
