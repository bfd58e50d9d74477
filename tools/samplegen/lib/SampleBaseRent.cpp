/*
 * Gives some flats of the sample a rent history: a base-rent record for the year before the
 * agenda's start and surcharges for both periods. DoplnZakladniNajemne picks the flats; for each,
 * BaseRentHistory derives the earlier rate from the current one and BaseRentSurcharges writes the
 * matching surcharge rows. Both records pass through SpoctiZakladni, which must run after their
 * inputs are set and before they are saved, since it fills in the computed amounts.
 */
#include "tools/samplegen/lib/SampleBaseRent.h"

#include "KVR/rent/cNajemZakladniVypocet.h"
#include "KVRZaklad/rent/cNajemZakladni.h"
#include "KVRZaklad/rent/cNajemneSlevy.h"
#include "KVRZaklad/rent/enmNajemneSlevyUrceni.h"
#include "platform/core/vb/VbRound.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

constexpr int kBaseRentFlats = 10;     // flats with a history
constexpr int kBaseRentEvery = 4;      // every fourth flat from the second
constexpr float kBaseRentGrowth = 1.05f;
// Percentages. Both the base-rent records and the surcharge rows use these two constants, which
// keeps them in agreement for each period.
constexpr float kBaseRentSurcharge = 8.0f;
constexpr float kBaseRentSurchargeBefore = 5.0f;

// The earlier record of the flat, ended the day before the current one starts, with the
// surcharge of its year; the current one grew from its rate by the coefficient and carries the
// surcharge in force from its start.
bool BaseRentHistory(SampleContext& context, const Jednotka& jednotka, cNajemZakladniItem& current)
{
    // Must be read before SpoctiZakladni overwrites the current rate. A rate of 100.00 gives 100 /
    // 1.05 = 95.238, rounded to 95.24.
    const vb::Currency previous = vb::Currency::fromDouble(vb::RoundHalfAway(current.NajemM2().toDouble() / kBaseRentGrowth, 2));
    current.setKoefRustu(kBaseRentGrowth);
    current.setNajemM2Old(previous);
    current.setPrirazka(kBaseRentSurcharge);
    SpoctiZakladni(current);
    const auto zakladni = ZaJednotku<cNajemZakladni>(context, jednotka.Pasport);
    auto item = zakladni->CreateItem();
    item->setPlatiOd(context.Od().addYears(-1));
    item->setPlatiDo(context.Od().addDays(-1));
    // The earlier record starts from the same old rate with a coefficient of 1, that is, without
    // growth.
    item->setKoefRustu(1);
    item->setNajemM2Old(previous);
    item->setPodlahovaPlocha(jednotka.Plocha);
    item->setPrirazka(kBaseRentSurchargeBefore);
    SpoctiZakladni(*item);
    item->setPoznamka(QStringLiteral("Nájemné před zvýšením"));
    zakladni->Add(item, item->Key());
    // The current record belongs to the unit's own collection, not to the one filled here, so it
    // is saved separately, and only once the history is stored.
    return Uloz(context, *zakladni) && current.Update(*context.Connection);
}

bool BaseRentSurcharges(SampleContext& context, const Jednotka& jednotka)
{
    const auto slevy = ZaJednotku<cNajemneSlevy>(context, jednotka.Pasport);
    const auto pridej = [&](const QString& popis, float procento, const QDate& od, const QDate& doDne) {
        auto item = slevy->CreateItem();
        item->setPopis(popis);
        item->setUrceniSlevy(kvrNajemneSlevyUrceni_ObchodniPrirazka);
        item->setProcento(procento);
        item->setPlatiOd(od);
        // An invalid date leaves the end unset, so the surcharge now in force stays open-ended.
        if (doDne.isValid())
            item->setPlatiDo(doDne);
        slevy->Add(item, item->Key());
    };
    pridej(QStringLiteral("Přirážka za provozovnu"), kBaseRentSurchargeBefore, context.Od().addYears(-1), context.Od().addDays(-1));
    pridej(QStringLiteral("Obchodní přirážka"), kBaseRentSurcharge, context.Od(), QDate());
    return Uloz(context, *slevy);
}

} // namespace

void SpoctiZakladni(cNajemZakladniItem& Zakladni)
{
    using V = cNajemZakladniVypocet;
    V v;
    v.KoefRustu = V::Cislo(Zakladni.KoefRustu());
    v.NajemM2Old = V::DveDesetiny(Zakladni.NajemM2Old());
    v.NajemM2 = V::DveDesetiny(Zakladni.NajemM2());
    v.Plocha = V::Cislo(Zakladni.PodlahovaPlocha());
    // Must follow the order of the V constants, because the loop uses one index for both arrays.
    const float procenta[] = {Zakladni.SlevaKvalita(), Zakladni.Poloha(), Zakladni.Prirazka()};
    for (int i = V::Kvalita; i <= V::Prirazka; ++i)
        v.Uprava[i] = V::Cislo(procenta[i]);
    v.VypoctiNajemM2();
    Zakladni.setNajemM2(V::Castka(v.NajemM2));
    Zakladni.setNajemZaklad(V::Castka(v.NajemZaklad));
    Zakladni.setSlevaKvalitaKC(V::Castka(v.UpravaKC[V::Kvalita]));
    Zakladni.setPolohaKC(V::Castka(v.UpravaKC[V::Poloha]));
    Zakladni.setPrirazkaKC(V::Castka(v.UpravaKC[V::Prirazka]));
    Zakladni.setNajem(V::Castka(v.Najemne));
}

bool DoplnZakladniNajemne(SampleContext& context)
{
    int byty = 0;
    int doplneno = 0;
    for (const Jednotka& jednotka : context.Jednotky) {
        // The counter moves only for flats that have a base rent, thanks to the short circuit.
        // Counting from 0, it takes numbers 1, 5, 9 and so on; if none is skipped below, the tenth
        // is number 37.
        if (!jednotka.Byt || !jednotka.Zakladni || byty++ % kBaseRentEvery != 1)
            continue;
        const auto current = jednotka.Zakladni->ActiveItem();
        if (!current || current->ID() == 0)
            continue;
        if (!BaseRentHistory(context, jednotka, static_cast<cNajemZakladniItem&>(*current))
            || !BaseRentSurcharges(context, jednotka))
            return false;
        // Only completed flats count towards the limit. Running out of flats earlier is still a
        // success.
        if (++doplneno == kBaseRentFlats)
            break;
    }
    return true;
}

} // namespace samplegen
