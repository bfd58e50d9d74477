#include "tools/samplegen/lib/SampleNesparovane.h"

#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

struct Nesparovana {
    int Jednotka;      // index of the paying unit
    int Mesic;         // period's month, 0 for none
    int MesicCastky;   // the month whose prescribed total the amount starts from
    int Navic;         // Kč over that total
    const char* Popis;
};

// Unit 7 owes October to December; units 4 and 15 December; unit 2 owes nothing in January.
const Nesparovana kNesparovane[] = {
    {7, 0, 10, 500, "Platba nájemného za více měsíců"},
    {4, 12, 12, 50, "Platba nájemného se zaokrouhlením"},
    {15, 12, 12, 250, "Platba nájemného s přeplatkem"},
    {2, 1, 0, 300, "Doplatek bez předpisu"},
};

} // namespace

bool VytvorNesparovanePlatby(SampleContext& context)
{
    if (!context.Size.Parovat)
        return true;
    int doklad = 900000;
    for (const Nesparovana& n : kNesparovane) {
        if (n.Jednotka >= context.Jednotky.size())
            continue;
        const Jednotka& jednotka = context.Jednotky.at(n.Jednotka);
        if (n.MesicCastky > jednotka.Predepsano.size())
            continue;
        cPrijatePlatbyItem platba;
        platba.setNajemnikID(jednotka.Najemnik);
        if (n.Mesic > 0)
            platba.setObdobi(QStringLiteral("%1%2").arg(context.Size.Rok).arg(n.Mesic, 2, 10, QLatin1Char('0')));
        platba.setDatum(QDate(context.Size.Rok, 12, 18));
        const vb::Currency zaklad = n.MesicCastky > 0 ? jednotka.Predepsano.at(n.MesicCastky - 1) : vb::Currency();
        platba.setCastka(zaklad + vb::Currency::fromUnits(n.Navic));
        platba.setMena(QStringLiteral("CZK"));
        platba.setVS(jednotka.VS);
        platba.setDoklad(QStringLiteral("BV%1").arg(++doklad));
        platba.setPopis(QString::fromUtf8(n.Popis));
        platba.setVystavil(QStringLiteral("Ukázka"));
        if (!platba.Insert(*context.Connection))
            return false;
    }
    return true;
}

} // namespace samplegen
