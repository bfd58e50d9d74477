/*
 * Adds up the rent of the flat's equipment items that are valid in one period.
 */
#include "KVRZaklad/passports/cVybaveniBytu.h"

#include "KVRZaklad/core/modMain.h"

#include <QDate>

vb::Currency cVybaveniBytu::GetValid(const QString& ObdobiHledani, bool /*Prepocitat*/)
{
    vb::Currency sum;
    const QString obdobi =
        ObdobiHledani.isEmpty() ? QDate::currentDate().toString(QStringLiteral("yyyyMM")) : ObdobiHledani;
    modMain::Trap(Where(QStringLiteral("GetValid")), [&] {
        for (const auto& item : *this) {
            const auto& vybaveni = static_cast<const cVybaveniBytuItem&>(*item);
            const QString od = vybaveni.PlatiOdObdobi();
            const QString doObdobi = vybaveni.PlatiDoObdobi();
            // Periods are compared as texts, which works because year-month texts of equal length
            // sort in time order. Both ends count: 202401 to 202403 includes 202401 and 202403. No
            // start excludes an item; no end leaves it open.
            if (!od.isEmpty() && od <= obdobi && (doObdobi.isEmpty() || doObdobi >= obdobi))
                sum = sum + vybaveni.Najemne();
        }
    });
    return sum;
}
