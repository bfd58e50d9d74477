/*
 * Wraps an ICU collator for Czech at secondary strength: compare settles one pair of texts,
 * sortKey gives bytes that can be kept and compared repeatedly. If opening fails the pointer stays
 * null, which both methods test first.
 */
#include "platform/core/jet/recordset/CzechCollator.h"

#include <unicode/ucol.h>

namespace jet {

const CzechCollator& CzechCollator::forThread()
{
    // Built at a thread's first call and closed when that thread ends, so the reference must not
    // outlive it.
    thread_local const CzechCollator collator;
    return collator;
}

CzechCollator::CzechCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open("cs_CZ", &status);
    if (U_FAILURE(status))
        collator_ = nullptr;
    else
        ucol_setStrength(collator_, UCOL_SECONDARY);
}

CzechCollator::~CzechCollator()
{
    if (collator_)
        ucol_close(collator_);
}

std::optional<int> CzechCollator::compare(const QString& a, const QString& b) const
{
    if (!collator_)
        return std::nullopt;
    const UCollationResult r = ucol_strcoll(collator_, reinterpret_cast<const UChar*>(a.utf16()), int(a.size()),
                                            reinterpret_cast<const UChar*>(b.utf16()), int(b.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

QByteArray CzechCollator::sortKey(const QString& text) const
{
    if (!collator_)
        return {};
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    QByteArray key(qMax<qsizetype>(32, text.size() * 3 + 8), Qt::Uninitialized);
    int length = ucol_getSortKey(collator_, source, int(text.size()), reinterpret_cast<uint8_t*>(key.data()),
                                 int(key.size()));
    // ICU returns the full length needed even when the buffer is too small. A text of 10
    // characters gets 38 bytes at first; only a longer key costs a second pass.
    if (length > key.size()) {
        key.resize(length);
        length = ucol_getSortKey(collator_, source, int(text.size()), reinterpret_cast<uint8_t*>(key.data()),
                                 int(key.size()));
    }
    key.resize(qMax(0, length - 1)); // the key's closing zero byte
    return key;
}

} // namespace jet
