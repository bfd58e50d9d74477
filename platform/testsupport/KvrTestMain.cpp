// Test main of every test executable: an offscreen QApplication, so widget tests can run
// without a display, and a fresh program folder for each test, its temporary files in memory.
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// The cases commit many small transactions; on a disk each commit waits for its flush, in memory
// it does not. A TMPDIR the caller gives is kept.
void tempFilesInMemory()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (!qEnvironmentVariableIsSet("TMPDIR") && memory.isDir() && memory.isWritable())
        qputenv("TMPDIR", "/dev/shm");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    tempFilesInMemory();
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kvrtest::Environment);
    return RUN_ALL_TESTS();
}
