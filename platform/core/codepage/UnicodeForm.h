#pragma once
// Files exchanged in a single-byte code page sometimes arrive saved as Unicode by another
// program; read as the code page they would come in garbled, so readers refuse them.
#include <QByteArrayView>

namespace codepage {

enum class UnicodeForm { None, Utf8, Utf8Bom, Utf16 };

// How the bytes betray Unicode text: a byte-order mark (UTF-8, UTF-16 either way round); a NUL
// byte (UTF-16 without a mark: single-byte text never holds one); bytes above 127 that all form
// valid UTF-8 sequences. None for plain ASCII and for bytes that are not valid UTF-8.
UnicodeForm unicodeFormOf(QByteArrayView bytes);

} // namespace codepage
