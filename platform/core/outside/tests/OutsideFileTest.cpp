#include "platform/core/outside/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using outside::OutsideFile;

namespace {

// A folder with a FIFO, a link to a device, a subfolder and a small regular file.
struct Entries {
    QTemporaryDir dir;
    QString fifo = dir.filePath(QStringLiteral("roura"));
    QString device = dir.filePath(QStringLiteral("nuly"));
    QString folder = dir.filePath(QStringLiteral("slozka"));
    QString file = dir.filePath(QStringLiteral("soubor.txt"));
    Entries()
    {
        EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), device));
        EXPECT_TRUE(QDir().mkdir(folder));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Sekce]\r\nKlic=hodnota\r\n");
    }
};

} // namespace

// Neither a FIFO (whose opening would wait for a writer) nor a device (whose reading never
// ends) is opened as a file: each is refused at once, named for what it is.
TEST(OutsideFile, WhatIsNoRegularFileIsRefusedBeforeItIsRead)
{
    Entries e;
    const struct {
        QString path;
        const char* kind;
    } cases[] = {{e.fifo, "roura (FIFO)"}, {e.device, "zařízení"}, {e.folder, "složka"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString told = QStringLiteral("Soubor %1 není soubor, ale %2.").arg(c.path, QString::fromUtf8(c.kind));
        EXPECT_EQ(OutsideFile::Refusal(c.path), told);
        QString refusal;
        QFile file(c.path);
        EXPECT_FALSE(OutsideFile::Open(file, QIODevice::ReadOnly, &refusal));
        EXPECT_EQ(refusal, told);
        EXPECT_FALSE(file.isOpen());
        refusal.clear();
        EXPECT_FALSE(OutsideFile::ReadAll(c.path, &refusal));
        EXPECT_EQ(refusal, told);
    }
    EXPECT_EQ(OutsideFile::Refusal(e.file), QString());
    QString refusal;
    EXPECT_EQ(OutsideFile::ReadAll(e.file, &refusal), QByteArray("[Sekce]\r\nKlic=hodnota\r\n"));
    EXPECT_FALSE(OutsideFile::ReadAll(e.file, &refusal, 10));
    EXPECT_EQ(refusal, QStringLiteral("Soubor %1 má 23 bajtů, program čte soubory nejvýše do 10 bajtů.").arg(e.file));
    // The program's limit is told in megabytes, as every reader of it tells it.
    QFile big(e.dir.filePath(QStringLiteral("velky.txt")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(OutsideFile::kLargest + 1));
    big.close();
    EXPECT_FALSE(OutsideFile::ReadAll(big.fileName(), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("Soubor %1 má 65 MB, program čte soubory nejvýše do 64 MB.").arg(big.fileName()));
    QFile::remove(big.fileName());
    EXPECT_FALSE(OutsideFile::ReadAll(e.dir.filePath(QStringLiteral("neni.txt")), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("Soubor %1 nebyl nalezen.").arg(e.dir.filePath(QStringLiteral("neni.txt"))));
}
