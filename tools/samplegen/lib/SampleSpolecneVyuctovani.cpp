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
    const int skupina = rs.isEOF() ? 0 : vb::CLng(vb::Nz(rs.Fields()->Item(QStringLiteral("Skupina")).Value(), 0));
    rs.CloseMe();
    return skupina;
}

} // namespace

bool VytvorSpolecneVyuctovani(SampleContext& context)
{
    const int skupina = SpolecneSkupina(context);
    const int sluzba = context.Sluzby.value(QStringLiteral("05"));
    if (skupina == 0 || sluzba == 0)
        return true;
    const int rok = context.Size.Rok - 1;
    const auto obdobi = [rok](int mesic) { return QStringLiteral("%1%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0')); };
    auto header = std::make_shared<cVyuctovaniItem>();
    header->setConnection(context.Connection);
    header->setPasport(skupina);
    header->setDruhSluzby(sluzba);
    header->setMetoda(kvrDruhSluzbyVyuctovani_Rovnomerne);
    header->setObdobiOd(obdobi(1));
    header->setObdobiDo(obdobi(12));
    header->setDatumZpracovani(QDate(rok + 1, 3, 12));
    header->setZpracoval(QStringLiteral("Ukázka"));
    header->setOznaceni(QStringLiteral("Osvětlení sídliště %1").arg(rok));
    if (!header->Service().CreateStructures())
        return false;
    header->setNaklady(vb::Currency::fromUnits(18600));
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(context.Connection);
    return header->Service().VypocetVyuctovaniRovnomerne() && SettlementStore::UlozVyuctovani(vyuctovani, header);
}

} // namespace samplegen
