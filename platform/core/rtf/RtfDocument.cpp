/*
 * Compares the formats of runs and joins their texts into the text of a paragraph or of the whole
 * document.
 */
#include "platform/core/rtf/RtfDocument.h"

namespace rtf {

// The text itself is not compared, so the reader can extend a run whose format matches.
bool RtfRun::sameFormat(const RtfRun& o) const
{
    return font == o.font && size == o.size && bold == o.bold && italic == o.italic && underline == o.underline
        && strike == o.strike && offset == o.offset;
}

QString RtfParagraph::text() const
{
    QString result;
    for (const RtfRun& run : runs)
        result += run.text;
    return result;
}

QString RtfDocument::plainText() const
{
    QStringList lines;
    for (const RtfParagraph& p : paragraphs)
        lines << p.text();
    return lines.join(QLatin1Char('\n'));
}

} // namespace rtf
