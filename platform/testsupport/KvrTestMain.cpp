// Test main of every test executable: an offscreen QApplication, so widget tests can run
// without a display, and a fresh program folder for each test, its temporary files in memory.
#include "platform/testsupport/TestHome.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {

// The cases commit many small transactions; on a disk each commit waits for its flush, in memory
// it does not. A TMPDIR the caller gives is kept, and a small /dev/shm (a container's 64 MB) is
// left alone: the cases copy agendas of several megabytes side by side.
void tempFilesInMemory()
{
    constexpr qint64 enoughRoom = qint64(2) << 30;
    const QString memoryPath = QStringLiteral("/dev/shm");
    const QFileInfo memory(memoryPath);
    if (!qEnvironmentVariableIsSet("TMPDIR") && memory.isDir() && memory.isWritable()
        && QStorageInfo(memoryPath).bytesAvailable() >= enoughRoom)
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
