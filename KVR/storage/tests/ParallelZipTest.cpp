// A backup's archive deflated block by block on several threads reads back as the file was,
// through the same reader the restore uses, and is hardly larger than one stream would be.
#include "KVR/storage/cParallelZip.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <memory>
#include <zlib.h>

#include <cstdlib>
#include <sys/resource.h>

using datafiles::cParallelZip;

namespace {

struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};

// The entries of a zip file: name and content; empty with `ok` false when it does not read.
QList<QPair<QString, QByteArray>> readZip(const QString& path, bool* ok)
{
    QList<QPair<QString, QByteArray>> entries;
    std::unique_ptr<archive, ReadCloser> zip(archive_read_new());
    archive_read_support_format_zip(zip.get());
    *ok = archive_read_open_filename(zip.get(), QFile::encodeName(path).constData(), 1 << 16) == ARCHIVE_OK;
    archive_entry* entry = nullptr;
    while (*ok && archive_read_next_header(zip.get(), &entry) == ARCHIVE_OK) {
        *ok = archive_entry_filetype(entry) == AE_IFREG;
        QByteArray content;
        char buffer[1 << 16];
        la_ssize_t n = 0;
        while ((n = archive_read_data(zip.get(), buffer, sizeof buffer)) > 0)
            content.append(buffer, qsizetype(n));
        *ok = *ok && n == 0;
        entries.append({QString::fromUtf8(archive_entry_pathname_utf8(entry)), content});
    }
    return entries;
}

// Text that repeats at long distances and bytes that do not compress, as a data file mixes them.
QByteArray mixedContent(qsizetype size)
{
    QByteArray bytes;
    QRandomGenerator random(42);
    while (bytes.size() < size) {
        for (int i = 0; i < 200; ++i)
            bytes += QStringLiteral("Předpis %1 nájemného za byt č. %2;").arg(i % 37).arg(i % 11).toUtf8();
        for (int i = 0; i < 1000; ++i)
            bytes += char(random.bounded(256));
    }
    return bytes.left(size);
}

qsizetype oneStreamSize(const QByteArray& data)
{
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    const qsizetype size = out.size() - qsizetype(z.avail_out);
    deflateEnd(&z);
    return size;
}

} // namespace

TEST(ParallelZip, EveryBlockReadsBackInOrder)
{
    const qint64 block = 64 * 1024;
    for (const qsizetype size : {qsizetype(0), qsizetype(1000), qsizetype(block), qsizetype(7 * block + 123)}) {
        SCOPED_TRACE(size);
        const QByteArray data = mixedContent(size);
        const QString source = kvrtest::path(QStringLiteral("Byty.mdb"));
        kvrtest::writeFile(source, data);
        const QString zip = kvrtest::path(QStringLiteral("Byty.zip"));
        int percent = 0;
        cParallelZip writer(block);
        ASSERT_TRUE(writer.Write(source, QStringLiteral("Byty č. 1.mdb"), zip, 1, [&](int p) { percent = p; }))
            << writer.LastError().toStdString();
        bool ok = false;
        const auto entries = readZip(zip, &ok);
        EXPECT_TRUE(ok);
        ASSERT_EQ(entries.size(), 1);
        EXPECT_EQ(entries.first().first, QStringLiteral("Byty č. 1.mdb"));
        EXPECT_TRUE(entries.first().second == data);
        EXPECT_EQ(percent, size > 0 ? 100 : 0);
        if (size > block) {   // blocks primed with what came before them: hardly larger than one stream
            EXPECT_LT(QFileInfo(zip).size(), oneStreamSize(data) * 105 / 100 + 200);
        }
    }
}

TEST(ParallelZip, AFileThatCannotBeReadOrWrittenIsTold)
{
    cParallelZip writer;
    EXPECT_FALSE(writer.Write(kvrtest::path(QStringLiteral("Chybi.mdb")), QStringLiteral("Chybi.mdb"),
                              kvrtest::path(QStringLiteral("a.zip")), 1));
    EXPECT_FALSE(writer.LastError().isEmpty());
    QFile file(kvrtest::path(QStringLiteral("Byty.mdb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    EXPECT_FALSE(writer.Write(file.fileName(), QStringLiteral("Byty.mdb"), kvrtest::path(QStringLiteral("chybi/a.zip")), 1));
    EXPECT_FALSE(writer.LastError().isEmpty());
    EXPECT_FALSE(cParallelZip::Fits(qint64(5) << 30));
    EXPECT_TRUE(cParallelZip::Fits(qint64(200) << 20));
}

namespace {

// The address space in use now, in bytes (0 when unknown).
qint64 AddressSpaceInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// Writes the archive with hardly more address space than is in use: no thread stack fits.
[[noreturn]] void WriteWithoutRoom(qint64 block, const QString& source, const QString& zip)
{
    cParallelZip writer(block);
    const qint64 used = AddressSpaceInUse();
    const rlimit limit{rlim_t(used + (6 << 20)), rlim_t(used + (6 << 20))};
    if (used == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    std::_Exit(writer.Write(source, QStringLiteral("Byty.mdb"), zip, 1) ? 0 : 1);
}

} // namespace

// Threads that cannot be had (no room for their stacks) leave their blocks to the calling
// thread: the archive is written whole, the program goes on.
TEST(ParallelZip, NoThreadToBeHadStillWritesTheArchive)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves";
#endif
    const qint64 block = 64 * 1024;
    const QByteArray data = mixedContent(8 * block + 17);
    const QString source = kvrtest::path(QStringLiteral("Byty.mdb"));
    kvrtest::writeFile(source, data);
    const QString zip = kvrtest::path(QStringLiteral("Byty.zip"));
    GTEST_FLAG_SET(death_test_style, "fast");   // the child writes where this case reads
    EXPECT_EXIT(WriteWithoutRoom(block, source, zip), ::testing::ExitedWithCode(0), "");
    bool ok = false;
    const auto entries = readZip(zip, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries.first().second == data);
}
