/*
 * Settles the lighting of common areas for a whole group of buildings over the first half of the
 * sample's year. VytvorSpolecneVyuctovani finds the group and the service, adds up what the
 * group's buildings were invoiced, and lets the settlement's own service calculate the result
 * before it is stored. It relies on the buildings, the service kinds and the invoices being in the
 * database already.
 */
#include "tools/samplegen/lib/SampleSpolecneVyuctovani.h"

#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDate>

namespace samplegen {

namespace {

// The group of buildings; 0 when the sample has none.
int SpolecneSkupina(const SampleContext& context)
{
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(QStringLiteral("SELECT Min(ID) AS Skupina FROM Pasporty WHERE Level=2;"), adoOpenForwardOnly,
                     adoLockReadOnly);
    // Min over no rows still returns one row, holding Null, so Nz is what turns a missing group
    // into 0. With several groups the one with the lowest ID is taken.
    const int skupina = rs.isEOF() ? 0 : vb::CLng(vb::Nz(rs.Fields()->Item(QStringLiteral("Skupina")).Value(), 0));
    rs.CloseMe();
    return skupina;
}

// What the estate's buildings were invoiced for the service over the months: the cost the
// estate settles.
vb::Currency SpolecneNaklady(const SampleContext& context, int skupina, int sluzba, const QString& od, const QString& doKdy)
{
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    // Only buildings directly under the group count, and only invoices whose period matches both
    // ends exactly; one covering a single quarter is left out.
    rs.OpenRecordset(QStringLiteral("SELECT Sum(NakladyPolozky.Castka) AS Celkem FROM (NakladyPolozky INNER JOIN Naklady ON "
                                    "NakladyPolozky.Naklady = Naklady.ID) INNER JOIN Pasporty ON NakladyPolozky.Pasport = "
                                    "Pasporty.ID WHERE Pasporty.ParentID=%1 AND NakladyPolozky.DruhSluzby=%2 AND "
                                    "Naklady.ObdobiOd='%3' AND Naklady.ObdobiDo='%4';")
                         .arg(skupina)
                         .arg(sluzba)
                         .arg(od, doKdy),
                     adoOpenForwardOnly, adoLockReadOnly);
    const vb::Currency celkem = rs.isEOF() ? vb::Currency() : vb::CCur(vb::Nz(rs.Fields()->Item(QStringLiteral("Celkem")).Value(), 0));
    rs.CloseMe();
    return celkem;
}

} // namespace

bool VytvorSpolecneVyuctovani(SampleContext& context)
{
    const int skupina = SpolecneSkupina(context);
    const int sluzba = context.Sluzby.value(QStringLiteral("05"));
    // Without a group or the service there is nothing to settle, which is a success and not an
    // error.
    if (skupina == 0 || sluzba == 0)
        return true;
    // The buildings' own settlements end with the previous year: the estate settles the first
    // half of this one, from what its buildings were invoiced for it.
    const int rok = context.Size.Rok;
    // Periods are text in the form YYYYMM, the month padded to two digits: January 2025 is
    // "202501".
    const auto obdobi = [rok](int mesic) { return QStringLiteral("%1%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0')); };
    auto header = std::make_shared<cVyuctovaniItem>();
    header->setConnection(context.Connection);
    header->setPasport(skupina);
    header->setDruhSluzby(sluzba);
    // Has to agree with the calculation called at the end, which is the one for even division.
    header->setMetoda(kvrDruhSluzbyVyuctovani_Rovnomerne);
    header->setObdobiOd(obdobi(1));
    header->setObdobiDo(obdobi(6));
    header->setDatumZpracovani(QDate(rok, 7, 20));
    header->setZpracoval(QStringLiteral("Ukázka"));
    header->setOznaceni(QStringLiteral("Osvětlení sídliště 1. pololetí %1").arg(rok));
    const vb::Currency naklady = SpolecneNaklady(context, skupina, sluzba, obdobi(1), obdobi(6));
    // Unlike a missing group, a group without invoiced costs is a failure. The structures are
    // created once the header has its building, service and period.
    if (naklady.isZero() || !header->Service().CreateStructures())
        return false;
    header->setNaklady(naklady);
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(context.Connection);
    // The settlement is stored only if the calculation succeeded.
    return header->Service().VypocetVyuctovaniRovnomerne() && SettlementStore::UlozVyuctovani(vyuctovani, header);
}

} // namespace samplegen
