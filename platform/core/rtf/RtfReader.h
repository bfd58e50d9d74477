#pragma once
// Reads RTF into an RtfDocument: the RTF the report window writes and the RichEdit RTF kept in
// data files (\ansicpg1250, \'xx, \uN, font table, bold, italic, underline, strike-through,
// \up/\dn, paragraph alignment, indents and bullets). Unknown destinations are skipped.
#include "platform/core/rtf/RtfDocument.h"

#include <QByteArray>

namespace rtf {

class RtfReader {
public:
    // False when the text is no RTF ("{\rtf" missing).
    static bool read(const QByteArray& rtf, RtfDocument* document);
};

} // namespace rtf
