/*
 * Changes the shown text only; the model's value keeps its plain spaces.
 */
#include "KVR/outputs/cJednotkaDelegate.h"

QString cJednotkaDelegate::Drz(QString Text)
{
    const qsizetype slash = Text.lastIndexOf(QStringLiteral(" / "));
    if (slash < 0)
        return Text;
    // Starts past the separator, so "A / byt 1" can still break after the slash.
    for (qsizetype i = slash + 3; i < Text.size(); ++i)
        if (Text.at(i) == u' ')
            Text[i] = QChar::Nbsp;
    return Text;
}

QString cJednotkaDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    const QString text = QStyledItemDelegate::displayText(value, locale);
    return m_Drzet ? Drz(text) : text;
}
