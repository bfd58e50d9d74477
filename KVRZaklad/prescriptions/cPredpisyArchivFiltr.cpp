#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QStringList>

namespace {

// Builds the text condition by condition; the first failure stops it.
class ArchivFiltrText {
public:
    explicit ArchivFiltrText(const QString& items) : m_Items(items) { }

    QString Item(const char* name) const { return vb::CStr(GetStringItem(m_Items, QString::fromLatin1(name), QString())); }

    void Add(const QString& condition)
    {
        if (!condition.isEmpty())
            m_Parts << condition;
    }

    // A number literal of the item, or empty with the failure noted.
    QString Number(const QString& value, const QString& what)
    {
        const auto literal = jet::numberLiteral(value);
        if (!literal || *literal == jet::nullLiteral()) {
            Fail(QStringLiteral("%1 „%2“ není číslo.").arg(what, value));
            return QString();
        }
        return *literal;
    }

    // "(Field = n)" for an ID item that is set and not -1.
    void Id(const char* item, const char* field, bool minusOneIsNone = true)
    {
        const QString value = Item(item).trimmed();
        if (value.isEmpty() || (minusOneIsNone && value == QLatin1String("-1")))
            return;
        const QString number = Number(value, QStringLiteral("Podmínka %1").arg(QString::fromLatin1(item)));
        if (!number.isEmpty())
            Add(QStringLiteral("(%1 = %2)").arg(QString::fromLatin1(field), number));
    }

    // A pair of bounds on one field; the pair stays joined by AND whatever the operator.
    void Range(const QString& field, const QString& lower, const QString& upper)
    {
        if (lower.isEmpty() && upper.isEmpty())
            return;
        const QString low = lower.isEmpty() ? QString() : QStringLiteral("(%1 >= %2)").arg(field, lower);
        const QString high = upper.isEmpty() ? QString() : QStringLiteral("(%1 <= %2)").arg(field, upper);
        Add(low.isEmpty() || high.isEmpty() ? low + high : QStringLiteral("(%1 AND %2)").arg(low, high));
    }

    QString AmountBound(const char* item)
    {
        const QString value = Item(item);
        return value.isEmpty() ? QString() : Number(value, QStringLiteral("Předepsaná částka"));
    }

    QString PeriodBound(const char* item) const
    {
        const QString value = Item(item);
        return value.isEmpty() ? QString() : jet::textLiteral(value);
    }

    void Fail(const QString& reason)
    {
        if (m_Failure.isEmpty())
            m_Failure = reason;
    }

    QString Failure() const { return m_Failure; }

    QString Joined() const
    {
        const bool any = Item("Operator").trimmed().compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0;
        return m_Parts.join(any ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    }

private:
    QString m_Items;
    QStringList m_Parts;
    QString m_Failure;
};

// The first "," of an amount turned into "." and every blank and no-break space removed.
QString ArchivFiltrCastka(QString text)
{
    const int comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x202F));
    return text;
}

vb::Currency ArchivFiltrPenize(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? vb::Currency() : vb::CCur(value);
}

} // namespace

std::optional<QString> cPredpisyArchivFiltr::FilterText(const QString& FilterItems, QString* Chyba)
{
    ArchivFiltrText text(FilterItems);
    if (!text.Item("Vyber").isEmpty())
        text.Add(QStringLiteral("(Vyber = True)"));
    text.Id("TypPredpisu", "TypPredpisu");
    text.Id("Dum", "DumID");
    text.Id("Objekt", "ObjektID");
    text.Id("Najemnik", "Najemnik", false);
    const QString celkem = text.Item("Celkem");
    if (!celkem.isEmpty() && vb::IsNumeric(celkem)) {
        if (const auto literal = jet::numberLiteral(celkem); literal && *literal != jet::nullLiteral())
            text.Add(QStringLiteral("(Celkem = %1)").arg(*literal));
    }
    text.Range(QStringLiteral("Celkem"), text.AmountBound("CelkemDolni"), text.AmountBound("CelkemHorni"));
    const QString obdobi = text.Item("Obdobi");
    if (!obdobi.isEmpty())
        text.Add(QStringLiteral("(Obdobi = %1)").arg(jet::textLiteral(obdobi)));
    text.Range(QStringLiteral("Obdobi"), text.PeriodBound("ObdobiDolni"), text.PeriodBound("ObdobiHorni"));
    if (!text.Failure().isEmpty()) {
        if (Chyba)
            *Chyba = text.Failure();
        return std::nullopt;
    }
    return text.Joined();
}

QString cPredpisyArchivFiltr::StartItems(qint32 Volba)
{
    if (Volba <= 0)
        return QString();
    const bool rok = Volba < 10000;
    const QString od = QString::number(Volba) + (rok ? QStringLiteral("01") : QString());
    const QString po = QString::number(Volba) + (rok ? QStringLiteral("12") : QString());
    return JoinStringItems({QStringLiteral("ObdobiDolni"), od, QStringLiteral("ObdobiHorni"), po,
                            QStringLiteral("TypPredpisu"), -1});
}

QString cPredpisyArchivFiltr::StartFilter(qint32 Volba)
{
    if (Volba <= 0)
        return QString();
    if (Volba < 10000)
        return QStringLiteral("Obdobi LIKE %1").arg(jet::textLiteral(QStringLiteral("%1%").arg(Volba)));
    return QStringLiteral("Obdobi = %1").arg(jet::textLiteral(QString::number(Volba)));
}

QList<std::pair<QString, qint32>> cPredpisyArchivFiltr::StartVolby(const QStringList& ObdobiSestupne)
{
    QList<std::pair<QString, qint32>> volby{{QStringLiteral(" < zobrazit vše >"), 0}};
    QList<std::pair<QString, qint32>> mesice;
    for (const QString& obdobi : ObdobiSestupne) {
        const QString rok = obdobi.left(4);
        if (volby.size() == 1 || volby.last().first != QStringLiteral("< %1 >").arg(rok))
            volby.append({QStringLiteral("< %1 >").arg(rok), rok.toInt()});
        mesice.append({QStringLiteral("%1 / %2").arg(rok, obdobi.right(2)), obdobi.toInt()});
    }
    return volby + mesice;
}

QString cPredpisyArchivFiltr::VyberDleSloupce(const QString& DataField,
                                              const std::function<QVariant(const QString&)>& Pole,
                                              const QString& TextBunky)
{
    static const struct {
        const char* Sloupec;
        const char* Polozka;
        const char* Pole;
    } kVlastni[] = {
        {"Nazev", "Najemnik", "Najemnik"},
        {"Obdobi", "Obdobi", "Obdobi"},
        {"Dum", "Dum", "DumID"},
        {"Objekt", "Objekt", "ObjektID"},
    };
    for (const auto& vlastni : kVlastni) {
        if (DataField.compare(QLatin1String(vlastni.Sloupec), Qt::CaseInsensitive) == 0)
            return SetStringItem(QString(), QString::fromLatin1(vlastni.Polozka),
                                 vb::CStr(vb::Nz(Pole(QString::fromLatin1(vlastni.Pole)), QString())));
    }
    return SetStringItem(QString(), DataField, TextBunky);
}

QString cPredpisyArchivFiltr::PolozkyZPodminek(const Podminky& Dialog, int TypPredpisu)
{
    QString items;
    if (Dialog.DumID != -1)
        items = SetStringItem(items, QStringLiteral("Dum"), Dialog.DumID);
    if (Dialog.ObjektID != -1)
        items = SetStringItem(items, QStringLiteral("Objekt"), Dialog.ObjektID);
    if (!vb::isNullOrEmpty(Dialog.NajemceID))
        items = SetStringItem(items, QStringLiteral("Najemnik"), Dialog.NajemceID);
    items = SetStringItem(items, QStringLiteral("CelkemDolni"), ArchivFiltrCastka(Dialog.CastkaOd));
    items = SetStringItem(items, QStringLiteral("CelkemHorni"), ArchivFiltrCastka(Dialog.CastkaDo));
    items = SetStringItem(items, QStringLiteral("ObdobiDolni"), Dialog.ObdobiOd);
    items = SetStringItem(items, QStringLiteral("ObdobiHorni"), Dialog.ObdobiDo);
    if (items.isEmpty())
        return items;
    items = SetStringItem(items, QStringLiteral("Operator"), Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
    if (TypPredpisu != -1)
        items = SetStringItem(items, QStringLiteral("TypPredpisu"), TypPredpisu);
    return items;
}

cPredpisyArchivFiltr::Podminky cPredpisyArchivFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    const auto item = [&](const char* name) {
        return vb::CStr(GetStringItem(FilterItems, QString::fromLatin1(name), QString()));
    };
    Podminky p;
    const auto id = [&](const char* name, qint32 none) {
        const auto number = item(name).isEmpty() ? std::nullopt : vb::TryCDbl(item(name));
        return number ? qint32(*number) : none;
    };
    p.DumID = id("Dum", -1);
    p.ObjektID = id("Objekt", -1);
    if (!item("Najemnik").isEmpty())
        p.NajemceID = item("Najemnik");
    if (!item("Celkem").isEmpty() && vb::IsNumeric(item("Celkem")))
        p.CastkaOd = p.CastkaDo = item("Celkem");
    if (!item("CelkemDolni").isEmpty())
        p.CastkaOd = item("CelkemDolni");
    if (!item("CelkemHorni").isEmpty())
        p.CastkaDo = item("CelkemHorni");
    if (!item("Obdobi").isEmpty())
        p.ObdobiOd = p.ObdobiDo = item("Obdobi");
    if (!item("ObdobiDolni").isEmpty())
        p.ObdobiOd = item("ObdobiDolni");
    if (!item("ObdobiHorni").isEmpty())
        p.ObdobiDo = item("ObdobiHorni");
    return p;
}

cPredpisyArchivFiltr::Soucty cPredpisyArchivFiltr::Secti(jet::Recordset& Rows)
{
    Soucty sumy;
    const auto clone = Rows.Clone();
    if (!clone)
        return sumy;
    clone->setFilter(Rows.Filter());
    const int celkem = clone->fieldIndex(QStringLiteral("Celkem"));
    const int uhrazeno = clone->fieldIndex(QStringLiteral("JizUhrazeno"));
    const int zbyva = clone->fieldIndex(QStringLiteral("KUhrade"));
    const int rows = clone->viewCount();
    for (int i = 0; i < rows; ++i) {
        if (celkem >= 0)
            sumy.Predepsano += ArchivFiltrPenize(clone->value(i, celkem));
        if (uhrazeno >= 0)
            sumy.Uhrazeno += ArchivFiltrPenize(clone->value(i, uhrazeno));
        if (zbyva >= 0)
            sumy.KUhrade += ArchivFiltrPenize(clone->value(i, zbyva));
    }
    clone->Close();
    return sumy;
}

QString cPredpisyArchivFiltr::SouctyText(const Soucty& Sumy, bool FilterActive)
{
    const auto money = [](const vb::Currency& value) {
        return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard")) + QStringLiteral(" Kč");
    };
    return QStringLiteral("Celkový součet předepsaných plateb%1: %2\r\nDoposud uhrazeno: %3\r\nZbývá k úhradě: %4")
        .arg(FilterActive ? QStringLiteral(" (dle výběru) ") : QString(), money(Sumy.Predepsano), money(Sumy.Uhrazeno),
             money(Sumy.KUhrade));
}
