/*
 * Reads and edits item strings as plain text, without building a map. The other functions rest on
 * FindStringItem's 1-based position; setting an item removes the old one and appends the new, and
 * joining is repeated setting.
 */
#include "platform/core/stringitems/modStringItems.h"

#include "platform/core/vb/VbText.h"

int FindStringItem(const QString& List, const QString& Name)
{
    // The ';' in front lets the first item match too and keeps "B" from matching inside "AB=". In
    // "A=1;B=2;" the name B is found at 4, giving 5.
    const QString haystack = QLatin1Char(';') + List + QLatin1Char(';');
    const QString needle = QLatin1Char(';') + Name + QLatin1Char('=');
    const int at = haystack.indexOf(needle, 0, Qt::CaseInsensitive);
    return at < 0 ? 0 : at + 1;   // the leading ';' shifts by one, the 1-based count back
}

QVariant GetStringItem(const QString& List, const QString& Name, const QVariant& Default)
{
    const int p = FindStringItem(List, Name);
    if (p == 0)
        return Default;
    // An item with nothing after '=' yields an empty string, not Default.
    const int start = p - 1 + Name.size() + 1;
    const int end = List.indexOf(QLatin1Char(';'), start);
    return List.mid(start, end < 0 ? -1 : end - start);
}

QString RemoveStringItem(const QString& List, const QString& Name)
{
    const int p = FindStringItem(List, Name);
    if (p == 0)
        return List;
    // The added ';' ends a last item that has none of its own.
    const QString closed = List + QLatin1Char(';');
    const int end = closed.indexOf(QLatin1Char(';'), p);   // from p + 1, 1-based
    return List.left(p - 1) + List.mid(end + 1);
}

QString SetStringItem(const QString& List, const QString& Name, const QVariant& Value)
{
    // A changed item moves to the end: setting A to 3 in "A=1;B=2;" gives "B=2;A=3;".
    QString result = RemoveStringItem(List, Name);
    const QString value = vb::CStrOrEmpty(Value);
    if (value.isEmpty())
        return result;
    if (!result.isEmpty() && !result.endsWith(QLatin1Char(';')))
        result += QLatin1Char(';');
    return result + Name + QLatin1Char('=') + value + QLatin1Char(';');
}

QString JoinStringItems(const QVariantList& NamesAndValues)
{
    QString list;
    for (qsizetype i = 0; i < NamesAndValues.size(); i += 2) {
        // A last name without a value counts as empty and so adds no item.
        const QVariant value = i + 1 < NamesAndValues.size() ? NamesAndValues[i + 1] : QVariant(QString());
        list = SetStringItem(list, vb::CStrOrEmpty(NamesAndValues[i]), value);
    }
    return list;
}
