#include "platform/core/jet/FileHeader.h"

#include <QFile>

#include <algorithm>

namespace jet {

namespace {

const QByteArray kHead("SQLite format 3", 16);   // with its closing zero

constexpr int kPageSize = 16;
constexpr int kWriteVersion = 18;
constexpr int kReadVersion = 19;
constexpr int kPayloadFractions = 21;
constexpr int kChangeCounter = 24;
constexpr int kPageCount = 28;
constexpr int kFreelistTrunk = 32;
constexpr int kFreelistCount = 36;
constexpr int kLargestRoot = 52;
constexpr int kIncrementalVacuum = 64;
constexpr int kApplicationId = 68;
constexpr int kSchemaFormat = 44;
constexpr int kTextEncoding = 56;
constexpr int kReservedFrom = 72;
constexpr int kReservedTo = 92;
constexpr int kCountValidFor = 92;

bool inRange(quint32 value, quint32 low, quint32 high)
{
    return value >= low && value <= high;
}

} // namespace

FileHeader::FileHeader(const QString& fileName)
{
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        bytes_ = file.read(size);
        fileBytes_ = file.size();
    }
}

quint32 FileHeader::number(int at, int length) const
{
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = (value << 8) | quint8(bytes_[at + i]);
    return value;
}

bool FileHeader::head() const
{
    return bytes_.startsWith(kHead);
}

bool FileHeader::ownMark() const
{
    return bytes_.size() == size && (head() || number(kApplicationId, 4) == quint32(ownApplicationId));
}

bool FileHeader::sound() const
{
    if (bytes_.size() != size || !head())
        return false;
    const quint32 pageSize = number(kPageSize, 2);
    const bool pageSizeSound = pageSize == 1 || (pageSize >= 512 && (pageSize & (pageSize - 1)) == 0);
    const auto version = [this](int at) { return quint8(bytes_[at]) == 1 || quint8(bytes_[at]) == 2; };
    const bool fractionsSound = quint8(bytes_[kPayloadFractions]) == 64 && quint8(bytes_[kPayloadFractions + 1]) == 32
        && quint8(bytes_[kPayloadFractions + 2]) == 32;
    bool reservedZero = true;
    for (int at = kReservedFrom; at < kReservedTo; ++at)
        reservedZero = reservedZero && bytes_[at] == 0;
    return pageSizeSound && version(kWriteVersion) && version(kReadVersion) && fractionsSound
        && inRange(number(kSchemaFormat, 4), 1, 4) && inRange(number(kTextEncoding, 4), 1, 3) && reservedZero
        && freelistSound() && vacuumSound();
}

bool FileHeader::freelistSound() const
{
    // The first page of the free list is one of the file's, and there is one exactly when the
    // list has pages: the engine would take a page beyond the file, or none, as free.
    const quint32 page = number(kPageSize, 2);
    if (page != 1 && page < 512)
        return false;
    const qint64 pages = fileBytes_ / (page == 1 ? 65536 : qint64(page));
    const quint32 trunk = number(kFreelistTrunk, 4);
    const quint32 count = number(kFreelistCount, 4);
    return (trunk == 0) == (count == 0) && qint64(trunk) <= pages && qint64(count) < std::max<qint64>(pages, 1);
}

bool FileHeader::vacuumSound() const
{
    // Incremental vacuum is a kind of auto-vacuum: without its largest root page it is none.
    const quint32 incremental = number(kIncrementalVacuum, 4);
    return incremental <= 1 && (incremental == 0 || number(kLargestRoot, 4) != 0);
}

qint64 FileHeader::fileSize() const
{
    if (bytes_.size() != size || !head())
        return -1;
    const quint32 page = number(kPageSize, 2);
    const qint64 pageSize = page == 1 ? 65536 : qint64(page);
    const quint32 pages = number(kPageCount, 4);
    // The count holds only while the change counter it was written with is the file's.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || pages == 0
        || number(kCountValidFor, 4) != number(kChangeCounter, 4))
        return -1;
    return pageSize * qint64(pages);
}

} // namespace jet
