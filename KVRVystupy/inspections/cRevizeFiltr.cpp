#include "KVRVystupy/inspections/cRevizeFiltr.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"

#include <QStringList>

namespace {

QString RevizeFiltrItem(const QString& items, const char* name)
{
    return vb::CStr(GetStringItem(items, QString::fromLatin1(name), QString())).trimmed();
}

// Collects the conditions; the first failure stops the text.
class RevizeFiltrText {
public:
    explicit RevizeFiltrText(const QString& items) : m_Items(items) { }

    QString Item(const char* name) const { return RevizeFiltrItem(m_Items, name); }

    void Add(const QString& condition)
    {
        if (!condition.isEmpty())
            m_Parts << condition;
    }

    void Text(const char* item)
    {
        const QString value = Item(item);
        if (!value.isEmpty())
            Add(cRevizeFiltr::TextCondition(QString::fromLatin1(item), value));
    }

    void Id(const char* item, const char* field)
    {
        const QString value = Item(item);
        if (value.isEmpty() || value == QLatin1String("0"))
            return;
        const auto literal = jet::numberLiteral(value);
        if (!literal || *literal == jet::nullLiteral())
            return Fail(QStringLiteral("Podmínka %1 „%2“ není číslo.").arg(QString::fromLatin1(item), value));
        Add(QStringLiteral("((%1)=%2)").arg(QString::fromLatin1(field), *literal));
    }

    // The bounds of a date column; one date of a cell stands in for absent bounds.
    void Range(const char* field, const char* single, const char* lower, const char* upper)
    {
        QString low = Item(lower);
        QString high = Item(upper);
        if (low.isEmpty() && high.isEmpty())
            low = high = Item(single);
        const QString from = Bound(field, ">=", low);
        const QString to = Bound(field, "<=", high);
        if (!from.isEmpty() && !to.isEmpty())
            Add(QStringLiteral("(%1 AND %2)").arg(from, to));
        else
            Add(from + to);
    }

    QString Failure() const { return m_Failure; }

    QString Joined() const
    {
        const bool any = Item("Operator").compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
        return m_Parts.join(any ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    }

private:
    QString Bound(const char* field, const char* comparison, const QString& text)
    {
        if (text.isEmpty())
            return QString();
        const QDate date = cRevizeFiltr::Datum(text);
        if (!date.isValid()) {
            Fail(QStringLiteral("„%1“ není platné datum.").arg(text));
            return QString();
        }
        return QStringLiteral("((%1)%2%3)")
            .arg(QString::fromLatin1(field), QString::fromLatin1(comparison), jet::dateLiteral(date));
    }

    void Fail(const QString& reason)
    {
        if (m_Failure.isEmpty())
            m_Failure = reason;
    }

    QString m_Items;
    QStringList m_Parts;
    QString m_Failure;
};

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
    RevizeFiltrText text(FilterItems);
    text.Text("Nazev");
    text.Id("TypZarizeni", "TypZarizeni");
    text.Range("DatumPosledni", "Posledni", "PosledniDolni", "PosledniHorni");
    text.Range("DatumPristi", "Pristi", "PristiDolni", "PristiHorni");
    text.Text("Umisteni");
    text.Text("Osoba");
    text.Id("AdresaID", "Adresa");
    if (!text.Failure().isEmpty()) {
        if (Chyba)
            *Chyba = text.Failure();
        return std::nullopt;
    }
    return text.Joined();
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
    const auto item = [&](const char* name) { return RevizeFiltrItem(FilterItems, name); };
    const auto bounds = [&](const char* single, const char* lower, const char* upper, QString& from, QString& to) {
        from = to = item(single);
        if (!item(lower).isEmpty())
            from = item(lower);
        if (!item(upper).isEmpty())
            to = item(upper);
    };
    p.Nazev = item("Nazev");
    p.TypZarizeni = item("TypZarizeni").toInt();
    bounds("Posledni", "PosledniDolni", "PosledniHorni", p.PosledniOd, p.PosledniDo);
    bounds("Pristi", "PristiDolni", "PristiHorni", p.PristiOd, p.PristiDo);
    p.Umisteni = item("Umisteni");
    p.Osoba = item("Osoba");
    p.AdresaID = item("AdresaID").toInt();
    return p;
}

QString cRevizeFiltr::VyberDleSloupce(const QString& DataField, const std::function<QVariant(const QString&)>& Pole,
                                      const QString& TextBunky)
{
    const auto is = [&DataField](const char* name) { return DataField.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("NazevTypu"))
        return SetStringItem(QString(), QStringLiteral("TypZarizeni"), vb::CStr(vb::Nz(Pole(QStringLiteral("TypZarizeni")), QString())));
    if (is("NazevAdresa"))
        return SetStringItem(QString(), QStringLiteral("AdresaID"), vb::CStr(vb::Nz(Pole(QStringLiteral("Adresa")), QString())));
    if (is("DatumPosledni") || is("DatumPristi")) {
        const QString item = is("DatumPosledni") ? QStringLiteral("Posledni") : QStringLiteral("Pristi");
        return SetStringItem(QString(), item, DatumText(Pole(DataField)));
    }
    return SetStringItem(QString(), DataField, TextBunky);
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
