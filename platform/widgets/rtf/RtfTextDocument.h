#pragma once
// Carries rich text between QTextDocument and the RTF model: character formats (font, size,
// bold, italic, underline, strike-through, raised or lowered by twips), paragraph alignment,
// indents and bullets. Indents: 15 twips a pixel.
#include "platform/core/rtf/RtfDocument.h"

#include <QTextFormat>

class QTextDocument;
class QTextCharFormat;

namespace rtf {

class RtfTextDocument {
public:
    // The character offset in twips is kept in this property of a char format.
    static constexpr int OffsetProperty = QTextFormat::UserProperty + 1;
    static constexpr int TwipsPerPixel = 15;

    static RtfDocument fromTextDocument(const QTextDocument& document);
    static void toTextDocument(const RtfDocument& rtf, QTextDocument* document);

    static void setOffset(QTextCharFormat& format, int twips);
    static int offset(const QTextCharFormat& format);
};

} // namespace rtf
