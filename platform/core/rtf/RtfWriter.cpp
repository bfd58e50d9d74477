/*
 * Writes a document as RTF that RtfReader can read back. The fonts of all runs are collected
 * first, since the font table precedes the text and runs refer to it by index.
 */
#include "platform/core/rtf/RtfWriter.h"

#include <QStringList>

namespace rtf {

QByteArray RtfWriter::escape(const QString& text)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += char(c);
        } else if (c == u'\n') {
            out += "\\line ";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            out += char(c);
        } else if (c >= 0x20) {
            out += "\\u" + QByteArray::number(c > 32767 ? int(c) - 65536 : int(c)) + '?';
        }
    }
    return out;
}

QByteArray RtfWriter::write(const RtfDocument& document)
{
    QStringList fonts;
    for (const auto& p : document.paragraphs)
        for (const auto& r : p.runs)
            if (!fonts.contains(r.font))
                fonts << r.font;
    // Keeps \f0 of \deff0 defined when there are no runs.
    if (fonts.isEmpty())
        fonts << RtfRun().font;

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 " + escape(fonts[i]) + ";}";
    out += "}\n\\viewkind4\\uc1\n";
    for (int p = 0; p < document.paragraphs.size(); ++p) {
        const RtfParagraph& para = document.paragraphs[p];
        // Resets the properties, which would otherwise carry on from the paragraph before.
        out += "\\pard";
        if (para.align == RtfParagraph::Align::Right)
            out += "\\qr";
        else if (para.align == RtfParagraph::Align::Center)
            out += "\\qc";
        if (para.leftIndent)
            out += "\\li" + QByteArray::number(para.leftIndent);
        if (para.rightIndent)
            out += "\\ri" + QByteArray::number(para.rightIndent);
        if (para.firstIndent)
            out += "\\fi" + QByteArray::number(para.firstIndent);
        if (para.bullet)
            out += "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}";
        for (const RtfRun& run : para.runs) {
            // The braces keep the format of one run from leaking into the next. Sizes go out in
            // half-points, so 10.5 becomes \fs21.
            out += "{\\f" + QByteArray::number(fonts.indexOf(run.font)) + "\\fs" + QByteArray::number(qRound(run.size * 2));
            if (run.bold) out += "\\b";
            if (run.italic) out += "\\i";
            if (run.underline) out += "\\ul";
            if (run.strike) out += "\\strike";
            if (run.offset > 0) out += "\\up" + QByteArray::number(qRound(run.offset / 10.0));
            if (run.offset < 0) out += "\\dn" + QByteArray::number(qRound(-run.offset / 10.0));
            // The space ends the last control word, so leading spaces of the text survive.
            out += ' ' + escape(run.text) + '}';
        }
        // \par separates paragraphs; one after the last would read back as an extra empty
        // paragraph.
        if (p + 1 < document.paragraphs.size())
            out += "\\par";
        out += '\n';
    }
    out += "}\n";
    return out;
}

} // namespace rtf
