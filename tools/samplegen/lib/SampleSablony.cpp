#include "tools/samplegen/lib/SampleSablony.h"

#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

struct SablonaRadek {
    const char* Nazev;
    int Castka;   // Kč a month
    const char* SIPO;
    bool NaOsobu;
    bool Vybaveni;
};

bool UlozSablonu(cNajemneDefinice& sablony, const char* nazev, bool jednotkove, std::initializer_list<SablonaRadek> radky)
{
    const auto sablona = sablony.CreateItem();
    sablona->setNazev(QString::fromUtf8(nazev));
    sablona->setJednotkove(jednotkove);
    int poradi = 0;
    for (const SablonaRadek& r : radky) {
        const auto radek = sablona->CreateItem(QString::fromLatin1(r.SIPO));
        radek->setPoradi(++poradi);
        radek->setNazev(QString::fromUtf8(r.Nazev));
        radek->setCastka(vb::Currency::fromUnits(r.Castka));
        radek->setJednotkove(r.NaOsobu);
        radek->setVybaveniBytu(r.Vybaveni);
        radek->setMena(QStringLiteral("CZK"));
        sablona->Polozky().Add(radek, radek->Key(), true);
    }
    return sablony.UlozSablonu(sablona, true);
}

// The flat's equipment rent as one more component of its rent record.
bool PridejSlozkuVybaveni(const SampleContext& context, const Jednotka& jednotka)
{
    const auto najemne = ZaJednotku<cNajemne>(context, jednotka.Pasport);
    if (!najemne->LoadData() || najemne->Count() == 0)
        return true;
    const auto zaznam = najemne->ActiveItem();
    const auto slozky = zaznam->Slozky();
    slozky->setConnection(context.Connection);
    if (!slozky->LoadData(zaznam->ID()))
        return false;
    const auto slozka = slozky->CreateItem(QStringLiteral("111"));
    slozka->setPoradi(slozky->PocetPlatnych() + 1);
    slozka->setNazev(QStringLiteral("Vybavení bytu"));
    slozka->setVybaveniBytu(true);
    slozka->setMena(QStringLiteral("CZK"));
    slozky->Add(slozka, slozka->Key(), true);
    return slozky->SaveData();
}

} // namespace

bool VytvorSablonyPredpisu(SampleContext& context)
{
    cNajemneDefinice sablony;
    sablony.setConnection(context.Connection);
    if (!sablony.LoadData())
        return false;
    if (!UlozSablonu(sablony, "Byt – standard", true,
                     {{"Ústřední (dálkové) vytápění", 1400, "113", false, false},
                      {"Studená voda a stočné", 280, "115", true, false},
                      {"Odvoz odpadu", 75, "118", true, false},
                      {"Správa domu", 190, "120", false, false},
                      {"Vybavení bytu", 0, "111", false, true}})
        || !UlozSablonu(sablony, "Nebytový prostor", false,
                        {{"Ústřední (dálkové) vytápění", 900, "113", false, false},
                         {"Osvětlení společných prostor", 40, "117", false, false},
                         {"Správa domu", 190, "120", false, false}}))
        return false;
    // Some flats of the first buildings carry the equipment component.
    int byty = 0;
    for (const Jednotka& jednotka : context.Jednotky) {
        if (!jednotka.Byt || byty >= 70)
            continue;
        if (byty++ % 7 == 3 && !PridejSlozkuVybaveni(context, jednotka))
            return false;
    }
    return true;
}

} // namespace samplegen
