#include "platform/core/codepage/CodePageTable.h"

#include <unicode/ucnv.h>

namespace codepage {

namespace {

// The upper half of Kamenický up to 0xAF; from 0xB0 on it equals IBM 437.
constexpr char16_t kamenickyLetters[0x30] = {
    u'Č', u'ü', u'é', u'ď', u'ä', u'Ď', u'Ť', u'č', u'ě', u'Ě', u'Ĺ', u'Í', u'ľ', u'ĺ', u'Ä', u'Á',
    u'É', u'ž', u'Ž', u'ô', u'ö', u'Ó', u'ů', u'Ú', u'ý', u'Ö', u'Ü', u'Š', u'Ľ', u'Ý', u'Ř', u'ť',
    u'á', u'í', u'ó', u'ú', u'ň', u'Ň', u'Ů', u'Ô', u'š', u'ř', u'ŕ', u'Ŕ', u'¼', u'§', u'«', u'»',
};

// One byte through ICU; 0 when the converter has no character for it.
char16_t icuChar(UConverter* conv, unsigned char byte)
{
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(conv);
    const char in = static_cast<char>(byte);
    UChar out[4];
    const int32_t n = ucnv_toUChars(conv, out, 4, &in, 1, &status);
    return (U_SUCCESS(status) && n == 1) ? char16_t(out[0]) : char16_t(0);
}

} // namespace

CodePageTable CodePageTable::fromIcu(const char* converterName)
{
    CodePageTable t;
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(converterName, &status);
    if (conv) {
        // Stop at undefined bytes instead of substituting U+FFFD, so they keep their value.
        ucnv_setToUCallBack(conv, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    }
    // The lower half is ASCII in every code page we use (IBM tables would move controls).
    for (int b = 0; b < 256; ++b) {
        const char16_t ch = (conv && b >= 0x80) ? icuChar(conv, static_cast<unsigned char>(b)) : char16_t(0);
        t.setChar(static_cast<unsigned char>(b), (ch && ch != 0xFFFD) ? ch : char16_t(b));
    }
    if (conv)
        ucnv_close(conv);
    t.buildReverse();
    return t;
}

CodePageTable CodePageTable::kamenicky()
{
    CodePageTable t = fromIcu("ibm-437");
    for (int i = 0; i < 0x30; ++i)
        t.setChar(static_cast<unsigned char>(0x80 + i), kamenickyLetters[i]);
    t.buildReverse();
    return t;
}

int CodePageTable::fromUnicode(char16_t ch) const
{
    const auto it = bytes_.constFind(ch);
    return it == bytes_.constEnd() ? -1 : int(*it);
}

void CodePageTable::setChar(unsigned char byte, char16_t ch)
{
    chars_[byte] = ch;
}

void CodePageTable::buildReverse()
{
    bytes_.clear();
    // From the top down, so a character held twice keeps its lowest byte.
    for (int b = 255; b >= 0; --b)
        bytes_.insert(chars_[b], static_cast<unsigned char>(b));
}

} // namespace codepage
