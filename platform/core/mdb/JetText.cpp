/*
 * Turns the bytes of Jet texts into QString, choosing between the plain and the compressed Jet 4
 * form by the first two bytes.
 */
#include "platform/core/mdb/JetText.h"

#include "platform/core/codepage/CodePage.h"

namespace jet::text {

namespace {

QString compressed(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    bool single = true;
    for (qsizetype i = 2; i < bytes.size();) {
        const uchar b = uchar(bytes[i]);
        // After the mark, 41 00 0D 01 00 42 gives "A", then U+010D from the two-byte run, then
        // "B".
        if (b == 0) {
            single = !single;
            ++i;
        } else if (single) {
            out.append(QChar(b));
            ++i;
        } else if (i + 1 < bytes.size()) {
            out.append(QChar(char16_t(b | (uchar(bytes[i + 1]) << 8))));
            i += 2;
        } else {
            // A lone byte at the end of a two-byte run is dropped.
            break;
        }
    }
    return out;
}

} // namespace

QString fromJet4(QByteArrayView bytes)
{
    if (bytes.size() >= 2 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
        return compressed(bytes);
    // Halving the size drops an odd last byte.
    QString out(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = QChar(char16_t(uchar(bytes[2 * i]) | (uchar(bytes[2 * i + 1]) << 8)));
    return out;
}

QString fromJet3(QByteArrayView bytes)
{
    static const codepage::CodePage cp1250 = codepage::CodePage::windows1250();
    return cp1250.toUnicode(bytes);
}

} // namespace jet::text
