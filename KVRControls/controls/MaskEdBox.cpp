/*
 * Translates a masked-edit mask into Qt's input mask and lets QLineEdit enforce it. Changing the
 * mask or the prompt character rebuilds the Qt mask, and setText, Text and AutoTabWhenFilled then
 * work from what that mask shows or accepts.
 */
#include "KVRControls/controls/MaskEdBox.h"

#include "platform/core/vb/VbFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent)
{
    // textEdited comes only from the user's edits, so a text set by code never moves the focus.
    connect(this, &QLineEdit::textEdited, this, &MaskEdBox::AutoTabWhenFilled);
}

void MaskEdBox::setMask(const QString& value)
{
    m_Mask = value;
    ApplyMask();
}

void MaskEdBox::setPromptChar(const QString& value)
{
    m_PromptChar = value;
    ApplyMask();
}

void MaskEdBox::ApplyMask()
{
    setInputMask(QtInputMask(m_Mask, m_PromptChar));
}

QString MaskEdBox::QtInputMask(const QString& mask, const QString& promptChar)
{
    if (mask.isEmpty())
        return {};
    // The notations clash: # is a required digit here but 9 in Qt, and 9 is an optional digit here
    // but 0 in Qt. With prompt "_", "##.##.####" becomes "99.99.9999;_".
    static const QHash<QChar, QString> placeholders = {
        {u'#', QStringLiteral("9")}, {u'9', QStringLiteral("0")}, {u'?', QStringLiteral("A")},
        {u'A', QStringLiteral("N")}, {u'a', QStringLiteral("n")}, {u'&', QStringLiteral("X")},
        {u'C', QStringLiteral("x")}, {u'>', QStringLiteral(">")}, {u'<', QStringLiteral("<")},
    };
    static const QString qtSpecial = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    QString result;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        QChar c = mask.at(i);
        if (c == u'\\' && i + 1 < mask.size())
            c = mask.at(++i);
        else if (const auto it = placeholders.constFind(c); it != placeholders.cend()) {
            result += it.value();
            continue;
        }
        // A literal that Qt would read as a mask character needs its own backslash, so "\A" stays
        // "\A" instead of asking for a letter.
        if (qtSpecial.contains(c))
            result += u'\\';
        result += c;
    }
    const QChar blank = promptChar.isEmpty() ? QChar(u' ') : promptChar.at(0);
    return result + u';' + blank;
}

bool MaskEdBox::setText(const QString& value)
{
    // A scratch field with the same mask shows what would become of the value. It passes if it is
    // displayed unchanged, literals included, or fills the mask and reads back the same. An empty
    // value skips the test and clears the field.
    if (!inputMask().isEmpty() && !value.isEmpty()) {
        QLineEdit probe;
        probe.setInputMask(inputMask());
        probe.setText(value);
        if (probe.displayText() != value && !(probe.hasAcceptableInput() && probe.text() == value))
            return false;
    }
    QLineEdit::setText(value);
    return true;
}

QString MaskEdBox::Text() const
{
    if (m_Mask.isEmpty() || !m_PromptInclude)
        return text();
    return displayText();
}

QString MaskEdBox::FormattedText() const
{
    const QString contents = Text();
    if (m_Format.isEmpty() || contents.isEmpty())
        return contents;
    try {
        return vb::Format(contents, m_Format);
    } catch (...) {
        return contents;
    }
}

void MaskEdBox::AutoTabWhenFilled()
{
    // The cursor must stand at the end, so correcting a character in the middle of a full field
    // does not jump away.
    if (!m_AutoTab || m_Mask.isEmpty() || !hasAcceptableInput() || cursorPosition() < int(displayText().size()))
        return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &tab);
}
