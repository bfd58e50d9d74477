/*
 * Stores long field values in numbered blocks of a separate file, and a table record keeps only
 * the number of the first block. open must succeed before read or append, since it sets the kind
 * and block size on which all positions depend. read goes to the block and follows the layout of
 * the kind: text up to a marker for dBase III, a length in an 8-byte block header for the others.
 * append builds the padded image of a value, writes it behind the existing data and then moves the
 * next-free pointer at the start of the file.
 */
#include "platform/core/dbf/DbfMemo.h"
#include "platform/core/outside/OutsideFile.h"

#include <QtEndian>

namespace dbf {

namespace {

constexpr int headerSize = 512;
constexpr int foxProBlockSize = 64;
constexpr char endOfText = 0x1A;
// The largest memo we read; protects against a damaged length field.
constexpr quint32 maxMemoLength = 64u * 1024 * 1024;

QString outside(quint32 block)
{
    return QStringLiteral("blok poznámky %1 leží mimo soubor poznámek").arg(block);
}

} // namespace

bool DbfMemo::open(const QString& path, DbfHeader::MemoKind kind, bool writable, QString* error)
{
    close();
    kind_ = kind;
    path_ = path;
    file_.setFileName(path);
    QString refusal;
    if (!outside::OutsideFile::Open(file_, writable ? QIODevice::ReadWrite : QIODevice::ReadOnly, &refusal)) {
        *error = QStringLiteral("soubor poznámek %1 nelze otevřít (%2)").arg(path, refusal);
        return false;
    }
    const QByteArray head = file_.read(headerSize);
    // The block size of dBase IV is read at offsets 20 and 21, so a shorter head cannot be
    // decoded.
    if (head.size() < 24) {
        *error = QStringLiteral("soubor poznámek %1 je poškozen").arg(path);
        close();
        return false;
    }
    // This size stays for dBase III, whose header is not asked for one.
    blockSize_ = 512;
    if (kind == DbfHeader::MemoKind::FoxPro)
        blockSize_ = qFromBigEndian<quint16>(head.constData() + 6);
    else if (kind == DbfHeader::MemoKind::DBase4)
        blockSize_ = qFromLittleEndian<quint16>(head.constData() + 20);
    // Zero must be refused here, because append and blockImage divide by the block size.
    if (blockSize_ <= 0) {
        *error = QStringLiteral("soubor poznámek %1 neudává velikost bloku").arg(path);
        close();
        return false;
    }
    return true;
}

bool DbfMemo::create(const QString& path, DbfHeader::MemoKind kind, QString* error)
{
    QFile f(path);
    // NewOnly makes the open fail when the file exists, so an existing memo file is not
    // overwritten.
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot create the memo file %1").arg(path);
        return false;
    }
    QByteArray head(headerSize, '\0');
    if (kind == DbfHeader::MemoKind::FoxPro) {
        // The first free block is the one right after the 512-byte header: 512 / 64 = 8 with
        // FoxPro blocks, and 1 with the 512-byte blocks below.
        qToBigEndian<quint32>(headerSize / foxProBlockSize, head.data());
        qToBigEndian<quint16>(foxProBlockSize, head.data() + 6);
    } else {
        qToLittleEndian<quint32>(1, head.data());
        head[16] = kind == DbfHeader::MemoKind::DBase3 ? 0x03 : 0x00;
        if (kind == DbfHeader::MemoKind::DBase4)
            qToLittleEndian<quint16>(512, head.data() + 20);
    }
    return f.write(head) == head.size();
}

void DbfMemo::close()
{
    if (file_.isOpen())
        file_.close();
}

std::optional<QByteArray> DbfMemo::read(quint32 block, QString* error)
{
    // The product is taken in 64 bits, since a large block number times the block size would
    // overflow 32. Block 0 is the file's own header and so cannot hold a value.
    const qint64 pos = qint64(block) * blockSize_;
    if (block == 0 || pos >= file_.size() || !file_.seek(pos)) {
        *error = outside(block);
        return std::nullopt;
    }
    return kind_ == DbfHeader::MemoKind::DBase3 ? readDBase3(pos, error) : readWithLength(pos, error);
}

std::optional<QByteArray> DbfMemo::readDBase3(qint64 pos, QString* error)
{
    // Text up to the end-of-text marker (two of them by custom) or the end of the file.
    QByteArray value;
    for (;;) {
        const QByteArray chunk = file_.read(blockSize_);
        const qsizetype end = chunk.indexOf(endOfText);
        // An empty chunk means the end of the file: end is then -1, max turns it into 0 and the
        // text collected so far is returned. Otherwise only the part before the marker is added.
        if (chunk.isEmpty() || end >= 0)
            return value + chunk.first(std::max<qsizetype>(end, 0));
        value += chunk;
        if (quint32(value.size()) > maxMemoLength) {
            *error = QStringLiteral("poznámka na bajtu %1 nemá konec").arg(pos);
            return std::nullopt;
        }
    }
}

std::optional<QByteArray> DbfMemo::readWithLength(qint64 pos, QString* error)
{
    const QByteArray head = file_.read(8);
    if (head.size() < 8) {
        *error = QStringLiteral("poznámka na bajtu %1 je zkrácená").arg(pos);
        return std::nullopt;
    }
    quint32 length = 0;
    if (kind_ == DbfHeader::MemoKind::FoxPro) {
        length = qFromBigEndian<quint32>(head.constData() + 4);
    } else {
        // dBase IV counts its own 8-byte block header in the length.
        length = qFromLittleEndian<quint32>(head.constData() + 4);
        length = length >= 8 ? length - 8 : 0;
    }
    // The limit is tested before anything is read, so a damaged length does not cause a huge
    // allocation. The sum is in 64 bits and cannot wrap.
    if (length > maxMemoLength || pos + 8 + qint64(length) > file_.size()) {
        *error = QStringLiteral("poznámka na bajtu %1 je delší než soubor poznámek").arg(pos);
        return std::nullopt;
    }
    return file_.read(length);
}

// The result is a whole number of blocks, which append needs to advance the pointer. A FoxPro
// value of 100 bytes takes 108 with its header and is padded to 128, or two blocks of 64.
QByteArray DbfMemo::blockImage(const QByteArray& value) const
{
    QByteArray image;
    if (kind_ == DbfHeader::MemoKind::DBase3) {
        image = value + QByteArray(2, endOfText);
    } else {
        image.resize(8);
        const quint32 type = 1;   // text
        if (kind_ == DbfHeader::MemoKind::FoxPro) {
            qToBigEndian<quint32>(type, image.data());
            qToBigEndian<quint32>(quint32(value.size()), image.data() + 4);
        } else {
            image[0] = char(0xFF);
            image[1] = char(0xFF);
            image[2] = 0x08;
            image[3] = 0x00;
            // The stored length includes the 8 header bytes, which readWithLength subtracts again.
            qToLittleEndian<quint32>(quint32(value.size() + 8), image.data() + 4);
        }
        image += value;
    }
    const qsizetype padded = (image.size() + blockSize_ - 1) / blockSize_ * blockSize_;
    image.append(padded - image.size(), '\0');
    return image;
}

// Returns 0 when the pointer cannot be read; append then falls back on the end of the file.
quint32 DbfMemo::nextFree()
{
    file_.seek(0);
    const QByteArray b = file_.read(4);
    if (b.size() < 4)
        return 0;
    return kind_ == DbfHeader::MemoKind::FoxPro ? qFromBigEndian<quint32>(b.constData())
                                                : qFromLittleEndian<quint32>(b.constData());
}

bool DbfMemo::writeNextFree(quint32 next)
{
    QByteArray b(4, '\0');
    if (kind_ == DbfHeader::MemoKind::FoxPro)
        qToBigEndian<quint32>(next, b.data());
    else
        qToLittleEndian<quint32>(next, b.data());
    return file_.seek(0) && file_.write(b) == 4 && file_.flush();
}

// Blocks are not reused, so an old value stays in place when a new one is added. With 64-byte
// blocks, a file of 700 bytes ends in block 10, so a pointer of 8 is overruled and the value
// starts at block 11. If it takes two blocks, the pointer becomes 13. An opened file has at least
// 24 bytes, so the first block is 1 or more and 0 is free to mean failure.
quint32 DbfMemo::append(const QByteArray& value, QString* error)
{
    // Never before the end of the file, whatever a stale pointer says.
    const quint32 endBlock = quint32((file_.size() + blockSize_ - 1) / blockSize_);
    const quint32 block = std::max(nextFree(), endBlock);
    const QByteArray image = blockImage(value);
    // The value first, then the pointer: a crash between them leaves only unused space.
    if (!file_.seek(qint64(block) * blockSize_) || file_.write(image) != image.size() || !file_.flush()
        || !writeNextFree(block + quint32(image.size() / blockSize_))) {
        *error = QStringLiteral("cannot write the memo file %1").arg(path_);
        return 0;
    }
    return block;
}

} // namespace dbf
