// The split of a settlement item among the tenancy runs of its months: one per-tenant row per
// run, the money shared by the method's basis and each share rounded by itself (no row takes
// up what the rounding leaves of the item).
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"

#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRVystupy/settlement/cVyuctovaniPomery.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <functional>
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
vb::Currency RozdelPodil(vb::Currency value, RozdelDec part, RozdelDec whole, int digits)
{
    return RozdelDec::Share(RozdelDec::of(value) * part, whole, digits);
}

vb::Currency RozdelDleMesicu(vb::Currency value, int months, int count, int digits)
{
    return RozdelPodil(value, RozdelDec::of(qint64(months)), RozdelDec::of(qint64(count)), digits);
}

// part × value ÷ whole to four places, as a Single.
float RozdelMnozstvi(float part, float value, float whole)
{
    return float(RozdelDec::Share(RozdelDec::of(part) * RozdelDec::of(value), RozdelDec::of(whole), 4).toDouble());
}

QList<RozdelRow> RozdelBehy(const cVyuctovaniPolozkyItem& Item, const RozdelPravidla& pravidla)
{
    const auto& months = Item.Obdobi().Items();
    if (months.isEmpty())
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    QList<RozdelRow> rows;
    RozdelRow row;
    int position = 0;
    for (const auto& entry : months) {
        const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
        if (!row || month->Najemce() != row->Najemce()) {
            row = Item.VytvorOsobu(true);
            row->setNajemce(month->Najemce());
            row->setObdobiOd(month->Obdobi());
            if (pravidla.Zalozeni)
                pravidla.Zalozeni(*row);
            rows << row;
        }
        row->setObdobiDo(month->Obdobi());
        row->setPocetMesicu(qint16(row->PocetMesicu() + 1));
        row->setPredepsano(row->Predepsano() + month->Predepsano());
        if (pravidla.Mesic)
            pravidla.Mesic(*row, *month, position);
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

// The months' costs summed per run, unless the months do not add up to the item's cost (a
// cost typed over the months, or prices of two places): then the item's cost by months.
QList<RozdelRow> RozdelNakladyMesicu(const cVyuctovaniPolozkyItem& Item, RozdelPravidla pravidla)
{
    const auto mesic = pravidla.Mesic;
    pravidla.Mesic = [mesic](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int position) {
        row.setNaklady(row.Naklady() + month.Naklady());
        if (mesic)
            mesic(row, month, position);
    };
    QList<RozdelRow> rows = RozdelBehy(Item, pravidla);
    if (Item.Obdobi().NakladyObdobi() != Item.Naklady()) {
        const int count = Item.Obdobi().Count();
        for (const RozdelRow& row : rows)
            row->setNaklady(RozdelDleMesicu(Item.Naklady(), row->PocetMesicu(), count, 4));
    }
    return rows;
}

// The persons and water of the months, per run and for the whole item.
struct RozdelVoda {
    float P = 0.0f;
    float W = 0.0f;
    bool Odecty = false;

    RozdelPravidla Pravidla()
    {
        return {.Mesic = [this](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int) {
            row.setPrumerny_pocet_osob(RozdelPlus(row.Prumerny_pocet_osob(), month.Pocet_osob()));
            P = RozdelPlus(P, month.Pocet_osob());
            row.setMnozstvi_vody(RozdelPlus(row.Mnozstvi_vody(), month.Mnozstvi_vody()));
            W = RozdelPlus(W, month.Mnozstvi_vody());
            if (Odecty && month.ProvedenOdecet())
                row.setProvedenOdecet(true);
        }};
    }
    // Split by persons: the row's share of the item's water and its average persons.
    void DleOsob(cVyuctovaniOsobyItem& row, float vodaPolozky) const
    {
        const float p = row.Prumerny_pocet_osob();
        row.setMnozstvi_vody(RozdelMnozstvi(p, vodaPolozky, P));
        row.setPrumerny_pocet_osob(float(double(p) / row.PocetMesicu()));
    }
};

enum class RozdelZaklad { Voda, Osoby, Mesice };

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
    if (m_Obdobi->Count() == 0)
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    const auto first = cVyuctovaniPolozkyObdobi::Typed(m_Obdobi->Items().first());
    row->setNajemce(first->Najemce());
    row->setObdobiOd(first->Obdobi());
    row->setObdobiDo(cVyuctovaniPolozkyObdobi::Typed(m_Obdobi->Items().last())->Obdobi());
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

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_FixniRovnomerne(int PocetMist) const
{
    const vb::Currency naJednotku = NaJednotku();
    const QList<RozdelRow> rows = RozdelNakladyMesicu(
        *this, {.Zalozeni = [naJednotku](cVyuctovaniOsobyItem& row) { row.setNaJednotku(naJednotku); },
                .Mesic = [](cVyuctovaniOsobyItem& row, const RozdelMonth& month, int) {
                    row.setMereno(RozdelPlus(row.Mereno(), month.Mereno()));
                }});
    for (const RozdelRow& row : rows)
        row->setNaklady(RozdelDec::Round(RozdelDec::of(row->Naklady()), PocetMist));
    return RozdelVysledek(rows);
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_Plocha(const cVyuctovaniPomery& Pomery,
                                                                              int PocetMist) const
{
    if (Pomery.Count() != m_Obdobi->Count())
        throw vb::VbError(vb::err::SubscriptOutOfRange);
    // The item's cost over the months by their coefficients; a month left out weighs 0.
    std::vector<RozdelDec> weights;
    RozdelDec sum;
    for (int i = 0; i < Pomery.Count(); ++i) {
        const bool left = cVyuctovaniPolozkyObdobi::Typed(m_Obdobi->Items().at(i))->VynechatVypocet();
        weights.push_back(left ? RozdelDec() : RozdelDec::of(cVyuctovaniPomery::Typed(Pomery.Items().at(i))->Koeficient()));
        sum = sum + weights.back();
    }
    std::vector<vb::Currency> shares(weights.size());
    if (!sum.isZero()) {
        for (size_t i = 0; i < weights.size(); ++i)
            shares[i] = RozdelPodil(Naklady(), weights[i], sum, 4);
    }
    const float mereno = RozdelMereno(Mereno());
    const QList<RozdelRow> rows =
        RozdelBehy(*this, {.Zalozeni = [mereno](cVyuctovaniOsobyItem& row) { row.setMereno(mereno); },
                           .Mesic = [&shares](cVyuctovaniOsobyItem& row, const RozdelMonth&, int position) {
                               row.setNaklady(row.Naklady() + shares[size_t(position)]);
                           }});
    for (const RozdelRow& row : rows)
        row->setNaklady(RozdelDec::Round(RozdelDec::of(row->Naklady()), PocetMist));
    return RozdelVysledek(rows);
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsoby_Meridla(int PocetMist) const
{
    RozdelVoda voda{.Odecty = true};
    const QList<RozdelRow> rows = RozdelBehy(*this, voda.Pravidla());
    const int count = m_Obdobi->Count();
    for (const RozdelRow& row : rows) {
        const float w = row->Mnozstvi_vody();
        const float p = row->Prumerny_pocet_osob();
        if ((w != 0.0f || row->ProvedenOdecet()) && voda.W != w && Mnozstvi_vody() != 0.0f) {
            row->setNaklady_voda(RozdelPodil(Naklady_voda(), RozdelDec::of(w), RozdelDec::of(Mnozstvi_vody()), PocetMist));
        } else if (p != 0.0f && Prumerny_pocet_osob() != 0.0f) {
            row->setNaklady_voda(RozdelPodil(Naklady_voda(), RozdelDec::of(p), RozdelDec::of(voda.P), PocetMist));
            voda.DleOsob(*row, Mnozstvi_vody());
        } else {
            row->setNaklady_voda(RozdelDleMesicu(Naklady_voda(), row->PocetMesicu(), count, PocetMist));
            row->setMnozstvi_vody(RozdelMnozstvi(float(row->PocetMesicu()), Mnozstvi_vody(), float(count)));
        }
        row->setMereno(row->Mnozstvi_vody());
        row->setNaklady(row->Naklady_voda());
    }
    return RozdelVysledek(rows);
}

std::unique_ptr<cVyuctovaniOsoby> cVyuctovaniPolozkyItem::RozdelOsobyTeplaVoda(int PocetMist) const
{
    RozdelVoda voda;
    const QList<RozdelRow> rows = RozdelBehy(*this, voda.Pravidla());
    const int count = m_Obdobi->Count();
    for (const RozdelRow& row : rows) {
        const int m = row->PocetMesicu();
        const float w = row->Mnozstvi_vody();
        const float p = row->Prumerny_pocet_osob();
        row->setZakladni_slozka(RozdelDleMesicu(Zakladni_slozka(), m, count, PocetMist));
        RozdelZaklad zaklad = RozdelZaklad::Mesice;
        if (w != 0.0f && Mnozstvi_vody() != 0.0f && voda.W != w)
            zaklad = RozdelZaklad::Voda;
        else if (p != 0.0f && Prumerny_pocet_osob() != 0.0f)
            zaklad = RozdelZaklad::Osoby;
        switch (zaklad) {
        case RozdelZaklad::Voda:
            row->setSpotrebni_slozka(RozdelPodil(Spotrebni_slozka(), RozdelDec::of(w), RozdelDec::of(Mnozstvi_vody()), PocetMist));
            row->setNaklady_voda(RozdelPodil(Naklady_voda(), RozdelDec::of(w), RozdelDec::of(Mnozstvi_vody()), PocetMist));
            break;
        case RozdelZaklad::Osoby:
            row->setSpotrebni_slozka(RozdelPodil(Spotrebni_slozka(), RozdelDec::of(p), RozdelDec::of(voda.P), PocetMist));
            row->setNaklady_voda(RozdelPodil(Naklady_voda(), RozdelDec::of(p), RozdelDec::of(voda.P), PocetMist));
            voda.DleOsob(*row, Mnozstvi_vody());
            break;
        case RozdelZaklad::Mesice:
            row->setSpotrebni_slozka(RozdelDleMesicu(Spotrebni_slozka(), m, count, PocetMist));
            row->setNaklady_voda(RozdelDleMesicu(Naklady_voda(), m, count, PocetMist));
            row->setMnozstvi_vody(float(double(m) * double(Mnozstvi_vody()) / double(count)));
            break;
        }
        row->setNaklady_teplo(row->Zakladni_slozka() + row->Spotrebni_slozka());
        row->setNaklady(row->Naklady_teplo() + row->Naklady_voda());
    }
    return RozdelVysledek(rows);
}
