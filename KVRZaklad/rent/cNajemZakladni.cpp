#include "KVRZaklad/rent/cNajemZakladni.h"

#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "platform/core/vb/VbConvert.h"
#include "KVRZaklad/rent/enmPouzitDruhuSluzby.h"


cNajemZakladni::TypedPtr cNajemZakladni::CreateItem() const
{
    const TypedPtr item = Typed(CreateItemBase());
    const TypedPtr latest = ActiveItem();
    if (!latest)
        return item;
    item->setNajemM2Old(latest->NajemM2());
    // The rate goes on unchanged until the clerk types a growth: a coefficient of 0 would
    // make the rent 0.
    item->setKoefRustu(1.0f);
    item->setNajemM2(latest->NajemM2());
    item->setNajemVybaveni(latest->NajemVybaveni());
    item->setNajem(latest->Najem());
    item->setSlevaKvalita(latest->SlevaKvalita());
    item->setSlevaKvalitaKC(latest->SlevaKvalitaKC());
    item->setPoloha(latest->Poloha());
    item->setPolohaKC(latest->PolohaKC());
    item->setPrirazka(latest->Prirazka());
    item->setPrirazkaKC(latest->PrirazkaKC());
    // A year on; 29 February gives 28 February.
    if (cTimeBoundedItem::IsDate(latest->PlatiOd()))
        item->setPlatiOd(vb::CDate(latest->PlatiOd()).date().addYears(1));
    return item;
}

std::shared_ptr<cPredpisyPolozkyItem> cNajemZakladni::VytvorPredpis(const QString& Obdobi)
{
    return modMain::Trap(Where(QStringLiteral("VytvorPredpis")), std::shared_ptr<cPredpisyPolozkyItem>(), [&] {
        const auto valid = GetValid(cNajemneItem::ObdobiDatum(Obdobi));
        if (!valid)
            return std::shared_ptr<cPredpisyPolozkyItem>();
        auto line = std::make_shared<cPredpisyPolozkyItem>();
        line->setPopis(QStringLiteral("Základní nájemné"));
        line->setCastka(valid->Najem());
        line->setDruhSluzby(0);
        line->setPouziti(kvrDruhSluzby_PrimaPlatba);
        line->setJednotkove(false);
        return line;
    });
}
