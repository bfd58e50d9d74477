#pragma once
// Writes an RtfDocument as RTF 1 text (ANSI code page 1250, letters outside ASCII as \uN with
// a "?" stand-in), the form word processors and RtfReader read.
#include "platform/core/rtf/RtfDocument.h"

#include <QByteArray>

namespace rtf {

class RtfWriter {
public:
    static QByteArray write(const RtfDocument& document);

private:
    static QByteArray escape(const QString& text);
};

} // namespace rtf
