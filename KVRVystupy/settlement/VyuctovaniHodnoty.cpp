/*
 * Recalculates the values of a settlement header that depend on a typed one. HlavniHodnotyTUV does
 * it for hot water and HlavniHodnotyMeridla for meters; the other functions first write the typed
 * value and then call one of these two. Results live only in the header, and later lines read
 * properties that earlier lines have just set, so the order of the steps matters.
 */
#include "KVRVystupy/settlement/VyuctovaniHodnoty.h"

#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "platform/core/vb/VbRound.h"

namespace VyuctovaniHodnoty {

namespace {

// Every value written while it lasts is announced, so the window shows it at once.
struct HodnotyOznamuj {
    // The flag is not counted: the end of any of these objects switches announcing off, even
    // inside another one. They must therefore not be nested around further writes.
    explicit HodnotyOznamuj(cVyuctovaniItem& item) : m_Item(item) { m_Item.setAllowChangeEvent(true); }
    ~HodnotyOznamuj() { m_Item.setAllowChangeEvent(false); }
    cVyuctovaniItem& m_Item;
};

vb::Currency HodnotyPodil(vb::Currency Castka, float Delitel)
{
    return Delitel != 0.0f ? Castka / double(Delitel) : vb::Currency();
}

} // namespace

void HlavniHodnotyTUV(cVyuctovaniItem& Vyuctovani, int Mist)
{
    cVyuctovaniItem& h = Vyuctovani;
    const HodnotyOznamuj oznamuj(h);
    h.setNaklady_teplo(h.Zakladni_cena_teplo() * double(h.Mnozstvi_teplo()));
    h.setNaklady_voda(h.Zakladni_cena_voda() * double(h.Mnozstvi_vody()));
    const double zakladni = h.Naklady_teplo().toDouble() * double(h.Zakladni_slozka_teplo()) / 100.0;
    // With a heat cost of 1000.55, 30 % and Mist 0, the base 300.165 becomes 300 and the
    // consumption component gets the remaining 700.55.
    h.setZakladni_slozka(vb::Currency::fromDouble(vb::RoundHalfAway(zakladni, Mist)));
    // The rounded base component decides the rest: the two always add up to the heat cost.
    h.setSpotrebni_slozka(h.Naklady_teplo() - h.Zakladni_slozka());
    h.setZakladni_slozka_m2(HodnotyPodil(h.Zakladni_slozka(), h.Zapocitatelna_plocha()));
    h.setSpotrebni_slozka_m3(HodnotyPodil(h.Spotrebni_slozka(), h.Pomerove_namery()));
    h.setMerne_naklady_voda(HodnotyPodil(h.Naklady_voda(), h.Pomerove_namery()));
    h.setNaklady(h.Naklady_teplo() + h.Naklady_voda());
}

// The inner block ends the announcing before HlavniHodnotyTUV starts its own, and both percentages
// are in place by then. A typed 30 makes the other 70.
void ZakladniSlozkaTUV(cVyuctovaniItem& Vyuctovani, double Procent, int Mist)
{
    {
        const HodnotyOznamuj oznamuj(Vyuctovani);
        Vyuctovani.setZakladni_slozka_teplo(float(Procent));
        Vyuctovani.setSpotrebni_slozka_teplo(float(100.0 - Procent));
    }
    HlavniHodnotyTUV(Vyuctovani, Mist);
}

void SpotrebniSlozkaTUV(cVyuctovaniItem& Vyuctovani, double Procent, int Mist)
{
    {
        const HodnotyOznamuj oznamuj(Vyuctovani);
        Vyuctovani.setSpotrebni_slozka_teplo(float(Procent));
        Vyuctovani.setZakladni_slozka_teplo(float(100.0 - Procent));
    }
    HlavniHodnotyTUV(Vyuctovani, Mist);
}

void HlavniHodnotyMeridla(cVyuctovaniItem& Vyuctovani)
{
    cVyuctovaniItem& h = Vyuctovani;
    const HodnotyOznamuj oznamuj(h);
    const vb::Currency nula;
    // Price and quantity win over costs: 50 at 90 sets the costs to 4500 whatever they were.
    // Without a quantity, or with both price and costs at 0, neither is changed.
    if (h.Mnozstvi_vody() != 0.0f && h.Zakladni_cena_voda() != nula) {
        h.setNaklady_voda(h.Zakladni_cena_voda() * double(h.Mnozstvi_vody()));
    } else if (h.Mnozstvi_vody() != 0.0f && h.Naklady_voda() != nula) {
        // Costs of 1000 over a quantity of 30 give a price of 33.33; the costs themselves stay
        // 1000 and are not recalculated from the rounded price.
        const double cena = h.Naklady_voda().toDouble() / double(h.Mnozstvi_vody());
        h.setZakladni_cena_voda(vb::Currency::fromDouble(vb::RoundHalfAway(cena, 2)));
    }
    h.setMerne_naklady_voda(HodnotyPodil(h.Naklady_voda(), h.Pomerove_namery()));
    h.setNaJednotku(h.Zakladni_cena_voda());
    if (cVyuctovaniPolozky* polozky = h.Polozky())
        polozky->setNaJednotku(h.NaJednotku());
    h.setNaklady(h.Naklady_voda());
}

void MnozstviMeridla(cVyuctovaniItem& Vyuctovani, float Mnozstvi)
{
    Vyuctovani.setMnozstvi_vody(Mnozstvi);
    HlavniHodnotyMeridla(Vyuctovani);
}

// The typed costs last only while the price or the quantity is 0; otherwise the recalculation
// replaces them with price × quantity.
void NakladyMeridla(cVyuctovaniItem& Vyuctovani, vb::Currency Naklady)
{
    Vyuctovani.setNaklady_voda(Naklady);
    Vyuctovani.setNaklady(Naklady);
    HlavniHodnotyMeridla(Vyuctovani);
}

void CenaMeridla(cVyuctovaniItem& Vyuctovani, vb::Currency Cena)
{
    Vyuctovani.setZakladni_cena_voda(Cena);
    Vyuctovani.setNaJednotku(Cena);
    // For a price of 0 over existing costs the recalculation is skipped, since it would derive a
    // price from costs and quantity and overwrite the typed 0 at once.
    if (Vyuctovani.Naklady_voda() == vb::Currency() || Cena != vb::Currency())
        HlavniHodnotyMeridla(Vyuctovani);
}

} // namespace VyuctovaniHodnoty
