#include "platform/core/guid/modGUID.h"

#include <QRandomGenerator64>
#include <QUuid>

#include <algorithm>
#include <array>

namespace {

// Each thread draws from a generator of its own seeded once from the system's source: the
// system's source costs a call into the processor's or the kernel's randomness per number, and
// a monthly run makes a hundred thousand rows.
QRandomGenerator64& GuidGenerator()
{
    thread_local QRandomGenerator64 generator = [] {
        std::array<quint32, 8> seed{};
        QRandomGenerator::system()->fillRange(seed.data(), qsizetype(seed.size()));
        return QRandomGenerator64(seed.data(), qsizetype(seed.size()));
    }();
    return generator;
}

// A random GUID of version 4.
QUuid NewUuid()
{
    std::array<quint64, 2> bits{};
    GuidGenerator().fillRange(bits.data(), qsizetype(bits.size()));
    QByteArray bytes(reinterpret_cast<const char*>(bits.data()), int(sizeof(bits)));
    bytes[6] = char((bytes[6] & 0x0F) | 0x40);
    bytes[8] = char((bytes[8] & 0x3F) | 0x80);
    return QUuid::fromRfc4122(bytes);
}

} // namespace

QString NewGuidString(bool WithDashes)
{
    const QUuid id = NewUuid();
    if (id.isNull())
        return {};
    return id.toString(WithDashes ? QUuid::WithoutBraces : QUuid::Id128).toUpper();
}

bool IsGuidString(const QString& Text)
{
    return Text.size() == 32 && std::all_of(Text.begin(), Text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
           });
}
