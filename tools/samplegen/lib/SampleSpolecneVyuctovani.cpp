#include "tools/samplegen/lib/SampleSpolecneVyuctovani.h"

#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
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

// The estate's greenery of the year, invoiced to its buildings by their units; its total.
vb::Currency SpolecnaFaktura(SampleContext& context, int skupina, int sluzba, int rok)
{
    constexpr int kZaJednotku = 600;   // Kč a year
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(QStringLiteral("SELECT ID FROM Pasporty WHERE Level=3 AND ParentID=%1 ORDER BY Poradi, ID;").arg(skupina),
                     adoOpenForwardOnly, adoLockReadOnly);
    QList<int> domy;
    for (; rs.State() == adoStateOpen && !rs.isEOF(); rs.MoveNext())
        domy << vb::CLng(rs.Fields()->Item(QStringLiteral("ID")).Value());
    rs.CloseMe();
    cNaklady naklady;
    naklady.setConnection(context.Connection);
    auto doklad = naklady.CreateItem();
    const QDate vystaveno(rok + 1, 1, 20);
    doklad->setDatumVystaveni(vystaveno);
    doklad->setDatumSplatnosti(vystaveno.addDays(30));
    doklad->setDatumUhrady(vystaveno.addDays(25));
    doklad->setDatumOperace(vystaveno);
    doklad->setObdobiOd(QString::number(rok) + QStringLiteral("01"));
    doklad->setObdobiDo(QString::number(rok) + QStringLiteral("12"));
    doklad->setVS(QStringLiteral("%1012001").arg(rok));
    doklad->setPopis(QStringLiteral("Technické služby obce – údržba zeleně sídliště"));
    if (const int dodavatel = context.Dodavatele.value(QStringLiteral("06")); dodavatel > 0)
        doklad->setDodavatel(dodavatel);
    vb::Currency celkem;
    for (int i = 0; i < context.Domy.size(); ++i) {
        if (!domy.contains(context.Domy.at(i).Pasport))
            continue;
        int jednotek = 0;
        for (const Jednotka& jednotka : context.Jednotky)
            jednotek += jednotka.Dum == i ? 1 : 0;
        auto polozka = doklad->Polozky()->CreateItem();
        polozka->setPasport(context.Domy.at(i).Pasport);
        polozka->setDruhSluzby(sluzba);
        polozka->setCastka(vb::Currency::fromUnits(qint64(kZaJednotku) * jednotek));
        polozka->setPopis(QStringLiteral("Jednotek: %1").arg(jednotek));
        doklad->Polozky()->Add(polozka, polozka->Key());
        celkem = celkem + polozka->Castka();
    }
    doklad->setCelkem(celkem);
    return naklady.SaveDocument(QString(), doklad) ? celkem : vb::Currency();
}

} // namespace

bool VytvorSpolecneVyuctovani(SampleContext& context)
{
    const int skupina = SpolecneSkupina(context);
    const int sluzba = context.Sluzby.value(QStringLiteral("09"));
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
    header->setOznaceni(QStringLiteral("Údržba zeleně sídliště %1").arg(rok));
    const vb::Currency naklady = SpolecnaFaktura(context, skupina, sluzba, rok);
    if (naklady.isZero() || !header->Service().CreateStructures())
        return false;
    header->setNaklady(naklady);
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(context.Connection);
    return header->Service().VypocetVyuctovaniRovnomerne() && SettlementStore::UlozVyuctovani(vyuctovani, header);
}

} // namespace samplegen
