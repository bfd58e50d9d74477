/*
 * Reads the tenancies into a table by unit and answers from memory who rented a unit on a day or
 * in a period. The public loads differ only in the condition they pass to the private Nacti, and
 * each replaces what was held before. KeDni and VObdobi look up the tenant; the Jmenovany methods
 * weigh that answer against the passport's own tenant. One of the loads has to run before the
 * questions make sense.
 */
#include "KVRZaklad/persons/cNajemciJednotek.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>

namespace {

// The first day of a period "YYYYMM"; invalid for anything else.
QDate PrvniDen(const QString& Obdobi)
{
    // The flag carries through each step, so a wrong length or a part that is no number ends in an
    // invalid date. So does a month out of range: "202413" passes as a number, but QDate rejects
    // it.
    bool ok = Obdobi.size() == 6;
    const int rok = ok ? Obdobi.left(4).toInt(&ok) : 0;
    const int mesic = ok ? Obdobi.right(2).toInt(&ok) : 0;
    return ok ? QDate(rok, mesic, 1) : QDate();
}

} // namespace

bool cNajemciJednotek::Nacti(const std::shared_ptr<cConnection>& Connection)
{
    return Nacti(Connection, QString(), {});
}

bool cNajemciJednotek::NactiPodrizene(const std::shared_ptr<cConnection>& Connection, int ParentID)
{
    return Nacti(Connection, QStringLiteral(" WHERE Pasport IN (SELECT ID FROM Pasporty WHERE ParentID = ?)"), {ParentID});
}

bool cNajemciJednotek::NactiDum(const std::shared_ptr<cConnection>& Connection, int DumID)
{
    return Nacti(Connection, QStringLiteral(" WHERE Pasport IN (SELECT ID FROM sqlPasporFullPath WHERE DumID = ?)"), {DumID});
}

bool cNajemciJednotek::Nacti(const std::shared_ptr<cConnection>& Connection, const QString& Kde,
                             const QVariantList& Hodnoty)
{
    m_Najmy.clear();
    const bool ok = modMain::Trap(QStringLiteral("cNajemciJednotek.Nacti"), false, [&] {
        jet::Database& database = BulkDatabase::Of(Connection);
        // The order by start date matters beyond reading: rows are appended as they come, and
        // VObdobi relies on it for tenancies that end on the same day.
        auto rows = database.query(QStringLiteral("SELECT Pasport, Najemnik, PlatiOd, PlatiDo FROM Najemce") + Kde
                                       + QStringLiteral(" ORDER BY Pasport, PlatiOd;"),
                                   jet::Dialect::Ado, Hodnoty);
        EntityCheck::Require(rows != nullptr, database.lastError());
        while (rows->next()) {
            const QVariant od = rows->value(2);
            // A tenancy without its start rents nothing on any day.
            if (vb::isNullOrEmpty(od))
                continue;
            // An empty end is kept as an invalid date, which stands for a tenancy still running.
            const QVariant doKdy = rows->value(3);
            m_Najmy[vb::Nz(rows->value(0), 0).toInt()].append(
                {od.toDate(), vb::isNullOrEmpty(doKdy) ? QDate() : doKdy.toDate(), vb::Nz(rows->value(1), 0).toInt()});
        }
        return true;
    });
    // A failure can come after some rows were taken; a partial table would pass off rented units
    // as having no tenancy.
    if (!ok)
        m_Najmy.clear();
    return ok;
}

std::optional<int> cNajemciJednotek::KeDni(int Pasport, const QDate& Datum) const
{
    // A unit missing from the table gives nullopt, while one with tenancies but nobody on the day
    // gives 0. Callers must keep the two apart.
    const auto najmy = m_Najmy.constFind(Pasport);
    if (najmy == m_Najmy.cend())
        return std::nullopt;
    // As the month's run takes it.
    const Najem* platny = PlatnostZaznamu::PlatnyKeDni(*najmy, Datum, &Najem::Dny);
    return platny ? platny->Najemnik : 0;
}

std::optional<int> cNajemciJednotek::VObdobi(int Pasport, const QDate& Od, const QDate& Do) const
{
    const std::optional<int> posledniDen = KeDni(Pasport, Do);
    // Returning here for nullopt as well guarantees that the unit is in the table when the loop
    // below dereferences its entry.
    if (!posledniDen || *posledniDen != 0)
        return posledniDen;
    // Nobody on the last day: who left within the period, the last to leave.
    QDate odesel;
    int najemnik = 0;
    // For 1.1. to 31.3. with one tenancy ended on 31.1. and another on 15.2., the second tenant is
    // taken. When two end on the same day, the one begun later wins, because the list runs by
    // start and the comparison admits equality.
    for (const Najem& najem : *m_Najmy.constFind(Pasport))
        if (najem.Od <= Do && najem.Do.isValid() && najem.Do >= Od && (!odesel.isValid() || najem.Do >= odesel)) {
            odesel = najem.Do;
            najemnik = najem.Najemnik;
        }
    return najemnik;
}

std::optional<int> cNajemciJednotek::VObdobi(int Pasport, const QString& ObdobiOd, const QString& ObdobiDo) const
{
    const QDate od = PrvniDen(ObdobiOd);
    const QDate posledniMesic = PrvniDen(ObdobiDo);
    if (!od.isValid() || !posledniMesic.isValid())
        return std::nullopt;
    // The last day is one day before the next month's first: "202402" goes to 1.3.2024 and back to
    // 29.2.2024.
    return VObdobi(Pasport, od, posledniMesic.addMonths(1).addDays(-1));
}

bool cNajemciJednotek::MaNajem(int Pasport, const QVariant& Najemnik) const
{
    if (vb::isNullOrEmpty(Najemnik))
        return false;
    const int najemnik = vb::Nz(Najemnik, 0).toInt();
    const QList<Najem> najmy = m_Najmy.value(Pasport);
    return std::any_of(najmy.cbegin(), najmy.cend(), [&](const Najem& najem) { return najem.Najemnik == najemnik; });
}

bool cNajemciJednotek::ZacinaPo(int Pasport, const QVariant& Najemnik, const QDate& Datum) const
{
    if (vb::isNullOrEmpty(Najemnik) || !Datum.isValid())
        return false;
    const int najemnik = vb::Nz(Najemnik, 0).toInt();
    bool pozdeji = false;
    for (const Najem& najem : m_Najmy.value(Pasport)) {
        if (najem.Najemnik != najemnik)
            continue;
        // One tenancy begun by the day is enough to say no. With tenancies from 1.1.2023 and from
        // 1.1.2025, the tenant does not count as coming later on 30.12.2024, even if the first has
        // ended.
        if (najem.Od <= Datum)
            return false;
        pozdeji = true;
    }
    return pozdeji;
}

// Say the passport names tenant 7, whose only tenancy starts on 1.1.2025, and tenant 5 left on
// 30.11.2024. For 15.11.2024 the result is 5, and for 30.12.2024 it is Null. Had 7 rented earlier
// and left, he would still be named.
QVariant cNajemciJednotek::Jmenovany(int Pasport, const std::optional<int>& Najemnik, const QDate& Posledni,
                                     const QVariant& Ulozeny) const
{
    // A tenant the unit's tenancies do not know keeps naming it; one who rents it then does too.
    if (!MaNajem(Pasport, Ulozeny))
        return Ulozeny;
    if (Najemnik && *Najemnik != 0)
        return *Najemnik;
    // Nobody then: before the passport's tenant begins nobody, after he left still he.
    return ZacinaPo(Pasport, Ulozeny, Posledni) ? QVariant() : Ulozeny;
}

QVariant cNajemciJednotek::JmenovanyKeDni(int Pasport, const QDate& Datum, const QVariant& Ulozeny) const
{
    return Jmenovany(Pasport, KeDni(Pasport, Datum), Datum, Ulozeny);
}

QVariant cNajemciJednotek::JmenovanyVObdobi(int Pasport, const QString& ObdobiOd, const QString& ObdobiDo,
                                            const QVariant& Ulozeny) const
{
    // The months are turned into days here because Jmenovany also needs the last day; the period
    // text alone would not give it.
    const QDate od = PrvniDen(ObdobiOd);
    const QDate posledniMesic = PrvniDen(ObdobiDo);
    // A malformed period leaves the passport's tenant as he is.
    if (!od.isValid() || !posledniMesic.isValid())
        return Ulozeny;
    return JmenovanyVeDnech(Pasport, od, posledniMesic.addMonths(1).addDays(-1), Ulozeny);
}

QVariant cNajemciJednotek::JmenovanyVeDnech(int Pasport, const QDate& Od, const QDate& Do, const QVariant& Ulozeny) const
{
    // The end of the period serves as the limit too, so a tenant who begins within the period is
    // not treated as one still to come.
    return Jmenovany(Pasport, VObdobi(Pasport, Od, Do), Do, Ulozeny);
}
