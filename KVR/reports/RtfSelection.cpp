/*
 * Reads and changes the formatting of whatever is selected in a text edit at the moment of the
 * call; nothing is remembered between calls. Character attributes are compared over the text
 * fragments by common and written by mergeChar. Paragraph attributes are compared over whole
 * paragraphs by commonBlock and written by changeBlocks. A getter answers with an invalid QVariant
 * when the selection is mixed, so callers test for that before converting the value. The edit is
 * not owned and must outlive the object.
 */
#include "KVR/reports/RtfSelection.h"

#include "platform/widgets/rtf/RtfTextDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

namespace {

// Rounds to hundredths of a centimetre, so 20 pixels give 0.53. The rounding also lets an indent
// set as 1.5 read back as 1.5 despite the pixel conversion.
double cm(double pixels)
{
    return qRound(pixels / RtfSelection::pixelsPerCm() * 100) / 100.0;
}

} // namespace

// Without a selection the answer is the format at the cursor. Otherwise each fragment that
// overlaps the selection is read, and the first different value ends the search as mixed.
QVariant RtfSelection::common(const std::function<QVariant(const QTextCharFormat&)>& read) const
{
    const QTextCursor cursor = m_Edit->textCursor();
    if (!cursor.hasSelection())
        return read(cursor.charFormat());
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QVariant found;
    bool first = true;
    for (QTextBlock block = m_Edit->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            // Both ends are half-open: for a selection from 5 to 10, a fragment ending at 5 or
            // starting at 10 has no selected character and is passed over.
            if (f.position() + f.length() <= start || f.position() >= end)
                continue;
            const QVariant value = read(f.charFormat());
            if (first) {
                found = value;
                first = false;
            } else if (value != found) {
                return QVariant();
            }
        }
    }
    // No fragment was read when the selection holds only paragraph breaks; the cursor's own format
    // answers then.
    return first ? read(cursor.charFormat()) : found;
}

// Takes the paragraphs from the start of the selection to its end, both included, even when the
// selection ends right at the start of the last one. changeBlocks covers the same range, so a
// getter reports on what a setter would change.
QVariant RtfSelection::commonBlock(const std::function<QVariant(const QTextBlock&)>& read) const
{
    const QTextCursor cursor = m_Edit->textCursor();
    QTextBlock block = m_Edit->document()->findBlock(cursor.selectionStart());
    const QTextBlock last = m_Edit->document()->findBlock(cursor.selectionEnd());
    const QVariant found = read(block);
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next())
        if (read(block) != found)
            return QVariant();
    return found;
}

// Weights heavier than Bold count as bold too.
QVariant RtfSelection::Bold() const { return common([](const QTextCharFormat& f) { return QVariant(f.fontWeight() >= QFont::Bold); }); }
QVariant RtfSelection::Italic() const { return common([](const QTextCharFormat& f) { return QVariant(f.fontItalic()); }); }
QVariant RtfSelection::Underline() const { return common([](const QTextCharFormat& f) { return QVariant(f.fontUnderline()); }); }
QVariant RtfSelection::Strikethrough() const { return common([](const QTextCharFormat& f) { return QVariant(f.fontStrikeOut()); }); }
QVariant RtfSelection::FontName() const
{
    return common([](const QTextCharFormat& f) { return QVariant(f.fontFamilies().toStringList().value(0)); });
}
QVariant RtfSelection::FontSize() const { return common([](const QTextCharFormat& f) { return QVariant(f.fontPointSize()); }); }
QVariant RtfSelection::CharOffset() const
{
    return common([](const QTextCharFormat& f) { return QVariant(rtf::RtfTextDocument::offset(f)); });
}

QVariant RtfSelection::Alignment() const
{
    return commonBlock([](const QTextBlock& b) {
        const Qt::Alignment a = b.blockFormat().alignment();
        // Justified text answers 0, the same as left.
        return QVariant(a & Qt::AlignRight ? 1 : a & Qt::AlignHCenter ? 2 : 0);
    });
}

// Hanging indent h and left indent i: the first line starts at i, the others at i + h.
QVariant RtfSelection::HangingIndent() const
{
    // Qt keeps a hanging indent as a negative first-line indent, with the left margin at i + h.
    // For i = 1 and h = 0.5 the margin is 1.5 cm and the text indent -0.5 cm; this getter gives
    // 0.5 and Indent gives 1.5 - 0.5 = 1.
    return commonBlock([](const QTextBlock& b) { return QVariant(cm(-b.blockFormat().textIndent())); });
}
QVariant RtfSelection::Indent() const
{
    return commonBlock([](const QTextBlock& b) {
        return QVariant(cm(b.blockFormat().leftMargin() + b.blockFormat().textIndent()));
    });
}
QVariant RtfSelection::RightIndent() const
{
    return commonBlock([](const QTextBlock& b) { return QVariant(cm(b.blockFormat().rightMargin())); });
}
QVariant RtfSelection::Bullet() const
{
    // True for a paragraph in a list of any style, numbered ones as well.
    return commonBlock([](const QTextBlock& b) { return QVariant(b.textList() != nullptr); });
}

// The format holds only the property being set, so merging keeps the others of the selected text.
// The merge into the edit's current format makes text typed next take the property when nothing is
// selected.
void RtfSelection::mergeChar(const QTextCharFormat& format)
{
    QTextCursor cursor = m_Edit->textCursor();
    cursor.mergeCharFormat(format);
    m_Edit->mergeCurrentCharFormat(format);
}

void RtfSelection::setBold(bool value) { QTextCharFormat f; f.setFontWeight(value ? QFont::Bold : QFont::Normal); mergeChar(f); }
void RtfSelection::setItalic(bool value) { QTextCharFormat f; f.setFontItalic(value); mergeChar(f); }
void RtfSelection::setUnderline(bool value) { QTextCharFormat f; f.setFontUnderline(value); mergeChar(f); }
void RtfSelection::setStrikethrough(bool value) { QTextCharFormat f; f.setFontStrikeOut(value); mergeChar(f); }
void RtfSelection::setFontName(const QString& value) { QTextCharFormat f; f.setFontFamilies({value}); mergeChar(f); }
// Qt needs a point size above zero, so other values change nothing.
void RtfSelection::setFontSize(double value) { if (value > 0) { QTextCharFormat f; f.setFontPointSize(value); mergeChar(f); } }
void RtfSelection::setCharOffset(int twips) { QTextCharFormat f; rtf::RtfTextDocument::setOffset(f, twips); mergeChar(f); }

// Works on whole paragraphs, even those selected in part. A cursor of its own leaves the user's
// selection alone, and the edit block makes the change one undo step.
void RtfSelection::changeBlocks(const std::function<void(QTextCursor&, const QTextBlock&)>& change)
{
    const QTextCursor selection = m_Edit->textCursor();
    QTextBlock block = m_Edit->document()->findBlock(selection.selectionStart());
    const int last = m_Edit->document()->findBlock(selection.selectionEnd()).blockNumber();
    QTextCursor cursor(m_Edit->document());
    cursor.beginEditBlock();
    for (; block.isValid() && block.blockNumber() <= last; block = block.next()) {
        cursor.setPosition(block.position());
        change(cursor, block);
    }
    cursor.endEditBlock();
}

void RtfSelection::setAlignment(int value)
{
    const Qt::Alignment a = value == 1 ? Qt::AlignRight : value == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    changeBlocks([a](QTextCursor& c, const QTextBlock& b) {
        // The setters start from a copy of the paragraph's format, because setBlockFormat replaces
        // the whole format and would drop the indents.
        QTextBlockFormat f = b.blockFormat();
        f.setAlignment(a);
        c.setBlockFormat(f);
    });
}

void RtfSelection::setHangingIndent(double centimetres)
{
    changeBlocks([centimetres](QTextCursor& c, const QTextBlock& b) {
        QTextBlockFormat f = b.blockFormat();
        // Must be read before the two values change. With a margin of 1 cm and no text indent, a
        // hanging indent of 0.5 gives a text indent of -0.5 and a margin of 1.5, so the first line
        // still starts at 1.
        const double first = f.leftMargin() + f.textIndent();   // the left indent stays
        f.setTextIndent(-centimetres * pixelsPerCm());
        f.setLeftMargin(first + centimetres * pixelsPerCm());
        c.setBlockFormat(f);
    });
}

void RtfSelection::setIndent(double centimetres)
{
    changeBlocks([centimetres](QTextCursor& c, const QTextBlock& b) {
        QTextBlockFormat f = b.blockFormat();
        // The text indent is negative for a hanging paragraph, so subtracting it widens the
        // margin: an indent of 2 with a hanging indent of 0.5 gives a margin of 2.5, and the
        // hanging indent stays.
        f.setLeftMargin(centimetres * pixelsPerCm() - f.textIndent());
        c.setBlockFormat(f);
    });
}

void RtfSelection::setRightIndent(double centimetres)
{
    changeBlocks([centimetres](QTextCursor& c, const QTextBlock& b) {
        QTextBlockFormat f = b.blockFormat();
        f.setRightMargin(centimetres * pixelsPerCm());
        c.setBlockFormat(f);
    });
}

void RtfSelection::setBullet(bool value)
{
    changeBlocks([value](QTextCursor& c, const QTextBlock& b) {
        // A paragraph already in a list keeps that list and its style. The cursor stands in one
        // paragraph, so each new bullet gets a list of its own.
        if (value && !b.textList()) {
            c.createList(QTextListFormat::ListDisc);
        } else if (!value && b.textList()) {
            b.textList()->remove(b);
            // Read only after the removal, since a block format also carries the list membership
            // and an earlier copy would put the paragraph back. The zero indent keeps it from
            // staying shifted like a list item.
            QTextBlockFormat f = b.blockFormat();
            f.setIndent(0);
            c.setBlockFormat(f);
        }
    });
}
