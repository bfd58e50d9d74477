/*
 * Turns one item string of search conditions into a criteria text for the recordset and a
 * description for the clerk, and converts it to and from the values of the conditions dialog. The
 * functions keep no state; the item names tie them together, so a name changed in one must change
 * in the others. Helpers build one bracketed condition each, or an empty string for input that
 * gives none, and FilterText hands the results to cFiltrPodminky to be joined.
 */
#include "KVRVystupy/outputs/cNajemniciFiltr.h"

#include "KVRZaklad/core/cFiltrPodminky.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>

namespace {

// "((Field)=n)" for an ID item that is a number other than -1.
QString NajemniciFiltrId(const QString& value, const char* field)
{
    const QString text = value.trimmed();
    if (text.isEmpty() || text == QLatin1String("-1"))
        return QString();
    const auto literal = jet::numberLiteral(text);
    // A comparison with Null is true for no row, so a null literal gives no condition instead of
    // emptying the list.
    if (!literal || *literal == jet::nullLiteral())
        return QString();
    return QStringLiteral("((%1)=%2)").arg(QString::fromLatin1(field), *literal);
}

// A date as the grid shows it ("dd.MM.yyyy"), or any text that reads as a date.
QString NajemniciFiltrDatum(const QString& value, const char* field)
{
    const QString text = value.trimmed();
    // The fixed pattern goes first because it settles the order of day and month: 03.04.2026 is 3
    // April. Only text that fails it reaches the general conversion, whose time of day is dropped.
    QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid() && !text.isEmpty() && vb::IsDate(text))
        date = vb::CDate(text).date();
    if (!date.isValid())
        return QString();
    return QStringLiteral("((%1)=%2)").arg(QString::fromLatin1(field), jet::dateLiteral(date));
}

} // namespace

QString cNajemniciFiltr::TextovaPodminka(const QString& Column, QString Value)
{
    // The star is replaced before the ending is tested, so "Nov*" and "Nov%" both give LIKE
    // 'Nov%'. A wildcard elsewhere does not switch the comparison: "N*k" is compared by = with
    // N%k.
    Value.replace(u'*', u'%');
    if (Value.isEmpty())
        return QString();
    const QString comparison = Value.endsWith(u'%') ? QStringLiteral("LIKE") : QStringLiteral("=");
    Value.remove(u'\'');
    // One arg call fills all places in a single pass; with chained calls a typed "%2" would be
    // taken for a place to fill.
    return QStringLiteral("((%1) %2 %3)").arg(Column, comparison, jet::textLiteral(Value));
}

QString cNajemniciFiltr::FilterText(const QString& FilterItems, bool InUseView)
{
    cFiltrPodminky filtr(FilterItems);
    if (InUseView) {
        filtr.Add(NajemniciFiltrId(filtr.Item("Dum"), "DumID"));
        filtr.Add(NajemniciFiltrId(filtr.Item("Objekt"), "Pasport"));
    }
    static const std::pair<const char*, const char*> kTexty[] = {{"Nazev", "Nazev"}, {"Ulice", "UliceFull"},
                                                                 {"Mesto", "Obec"},  {"RCICO", "RCICO"},
                                                                 {"SIPO", "SIPO"},   {"ClenskeCislo", "ClenskeCislo"}};
    for (const auto& [item, column] : kTexty)
        filtr.Add(TextovaPodminka(QString::fromLatin1(column), filtr.Item(item)));
    if (InUseView) {
        filtr.Add(NajemniciFiltrDatum(filtr.Item("PlatiOd"), "PlatiOd"));
        filtr.Add(NajemniciFiltrDatum(filtr.Item("PlatiDo"), "PlatiDo"));
    }
    return filtr.Result(nullptr).value_or(QString());
}

QString cNajemniciFiltr::Popis(const QString& FilterItems, bool InUseView, const cFiltrSlovy::Jmeno& Dum,
                               const cFiltrSlovy::Jmeno& Objekt)
{
    cFiltrSlovy words(FilterItems);
    // The same view test as in FilterText, so the words name no condition that the filter leaves
    // out.
    if (InUseView) {
        words.Id("Dum", QStringLiteral("Dům"), Dum);
        words.Id("Objekt", QStringLiteral("Jednotka"), Objekt);
    }
    words.Text("Nazev", QStringLiteral("Jméno"));
    words.Text("Ulice", QStringLiteral("Ulice"));
    words.Text("Mesto", QStringLiteral("Obec"));
    words.Text("RCICO", QStringLiteral("RČ/IČO"));
    words.Text("SIPO", QStringLiteral("SIPO"));
    words.Text("ClenskeCislo", QStringLiteral("Členské číslo"));
    if (InUseView) {
        words.Datum("PlatiOd", QStringLiteral("Užívá od"));
        words.Datum("PlatiDo", QStringLiteral("Užívá do"));
    }
    return words.Result();
}

QString cNajemniciFiltr::PolozkyZPodminek(const Podminky& Dialog)
{
    // Built from an empty string, so items without a dialog field, such as RCICO or PlatiOd, do
    // not survive a confirmed dialog.
    QString items;
    if (Dialog.DumID != -1)
        items = SetStringItem(items, QStringLiteral("Dum"), Dialog.DumID);
    if (Dialog.ObjektID != -1)
        items = SetStringItem(items, QStringLiteral("Objekt"), Dialog.ObjektID);
    items = SetStringItem(items, QStringLiteral("Nazev"), Dialog.Nazev);
    items = SetStringItem(items, QStringLiteral("Ulice"), Dialog.Ulice);
    items = SetStringItem(items, QStringLiteral("Mesto"), Dialog.Mesto);
    // Tested before the operator is added, because the operator alone would make the string
    // non-empty.
    if (!items.isEmpty())
        items = SetStringItem(items, QStringLiteral("Operator"),
                              Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
    return items;
}

cNajemniciFiltr::Podminky cNajemniciFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    Podminky p;
    const cFiltrPodminky items(FilterItems);
    p.DumID = items.IdItem("Dum");
    p.ObjektID = items.IdItem("Objekt");
    p.Nazev = items.Item("Nazev");
    p.Ulice = items.Item("Ulice");
    p.Mesto = items.Item("Mesto");
    return p;
}

QString cNajemniciFiltr::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                         const QString& TextBunky)
{
    // The InUse column takes its value from DumID, because the Dum item holds an ID and not what
    // the cell displays.
    return cFiltrPodminky::VyberDleSloupce(
        DataField, Pole, TextBunky, {{"UliceFull", "Ulice", "UliceFull"}, {"Obec", "Mesto", "Obec"}, {"InUse", "Dum", "DumID"}});
}
