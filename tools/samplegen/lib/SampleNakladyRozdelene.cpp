/*
 * Creates one invoice for July of the sample year and splits it among the buildings, one item
 * each. The items are built first and their amounts summed, so the invoice total set at the end
 * equals its parts. An agenda without buildings gets no invoice and still succeeds.
 */
#include "tools/samplegen/lib/SampleNakladyRozdelene.h"

#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDate>

namespace samplegen {

bool VytvorRozdelenouFakturu(SampleContext& context)
{
    if (context.Domy.isEmpty())
        return true;
    cNaklady naklady;
    naklady.setConnection(context.Connection);
    auto doklad = naklady.CreateItem();
    const QDate vystaveno(context.Size.Rok, 8, 5);
    doklad->setDatumVystaveni(vystaveno);
    doklad->setDatumSplatnosti(vystaveno.addDays(14));
    doklad->setDatumOperace(vystaveno);
    doklad->setObdobiOd(QString::number(context.Size.Rok) + QStringLiteral("07"));
    doklad->setObdobiDo(QString::number(context.Size.Rok) + QStringLiteral("07"));
    doklad->setVS(QStringLiteral("%1080501").arg(context.Size.Rok));
    doklad->setPopis(QStringLiteral("Mimořádný svoz objemného odpadu"));
    doklad->setPoznamka(QStringLiteral("Rozděleno mezi domy podle počtu kontejnerů."));
    // An unknown supplier code yields 0, and the invoice then keeps no supplier set here.
    if (const int dodavatel = context.Dodavatele.value(QStringLiteral("06")); dodavatel > 0)
        doklad->setDodavatel(dodavatel);
    vb::Currency celkem;
    // The count starts at 2 and grows by one per building, which makes the shares differ: 3,700,
    // 5,550 and 7,400 for the first three, 16,650 together.
    int kontejnery = 2;
    for (const Dum& dum : context.Domy) {
        auto polozka = doklad->Polozky()->CreateItem();
        polozka->setPasport(dum.Pasport);
        polozka->setDruhSluzby(context.Sluzby.value(QStringLiteral("06")));
        polozka->setCastka(vb::Currency::fromUnits(1850 * kontejnery));
        polozka->setPopis(QStringLiteral("Kontejnery: %1").arg(kontejnery));
        doklad->Polozky()->Add(polozka, polozka->Key());
        celkem = celkem + polozka->Castka();
        ++kontejnery;
    }
    doklad->setCelkem(celkem);
    return naklady.SaveDocument(QString(), doklad);
}

} // namespace samplegen
