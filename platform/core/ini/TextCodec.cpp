/*
 * Makes codecs as pairs of functions, one from bytes to text and one back.
 */
#include "platform/core/ini/TextCodec.h"

namespace ini {

TextCodec TextCodec::codePage(const codepage::CodePage& page)
{
    // Each lambda holds its own copy of the page, so the codec does not refer to the caller's
    // object.
    return TextCodec([page](QByteArrayView bytes) { return page.toUnicode(bytes); },
                     [page](QStringView text) { return page.fromUnicode(text); });
}

TextCodec TextCodec::utf8()
{
    return TextCodec(
        [](QByteArrayView bytes) {
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
            return QString::fromUtf8(bytes);
        },
        [](QStringView text) { return text.toUtf8(); });
}

TextCodec TextCodec::latin1()
{
    return TextCodec([](QByteArrayView bytes) { return QString::fromLatin1(bytes); },
                     [](QStringView text) { return text.toLatin1(); });
}

} // namespace ini
