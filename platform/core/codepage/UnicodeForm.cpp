#include "platform/core/codepage/UnicodeForm.h"

#include <QString>

#include <algorithm>

namespace codepage {

UnicodeForm unicodeFormOf(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return UnicodeForm::Utf8Bom;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        return UnicodeForm::Utf16;
    const bool high = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) > 127; });
    if (!high)
        return UnicodeForm::None;
    // An invalid sequence decodes to U+FFFD, which does not encode back to the same bytes.
    return QString::fromUtf8(bytes).toUtf8() == bytes ? UnicodeForm::Utf8 : UnicodeForm::None;
}

} // namespace codepage
