#include "platform/core/guid/modGUID.h"

#include <QRandomGenerator64>

#include <algorithm>
#include <array>
#include <cstring>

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

} // namespace

// A random GUID of version 4, its bytes written as hex digits in their order.
QString NewGuidString(bool WithDashes)
{
    std::array<quint64, 2> bits{};
    GuidGenerator().fillRange(bits.data(), qsizetype(bits.size()));
    std::array<uchar, 16> bytes{};
    std::memcpy(bytes.data(), bits.data(), bytes.size());
    bytes[6] = uchar((bytes[6] & 0x0F) | 0x40);
    bytes[8] = uchar((bytes[8] & 0x3F) | 0x80);
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    QString text(WithDashes ? 36 : 32, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < 16; ++i) {
        if (WithDashes && (i == 4 || i == 6 || i == 8 || i == 10))
            *out++ = u'-';
        *out++ = digits[bytes[i] >> 4];
        *out++ = digits[bytes[i] & 0x0F];
    }
    return text;
}

bool IsGuidString(const QString& Text)
{
    return Text.size() == 32 && std::all_of(Text.begin(), Text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
           });
}
