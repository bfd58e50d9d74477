#include "KVRVystupy/inspections/cRevizeFiltr.h"

#include "KVRZaklad/core/cFiltrPodminky.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

namespace {

void RevizeFiltrText(cFiltrPodminky& Filtr, const char* Item)
{
    const QString value = Filtr.Item(Item);
    if (!value.isEmpty())
        Filtr.Add(cRevizeFiltr::TextCondition(QString::fromLatin1(Item), value));
}

// An ID item; 0 is no condition, as the dialog keeps it.
void RevizeFiltrId(cFiltrPodminky& Filtr, const char* Item, const char* Field)
{
    const QString value = Filtr.Item(Item);
    if (value.isEmpty() || value == QLatin1String("0"))
        return;
    const QString number = Filtr.Number(value, QStringLiteral("Podmínka %1").arg(QString::fromLatin1(Item)));
    if (!number.isEmpty())
        Filtr.Add(QStringLiteral("((%1)=%2)").arg(QString::fromLatin1(Field), number));
}

QString RevizeFiltrBound(cFiltrPodminky& Filtr, const char* Field, const char* Comparison, const QString& Text)
{
    if (Text.isEmpty())
        return QString();
    const QDate date = cRevizeFiltr::Datum(Text);
    if (!date.isValid()) {
        Filtr.Fail(QStringLiteral("„%1“ není platné datum.").arg(Text));
        return QString();
    }
    return QStringLiteral("((%1)%2%3)").arg(QString::fromLatin1(Field), QString::fromLatin1(Comparison), jet::dateLiteral(date));
}

// The bounds of a date column; one date of a cell stands in for absent bounds.
void RevizeFiltrRange(cFiltrPodminky& Filtr, const char* Field, const char* Single)
{
    const QByteArray single(Single);
    QString low = Filtr.Item((single + "Dolni").constData());
    QString high = Filtr.Item((single + "Horni").constData());
    if (low.isEmpty() && high.isEmpty())
        low = high = Filtr.Item(Single);
    const QString from = RevizeFiltrBound(Filtr, Field, ">=", low);
    const QString to = RevizeFiltrBound(Filtr, Field, "<=", high);
    Filtr.Add(from.isEmpty() || to.isEmpty() ? from + to : QStringLiteral("(%1 AND %2)").arg(from, to));
}

} // namespace

QString cRevizeFiltr::TextCondition(const QString& Field, const QString& Value)
{
    if (!Value.endsWith(u'*')) {
        QString exact = Value;
        return QStringLiteral("((%1) = %2)").arg(Field, jet::textLiteral(exact.replace(u'*', u'%')));
    }
    return QStringLiteral("((%1) LIKE %2)").arg(Field, jet::textLiteral(jet::likePattern(Value, jet::LikeSyntax::Ado, u"*")));
}

std::optional<QString> cRevizeFiltr::FilterText(const QString& FilterItems, QString* Chyba)
{
    cFiltrPodminky filtr(FilterItems, true);
    RevizeFiltrText(filtr, "Nazev");
    RevizeFiltrId(filtr, "TypZarizeni", "TypZarizeni");
    RevizeFiltrRange(filtr, "DatumPosledni", "Posledni");
    RevizeFiltrRange(filtr, "DatumPristi", "Pristi");
    RevizeFiltrText(filtr, "Umisteni");
    RevizeFiltrText(filtr, "Osoba");
    RevizeFiltrId(filtr, "AdresaID", "Adresa");
    return filtr.Result(Chyba);
}

QString cRevizeFiltr::Popis(const QString& FilterItems, const cFiltrSlovy::Jmeno& TypZarizeni, const cFiltrSlovy::Jmeno& Firma)
{
    cFiltrSlovy words(FilterItems);
    words.Text("Nazev", QStringLiteral("Zařízení"));
    words.Id("TypZarizeni", QStringLiteral("Typ zařízení"), TypZarizeni, "0");
    words.Datum("Posledni", QStringLiteral("Poslední revize"));
    words.Datum("Pristi", QStringLiteral("Příští revize"));
    words.Text("Umisteni", QStringLiteral("Umístění"));
    words.Text("Osoba", QStringLiteral("Osoba"));
    words.Id("AdresaID", QStringLiteral("Firma"), Firma, "0");
    return words.Result();
}

QString cRevizeFiltr::PolozkyZPodminek(const Podminky& Dialog)
{
    QString items;
    const auto put = [&items](const char* name, const QVariant& value) {
        if (!vb::CStr(value).isEmpty())
            items = SetStringItem(items, QString::fromLatin1(name), value);
    };
    put("Nazev", Dialog.Nazev);
    put("TypZarizeni", Dialog.TypZarizeni);
    put("PosledniDolni", Dialog.PosledniOd);
    put("PosledniHorni", Dialog.PosledniDo);
    put("PristiDolni", Dialog.PristiOd);
    put("PristiHorni", Dialog.PristiDo);
    put("Umisteni", Dialog.Umisteni);
    put("Osoba", Dialog.Osoba);
    put("AdresaID", Dialog.AdresaID);
    if (!items.isEmpty())
        items = SetStringItem(items, QStringLiteral("Operator"),
                              Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
    return items;
}

cRevizeFiltr::Podminky cRevizeFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    Podminky p;
    const cFiltrPodminky items(FilterItems, true);
    p.Nazev = items.Item("Nazev");
    p.TypZarizeni = items.Item("TypZarizeni").toInt();
    items.Bounds("Posledni", p.PosledniOd, p.PosledniDo);
    items.Bounds("Pristi", p.PristiOd, p.PristiDo);
    p.Umisteni = items.Item("Umisteni");
    p.Osoba = items.Item("Osoba");
    p.AdresaID = items.Item("AdresaID").toInt();
    return p;
}

QString cRevizeFiltr::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                      const QString& TextBunky)
{
    const auto is = [&DataField](const char* name) { return DataField.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("DatumPosledni") || is("DatumPristi")) {
        const QString item = is("DatumPosledni") ? QStringLiteral("Posledni") : QStringLiteral("Pristi");
        return SetStringItem(QString(), item, DatumText(Pole(DataField)));
    }
    return cFiltrPodminky::VyberDleSloupce(DataField, Pole, TextBunky,
                                           {{"NazevTypu", "TypZarizeni", "TypZarizeni"}, {"NazevAdresa", "AdresaID", "Adresa"}});
}

QDate cRevizeFiltr::Datum(const QString& Text)
{
    const QString text = Text.trimmed();
    for (const char* form : {"d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(form));
        if (date.isValid())
            return date;
    }
    return QDate();
}

QString cRevizeFiltr::DatumText(const QVariant& Value)
{
    if (vb::isNullOrEmpty(Value))
        return QString();
    const QDate date = Value.typeId() == QMetaType::QString ? Datum(Value.toString()) : Value.toDate();
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
