/*
 * Converts by walking blocks and their fragments into paragraphs and runs, and back by writing
 * them through a cursor into a cleared document. Both directions use the same twips-per-pixel
 * factor and the same offset property, so a change to one side needs its counterpart in the other.
 */
#include "platform/widgets/rtf/RtfTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace rtf {

void RtfTextDocument::setOffset(QTextCharFormat& format, int twips)
{
    // The vertical alignment only tells raised from lowered, so the exact distance is kept beside
    // it: 100 is stored as 100 and shown as superscript, -60 as subscript.
    format.setProperty(OffsetProperty, twips);
    format.setVerticalAlignment(twips > 0   ? QTextCharFormat::AlignSuperScript
                                : twips < 0 ? QTextCharFormat::AlignSubScript
                                            : QTextCharFormat::AlignNormal);
}

int RtfTextDocument::offset(const QTextCharFormat& format)
{
    // A format without the property gives 0, the baseline.
    return format.intProperty(OffsetProperty);
}

RtfDocument RtfTextDocument::fromTextDocument(const QTextDocument& document)
{
    RtfDocument result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        RtfParagraph para;
        const QTextBlockFormat bf = block.blockFormat();
        // The mask drops the vertical flags. Whatever is neither right nor centred, justified text
        // included, becomes Left.
        const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
        para.align = align & Qt::AlignRight ? RtfParagraph::Align::Right
                   : align & Qt::AlignHCenter ? RtfParagraph::Align::Center
                                              : RtfParagraph::Align::Left;
        // 40 pixels become 600 twips. A first-line indent may be negative, for a hanging line.
        para.leftIndent = qRound(bf.leftMargin() * TwipsPerPixel);
        para.rightIndent = qRound(bf.rightMargin() * TwipsPerPixel);
        para.firstIndent = qRound(bf.textIndent() * TwipsPerPixel);
        // Membership of any list counts, whatever its style; the way back makes a disc list.
        para.bullet = block.textList() != nullptr;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat cf = fragment.charFormat();
            RtfRun run;
            // Qt keeps a line break within a block as U+2028, while the model uses a newline.
            // toTextDocument reverses this.
            run.text = fragment.text().replace(QChar::LineSeparator, QLatin1Char('\n'));
            const QStringList families = cf.fontFamilies().toStringList();
            // Without a family or a point size in the format, the run keeps the model's defaults.
            if (!families.isEmpty())
                run.font = families.first();
            if (cf.fontPointSize() > 0)
                run.size = cf.fontPointSize();
            // Heavier weights also count as bold and come back as plain Bold.
            run.bold = cf.fontWeight() >= QFont::Bold;
            run.italic = cf.fontItalic();
            run.underline = cf.fontUnderline();
            run.strike = cf.fontStrikeOut();
            run.offset = offset(cf);
            para.runs.append(run);
        }
        result.paragraphs.append(para);
    }
    return result;
}

void RtfTextDocument::toTextDocument(const RtfDocument& rtf, QTextDocument* document)
{
    document->clear();
    QTextCursor cursor(document);
    for (int p = 0; p < rtf.paragraphs.size(); ++p) {
        const RtfParagraph& para = rtf.paragraphs[p];
        QTextBlockFormat bf;
        bf.setAlignment(para.align == RtfParagraph::Align::Right    ? Qt::AlignRight
                        : para.align == RtfParagraph::Align::Center ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft);
        // Divided as double, so that 100 twips give 6.67 pixels and round back to 100.
        bf.setLeftMargin(para.leftIndent / double(TwipsPerPixel));
        bf.setRightMargin(para.rightIndent / double(TwipsPerPixel));
        bf.setTextIndent(para.firstIndent / double(TwipsPerPixel));
        // A cleared document still has one empty block. The first paragraph takes it over;
        // inserting a block here would leave an empty line at the top.
        if (p == 0)
            cursor.setBlockFormat(bf);
        else
            cursor.insertBlock(bf);
        // Each bulleted paragraph starts a list of its own. The format given to insertBlock names
        // no list, so a plain paragraph after it stays outside.
        if (para.bullet)
            cursor.createList(QTextListFormat::ListDisc);
        for (const RtfRun& run : para.runs) {
            QTextCharFormat cf;
            cf.setFontFamilies({run.font});
            cf.setFontPointSize(run.size);
            cf.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            cf.setFontItalic(run.italic);
            cf.setFontUnderline(run.underline);
            cf.setFontStrikeOut(run.strike);
            setOffset(cf, run.offset);
            cursor.insertText(QString(run.text).replace(QLatin1Char('\n'), QChar::LineSeparator), cf);
        }
    }
}

} // namespace rtf
