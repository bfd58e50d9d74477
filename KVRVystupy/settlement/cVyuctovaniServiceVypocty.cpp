// The cost distribution methods: each amount is computed exactly from the money and the
// quantities as decimals and rounded once to Zaokrouhleni places, halves to even; what the
// rounded shares leave of the total stays undistributed.
#include "KVRVystupy/settlement/cVyuctovaniService.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/VyuctovaniPrekryvy.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

using Dec = SettlementDecimal;

// Stops on a null quantity by throwing, which the trap in Vypocet turns into False. Items written
// before the null one keep their new costs, as nothing is rolled back.
Dec VypoctyMereno(const QVariant& value)
{
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return Dec::ofVariant(value);
}

// A month without an advance is not charged.
void VypoctyNeuctovanyMesic(cVyuctovaniPolozkyObdobiItem& Month)
{
    Month.setMereno(0.0f);
    Month.setNaJednotku(vb::Currency());
    // The cost is cleared too, so that a month charged by an earlier computation does not keep its
    // old amount.
    Month.setNaklady(vb::Currency());
}

// The months of an item charged for the fixed amount and the even split: 1 each, the others 0.
float VypoctyOznacMesice(cVyuctovaniPolozkyItem& Item)
{
    // The count goes back as the item's quantity: of 12 months with 3 left out, the 9 charged
    // months get 1 and the result is 9. The marks are written on the months as a side effect, and
    // the months left out also lose their price and cost.
    float mereno = 0.0f;
    for (const auto& entry : Item.Obdobi().Items()) {
        const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
        if (month->VynechatVypocet()) {
            VypoctyNeuctovanyMesic(*month);
        } else {
            month->setMereno(1.0f);
            mereno += 1.0f;
        }
    }
    return mereno;
}


// The months' costs of an item from their exact shares (no value: the month is not charged and
// keeps what it had); the result is their sum. By the present rules a tenant's cost is rounded
// once over the months of the tenancy, so that it is the tenant's persons times the price: each
// month keeps its share to four places and the last charged month of a run of one tenant's
// months carries what the run's rounding leaves. By the former rules each month is rounded.
vb::Currency VypoctyNakladyMesicu(cVyuctovaniPolozkyItem& Item, const std::function<std::optional<Dec>(const cVyuctovaniPolozkyObdobiItem&, qsizetype)>& Podil,
                                  int Zaokrouhleni, bool Behy)
{
    // Example by the present rules, at one decimal place: three months of one tenant with exact
    // shares of 33.33333 are stored as 33.3333 each, 99.9999 together. The run rounds to 100.0, so
    // the last month becomes 33.3333 + 100.0 - 99.9999 = 33.3334, and the months add up to the
    // tenant's rounded cost.
    vb::Currency celkem;
    std::shared_ptr<cVyuctovaniPolozkyObdobiItem> posledni;
    Dec presne;
    vb::Currency ulozeno;
    const auto uzavri = [&] {
        // Without a charged month since the last close there is nothing to round or to correct.
        // This makes the closing call after the loop harmless for an empty item, and for the
        // former rules, which leave posledni unset.
        if (posledni) {
            const vb::Currency beh = Dec::Round(presne, Zaokrouhleni);
            posledni->setNaklady(posledni->Naklady() + beh - ulozeno);
            celkem += beh;
        }
        // The sums start anew for the next tenant; carried over, they would put one tenant's
        // rounding into another's last month.
        posledni.reset();
        presne = Dec();
        ulozeno = vb::Currency();
    };
    qsizetype i = 0;
    for (const auto& entry : Item.Obdobi().Items()) {
        const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
        // The tenant is compared before the month's share is asked for, so an uncharged month of
        // another tenant ends the run as well. An uncharged month of the same tenant does not: the
        // run goes on across it. A tenant who returns after someone else starts a new run, rounded
        // on its own.
        if (Behy && posledni && month->Najemce() != posledni->Najemce())
            uzavri();
        // The index moves on for uncharged months too. It is the month's position in the item, by
        // which the persons method finds the coefficient and the building's persons; counting
        // charged months alone would shift them.
        const std::optional<Dec> podil = Podil(*month, i++);
        if (!podil)
            continue;
        if (!Behy) {
            month->setNaklady(Dec::Round(*podil, Zaokrouhleni));
            celkem += month->Naklady();
            continue;
        }
        // Four places are what Currency holds, so the stored shares and their sum are exact and
        // the correction in uzavri leaves no remainder. The unrounded share goes into presne.
        month->setNaklady(Dec::Round(*podil, 4));
        presne = presne + *podil;
        ulozeno += month->Naklady();
        posledni = month;
    }
    // The last run has no change of tenant after it to close it.
    uzavri();
    return celkem;
}

// The water cost of a unit: what it measured times the price, rounded once. By the present
// rules a unit whose tenant changed costs the sum of its tenants' shares, each rounded once, so
// that a tenant who read alone pays their water times the price.
void VypoctyMeridla(cVyuctovaniPolozkyItem& Item, Dec mereno, vb::Currency Cena, int Zaokrouhleni,
                    enmPravidlaRozdeleni Pravidla)
{
    // The split by tenants needs the present rules, a changed tenant and more than one month;
    // otherwise the unit's whole quantity is priced at once. The parameter mereno is not used in
    // the split, where the item works from its own data.
    const bool behy = Pravidla >= kvrPravidlaRozdeleni_Soucasne;
    Item.setNaklady(behy && Item.Zmena_najemce() && Item.Obdobi().Count() > 1 ? Item.NakladyVodyBehu(Zaokrouhleni, Cena, Pravidla)
                                                                               : Dec::Round(mereno * Dec::of(Cena), Zaokrouhleni));
    Item.setNaklady_voda(Item.Naklady());
}

} // namespace

template <class Body>
bool cVyuctovaniService::Vypocet(const char* name, Body&& body)
{
    // These checks come before the trap and before any write, so a settlement without items, or
    // one that Overit turns down, keeps its former amounts.
    if (!m_Vyuctovani || !m_Vyuctovani->Polozky()
        || !VyuctovaniPrekryvy::Overit(m_Connection, *m_Vyuctovani, QStringLiteral("Výpočet nebyl proveden.")))
        return false;
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.") + QLatin1String(name), false, std::forward<Body>(body));
}

// Splits the cost by area. An item's cost comes from one of four sources, tried in this order: its
// tenants' shares at the price of a m², its whole area at that price, its part of the total, or
// its own unit price.
bool cVyuctovaniService::VypocetVyuctovaniPodlaha()
{
    return Vypocet("VypocetVyuctovaniPodlaha", [&] {
        const auto items = Polozky();
        const float s = m_Vyuctovani->Polozky()->SumMereno();
        const vb::Currency t = m_Vyuctovani->Naklady();
        // The sum is a divisor just for charged items without a unit price of their own, so a zero
        // sum is refused only when there is such an item. The check runs ahead of the loop that
        // writes, so a refusal leaves the costs untouched.
        if (s == 0.0f) {
            for (const auto& item : items) {
                if (!item->VynechatVypocet() && item->NaJednotku().isZero())
                    return Odmitnout(QStringLiteral("Součet ploch položek vyúčtování je nulový, náklady nelze rozdělit podle plochy."));
            }
        }
        // By the present rules at the price of a m² to four places, as the statements print it; a
        // unit whose tenant changed costs the sum of its tenants' shares, each rounded once.
        const bool behy = m_Vyuctovani->PravidlaRozdeleni() >= kvrPravidlaRozdeleni_Soucasne;
        const cVyuctovaniPomery& pomery = *m_Vyuctovani->Pomery();
        for (const auto& item : items) {
            if (!item->VynechatVypocet()) {
                const Dec mereno = VypoctyMereno(item->Mereno());
                // No price, by the former rules or because CenaPlochy gives none, leads to the
                // last branch. There an item without a unit price gets area × total ÷ sum of
                // areas, multiplied first and rounded once: 50 m² of 200 m² with a cost of 10000
                // gives 2500.
                const std::optional<vb::Currency> cena = behy ? item->CenaPlochy(*m_Vyuctovani) : std::nullopt;
                // The tenants' split pairs the item's months with the header's coefficients, so
                // their counts must be equal; otherwise the item is priced as a whole.
                if (cena && item->Zmena_najemce() && item->Obdobi().Count() > 1 && pomery.Count() == item->Obdobi().Count())
                    item->setNaklady(item->NakladyPlochyBehu(pomery, m_Zaokrouhleni, *cena));
                else if (cena)
                    item->setNaklady(Dec::Round(mereno * Dec::of(*cena), m_Zaokrouhleni));
                else
                    item->setNaklady(item->NaJednotku().isZero()
                                         ? Dec::Share(mereno * Dec::of(t), Dec::of(s), m_Zaokrouhleni)
                                         : Dec::Round(mereno * Dec::of(item->NaJednotku()), m_Zaokrouhleni));
            }
            // Raised for items left out as well; their cost is not touched by this method.
            ItemChange.Raise(item);
        }
        return true;
    });
}

// Splits the cost by persons in one of two ways. With a unit price in the header, each charged
// month costs its own price times its persons. Without one, the total is spread over the months by
// their coefficients and within a month over the persons of the building, which takes one pass to
// sum the persons and a second to charge them.
bool cVyuctovaniService::VypocetVyuctovaniOsoby()
{
    return Vypocet("VypocetVyuctovaniOsoby", [&] {
        const auto items = Polozky();
        const bool behy = m_Vyuctovani->PravidlaRozdeleni() >= kvrPravidlaRozdeleni_Soucasne;
        // The header's price just selects this way; the amounts use the months' own NaJednotku. An
        // item left out ends with zero cost and zero quantity.
        if (!m_Vyuctovani->NaJednotku().isZero()) {
            for (const auto& item : items) {
                vb::Currency naklady;
                float mereno = 0.0f;
                if (!item->VynechatVypocet()) {
                    for (const auto& entry : item->Obdobi().Items()) {
                        const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                        // The quantity adds up persons over months: 2 persons in 12 charged months
                        // give 24.
                        if (!month->VynechatVypocet())
                            mereno += month->Mereno();
                    }
                    naklady = VypoctyNakladyMesicu(
                        *item,
                        [](const cVyuctovaniPolozkyObdobiItem& month, qsizetype) -> std::optional<Dec> {
                            if (month.VynechatVypocet())
                                return std::nullopt;
                            return Dec::of(month.NaJednotku()) * Dec::of(month.Mereno());
                        },
                        m_Zaokrouhleni, behy);
                }
                item->setNaklady(naklady);
                item->setMereno(QVariant(mereno));
                ItemChange.Raise(item);
            }
            return true;
        }
        const cVyuctovaniPomery& pomery = *m_Vyuctovani->Pomery();
        const qsizetype m = pomery.Count();
        const float k = pomery.Soucet();
        // All three refusals stand before the first write, so a refused computation changes
        // nothing.
        if (m == 0)
            return Odmitnout(QStringLiteral("Vyúčtování nemá koeficienty měsíců, náklady nelze rozdělit podle počtu osob."));
        if (k == 0.0f)
            return Odmitnout(QStringLiteral("Součet koeficientů měsíců je nulový, náklady nelze rozdělit podle počtu osob."));
        for (const auto& item : items) {
            // Coefficients and persons are looked up by the month's position, so an item with more
            // months than coefficients would index past the end of both vectors. Fewer months are
            // accepted.
            if (item->Obdobi().Count() > m)
                return Odmitnout(QStringLiteral("Položka vyúčtování má více měsíců, než má vyúčtování koeficientů; "
                                                "náklady nelze rozdělit podle počtu osob."));
        }
        // Per month: the numerator T × coefficient and the building's persons.
        const Dec t = Dec::of(m_Vyuctovani->Naklady());
        // Kept undivided, so that no rounding enters before the final division.
        std::vector<Dec> podil;
        for (const auto& entry : pomery.Items())
            podil.push_back(t * Dec::of(cVyuctovaniPomery::Typed(entry)->Koeficient()));
        std::vector<float> celkem(size_t(m), 0.0f);
        for (const auto& item : items) {
            // The cost is cleared here because the charging pass skips items left out, which thus
            // end at zero.
            item->setNaklady(vb::Currency());
            float mereno = 0.0f;
            qsizetype i = 0;
            for (const auto& entry : item->Obdobi().Items()) {
                const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                if (!month->VynechatVypocet()) {
                    mereno += month->Mereno();
                    // The building's persons of the month at this position; a month left out adds
                    // none, but still moves the position on.
                    celkem[size_t(i)] += month->Mereno();
                }
                ++i;
            }
            item->setMereno(QVariant(mereno));
        }
        // A month without persons would make the divisor zero. With 1 in its place the division
        // runs and zero persons still give a zero share, so that month's part of the total stays
        // undistributed.
        for (float& total : celkem) {
            if (!(total > 0.0f))
                total = 1.0f;
        }
        const Dec kDec = Dec::of(k);
        for (const auto& item : items) {
            if (!item->VynechatVypocet()) {
                // The month's persons × share ÷ (K × the month's persons of the building). By the
                // present rules the month's price of a person (to four places, as money is kept)
                // times the persons, so that a tenant's cost comes out of the printed price.
                item->setNaklady(VypoctyNakladyMesicu(
                    *item,
                    [&](const cVyuctovaniPolozkyObdobiItem& month, qsizetype i) -> std::optional<Dec> {
                        if (month.VynechatVypocet())
                            return std::nullopt;
                        // Example: a cost of 1000, coefficient 1 of a sum of 12 and 7 persons in
                        // the building give 1000 ÷ 84. By the present rules the price of a person
                        // is 11.9048 and 2 persons cost 23.8096, rounded later with the run. By
                        // the former rules 2000 ÷ 84 is rounded at once, to 23.8 at one place.
                        const Dec jmenovatel = kDec * Dec::of(celkem[size_t(i)]);
                        if (behy)
                            return Dec::of(month.Mereno()) * Dec::of(Dec::Share(podil[size_t(i)], jmenovatel, 4));
                        // VypoctyNakladyMesicu rounds this again to the same number of places,
                        // which leaves it as it is.
                        return Dec::of(Dec::Share(Dec::of(month.Mereno()) * podil[size_t(i)], jmenovatel, m_Zaokrouhleni));
                    },
                    m_Zaokrouhleni, behy));
            }
            ItemChange.Raise(item);
        }
        return true;
    });
}

bool cVyuctovaniService::VypocetVyuctovaniMeridlaPomer()
{
    return Vypocet("VypocetVyuctovaniMeridlaPomer", [&] {
        const enmPravidlaRozdeleni pravidla = m_Vyuctovani->PravidlaRozdeleni();
        for (const auto& item : Polozky()) {
            // One price from the header serves all items, and a null quantity ends the
            // computation. VynechatVypocet is not asked, so units without advances are charged as
            // well.
            VypoctyMeridla(*item, VypoctyMereno(item->Mereno()), m_Vyuctovani->Merne_naklady_voda(), m_Zaokrouhleni, pravidla);
            ItemChange.Raise(item);
        }
        return true;
    });
}

bool cVyuctovaniService::VypocetVyuctovaniMeridlaPrimo()
{
    return Vypocet("VypocetVyuctovaniMeridlaPrimo", [&] {
        const enmPravidlaRozdeleni pravidla = m_Vyuctovani->PravidlaRozdeleni();
        // Every unit pays what its meter measured, advances or none: its quantity is the house's.
        for (const auto& item : Polozky()) {
            // Here the price is the item's own NaJednotku, unlike the proportional method, which
            // takes the header's. The quantity is converted without the null check of
            // VypoctyMereno.
            VypoctyMeridla(*item, Dec::ofVariant(item->Mereno()), item->NaJednotku(), m_Zaokrouhleni, pravidla);
            ItemChange.Raise(item);
        }
        return true;
    });
}

// Charges the fixed amounts already set on the months: an item costs the sum of its charged
// months' prices, and the header's total plays no part.
bool cVyuctovaniService::VypocetVyuctovaniFixniCastka()
{
    return Vypocet("VypocetVyuctovaniFixniCastka", [&] {
        float nejvice = 0.0f;
        for (const auto& item : Polozky()) {
            item->setNaklady(vb::Currency());
            item->setMereno(QVariant(0.0f));
            if (!item->VynechatVypocet()) {
                item->setMereno(QVariant(VypoctyOznacMesice(*item)));
                vb::Currency naklady;
                for (const auto& entry : item->Obdobi().Items()) {
                    const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                    if (month->VynechatVypocet())
                        continue;
                    // Each month is rounded before it is added, so the item equals the sum of its
                    // months. At one place, three months of 100.25 become 100.2 each and 300.6
                    // together, while rounding the sum would give 300.8.
                    month->setNaklady(Dec::Round(Dec::of(month->NaJednotku()), m_Zaokrouhleni));
                    naklady += month->Naklady();
                }
                item->setNaklady(naklady);
            }
            // The header's quantity is the largest number of charged months found in one item, not
            // the sum over the items.
            nejvice = std::max(nejvice, vb::CSng(item->Mereno()));
            ItemChange.Raise(item);
        }
        m_Vyuctovani->setMereno(QVariant(nejvice));
        return true;
    });
}

// Divides the total by the number of charged months of all items, then charges that price per
// month. The first pass marks the months and sets the quantities that the header sums up; the
// second needs the finished price.
bool cVyuctovaniService::VypocetVyuctovaniRovnomerne()
{
    return Vypocet("VypocetVyuctovaniRovnomerne", [&] {
        const auto items = Polozky();
        qint64 mesicu = 0;
        for (const auto& item : items) {
            if (item->VynechatVypocet())
                continue;
            for (const auto& entry : item->Obdobi().Items())
                mesicu += cVyuctovaniPolozkyObdobi::Typed(entry)->VynechatVypocet() ? 0 : 1;
        }
        // Zero months would be the divisor of the price below; the refusal comes before anything
        // is written.
        if (mesicu == 0)
            return Odmitnout(QStringLiteral("Služba není předepsána v žádném měsíci, náklady nelze rozdělit rovnoměrně."));
        for (const auto& item : items) {
            item->setNaklady(vb::Currency());
            item->setMereno(QVariant(item->VynechatVypocet() ? 0.0f : VypoctyOznacMesice(*item)));
            ItemChange.Raise(item);
        }
        cVyuctovaniItem& header = *m_Vyuctovani;
        const bool allow = header.AllowChangeEvent();
        // The flag is switched on for the header's two writes and then put back to what it was.
        header.setAllowChangeEvent(true);
        header.setMereno(QVariant(header.Polozky()->SumMereno()));
        // The price of a month is fixed to two places whatever m_Zaokrouhleni says: 10000 over 36
        // months gives 277.78.
        header.setNaJednotku(Dec::Share(Dec::of(header.Naklady()), Dec::of(mesicu), 2));
        header.setAllowChangeEvent(allow);
        for (const auto& item : items) {
            item->setNaklady(vb::Currency());
            item->setNaJednotku(header.NaJednotku());
            if (!item->VynechatVypocet()) {
                vb::Currency naklady;
                for (const auto& entry : item->Obdobi().Items()) {
                    const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
                    if (month->VynechatVypocet()) {
                        VypoctyNeuctovanyMesic(*month);
                    } else {
                        // The month keeps the unrounded price and just the item's sum is rounded:
                        // 12 months of 277.78 give 3333.36, at one place 3333.4.
                        month->setNaklady(month->NaJednotku());
                        naklady += month->Naklady();
                    }
                }
                item->setNaklady(Dec::Round(Dec::of(naklady), m_Zaokrouhleni));
            }
            ItemChange.Raise(item);
        }
        return true;
    });
}

// Builds a unit's cost from a basic part by area, a consumption part and the water itself. The
// last two follow the measured water, or the average persons where nothing was measured.
// VynechatVypocet is not asked, so units without advances are charged too.
bool cVyuctovaniService::VypocetVyuctovaniTeplaVoda()
{
    return Vypocet("VypocetVyuctovaniTeplaVoda", [&] {
        const cVyuctovaniItem& header = *m_Vyuctovani;
        const int n = m_Zaokrouhleni;
        // Without these prices the tenants' split is off and a unit with a changed tenant is
        // computed as a whole, like the others.
        const auto ceny = cVyuctovaniPolozkyItem::CenyTeplaVody(header);
        const bool behy = ceny && m_Vyuctovani->PravidlaRozdeleni() >= kvrPravidlaRozdeleni_Soucasne;
        for (const auto& item : Polozky()) {
            if (behy && item->Zmena_najemce() && item->Obdobi().Count() > 1) {
                // The unit's parts as the sums of its tenants' shares, each rounded once.
                const cVyuctovaniPolozkyItem::SlozkyTeplaVoda slozky =
                    item->NakladyTeplaVodaBehu(n, *ceny, m_Vyuctovani->PravidlaRozdeleni());
                item->setZakladni_slozka(slozky.Zakladni);
                item->setSpotrebni_slozka(slozky.Spotrebni);
                item->setNaklady_voda(slozky.Voda);
                // The totals are sums of parts already rounded, so they need no rounding of their
                // own and agree with the parts shown.
                item->setNaklady_teplo(item->Zakladni_slozka() + item->Spotrebni_slozka());
                item->setNaklady(item->Naklady_teplo() + item->Naklady_voda());
                ItemChange.Raise(item);
                continue;
            }
            item->setZakladni_slozka(Dec::Round(Dec::of(header.Zakladni_slozka_m2()) * Dec::of(item->Zapocitatelna_plocha()), n));
            item->setSpotrebni_slozka(Dec::Round(Dec::of(header.Spotrebni_slozka_m3()) * Dec::of(item->Mnozstvi_vody()), n));
            // NactiMeridla sets Pomerove_namery to the sum of the items' water, so zero means that
            // no consumption was read and there is no quantity to price.
            if (header.Pomerove_namery() != 0.0f) {
                item->setNaklady_voda(Dec::Round(Dec::of(header.Merne_naklady_voda()) * Dec::of(item->Mnozstvi_vody()), n));
            } else if (header.Prumerny_pocet_osob() != 0.0f) {
                const Dec osoby = Dec::of(item->Prumerny_pocet_osob());
                const Dec vsech = Dec::of(header.Prumerny_pocet_osob());
                // Replaces the consumption part set above from the measured water. The header's
                // whole amounts are shared by persons: an average of 2 persons out of 40 takes 400
                // of 8000.
                item->setSpotrebni_slozka(Dec::Share(Dec::of(header.Spotrebni_slozka()) * osoby, vsech, n));
                item->setNaklady_voda(Dec::Share(Dec::of(header.Naklady_voda()) * osoby, vsech, n));
            } else {
                // With neither water nor persons to divide by, the unit pays the basic part alone.
                item->setSpotrebni_slozka(vb::Currency());
                item->setNaklady_voda(vb::Currency());
            }
            // Must follow the branches above, as two of them overwrite the consumption part.
            item->setNaklady_teplo(item->Zakladni_slozka() + item->Spotrebni_slozka());
            item->setNaklady(item->Naklady_teplo() + item->Naklady_voda());
            ItemChange.Raise(item);
        }
        return true;
    });
}
