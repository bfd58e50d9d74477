/*
 * Translates the archive's filter between its forms: a text of named items, an SQL condition, a
 * description in words and the fields of the criteria dialog. StartItems and PolozkyZPodminek
 * write the items; FilterText, Popis and PodminkyZPolozek read them, so the item names must agree
 * across all of them. StartVolby offers the opening choices, whose numbers StartItems and
 * StartFilter take. Secti and SouctyText total the listed rows and word the result. The functions
 * here work on their arguments alone and can be called in any order.
 */
#include "KVRZaklad/prescriptions/cPredpisyArchivFiltr.h"

#include "KVRZaklad/core/cFiltrPodminky.h"

#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QStringList>


std::optional<QString> cPredpisyArchivFiltr::FilterText(const QString& FilterItems, QString* Chyba)
{
    cFiltrPodminky text(FilterItems);
    // Only the presence of the item counts: any text that is not empty adds the condition Vyber =
    // True.
    if (!text.Item("Vyber").isEmpty())
        text.Add(QStringLiteral("(Vyber = True)"));
    text.Id("TypPredpisu", "TypPredpisu");
    text.Id("Dum", "DumID");
    text.Id("Objekt", "ObjektID");
    text.Id("Najemnik", "Najemnik", false);
    text.ExactNumber("Celkem", "Celkem");
    const QString castka = QStringLiteral("Předepsaná částka");
    text.Range(QStringLiteral("Celkem"), text.AmountBound("CelkemDolni", castka), text.AmountBound("CelkemHorni", castka));
    const QString obdobi = text.Item("Obdobi");
    // The period is compared as text, so it goes in as a quoted literal, not as a number.
    if (!obdobi.isEmpty())
        text.Add(QStringLiteral("(Obdobi = %1)").arg(jet::textLiteral(obdobi)));
    text.Range(QStringLiteral("Obdobi"), text.PeriodBound("ObdobiDolni"), text.PeriodBound("ObdobiHorni"));
    return text.Result(Chyba);
}

QString cPredpisyArchivFiltr::Popis(const QString& FilterItems, const Jmena& Nazvy)
{
    // Names the items FilterText turns into conditions. An item added there needs its words here
    // too, or the list would be narrowed with nothing said about it.
    cFiltrSlovy words(FilterItems);
    if (!words.Item("Vyber").isEmpty())
        words.Add(QStringLiteral("označené předpisy"));
    words.Id("TypPredpisu", QStringLiteral("Typ předpisu"), Nazvy.TypPredpisu);
    words.Id("Dum", QStringLiteral("Dům"), Nazvy.Dum);
    words.Id("Objekt", QStringLiteral("Jednotka"), Nazvy.Objekt);
    words.Id("Najemnik", QStringLiteral("Nájemník"), Nazvy.Najemce, nullptr);
    words.Castka("Celkem", QStringLiteral("Předepsaná částka"));
    words.Obdobi("Obdobi", QStringLiteral("Období"));
    return words.Result();
}

QString cPredpisyArchivFiltr::StartItems(qint32 Volba)
{
    if (Volba <= 0)
        return QString();
    // Below 10000 the choice is a year, otherwise a period yyyymm. 2024 gives the bounds 202401
    // and 202412; 202405 gives 202405 for both. The type -1 is the value PolozkyZPodminek treats
    // as no type chosen.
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
    // The SQL counterpart of StartItems for the same choices. For 2024 the pattern becomes 2024%,
    // as only %1 is replaced and the last % remains as the wildcard; 202405 is compared for
    // equality.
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
        // Only the last year added is compared, so the periods must come sorted, or a year would
        // appear twice. From 202402, 202401 and 202312 the list is show all (0), 2024, 2023, then
        // the three months with their yyyymm as the value.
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
    // The last two names in each row are the item and the field that FilterText pairs, such as Dum
    // with DumID; a change to one belongs in the other.
    return cFiltrPodminky::VyberDleSloupce(DataField, Pole, TextBunky,
                                           {{"Nazev", "Najemnik", "Najemnik"},
                                            {"Obdobi", "Obdobi", "Obdobi"},
                                            {"Dum", "Dum", "DumID"},
                                            {"Objekt", "Objekt", "ObjektID"}});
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
    items = SetStringItem(items, QStringLiteral("CelkemDolni"), cFiltrPodminky::Castka(Dialog.CastkaOd));
    items = SetStringItem(items, QStringLiteral("CelkemHorni"), cFiltrPodminky::Castka(Dialog.CastkaDo));
    items = SetStringItem(items, QStringLiteral("ObdobiDolni"), Dialog.ObdobiOd);
    items = SetStringItem(items, QStringLiteral("ObdobiHorni"), Dialog.ObdobiDo);
    // Tested before the operator and the type are added: a dialog left blank gives an empty text,
    // even when a type is passed. House 5 alone with Soucasne off and type 1 gives Dum 5, Operator
    // OR and TypPredpisu 1.
    if (items.isEmpty())
        return items;
    items = SetStringItem(items, QStringLiteral("Operator"), Dialog.Soucasne ? QStringLiteral("AND") : QStringLiteral("OR"));
    if (TypPredpisu != -1)
        items = SetStringItem(items, QStringLiteral("TypPredpisu"), TypPredpisu);
    return items;
}

cPredpisyArchivFiltr::Podminky cPredpisyArchivFiltr::PodminkyZPolozek(const QString& FilterItems)
{
    const cFiltrPodminky items(FilterItems);
    Podminky p;
    p.DumID = items.IdItem("Dum");
    p.ObjektID = items.IdItem("Objekt");
    // Without the item NajemceID stays unset, which PolozkyZPodminek reads back as no tenant
    // chosen.
    if (!items.Item("Najemnik").isEmpty())
        p.NajemceID = items.Item("Najemnik");
    // Amounts are tested for being numbers; the periods below are taken without such a test.
    items.Bounds("Celkem", p.CastkaOd, p.CastkaDo, [](const QString& text) { return vb::IsNumeric(text); });
    items.Bounds("Obdobi", p.ObdobiOd, p.ObdobiDo);
    return p;
}

cPredpisyArchivFiltr::Soucty cPredpisyArchivFiltr::Secti(jet::Recordset& Rows)
{
    // The order of these names fixes the positions read below: prescribed, paid, still due.
    // Reordering one without the other would swap the totals.
    const auto sums = cFiltrPodminky::Secti(Rows, {QStringLiteral("Celkem"), QStringLiteral("JizUhrazeno"),
                                                   QStringLiteral("KUhrade")});
    return Soucty{sums.at(0), sums.at(1), sums.at(2)};
}

QString cPredpisyArchivFiltr::SouctyText(const Soucty& Sumy, bool FilterActive)
{
    const auto money = [](const vb::Currency& value) {
        return vb::Format(QVariant::fromValue(value), QStringLiteral("Standard")) + QStringLiteral(" Kč");
    };
    // All four values are filled in by a single arg call, so a text already inserted is not
    // searched for markers again.
    return QStringLiteral("Celkový součet předepsaných plateb%1: %2\r\nDoposud uhrazeno: %3\r\nZbývá k úhradě: %4")
        .arg(FilterActive ? QStringLiteral(" (dle výběru) ") : QString(), money(Sumy.Predepsano), money(Sumy.Uhrazeno),
             money(Sumy.KUhrade));
}
