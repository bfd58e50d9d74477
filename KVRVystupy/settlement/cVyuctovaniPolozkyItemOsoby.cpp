// The split of a settlement item among the tenancy runs of its months: one per-tenant row per
// run, the money shared by the method's basis and each share rounded by itself (no row takes
// up what the rounding leaves of the item).
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"

#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

using RozdelDec = SettlementDecimal;
using RozdelRow = std::shared_ptr<cVyuctovaniOsobyItem>;
using RozdelMonth = cVyuctovaniPolozkyObdobiItem;

// What a split does besides the common run building: at a row's start and for each month
// (with the month's position in the item from 0).
struct RozdelPravidla {
    std::function<void(cVyuctovaniOsobyItem&)> Zalozeni = nullptr;
    std::function<void(cVyuctovaniOsobyItem&, const RozdelMonth&, int)> Mesic = nullptr;
};

// The item's Mereno as a Single: empty counts 0, Null (stored, never measured) raises.
float RozdelMereno(const QVariant& value)
{
    if (vb::isNull(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::isNullOrEmpty(value) ? 0.0f : vb::CSng(value);
}

float RozdelPlus(float sum, float value)
{
    return float(double(sum) + double(value));
}

// value × part ÷ whole, rounded once to `digits` places.
vb::Currency RozdelPodil(RozdelDec value, RozdelDec part, RozdelDec whole, int digits)
{
    return RozdelDec::Share(value * part, whole, digits);
}

vb::Currency RozdelDleMesicu(RozdelDec value, int months, int count, int digits)
{
    return RozdelPodil(value, RozdelDec::of(qint64(months)), RozdelDec::of(qint64(count)), digits);
}

vb::Currency RozdelDleMesicu(vb::Currency value, int months, int count, int digits)
{
    return RozdelDleMesicu(RozdelDec::of(value), months, count, digits);
}

// part × value ÷ whole to four places, as a Single.
float RozdelMnozstvi(float part, float value, float whole)
{
    return float(RozdelDec::Share(RozdelDec::of(part) * RozdelDec::of(value), RozdelDec::of(whole), 4).toDouble());
}

// The runs of the months with one tenant, a row each; a part of a month (a tenant of fewer days
// within it) is a row of its own, of no month, before the row the month goes to.
QList<RozdelRow> RozdelBehy(const cVyuctovaniPolozkyItem& Item, const RozdelPravidla& pravidla)
{
    const cVyuctovaniPolozkyObdobi& obdobi = Item.Obdobi();
    const auto months = obdobi.Mesice();
    if (months.isEmpty())
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    const auto zaloz = [&](const RozdelMonth& month) {
        RozdelRow row = Item.VytvorOsobu(true);
        row->setNajemce(month.Najemce());
        row->setObdobiOd(month.Obdobi());
        if (pravidla.Zalozeni)
            pravidla.Zalozeni(*row);
        return row;
    };
    const auto pridej = [&](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int position) {
        row.setObdobiDo(month.Obdobi());
        row.setPredepsano(row.Predepsano() + month.Predepsano());
        if (pravidla.Mesic)
            pravidla.Mesic(row, month, position);
    };
    QList<RozdelRow> rows;
    RozdelRow row;
    int position = 0;
    const auto casti = obdobi.Casti();
    for (const auto& month : months) {
        for (const auto& cast : casti) {
            if (cast->Obdobi() == month->Obdobi()) {
                rows << zaloz(*cast);
                pridej(*rows.last(), *cast, position);
            }
        }
        if (!row || month->Najemce() != row->Najemce()) {
            row = zaloz(*month);
            rows << row;
        }
        row->setPocetMesicu(qint16(row->PocetMesicu() + 1));
        pridej(*row, *month, position);
        ++position;
    }
    return rows;
}

std::unique_ptr<cVyuctovaniOsoby> RozdelVysledek(const QList<RozdelRow>& rows)
{
    auto result = std::make_unique<cVyuctovaniOsoby>();
    for (const RozdelRow& row : rows)
        result->Add(row, row->Key());
    return result;
}

// The months' costs summed per run. By the older rules, when the months do not add up to the
// item's cost (a cost typed over the months, or prices of two places), the item's cost by months.
QList<RozdelRow> RozdelNakladyMesicu(const cVyuctovaniPolozkyItem& Item, RozdelPravidla pravidla, bool dleMesicu = true)
{
    const auto mesic = pravidla.Mesic;
    pravidla.Mesic = [mesic](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int position) {
        row.setNaklady(row.Naklady() + month.Naklady());
        if (mesic)
            mesic(row, month, position);
    };
    QList<RozdelRow> rows = RozdelBehy(Item, pravidla);
    if (dleMesicu && Item.Obdobi().NakladyObdobi() != Item.Naklady()) {
        const int count = Item.Obdobi().PocetMesicu();
        for (const RozdelRow& row : rows)
            row->setNaklady(RozdelDleMesicu(Item.Naklady(), row->PocetMesicu(), count, 4));
    }
    return rows;
}

// Nic: an empty spell beside read runs, which takes nothing of what was measured.
enum class RozdelZaklad { Voda, Osoby, Mesice, Nic };

// A run's basis and what it was chosen by: its months, water and person-months.
struct RozdelBeh {
    RozdelZaklad Zaklad;
    int m;
    float w;
    float p;
};

// The persons and water of the months, per run and for the whole item.
struct RozdelVoda {
    float P = 0.0f;
    float W = 0.0f;
    bool Odecty = false;
    // The runs whose months had a reading.
    QSet<const cVyuctovaniOsobyItem*> Prectene = {};

    RozdelPravidla Pravidla()
    {
        return {.Mesic = [this](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int) {
            row.setPrumerny_pocet_osob(RozdelPlus(row.Prumerny_pocet_osob(), month.Pocet_osob()));
            P = RozdelPlus(P, month.Pocet_osob());
            row.setMnozstvi_vody(RozdelPlus(row.Mnozstvi_vody(), month.Mnozstvi_vody()));
            W = RozdelPlus(W, month.Mnozstvi_vody());
            if (month.ProvedenOdecet())
                Prectene.insert(&row);
            if (Odecty && month.ProvedenOdecet())
                row.setProvedenOdecet(true);
        }};
    }
    bool Precteny(const cVyuctovaniOsobyItem& row) const
    {
        return row.Mnozstvi_vody() != 0.0f || Prectene.contains(&row);
    }
    // A run without a tenant, persons or a reading: the flat stood empty.
    bool Prazdny(const cVyuctovaniOsobyItem& row) const
    {
        return row.Najemce() == 0 && row.Prumerny_pocet_osob() == 0.0f && !Precteny(row);
    }
    // Whether the months hold all of the item's water: the readings shared over their months.
    bool VodaMesicu(float vodaPolozky) const
    {
        return W != 0.0f && std::abs(double(W) - double(vodaPolozky)) < 0.001;
    }
    // The runs' bases: by water where the run's months measured some (or, for meters, were
    // read) and not all of the item's; else by persons where there are any; else by months.
    // By the present rules an empty spell takes nothing when other runs were read; where the
    // months hold all of the item's water (its readings shared over them) every run goes by its
    // own, so each pays his water times the price and nothing is estimated.
    std::vector<RozdelBeh> Behy(const QList<RozdelRow>& rows, float vodaPolozky, float osobyPolozky,
                                enmPravidlaRozdeleni pravidla) const
    {
        const bool soucasne = pravidla >= kvrPravidlaRozdeleni_Soucasne;
        const bool cteno = soucasne
            && std::any_of(rows.begin(), rows.end(), [this](const RozdelRow& row) { return Precteny(*row); });
        const bool mesicne = pravidla >= kvrPravidlaRozdeleni_Odecty && VodaMesicu(vodaPolozky);
        std::vector<RozdelBeh> behy;
        for (const RozdelRow& row : rows) {
            const float w = row->Mnozstvi_vody();
            const float p = row->Prumerny_pocet_osob();
            RozdelZaklad zaklad = RozdelZaklad::Mesice;
            if (mesicne)
                zaklad = RozdelZaklad::Voda;
            else if (cteno && Prazdny(*row))
                zaklad = RozdelZaklad::Nic;
            else if ((w != 0.0f || (Odecty && row->ProvedenOdecet())) && W != w && vodaPolozky != 0.0f)
                zaklad = RozdelZaklad::Voda;
            else if (p != 0.0f && osobyPolozky != 0.0f)
                zaklad = RozdelZaklad::Osoby;
            behy.push_back({zaklad, row->PocetMesicu(), w, p});
        }
        return behy;
    }
    // Split by persons: the row's share of the item's water and its average persons.
    void DleOsob(cVyuctovaniOsobyItem& row, float vodaPolozky) const
    {
        const float p = row.Prumerny_pocet_osob();
        row.setMnozstvi_vody(RozdelMnozstvi(p, vodaPolozky, P));
        row.setPrumerny_pocet_osob(float(double(p) / row.PocetMesicu()));
    }
};

// The months of the item that share what was measured: all but those of the empty spells.
int RozdelMereneMesice(const std::vector<RozdelBeh>& behy, int count)
{
    for (const RozdelBeh& beh : behy)
        if (beh.Zaklad == RozdelZaklad::Nic)
            count -= beh.m;
    return count;
}

// One amount of the item shared among its runs by their bases. Where runs of several bases
// meet, the runs by months take their months' share, those by persons their persons' share of
// what is left, and the runs by readings what remains by their water (a unit's readings also
// measure the use of its months without one); an empty spell takes nothing, its months count
// for none. Puvodni: each run's share of the whole amount, however much that adds up to.
std::vector<vb::Currency> RozdelCastku(RozdelDec castka, const std::vector<RozdelBeh>& behy, float osobyPolozky,
                                       float vodaPolozky, int count, int digits, bool Puvodni)
{
    std::vector<vb::Currency> podily(behy.size());
    bool jineZaklady = false;
    RozdelDec vodaBehu;
    for (const RozdelBeh& beh : behy) {
        if (beh.Zaklad == RozdelZaklad::Voda)
            vodaBehu = vodaBehu + RozdelDec::of(beh.w);
        else
            jineZaklady = true;
    }
    const int merene = RozdelMereneMesice(behy, count);
    vb::Currency mesicu;
    for (size_t i = 0; i < behy.size(); ++i) {
        if (behy[i].Zaklad == RozdelZaklad::Mesice) {
            podily[i] = RozdelDleMesicu(castka, behy[i].m, merene, digits);
            mesicu += podily[i];
        }
    }
    vb::Currency osob;
    for (size_t i = 0; i < behy.size(); ++i) {
        if (behy[i].Zaklad == RozdelZaklad::Osoby) {
            podily[i] = RozdelPodil(Puvodni ? castka : castka + RozdelDec::of(-mesicu), RozdelDec::of(behy[i].p),
                                    RozdelDec::of(osobyPolozky), digits);
            osob += podily[i];
        }
    }
    const bool zbytek = !Puvodni && jineZaklady;
    for (size_t i = 0; i < behy.size(); ++i) {
        if (behy[i].Zaklad != RozdelZaklad::Voda)
            continue;
        if (!zbytek)
            podily[i] = RozdelPodil(castka, RozdelDec::of(behy[i].w), RozdelDec::of(vodaPolozky), digits);
        else if (!vodaBehu.isZero())
            podily[i] = RozdelPodil(castka + RozdelDec::of(-(mesicu + osob)), RozdelDec::of(behy[i].w), vodaBehu, digits);
    }
    return podily;
}

// The meters' split of a water cost: only the water is shared.
QList<RozdelRow> RozdelMeridla(const cVyuctovaniPolozkyItem& Item, RozdelDec castka, int PocetMist,
                               enmPravidlaRozdeleni Pravidla)
{
    RozdelVoda voda{.Odecty = true};
    const QList<RozdelRow> rows = RozdelBehy(Item, voda.Pravidla());
    const int count = Item.Obdobi().PocetMesicu();
    const std::vector<RozdelBeh> behy = voda.Behy(rows, Item.Mnozstvi_vody(), Item.Prumerny_pocet_osob(), Pravidla);
    const bool puvodni = Pravidla == kvrPravidlaRozdeleni_Puvodni;
    const auto podily = RozdelCastku(castka, behy, voda.P, Item.Mnozstvi_vody(), count, PocetMist, puvodni);
    const int merene = RozdelMereneMesice(behy, count);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RozdelRow& row = rows.at(i);
        row->setNaklady_voda(podily[size_t(i)]);
        if (behy[size_t(i)].Zaklad == RozdelZaklad::Osoby)
            voda.DleOsob(*row, Item.Mnozstvi_vody());
        else if (behy[size_t(i)].Zaklad == RozdelZaklad::Mesice)
            row->setMnozstvi_vody(RozdelMnozstvi(float(row->PocetMesicu()), Item.Mnozstvi_vody(), float(merene)));
        row->setMereno(row->Mnozstvi_vody());
        row->setNaklady(row->Naklady_voda());
    }
    return rows;
}

// What the unit measured times the price, unrounded: the cost the runs share.
RozdelDec RozdelMerenoKrat(const cVyuctovaniPolozkyItem& Item, vb::Currency Cena)
{
    return RozdelDec::ofVariant(Item.Mereno()) * RozdelDec::of(Cena);
}

vb::Currency RozdelSoucet(const QList<RozdelRow>& rows)
{
    vb::Currency sum;
    for (const RozdelRow& row : rows)
        sum += row->Naklady();
    return sum;
}

// The floor-area split of a cost: the cost goes over every month by the coefficients, summed
// per run. By the former rules a month without an advance weighed 0.
QList<RozdelRow> RozdelPlocha(const cVyuctovaniPolozkyItem& Item, const cVyuctovaniPomery& Pomery, RozdelDec castka,
                              int PocetMist, enmPravidlaRozdeleni Pravidla)
{
    const auto months = Item.Obdobi().Mesice();
    if (Pomery.Count() != months.size())
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    std::vector<RozdelDec> weights;
    RozdelDec sum;
    for (int i = 0; i < Pomery.Count(); ++i) {
        const bool left = Pravidla == kvrPravidlaRozdeleni_Puvodni && months.at(i)->VynechatVypocet();
        weights.push_back(left ? RozdelDec() : RozdelDec::of(cVyuctovaniPomery::Typed(Pomery.Items().at(i))->Koeficient()));
        sum = sum + weights.back();
    }
    std::vector<vb::Currency> shares(weights.size());
    if (!sum.isZero()) {
        for (size_t i = 0; i < weights.size(); ++i)
            shares[i] = RozdelPodil(castka, weights[i], sum, 4);
    }
    const float mereno = RozdelMereno(Item.Mereno());
    const QList<RozdelRow> rows =
        RozdelBehy(Item, {.Zalozeni = [mereno](cVyuctovaniOsobyItem& row) { row.setMereno(mereno); },
                           .Mesic = [&shares](cVyuctovaniOsobyItem& row, const RozdelMonth&, int position) {
                               row.setNaklady(row.Naklady() + shares[size_t(position)]);
                           }});
    for (const RozdelRow& row : rows)
        row->setNaklady(RozdelDec::Round(RozdelDec::of(row->Naklady()), PocetMist));
    return rows;
}

// Hot water's split of its parts (basic, consumption, water): the basic part by months, the
// others by the runs' bases.
QList<RozdelRow> RozdelTeplaVoda(const cVyuctovaniPolozkyItem& Item, const std::array<RozdelDec, 3>& castky, int PocetMist,
                                 enmPravidlaRozdeleni Pravidla)
{
    RozdelVoda voda;
    const QList<RozdelRow> rows = RozdelBehy(Item, voda.Pravidla());
    const int count = Item.Obdobi().PocetMesicu();
    const float vodaPolozky = Item.Mnozstvi_vody();
    const std::vector<RozdelBeh> behy = voda.Behy(rows, vodaPolozky, Item.Prumerny_pocet_osob(), Pravidla);
    const bool puvodni = Pravidla == kvrPravidlaRozdeleni_Puvodni;
    const auto spotrebni = RozdelCastku(castky[1], behy, voda.P, vodaPolozky, count, PocetMist, puvodni);
    const auto vody = RozdelCastku(castky[2], behy, voda.P, vodaPolozky, count, PocetMist, puvodni);
    const int merene = RozdelMereneMesice(behy, count);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RozdelRow& row = rows.at(i);
        const int m = row->PocetMesicu();
        row->setZakladni_slozka(RozdelDleMesicu(castky[0], m, count, PocetMist));
        row->setSpotrebni_slozka(spotrebni[size_t(i)]);
        row->setNaklady_voda(vody[size_t(i)]);
        if (behy[size_t(i)].Zaklad == RozdelZaklad::Osoby)
            voda.DleOsob(*row, vodaPolozky);
        else if (behy[size_t(i)].Zaklad == RozdelZaklad::Mesice)
            row->setMnozstvi_vody(float(double(m) * double(vodaPolozky) / double(merene)));
        row->setNaklady_teplo(row->Zakladni_slozka() + row->Spotrebni_slozka());
        row->setNaklady(row->Naklady_teplo() + row->Naklady_voda());
    }
    return rows;
}

// The unit's parts at the prices, unrounded: the chargeable area and the hot water measured.
std::array<RozdelDec, 3> RozdelTeplaVodaKrat(const cVyuctovaniPolozkyItem& Item, const cVyuctovaniPolozkyItem::SlozkyTeplaVoda& Ceny)
{
    const RozdelDec voda = RozdelDec::of(Item.Mnozstvi_vody());
    return {RozdelDec::of(Item.Zapocitatelna_plocha()) * RozdelDec::of(Ceny.Zakladni), voda * RozdelDec::of(Ceny.Spotrebni),
            voda * RozdelDec::of(Ceny.Voda)};
}

cVyuctovaniPolozkyItem::SlozkyTeplaVoda RozdelSouctyTeplaVoda(const QList<RozdelRow>& rows)
{
    cVyuctovaniPolozkyItem::SlozkyTeplaVoda soucty;
    for (const RozdelRow& row : rows) {
        soucty.Zakladni += row->Zakladni_slozka();
        soucty.Spotrebni += row->Spotrebni_slozka();
        soucty.Voda += row->Naklady_voda();
    }
    return soucty;
}

} // namespace

std::shared_ptr<cVyuctovaniOsobyItem> cVyuctovaniPolozkyItem::VytvorOsobu(bool ZakladniUdaje) const
{
    auto row = std::make_shared<cVyuctovaniOsobyItem>();
    row->setVyuctovani(Vyuctovani());
    row->setPolozka(ID());
    row->setPasport(Pasport());
    row->setPoradi(Poradi());
    row->setPodlahova_plocha(Podlahova_plocha());
    row->setZapocitatelna_plocha(Zapocitatelna_plocha());
    if (ZakladniUdaje)
        return row;
    const auto months = m_Obdobi->Mesice();
    if (months.isEmpty())
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    row->setNajemce(months.first()->Najemce());
    row->setObdobiOd(months.first()->Obdobi());
    row->setObdobiDo(months.last()->Obdobi());
    row->setNaklady(Naklady());
    row->setPredepsano(Predepsano());
    row->setNaJednotku(NaJednotku());
    row->setMerna_jednotka(Merna_jednotka());
    row->setMnozstvi_vody(Mnozstvi_vody());
    row->setPrumerny_pocet_osob(Prumerny_pocet_osob());
    row->setZakladni_slozka(Zakladni_slozka());
    row->setSpotrebni_slozka(Spotrebni_slozka());
    row->setNaklady_teplo(Naklady_teplo());
    row->setNaklady_voda(Naklady_voda());
    row->setMereno(RozdelMereno(Mereno()));
    return row;
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_Neurceno() const
{
    return RozdelVysledek(RozdelNakladyMesicu(*this, {}));
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_Osoby() const
{
    return RozdelVysledek(RozdelNakladyMesicu(*this, {.Mesic = [](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int) {
        row.setMereno(RozdelPlus(row.Mereno(), month.Pocet_osob()));
    }}));
}

std::unique_ptr<cVyuctovaniOsoby>
cVyuctovaniPolozkyItem::RozdelOsoby_FixniRovnomerne(int PocetMist, enmPravidlaRozdeleni Pravidla) const
{
    const vb::Currency naJednotku = NaJednotku();
    // A month left uncharged (the flat empty) carries nothing: the charged months carry the cost.
    const QList<RozdelRow> rows = RozdelNakladyMesicu(
        *this,
        {.Zalozeni = [naJednotku](cVyuctovaniOsobyItem& row) { row.setNaJednotku(naJednotku); },
         .Mesic = [](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int) {
             row.setMereno(RozdelPlus(row.Mereno(), month.Mereno()));
         }},
        Pravidla < kvrPravidlaRozdeleni_Soucasne);
    for (const RozdelRow& row : rows)
        row->setNaklady(RozdelDec::Round(RozdelDec::of(row->Naklady()), PocetMist));
    return RozdelVysledek(rows);
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_Plocha(const cVyuctovaniPomery& Pomery, int PocetMist,
                                                                             enmPravidlaRozdeleni Pravidla,
                                                                             std::optional<vb::Currency> Cena) const
{
    // By the present rules the runs share the area times the price unrounded, as with the meters.
    if (Cena && Pravidla >= kvrPravidlaRozdeleni_Soucasne) {
        QList<RozdelRow> rows = RozdelPlocha(*this, Pomery, RozdelMerenoKrat(*this, *Cena), PocetMist, Pravidla);
        if (RozdelSoucet(rows) == Naklady())
            return RozdelVysledek(rows);
    }
    return RozdelVysledek(RozdelPlocha(*this, Pomery, RozdelDec::of(Naklady()), PocetMist, Pravidla));
}

vb::Currency cVyuctovaniPolozkyItem::NakladyPlochyBehu(const cVyuctovaniPomery& Pomery, int PocetMist, vb::Currency Cena) const
{
    return RozdelSoucet(RozdelPlocha(*this, Pomery, RozdelMerenoKrat(*this, Cena), PocetMist, kvrPravidlaRozdeleni_Soucasne));
}

std::optional<vb::Currency> cVyuctovaniPolozkyItem::CenaPlochy(const cVyuctovaniItem& Vyuctovani) const
{
    if (!NaJednotku().isZero())
        return NaJednotku();
    return Vyuctovani.CenaMerneJednotky();
}

std::unique_ptr<cVyuctovaniOsoby>
cVyuctovaniPolozkyItem::RozdelOsoby_Meridla(int PocetMist, enmPravidlaRozdeleni Pravidla, std::optional<vb::Currency> Cena) const
{
    // By the present rules the runs share the unrounded cost, so that a run read alone is its
    // water times the price rounded once; unless the item's cost is not what that gives (typed).
    if (Cena && Pravidla >= kvrPravidlaRozdeleni_Soucasne) {
        QList<RozdelRow> rows = RozdelMeridla(*this, RozdelMerenoKrat(*this, *Cena), PocetMist, Pravidla);
        if (RozdelSoucet(rows) == Naklady_voda())
            return RozdelVysledek(rows);
    }
    return RozdelVysledek(RozdelMeridla(*this, RozdelDec::of(Naklady_voda()), PocetMist, Pravidla));
}

vb::Currency cVyuctovaniPolozkyItem::NakladyVodyBehu(int PocetMist, vb::Currency Cena, enmPravidlaRozdeleni Pravidla) const
{
    return RozdelSoucet(
        RozdelMeridla(*this, RozdelMerenoKrat(*this, Cena), PocetMist, std::max(Pravidla, kvrPravidlaRozdeleni_Soucasne)));
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsobyTeplaVoda(int PocetMist, enmPravidlaRozdeleni Pravidla,
                                                                               std::optional<SlozkyTeplaVoda> Ceny) const
{
    // By the present rules the runs share the parts unrounded, as with the meters.
    if (Ceny && Pravidla >= kvrPravidlaRozdeleni_Soucasne) {
        QList<RozdelRow> rows = RozdelTeplaVoda(*this, RozdelTeplaVodaKrat(*this, *Ceny), PocetMist, Pravidla);
        const SlozkyTeplaVoda soucty = RozdelSouctyTeplaVoda(rows);
        if (soucty.Zakladni == Zakladni_slozka() && soucty.Spotrebni == Spotrebni_slozka() && soucty.Voda == Naklady_voda())
            return RozdelVysledek(rows);
    }
    const std::array<RozdelDec, 3> castky{RozdelDec::of(Zakladni_slozka()), RozdelDec::of(Spotrebni_slozka()),
                                          RozdelDec::of(Naklady_voda())};
    return RozdelVysledek(RozdelTeplaVoda(*this, castky, PocetMist, Pravidla));
}

cVyuctovaniPolozkyItem::SlozkyTeplaVoda cVyuctovaniPolozkyItem::NakladyTeplaVodaBehu(int PocetMist, const SlozkyTeplaVoda& Ceny,
                                                                                    enmPravidlaRozdeleni Pravidla) const
{
    return RozdelSouctyTeplaVoda(RozdelTeplaVoda(*this, RozdelTeplaVodaKrat(*this, Ceny), PocetMist,
                                                 std::max(Pravidla, kvrPravidlaRozdeleni_Soucasne)));
}

std::optional<cVyuctovaniPolozkyItem::SlozkyTeplaVoda> cVyuctovaniPolozkyItem::CenyTeplaVody(const cVyuctovaniItem& Vyuctovani)
{
    // Without measured hot water the parts go by persons, not by a price.
    if (Vyuctovani.Pomerove_namery() == 0.0f)
        return std::nullopt;
    return cVyuctovaniPolozkyItem::SlozkyTeplaVoda{Vyuctovani.Zakladni_slozka_m2(), Vyuctovani.Spotrebni_slozka_m3(),
                                                   Vyuctovani.Merne_naklady_voda()};
}
