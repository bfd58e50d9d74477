#include "KVR/storage/cParallelZip.h"

#include <QDateTime>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <new>
#include <thread>
#include <vector>
#include <zlib.h>

namespace datafiles {

namespace {

constexpr int kWindow = 32 * 1024;
constexpr quint32 kLimit = 0xF0000000u;   // sizes far from the 32-bit end, whatever deflate adds

struct Block {
    QByteArray in;
    QByteArray dictionary;   // the input before the block
    QByteArray out;
    uLong crc = 0;
    bool last = false;
    bool ok = false;
};

// A raw deflate of the block; every block but the last ends on a byte boundary without closing
// the stream, so that the blocks joined in order are one stream.
void deflateBlockOf(Block& block, int level)
{
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    if (!block.dictionary.isEmpty())
        deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(block.dictionary.constData()), uInt(block.dictionary.size()));
    block.out.resize(qsizetype(deflateBound(&z, uLong(block.in.size()))) + 64);
    z.next_in = reinterpret_cast<Bytef*>(block.in.data());
    z.avail_in = uInt(block.in.size());
    z.next_out = reinterpret_cast<Bytef*>(block.out.data());
    z.avail_out = uInt(block.out.size());
    const int rc = deflate(&z, block.last ? Z_FINISH : Z_SYNC_FLUSH);
    block.ok = block.last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0 && z.avail_out > 0;
    block.out.resize(block.out.size() - qsizetype(z.avail_out));
    deflateEnd(&z);
    block.crc = crc32(0, reinterpret_cast<const Bytef*>(block.in.constData()), uInt(block.in.size()));
}

// On a worker thread nothing may escape: memory that runs out fails the block, told afterwards.
void deflateBlock(Block& block, int level) noexcept
{
    try {
        deflateBlockOf(block, level);
    } catch (...) {
        block.ok = false;
    }
}

// The workers of a batch, joined however the batch ends.
struct Workers {
    std::vector<std::thread> threads;
    ~Workers()
    {
        for (std::thread& worker : threads)
            if (worker.joinable())
                worker.join();
    }
};

void put16(QByteArray& bytes, quint16 value)
{
    const quint16 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 2);
}

void put32(QByteArray& bytes, quint32 value)
{
    const quint32 le = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&le), 4);
}

struct Entry {
    QByteArray name;   // UTF-8
    quint16 time = 0;
    quint16 date = 0;
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 size = 0;
};

// The fields the local and the central header share, from "version needed" on.
void putCommon(QByteArray& bytes, const Entry& e)
{
    put16(bytes, 20);       // version needed: deflate
    put16(bytes, 0x0800);   // the name is UTF-8
    put16(bytes, 8);        // deflate
    put16(bytes, e.time);
    put16(bytes, e.date);
    put32(bytes, e.crc);
    put32(bytes, e.packed);
    put32(bytes, e.size);
    put16(bytes, quint16(e.name.size()));
    put16(bytes, 0);        // no extra field
}

QByteArray localHeader(const Entry& e)
{
    QByteArray bytes;
    put32(bytes, 0x04034b50);
    putCommon(bytes, e);
    return bytes + e.name;
}

// The central directory of the one entry and its end record.
QByteArray directory(const Entry& e, quint32 offset)
{
    QByteArray bytes;
    put32(bytes, 0x02014b50);
    put16(bytes, (3 << 8) | 20);   // made on Unix: the mode below counts
    putCommon(bytes, e);
    put16(bytes, 0);   // no comment
    put16(bytes, 0);   // disk
    put16(bytes, 0);   // internal attributes
    put32(bytes, quint32(0100600) << 16);   // unpacked by hand, still the user's alone
    put32(bytes, 0);   // the local header's offset
    bytes += e.name;
    const quint32 size = quint32(bytes.size());
    put32(bytes, 0x06054b50);
    put16(bytes, 0);
    put16(bytes, 0);
    put16(bytes, 1);
    put16(bytes, 1);
    put32(bytes, size);
    put32(bytes, offset);
    put16(bytes, 0);
    return bytes;
}

void stamp(Entry& e, const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    e.date = quint16(((std::max(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day());
    e.time = quint16((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
}

} // namespace

bool cParallelZip::Fits(qint64 size)
{
    return size >= 0 && size < qint64(kLimit);
}

bool cParallelZip::fail(const QString& message)
{
    m_LastError = message;
    return false;
}

bool cParallelZip::Write(const QString& source, const QString& entryName, const QString& zipFile, int level,
                         const Progress& progress)
{
    m_LastError.clear();
    try {
        return write(source, entryName, zipFile, level, progress);
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("Pro kompresi zálohy není dost paměti."));
    }
}

bool cParallelZip::write(const QString& source, const QString& entryName, const QString& zipFile, int level,
                         const Progress& progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(in.errorString());
    const qint64 total = in.size();
    if (!Fits(total))
        return fail(QStringLiteral("Soubor je pro archiv příliš velký: ") + source);
    QFile out(zipFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(out.errorString());
    Entry entry;
    entry.name = entryName.toUtf8();
    entry.size = quint32(total);
    stamp(entry, QDateTime::currentDateTime());
    if (out.write(localHeader(entry)) < 0)
        return fail(out.errorString());

    const int threads = std::clamp(QThread::idealThreadCount(), 1, 8);
    QByteArray before;   // the input just before the next block
    qint64 read = 0;
    quint64 packed = 0;
    uLong crc = crc32(0, nullptr, 0);
    int told = 0;
    bool more = true;
    while (more) {
        std::vector<Block> batch;
        while (int(batch.size()) < threads && more) {
            Block block;
            block.in = in.read(m_BlockSize);
            if (in.error() != QFileDevice::NoError)
                return fail(in.errorString());
            read += block.in.size();
            more = read < total && !block.in.isEmpty();
            block.last = !more;
            block.dictionary = before;
            before = block.in.right(kWindow);
            batch.push_back(std::move(block));
        }
        {
            Workers workers;
            size_t started = 1;
            try {
                workers.threads.reserve(batch.size());
                for (; started < batch.size(); ++started)
                    workers.threads.emplace_back(deflateBlock, std::ref(batch[started]), level);
            } catch (const std::exception&) {
                // No thread (or no memory for one) to be had: the rest on this one.
            }
            for (size_t i = started; i < batch.size(); ++i)
                deflateBlock(batch[i], level);
            deflateBlock(batch.front(), level);
        }
        for (const Block& block : batch) {
            if (!block.ok)
                return fail(QStringLiteral("Komprese nebyla úspěšná."));
            if (out.write(block.out) != block.out.size())
                return fail(out.errorString());
            crc = crc32_combine(crc, block.crc, z_off_t(block.in.size()));
            packed += quint64(block.out.size());
        }
        if (const int done = int(read * 100 / std::max<qint64>(1, total)); progress && done > told)
            progress(told = done);
    }
    if (read != total || packed >= kLimit)
        return fail(QStringLiteral("Soubor se během archivace změnil: ") + source);
    entry.crc = quint32(crc);
    entry.packed = quint32(packed);
    const quint32 end = quint32(out.pos());
    if (out.write(directory(entry, end)) < 0 || !out.seek(0) || out.write(localHeader(entry)) < 0 || !out.flush())
        return fail(out.errorString());
    return true;
}

} // namespace datafiles
