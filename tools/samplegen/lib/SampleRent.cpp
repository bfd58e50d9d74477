/*
 * Fills the code book of service kinds, then gives each flat a base rent and each unit a rent
 * record with its monthly components. The table of services feeds both steps: VytvorDruhySluzeb
 * stores its rows and puts their IDs into the context by code, and UlozNajemne looks them up
 * there, so the kinds have to be made before the rents. For a flat, UlozZakladni runs before
 * UlozNajemne, which wires the base rent into the rent record. Every step returns false at the
 * first failed load or save, and the callers pass that on.
 */
#include "tools/samplegen/lib/SampleRent.h"

#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemne.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/cNajemneSlozky.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRZaklad/rent/enmNajemneSlevyUrceni.h"
#include "KVRZaklad/rent/enmPouzitDruhuSluzby.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbRound.h"
#include "tools/samplegen/lib/SampleBaseRent.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

struct Sluzba {
    const char* Kod;
    const char* Nazev;
    // Pouziti and Vyuctovani go unchanged into the code book, and Pouziti also into each rent
    // component, so both agree on how a service is used.
    int Pouziti;
    int Vyuctovani;
    const char* SIPO;
    int Sazba;   // Kč a month: per m² in hundredths for the area kinds, else per unit or person
                 // (hot water: a base, and 100 Kč more per room)
    bool NaOsobu;
    bool ZaPlochu;
};

// The order counts: UlozNajemne takes rows from the top until the size's component limit is
// reached. With a limit of 3 a flat gets 01, 02 and 03, while a space, which skips the personal
// and hot water rows, gets 01, 05 and 07.
const Sluzba kSluzby[] = {
    {"01", "Ústřední (dálkové) vytápění", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_Vytapeni, "113", 2800, false, true},
    {"02", "Ohřev teplé vody", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_TeplaVoda, "114", 150, false, false},
    {"03", "Studená voda a stočné", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_Osoby, "115", 280, true, false},
    {"04", "Výtah", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_Osoby, "116", 60, true, false},
    {"05", "Osvětlení společných prostor", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_Rovnomerne, "117", 40, false, false},
    {"06", "Odvoz odpadu", kvrDruhSluzby_Zaloha, kvrDruhSluzbyVyuctovani_Osoby, "118", 75, true, false},
    {"07", "Fond oprav", kvrDruhSluzby_PrimaPlatba, kvrDruhSluzbyVyuctovani_Neurceno, "119", 2500, false, true},
    {"08", "Správa domu", kvrDruhSluzby_PrimaPlatba, kvrDruhSluzbyVyuctovani_Neurceno, "120", 190, false, false},
};

// Rounds to whole koruny, halves away from zero.
vb::Currency Koruny(double castka)
{
    return vb::Currency::fromDouble(vb::RoundHalfAway(castka, 0));
}

// Heating at 2800 for a flat of 50 m² gives 28.00 * 50 = 1400 Kč; hot water for two rooms gives
// 150 + 2 * 100 = 350 Kč. For a per-person service the result is the rate for one person, and the
// component carries the flag that says so.
vb::Currency Mesicne(const Sluzba& s, const Jednotka& jednotka)
{
    if (s.ZaPlochu)
        return Koruny(double(s.Sazba) / 100.0 * jednotka.Plocha);
    if (s.Vyuctovani == kvrDruhSluzbyVyuctovani_TeplaVoda)
        return vb::Currency::fromUnits(s.Sazba + 100 * jednotka.Pokoje);
    return vb::Currency::fromUnits(s.Sazba);
}

bool UlozZakladni(SampleContext& context, Jednotka& jednotka)
{
    SampleRandom& random = context.Random;
    // Units of building 0 get no quality discount and draw no number for it, so changing this
    // condition shifts all later values of the shared generator. The others get 0, 5 or 10
    // percent.
    const float sleva = jednotka.Dum == 0 ? 0.0f : float(random.Between(0, 2) * 5);
    // The location adjustment is -5, 0, 5 or 10 percent, so it can lower the rent as well as raise
    // it.
    const float poloha = float(random.Between(-1, 2) * 5);
    const auto slevy = ZaJednotku<cNajemneSlevy>(context, jednotka.Pasport);
    const auto pridej = [&](const QString& popis, int urceni, float procento) {
        const auto item = Zaznam(context, *slevy);
        item->setPopis(popis);
        item->setUrceniSlevy(urceni);
        item->setProcento(procento);
    };
    // A zero percentage leaves no record; the base rent below still receives the zero.
    if (sleva != 0)
        pridej(QStringLiteral("Sleva za sníženou kvalitu"), kvrNajemneSlevyUrceni_SlevaZaKvalitu, sleva);
    if (poloha != 0)
        pridej(QStringLiteral("Úprava za polohu"), kvrNajemneSlevyUrceni_UpravaZaPolohu, poloha);
    if (!Uloz(context, *slevy))
        return false;

    jednotka.Zakladni = ZaJednotku<cNajemZakladni>(context, jednotka.Pasport);
    const auto item = Zaznam(context, *jednotka.Zakladni);
    // The raw value counts ten-thousandths, so 60 * 10000 is 60 Kč per m².
    const vb::Currency sazba = vb::Currency::fromRaw(qint64(random.Between(55, 75)) * 10000);
    item->setPodlahovaPlocha(jednotka.Plocha);
    item->setNajemM2(sazba);
    item->setNajemM2Old(sazba);
    item->setKoefRustu(1);
    // The same two percentages as in the discount records above; the two places must be kept
    // equal.
    item->setSlevaKvalita(sleva);
    item->setPoloha(poloha);
    // The calculation comes after the area, rate and percentages are set, and before the save, so
    // that the stored record holds its results.
    SpoctiZakladni(*item);
    item->setPoznamka(QStringLiteral("Nájemné podle usnesení členské schůze"));
    return Uloz(context, *jednotka.Zakladni);
}

// Some flats of the first buildings carry the equipment component: every seventh from the fourth.
constexpr int kVybaveniKazdy = 7;
// Compared with the remainder of a zero-based flat number: 3, 10, 17 and so on up to 66, which
// makes ten flats below the limit of 70.
constexpr int kVybaveniPrvni = 3;
constexpr int kVybaveniBytu = 70;

bool SeSlozkouVybaveni(int byt)
{
    return byt < kVybaveniBytu && byt % kVybaveniKazdy == kVybaveniPrvni;
}

// The component charges the flat's equipment rent of each month, which the base rent reckons
// from the flat's equipment, wired as the unit's record wires it.
bool PridejSlozkuVybaveni(SampleContext& context, Jednotka& jednotka, cNajemneSlozky& slozky, int poradi)
{
    // Needs jednotka.Zakladni to be set, which the caller checks. The component gets no amount
    // here, only the equipment flag.
    const auto vybaveni = ZaJednotku<cVybaveniBytu>(context, jednotka.Pasport);
    if (!vybaveni->LoadData(0))
        return false;
    jednotka.Zakladni->setVybaveniBytu(vybaveni);
    auto slozka = slozky.CreateItem(QStringLiteral("111"));
    slozka->setPoradi(poradi);
    slozka->setNazev(QStringLiteral("Vybavení bytu"));
    slozka->setVybaveniBytu(true);
    slozka->setMena(QStringLiteral("CZK"));
    slozky.Add(slozka, slozka->Key());
    return true;
}

// The rent record is saved first and its components afterwards, as a collection of their own with
// their own connection. Here byt is the flat's position among the flats, not among all units.
bool UlozNajemne(SampleContext& context, Jednotka& jednotka, int byt)
{
    // Wired as the unit's record wires it for the prescription of a month.
    jednotka.Najemne = ZaJednotku<cNajemne>(context, jednotka.Pasport);
    cNajemne& najemne = *jednotka.Najemne;
    najemne.setNajemZakladni(jednotka.Zakladni);
    najemne.setPocetObyvatel(jednotka.Obyvatele);
    najemne.setNajemce(jednotka.Najemce);
    const auto item = Zaznam(context, najemne);
    item->setZakladni(jednotka.Byt);
    item->setZakladniSIPO(QStringLiteral("111"));
    item->setJednotkove(jednotka.Byt);
    if (!Uloz(context, najemne))
        return false;
    const auto slozky = item->Slozky();
    slozky->setConnection(context.Connection);
    int poradi = 0;
    for (const Sluzba& s : kSluzby) {
        // Spaces pay neither per person nor for hot water.
        const bool bytova = s.NaOsobu || s.Vyuctovani == kvrDruhSluzbyVyuctovani_TeplaVoda;
        // The number grows only for rows that are taken, so components are numbered from 1 without
        // gaps even when rows are skipped.
        if ((!jednotka.Byt && bytova) || poradi >= context.Size.SlozekNajmu)
            continue;
        auto slozka = slozky->CreateItem(QString::fromLatin1(s.SIPO), s.NaOsobu);
        slozka->setPoradi(++poradi);
        slozka->setNazev(QString::fromUtf8(s.Nazev));
        // A code missing from the context gives a default value and no error, which is why the
        // kinds must be stored beforehand.
        slozka->setDruhSluzby(context.Sluzby.value(QString::fromLatin1(s.Kod)));
        slozka->setPouziti(s.Pouziti);
        slozka->setMena(QStringLiteral("CZK"));
        slozka->setCastka(Mesicne(s, jednotka));
        slozky->Add(slozka, slozka->Key());
    }
    // The equipment component stands outside the component limit and takes the next number. The
    // increment is evaluated only when the flat qualifies.
    if (jednotka.Byt && jednotka.Zakladni && SeSlozkouVybaveni(byt)
        && !PridejSlozkuVybaveni(context, jednotka, *slozky, ++poradi))
        return false;
    return Uloz(context, *slozky);
}

} // namespace

// Kinds the administrator no longer charges: kept in the code book, out of use.
const char* const kNepouzivaneSluzby[][2] = {{"81", "Kabelová televize"}, {"82", "Úklid garáží"}, {"83", "Společná anténa"}};

// Kinds already in the code book are recognised by code and left as they are; only missing ones
// are added.
bool VytvorDruhySluzeb(SampleContext& context)
{
    cDruhySluzeb druhy;
    druhy.setConnection(context.Connection);
    if (!druhy.LoadData())
        return false;
    QHash<QString, std::shared_ptr<cDruhySluzebItem>> podleKodu;
    for (const auto& held : druhy) {
        const auto item = std::static_pointer_cast<cDruhySluzebItem>(held);
        podleKodu.insert(item->Kod(), item);
    }
    for (const Sluzba& s : kSluzby) {
        const QString kod = QString::fromLatin1(s.Kod);
        if (podleKodu.contains(kod))
            continue;
        auto item = std::make_shared<cDruhySluzebItem>();
        item->setUse(true);
        item->setKod(kod);
        item->setNazev(QString::fromUtf8(s.Nazev));
        // The short name is cut to 20 characters: "Osvětlení společných prostor" becomes
        // "Osvětlení společných".
        item->setNazevShort(QString::fromUtf8(s.Nazev).left(20));
        item->setPouziti(s.Pouziti);
        item->setVyuctovani(s.Vyuctovani);
        item->setTyp_plochy(s.ZaPlochu ? 2 : 1);
        druhy.Add(item, item->Key());
        // Kept here as well so that the loop after the save can pass on the new item's ID.
        podleKodu.insert(kod, item);
    }
    for (const auto& [kod, nazev] : kNepouzivaneSluzby) {
        if (podleKodu.contains(QString::fromLatin1(kod)))
            continue;
        auto item = std::make_shared<cDruhySluzebItem>();
        item->setUse(false);
        item->setKod(QString::fromLatin1(kod));
        item->setNazev(QString::fromUtf8(nazev));
        // A newly added disused kind is not entered in podleKodu, so its ID does not reach the
        // context and no rent component can pick it up.
        druhy.Add(item, item->Key());
    }
    if (!druhy.SaveData())
        return false;
    // The IDs are read only after the save, when the new items have theirs. Kinds that were in the
    // code book before are passed on too.
    for (auto it = podleKodu.cbegin(); it != podleKodu.cend(); ++it)
        context.Sluzby.insert(it.key(), it.value()->ID());
    return true;
}

bool VytvorNajemne(SampleContext& context)
{
    // Counts flats only, so spaces in between do not shift which flats get the equipment
    // component.
    int byt = 0;
    for (Jednotka& jednotka : context.Jednotky) {
        if (jednotka.Byt && !UlozZakladni(context, jednotka))
            return false;
        if (!UlozNajemne(context, jednotka, byt))
            return false;
        byt += jednotka.Byt ? 1 : 0;
    }
    return true;
}

} // namespace samplegen
