/*
 * Stores two prescription templates, one for flats and one for non-residential spaces.
 * VytvorSablonyPredpisu loads the existing templates and then hands each new one, as a list of
 * rows, to UlozSablonu, which builds it completely before saving.
 */
#include "tools/samplegen/lib/SampleSablony.h"

#include "KVRZaklad/rent/cNajemneDefinice.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// The rows below are filled by position, so the order of the fields must not change; the two flags
// at the end are easily swapped unnoticed.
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
    // Rows are numbered from 1 in the order they are listed.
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

} // namespace

bool VytvorSablonyPredpisu(SampleContext& context)
{
    cNajemneDefinice sablony;
    sablony.setConnection(context.Connection);
    if (!sablony.LoadData())
        return false;
    // The heating amount equals what the rent records charge a flat of 50 m², 28 Kč * 50 = 1400.
    // The equipment row has amount 0 and is marked by its flag instead. The second template is
    // stored only if the first one was.
    return UlozSablonu(sablony, "Byt – standard", true,
                     {{"Ústřední (dálkové) vytápění", 1400, "113", false, false},
                      {"Studená voda a stočné", 280, "115", true, false},
                      {"Odvoz odpadu", 75, "118", true, false},
                      {"Správa domu", 190, "120", false, false},
                      {"Vybavení bytu", 0, "111", false, true}})
        && UlozSablonu(sablony, "Nebytový prostor", false,
                       {{"Ústřední (dálkové) vytápění", 900, "113", false, false},
                        {"Osvětlení společných prostor", 40, "117", false, false},
                        {"Správa domu", 190, "120", false, false}});
}

} // namespace samplegen
