/*
 * Picks the pieces of a flat's equipment that are charged in a month and adds up their rent.
 * GetValid only sums the list Rozpis builds, and Rozpis filters with Counts and prices with
 * Charged, so the total always matches the breakdown. CaptionForPasport takes a separate path: it
 * compares full dates with today and adds the stored Najemne without recomputing.
 */
#include "KVRZaklad/units/cVybaveniBytu.h"

#include "KVRZaklad/core/modMain.h"
#include "platform/core/currency/CurrencyMulDiv.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbDate.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbVariant.h"

#include <QDate>

namespace {

// Compares "YYYYMM" texts, which sort in the order of the months: for 202403 an item running
// 202401 to 202403 counts, one ending in 202402 does not. An empty start rules the item out, an
// empty end leaves it open.
bool Counts(const cVybaveniBytuItem& item, const QString& obdobi)
{
    const QString od = item.PlatiOdObdobi();
    const QString doObdobi = item.PlatiDoObdobi();
    return !od.isEmpty() && od.compare(obdobi, Qt::CaseInsensitive) <= 0
        && (doObdobi.isEmpty() || doObdobi.compare(obdobi, Qt::CaseInsensitive) >= 0);
}

// The last day of the period's month.
QDate LastDay(const QString& obdobi)
{
    const int year = vb::CLng(obdobi.left(4));
    const int month = vb::CLng(obdobi.mid(4));
    // Day 0 of the next month is the last day of this one; for 202412 month 13 rolls into the next
    // year and gives 31 December 2024.
    return vb::DateSerial(year, month + 1, 0);
}

// Both ends are inclusive. An end that is neither Null nor a date rules the item out, just as a
// start that is no date does.
bool ChargedOn(const cVybaveniBytuItem& item, const QDate& day)
{
    if (!cTimeBoundedItem::IsDate(item.PlatiOd()) || vb::CDate(item.PlatiOd()).date() > day)
        return false;
    const QVariant konec = item.PlatiDo();
    return vb::isNull(konec) || (cTimeBoundedItem::IsDate(konec) && vb::CDate(konec).date() >= day);
}

} // namespace

// With a stored rent of 100, a recomputed 80 charges 80, while 120 or 0 charges 100. Zero also
// comes back for types above 7 and after a failed calculation, so neither wipes out the stored
// rent.
vb::Currency cVybaveniBytu::Charged(const cVybaveniBytuItem& item, const QString& obdobi, bool Prepocitat) const
{
    if (!Prepocitat)
        return item.Najemne();
    const vb::Currency kus = item.VypoctiNajemne(std::nullopt, std::nullopt, std::nullopt, std::nullopt, LastDay(obdobi));
    const vb::Currency prepocteno = vb::MulDiv(kus, vb::Factor(item.Pocet()), 1, 2, vb::Rounding::HalfAway);
    // An own value (recomputed 0) or a rent that the recomputation would raise stays as entered.
    if (prepocteno != vb::Currency() && prepocteno <= item.Najemne())
        return prepocteno;
    return item.Najemne();
}

vb::Currency cVybaveniBytu::GetValid(const QString& ObdobiHledani, bool Prepocitat)
{
    vb::Currency sum;
    for (const Uctovano& polozka : Rozpis(ObdobiHledani, Prepocitat))
        sum += polozka.Najemne;
    return sum;
}

QList<cVybaveniBytu::Uctovano> cVybaveniBytu::Rozpis(const QString& ObdobiHledani, bool Prepocitat)
{
    QList<Uctovano> out;
    const QString obdobi =
        ObdobiHledani.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMM")) : ObdobiHledani;
    // The items reached before an error are the result.
    modMain::Trap(Where(QStringLiteral("GetValid")), [&] {
        for (const auto& item : *this) {
            const auto vybaveni = Typed(item);
            if (Counts(*vybaveni, obdobi))
                out.append({vybaveni, Charged(*vybaveni, obdobi, Prepocitat)});
        }
    });
    return out;
}

QString cVybaveniBytu::CaptionForPasport() const
{
    if (Count() == 0)
        return QStringLiteral("není uvedeno");
    const QDate today = QDate::currentDate();
    vb::Currency sum;
    for (const auto& item : *this) {
        const auto& vybaveni = static_cast<const cVybaveniBytuItem&>(*item);
        try {
            if (ChargedOn(vybaveni, today))
                sum += vybaveni.Najemne();
        } catch (...) {
            // passed over: the item adds nothing
        }
    }
    // The count covers every item, the amount only those charged today: three pieces of which one
    // has ended still read "3 ks".
    return QString::number(Count()) + QStringLiteral(" ks -> ")
        + vb::Format(QVariant::fromValue(sum), QStringLiteral("Standard")) + QStringLiteral(" Kč/měs");
}
