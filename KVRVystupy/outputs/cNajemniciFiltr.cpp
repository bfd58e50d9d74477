#include "KVRVystupy/outputs/cNajemniciFiltr.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>
#include <QStringList>

namespace {

QString NajemniciFiltrItem(const QString& items, const char* name)
{
    return vb::CStr(GetStringItem(items, QString::fromLatin1(name), QString()));
}

// "((Field)=n)" for an ID item that is a number other than -1.
QString NajemniciFiltrId(const QString& value, const char* field)
{
    const QString text = value.trimmed();
    if (text.isEmpty() || text == QLatin1String("-1"))
        return QString();
    const auto literal = jet::numberLiteral(text);
    if (!literal || *literal == jet::nullLiteral())
        return QString();
    return QStringLiteral("((%1)=%2)").arg(QString::fromLatin1(field), *literal);
}

// A date as the grid shows it ("dd.MM.yyyy"), or any text that reads as a date.
QString NajemniciFiltrDatum(const QString& value, const char* field)
{
    const QString text = value.trimmed();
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
    Value.replace(u'*', u'%');
    if (Value.isEmpty())
        return QString();
    const QString comparison = Value.endsWith(u'%') ? QStringLiteral("LIKE") : QStringLiteral("=");
    Value.remove(u'\'');
    return QStringLiteral("((%1) %2 %3)").arg(Column, comparison, jet::textLiteral(Value));
}

QString cNajemniciFiltr::FilterText(const QString& FilterItems, bool InUseView)
{
    QStringList parts;
    const auto add = [&parts](const QString& part) {
        if (!part.isEmpty())
            parts << part;
    };
    if (InUseView) {
        add(NajemniciFiltrId(NajemniciFiltrItem(FilterItems, "Dum"), "DumID"));
        add(NajemniciFiltrId(NajemniciFiltrItem(FilterItems, "Objekt"), "Pasport"));
    }
    static const std::pair<const char*, const char*> kTexty[] = {{"Nazev", "Nazev"}, {"Ulice", "UliceFull"},
                                                                 {"Mesto", "Obec"},  {"RCICO", "RCICO"},
                                                                 {"SIPO", "SIPO"},   {"ClenskeCislo", "ClenskeCislo"}};
    for (const auto& [item, column] : kTexty)
        add(TextovaPodminka(QString::fromLatin1(column), NajemniciFiltrItem(FilterItems, item)));
    if (InUseView) {
        add(NajemniciFiltrDatum(NajemniciFiltrItem(FilterItems, "PlatiOd"), "PlatiOd"));
        add(NajemniciFiltrDatum(NajemniciFiltrItem(FilterItems, "PlatiDo"), "PlatiDo"));
    }
    const bool any =
        NajemniciFiltrItem(FilterItems, "Operator").trimmed().compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
    return parts.join(any ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
}

QString cNajemniciFiltr::PolozkyZPodminek(const Podminky& Dialog)
{
    QString items;
    if (Dialog.DumID != -1)
        items = SetStringItem(items, QStringLiteral("Dum"), Dialog.DumID);
    if (Dialog.ObjektID != -1)
        items = SetStringItem(items, QStringLiteral("Objekt"), Dialog.ObjektID);
    items = SetStringItem(items, QStringLiteral("Nazev"), Dialog.Nazev);
    items = SetStringItem(items, QStringLiteral("Ulice"), Dialog.Ulice);
    items = SetStringItem(items, QStringLiteral("Mesto"), Dialog.Mesto);
    if (!items.isEmpty())
        items = SetStringItem(items, QStringLiteral("Operator"),
                              Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
    return items;
}

cNajemniciFiltr::Podminky cNajemniciFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    Podminky p;
    const auto id = [&FilterItems](const char* name) {
        const auto number = vb::TryCDbl(NajemniciFiltrItem(FilterItems, name));
        return number ? qint32(*number) : -1;
    };
    p.DumID = id("Dum");
    p.ObjektID = id("Objekt");
    p.Nazev = NajemniciFiltrItem(FilterItems, "Nazev");
    p.Ulice = NajemniciFiltrItem(FilterItems, "Ulice");
    p.Mesto = NajemniciFiltrItem(FilterItems, "Mesto");
    return p;
}

QString cNajemniciFiltr::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                         const QString& TextBunky)
{
    static const struct {
        const char* Sloupec;
        const char* Polozka;
        const char* Pole; // read from the row; null: the cell's text
    } kSloupce[] = {
        {"Nazev", "Nazev", nullptr}, {"RCICO", "RCICO", nullptr},     {"UliceFull", "Ulice", "UliceFull"},
        {"Obec", "Mesto", "Obec"},   {"SIPO", "SIPO", nullptr},       {"ClenskeCislo", "ClenskeCislo", nullptr},
        {"InUse", "Dum", "DumID"},   {"PlatiOd", "PlatiOd", nullptr}, {"PlatiDo", "PlatiDo", nullptr},
    };
    QString key = DataField;
    QString value = TextBunky;
    for (const auto& sloupec : kSloupce) {
        if (DataField.compare(QLatin1String(sloupec.Sloupec), Qt::CaseInsensitive) != 0)
            continue;
        key = QString::fromLatin1(sloupec.Polozka);
        if (sloupec.Pole)
            value = vb::CStr(vb::Nz(Pole(QString::fromLatin1(sloupec.Pole)), QString()));
        break;
    }
    return value.isEmpty() ? QString() : SetStringItem(QString(), key, value);
}
