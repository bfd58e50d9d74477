// The readers of the settlement's inputs: meters, areas and prescribed advances.
#include "KVRVystupy/settlement/cVyuctovaniService.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementDecimal.h"
#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozky.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyObdobi.h"
#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cMeridlaPasportu.h"
#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportItems.h"
#include "platform/core/jet/JetTypes.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbRound.h"
#include "platform/core/vb/VbVariant.h"
#include "platform/core/vberror/VbError.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo of one flat or space.
using VstupyPlochy = std::array<QVariant, 4>;

// The rows of the flats (or spaces) `ids` of the table.
QHash<int, VstupyPlochy> VstupyNactiPlochy(const std::shared_ptr<cConnection>& connection, const QString& table,
                                          const QStringList& ids)
{
    QHash<int, VstupyPlochy> rows;
    if (ids.isEmpty())
        return rows;
    SettlementRows::Read(connection,
                         QStringLiteral("SELECT ID, Celkova_plocha, Podlahova_plocha, Zapocitatelna_tuv, Zapocitatelna_teplo "
                                        "FROM %1 WHERE ID IN (%2) ORDER BY ID;")
                             .arg(table, ids.join(QStringLiteral(", "))),
                         [&](const QVariantList& row) {
                             rows.insert(vb::CLng(row.at(0)), VstupyPlochy{row.at(1), row.at(2), row.at(3), row.at(4)});
                         });
    return rows;
}

float VstupyPlocha(const QVariant& value)
{
    return vb::isNullOrEmpty(value) ? 0.0f : vb::CSng(value);
}

void VstupyChybiRadek()
{
    throw vb::VbError(jet::err::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

void VstupyPridejZaznam(cVyuctovaniPolozkyItem& Item, const cMeridlaItem& Meridlo, const QString& Obdobi, float Pocatecni,
                        float Konecny, float Spotreba)
{
    auto zaznam = std::make_shared<cVyuctovaniMeridlaItem>();
    zaznam->setVyrobni_cislo(Meridlo.VyrobniCislo());
    zaznam->setPopis(Meridlo.Popis());
    zaznam->setObdobi(Obdobi);
    zaznam->setPocatecni_stav(Pocatecni);
    zaznam->setKonecny_stav(Konecny);
    zaznam->setSpotreba(Spotreba);
    Item.Meridla().Add(zaznam, zaznam->Key());
}

void VstupyJednotka(QString& Jednotka, const cMeridlaItem& Meridlo)
{
    if (Jednotka.isEmpty() && !Meridlo.Merna_jednotka().isEmpty())
        Jednotka = Meridlo.Merna_jednotka();
}

// The hand-over days of the item's tenancies that ended within a month their successor took,
// each with the leaver's last month: the month before. Before the first month it is the year
// before's, where the reading opens the period as it opens the whole period. A hand-over reading
// is dated any day from the leaver's last to the next tenancy's first, across an empty spell
// between them: it closes the leaver's part.
cMeridlaHodnoty::KonceNajmu VstupyKonceNajmu(const cVyuctovaniPolozkyItem& Item)
{
    cMeridlaHodnoty::KonceNajmu konce;
    for (const auto& entry : Item.Obdobi().Items()) {
        const auto month = cVyuctovaniPolozkyObdobi::Typed(entry);
        const QDate konec = month->KonecPredchozihoNajmu();
        if (!konec.isValid())
            continue;
        const QString mesic = month->ObdobiDateLO().addMonths(-1).toString(QStringLiteral("yyyyMM"));
        const QDate zacatek = std::max(month->ZacatekDalsihoNajmu(), konec.addDays(1));
        for (QDate den = konec; den <= zacatek; den = den.addDays(1))
            if (!konce.contains(den))
                konce.insert(den, mesic);
    }
    return konce;
}

// What a unit of a heating meter's consumption counts: its radiator's factor, 1 where none is set
// (and for every other meter).
float VstupyKoeficient(const cMeridlaItem& Meridlo)
{
    if (Meridlo.Urceni() != kvrMeridlaUrceni_Topeni)
        return 1.0f;
    const std::optional<double> k = vb::TryCDbl(Meridlo.Value(cMeridlaItem::Col::Koeficient_UF));
    return k && *k > 0 ? float(*k) : 1.0f;
}

float VstupyZapocteno(float Spotreba, float Koeficient)
{
    return Koeficient == 1.0f ? Spotreba : SettlementDecimal::RoundSingle(Spotreba * Koeficient, 4);
}

// The months' consumption as counted: times the meter's factor; the register states as read.
void VstupyZapocti(cMeridlaHodnoty::Mesice& Mesice, float Koeficient)
{
    for (auto it = Mesice.begin(); it != Mesice.end(); ++it)
        it->Spotreba = VstupyZapocteno(it->Spotreba, Koeficient);
}

bool VstupyZaObdobi(const cMeridlaItem& Meridlo)
{
    return Meridlo.MetodaOdectu() == kvrMeridlaMetodaOdectu_Obdobi;
}

// The readings that bound a run of months: the state the meter was read at before its first
// month (else the period's opening) and the first reading in or after its last month (else the
// period's last state). What the run used is its share of their difference, never a state read.
std::pair<float, float> VstupyMeze(const cMeridlaHodnoty::Mesice& Mesice, const QString& Prvni, const QString& Posledni)
{
    auto od = Mesice.constFind(Prvni);
    auto az = Mesice.constFind(Posledni);
    if (od == Mesice.cend() || az == Mesice.cend())
        return {Mesice.value(Prvni).Pocatecni, Mesice.value(Posledni).Konecny};
    while (od != Mesice.cbegin() && !std::prev(od)->Odecet)
        --od;
    while (az != Mesice.cend() && !az->Odecet)
        ++az;
    return {od->Pocatecni, az == Mesice.cend() ? std::prev(az)->Konecny : az->Konecny};
}

// What a meter measured for a tenancy inside a month another tenant held: his part of the month.
struct VstupyCast {
    QString Obdobi;
    int Najemce;
    cMeridlaHodnoty::Cast Odecty;
};

// The parts of the item's months the meter measured, taken out of the months the split counted
// them for: the month's tenant then starts where the part ended (or, a part the month before
// held, that month's tenant ends where it began).
QList<VstupyCast> VstupyCasti(const cVyuctovaniPolozkyItem& Item, cMeridlaHodnoty& Hodnoty, cMeridlaHodnoty::Mesice& Mesice,
                              const QString& ObdobiOd, const QString& ObdobiDo, const cMeridlaHodnoty::KonceNajmu& Konce,
                              float Koeficient)
{
    QList<VstupyCast> casti;
    for (const auto& month : Item.Obdobi().Mesice()) {
        for (const auto& najem : month->NajmyUvnitr()) {
            std::optional<cMeridlaHodnoty::Cast> cast = Hodnoty.SpotrebaCasti(ObdobiOd, ObdobiDo, Konce, najem.Dny);
            if (!cast || !Mesice.contains(cast->Mesic))
                continue;
            cast->Spotreba = VstupyZapocteno(cast->Spotreba, Koeficient);
            cMeridlaHodnoty::Mesic& mesic = Mesice[cast->Mesic];
            mesic.Spotreba = float(std::max(0.0, vb::RoundHalfEven(double(mesic.Spotreba) - double(cast->Spotreba), 4)));
            if (cast->Mesic == month->Obdobi())
                mesic.Pocatecni = cast->Konecny;
            else
                mesic.Konecny = cast->Pocatecni;
            casti.append({month->Obdobi(), najem.Najemce, *cast});
        }
    }
    return casti;
}

// One record of the meter per run of months with one tenant that used or read something, named
// by the run's last month: each tenant's letter lists his own span, between the readings that
// bound it; of a meter read per period, what the readings reaching into it read, whole. A meter
// that gave none is listed once for the whole period.
void VstupyZaznamyBehu(cVyuctovaniPolozkyItem& Item, const cMeridlaItem& Meridlo, const cMeridlaHodnoty::Mesice& Mesice,
                       const QString& ObdobiOd, const QString& ObdobiDo, const QList<VstupyCast>& Casti)
{
    const auto months = Item.Obdobi().Mesice();
    bool zapsano = !Casti.isEmpty();
    // A part's record between the readings that bound it, named by its month.
    for (const VstupyCast& cast : Casti)
        VstupyPridejZaznam(Item, Meridlo, cast.Obdobi, cast.Odecty.Pocatecni, cast.Odecty.Konecny, cast.Odecty.Spotreba);
    for (qsizetype i = 0; i < months.size();) {
        const auto& first = months.at(i);
        double spotreba = 0;
        bool odecet = false;
        qsizetype j = i;
        for (; j < months.size() && months.at(j)->Najemce() == first->Najemce(); ++j) {
            const cMeridlaHodnoty::Mesic mesic = Mesice.value(months.at(j)->Obdobi());
            spotreba += double(mesic.Spotreba);
            odecet = odecet || mesic.Odecet;
        }
        const auto& last = months.at(j - 1);
        const float mnozstvi = float(vb::RoundHalfEven(spotreba, 4));
        if (mnozstvi != 0.0f || odecet) {
            const auto [pocatecni, konecny] = VstupyZaObdobi(Meridlo)
                ? std::pair{0.0f, Meridlo.Hodnoty()->OdectenoZaMesice(ObdobiOd, ObdobiDo, first->Obdobi(), last->Obdobi())}
                : VstupyMeze(Mesice, first->Obdobi(), last->Obdobi());
            VstupyPridejZaznam(Item, Meridlo, last->Obdobi(), pocatecni, konecny, mnozstvi);
            zapsano = true;
        }
        i = j;
    }
    if (!zapsano) {
        const float stav = Mesice.isEmpty() ? 0.0f : Mesice.first().Pocatecni;
        VstupyPridejZaznam(Item, Meridlo, QString(), stav, VstupyZaObdobi(Meridlo) ? 0.0f : stav, 0.0f);
    }
}

} // namespace

bool cVyuctovaniService::NactiMeridla()
{
    const bool read = modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiMeridla"), false, [&] {
        Status(QStringLiteral("načtení stavů měřidel ..."));
        MaxValue(m_PocetPolozek);
        m_Meridla->setUrceni(m_Vyuctovani->TypMeridla());
        const auto items = Polozky();
        // The meters of every unit by one read, their readings by another.
        QList<int> pasporty;
        for (const auto& item : items)
            pasporty << item->Pasport();
        const cMeridlaPasportu davka(m_Meridla->Connection(), pasporty, m_Meridla->Urceni());
        QStringList presahujici;
        for (const auto& item : items) {
            QString jednotka;
            NactiMeridlaPolozky(item, davka, jednotka, presahujici);
            item->setMerna_jednotka(jednotka);
            if (m_Vyuctovani->Merna_jednotka().isEmpty())
                m_Vyuctovani->setMerna_jednotka(jednotka);
            ValueInc();
        }
        float celkem = 0.0f;
        for (const auto& item : items)
            celkem = SettlementDecimal::RoundSingle(celkem + item->Mnozstvi_vody(), 3);
        m_Vyuctovani->setPomerove_namery(celkem);
        if (!presahujici.isEmpty())
            prompt::msgBox(QStringLiteral("Odečty těchto měřidel jsou za období, které přesahuje období vyúčtování, a nejsou "
                                          "ve vyúčtování započteny:\n%1\n\nZadejte odečty za období uvnitř období "
                                          "vyúčtování, nebo upravte období vyúčtování.")
                               .arg(presahujici.join(u'\n')),
                           prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Vyúčtování"));
        return true;
    });
    modVystupy::ErrObject()->Clear();
    return read;
}

void cVyuctovaniService::NactiMeridlaPolozky(const PolozkaPtr& Polozka, const cMeridlaPasportu& Davka, QString& Jednotka,
                                             QStringList& Presahujici)
{
    cVyuctovaniPolozkyItem& Item = *Polozka;
    Item.setMereno(QVariant(0.0f));
    if (!Davka.Nacteno())
        return;
    const QString od = m_Vyuctovani->ObdobiOd();
    const QString do_ = m_Vyuctovani->ObdobiDo();
    const cMeridlaHodnoty::KonceNajmu konce = VstupyKonceNajmu(Item);
    const auto uzel = m_Pasporty->Item(QStringLiteral("ID") + QString::number(Item.Pasport()));
    const QString jednotka = uzel ? vb::CStr(vb::Nz(uzel->Pasport()->Caption(), QString())) : QString();
    for (const auto& meridlo : Davka.Meridla(Item.Pasport())) {
        const auto hodnoty = meridlo->Hodnoty();
        if (!hodnoty->HaveConnection())
            hodnoty->setConnection(m_Meridla->Connection());
        for (const QString& obdobi : hodnoty->Presahujici(od, do_))
            Presahujici << QStringLiteral("%1: %2 %3 (%4)").arg(jednotka, meridlo->Popis(), meridlo->VyrobniCislo(), obdobi);
        VstupyJednotka(Jednotka, *meridlo);
        if (!Item.Zmena_najemce()) {
            NactiMeridloObdobi(Item, *meridlo, konce);
            continue;
        }
        // Month by month: each month's share to its tenant, one record per tenant's span.
        cMeridlaHodnoty::Mesice mesice = hodnoty->SpotrebaMesicu(od, do_, konce);
        const float koeficient = VstupyKoeficient(*meridlo);
        VstupyZapocti(mesice, koeficient);
        const QList<VstupyCast> casti = VstupyCasti(Item, *hodnoty, mesice, od, do_, konce, koeficient);
        const auto pridej = [&Item](cVyuctovaniPolozkyObdobiItem& month, float spotreba, bool odecet) {
            month.setProvedenOdecet(month.ProvedenOdecet() || odecet);
            month.setMnozstvi_vody(month.Mnozstvi_vody() + spotreba);
            month.setMereno(month.Mereno() + spotreba);
            Item.setMnozstvi_vody(Item.Mnozstvi_vody() + spotreba);
            Item.setMereno(QVariant(spotreba + vb::CSng(Item.Mereno())));
        };
        for (const auto& month : Item.Obdobi().Mesice()) {
            const cMeridlaHodnoty::Mesic mesic = mesice.value(month->Obdobi());
            pridej(*month, mesic.Spotreba, mesic.Odecet);
        }
        for (const VstupyCast& cast : casti)
            pridej(*Item.Obdobi().Cast(cast.Obdobi, cast.Najemce), cast.Odecty.Spotreba, true);
        VstupyZaznamyBehu(Item, *meridlo, mesice, od, do_, casti);
    }
    Item.CheckZmenaNajemce();
    ItemChange.Raise(Polozka);
}

void cVyuctovaniService::NactiMeridloObdobi(cVyuctovaniPolozkyItem& Item, cMeridlaItem& Meridlo,
                                            const cMeridlaHodnoty::KonceNajmu& Konce)
{
    const auto hodnoty = Meridlo.Hodnoty();
    bool bylOdecet = false;
    const float spotreba = VstupyZapocteno(
        hodnoty->HodnotaObdobi(m_Vyuctovani->ObdobiOd(), m_Vyuctovani->ObdobiDo(), bylOdecet, QString(), Konce),
        VstupyKoeficient(Meridlo));
    Item.setMnozstvi_vody(Item.Mnozstvi_vody() + spotreba);
    Item.setMereno(QVariant(spotreba + vb::CSng(Item.Mereno())));
    VstupyPridejZaznam(Item, Meridlo, QString(), hodnoty->Obdobi_Pocatecni_stav(), hodnoty->Obdobi_Konecny_stav(), spotreba);
}

bool cVyuctovaniService::NactiRozmeryPodlahy(bool PlochyTUV)
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiRozmeryPodlahy"), false, [&] {
        Status(QStringLiteral("načtení rozměrů prostor ..."));
        MaxValue(m_PocetPolozek);
        // The units' rows of each table read at once, then found by ID.
        const auto items = Polozky();
        QList<std::shared_ptr<cPasport>> pasporty;
        QStringList idsBytu;
        QStringList idsProstor;
        for (const auto& item : items) {
            const auto node = m_Pasporty->Item(QStringLiteral("ID") + QString::number(item->Pasport()));
            pasporty << (node ? node->Pasport() : nullptr);
            if (!node)
                break;
            const QString source = QString::number(vb::CLng(vb::Nz(node->Pasport()->PasportSource(), 0)));
            if (node->Pasport()->PasportType() == kvrTypPasportuByt)
                idsBytu << source;
            else if (node->Pasport()->PasportType() == kvrTypPasportuProstor)
                idsProstor << source;
        }
        const auto byty = VstupyNactiPlochy(m_Connection, QStringLiteral("PasportyByty"), idsBytu);
        const auto prostory = VstupyNactiPlochy(m_Connection, QStringLiteral("PasportyProstory"), idsProstor);
        const int typPlochy = m_Vyuctovani->Typ_plochy();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const auto& item = items.at(i);
            const auto pasport = i < pasporty.size() ? pasporty.at(i) : nullptr;
            if (!pasport)
                throw vb::VbError(vb::err::ObjectNotSet);
            const QHash<int, VstupyPlochy>* table = pasport->PasportType() == kvrTypPasportuByt ? &byty
                : pasport->PasportType() == kvrTypPasportuProstor ? &prostory : nullptr;
            if (table) {
                const auto row = table->constFind(vb::CLng(vb::Nz(pasport->PasportSource(), 0)));
                if (row == table->cend())
                    VstupyChybiRadek();
                if (!PlochyTUV) {
                    const float plocha = typPlochy >= 1 && typPlochy <= 4 ? VstupyPlocha(row->at(typPlochy - 1)) : 0.0f;
                    item->setMereno(QVariant(plocha));
                    item->setMerna_jednotka(QStringLiteral("m2"));
                } else {
                    item->setPodlahova_plocha(VstupyPlocha(row->at(1)));
                    item->setZapocitatelna_plocha(VstupyPlocha(row->at(2)));
                }
            }
            ItemChange.Raise(item);
            ValueInc();
        }
        if (!PlochyTUV) {
            float soucet = 0.0f;
            for (const auto& item : items)
                soucet += vb::CSng(item->Mereno());
            m_Vyuctovani->setMereno(QVariant(SettlementDecimal::RoundSingle(soucet, 3)));
        } else {
            SectiPlochyTUV();
        }
        return true;
    });
}

void cVyuctovaniService::SectiPlochyTUV()
{
    float podlahova = 0.0f;
    float zapocitatelna = 0.0f;
    for (const auto& item : Polozky()) {
        podlahova = SettlementDecimal::RoundSingle(podlahova + item->Podlahova_plocha(), 2);
        zapocitatelna = SettlementDecimal::RoundSingle(zapocitatelna + item->Zapocitatelna_plocha(), 2);
    }
    m_Vyuctovani->setPodlahova_plocha(podlahova);
    m_Vyuctovani->setZapocitatelna_plocha(zapocitatelna);
}

bool cVyuctovaniService::NactiProchyTUV()
{
    const bool read = modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiProchyTUV"), false, [&] {
        m_Vyuctovani->setTyp_plochy(kvrVyuctovaniPlocha_TUV);
        const bool rozmery = NactiRozmeryPodlahy(true);
        Status(QStringLiteral("výpočet celkových rozměrů ..."));
        SectiPlochyTUV();
        return rozmery;
    });
    modVystupy::ErrObject()->Clear();
    return read;
}

bool cVyuctovaniService::NactiPredesaneZalohy()
{
    return modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiPredesaneZalohy"), false, [&] {
        Status(QStringLiteral("načtení předepsaných záloh ..."));
        MaxValue(m_PocetPolozek);
        // One query for the units and the period. The service is compared as a computed value:
        // a plain condition on it would lead the engine through all the service's lines of the
        // file instead of the units' prescriptions.
        QHash<int, QList<std::pair<QString, vb::Currency>>> radky;
        const int druhSluzby = m_Vyuctovani->DruhSluzby();
        // The meters' methods charge a unit what it measured, with advances or without.
        const int metoda = m_Vyuctovani->Metoda();
        const bool meridly = metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer || metoda == kvrDruhSluzbyVyuctovani_MeridlaPrimo
            || metoda == kvrDruhSluzbyVyuctovani_TeplaVoda;
        SettlementRows::Read(
            m_Connection,
            QStringLiteral("SELECT Predpisy.Pasport, Predpisy.Obdobi, PredpisyPolozky.Castka AS Predepsano, "
                           "PredpisyPolozky.DruhSluzby FROM Predpisy INNER JOIN PredpisyPolozky ON Predpisy.ID = "
                           "PredpisyPolozky.Predpis WHERE Predpisy.Pasport IN %1 AND Predpisy.Obdobi >= %2 AND "
                           "Predpisy.Obdobi <= %3 AND PredpisyPolozky.DruhSluzby + 0 = %4;")
                .arg(PasportyPolozek(), jet::textLiteral(m_Vyuctovani->ObdobiOd()), jet::textLiteral(m_Vyuctovani->ObdobiDo()),
                     jet::numberLiteral(druhSluzby).value_or(QStringLiteral("0"))),
            [&](const QVariantList& row) {
                if (vb::isNullOrEmpty(row.at(0)) || vb::isNullOrEmpty(row.at(3)) || vb::CLng(row.at(3)) != druhSluzby)
                    return;
                radky[vb::CLng(row.at(0))].append(
                    {vb::CStr(vb::Nz(row.at(1), QString())), vb::CCur(vb::Nz(row.at(2), 0))});
            });
        for (const auto& item : Polozky()) {
            const auto lines = radky.value(item->Pasport());
            item->setVynechatVypocet(lines.isEmpty());
            vb::Currency soucet;
            for (const auto& [obdobi, castka] : lines) {
                soucet += castka;
                const auto month = item->Obdobi().ObdobiItem(obdobi);
                if (!month)
                    throw vb::VbError(vb::err::ObjectNotSet);
                month->setPredepsano(castka + month->Predepsano());
                month->setVynechatVypocet(false);
                month->setPoznamka(QString());
            }
            item->setPredepsano(soucet);
            if (item->VynechatVypocet() && !meridly)
                item->setPoznamka(QStringLiteral("služba není předepisována -> nejsou přiděleny náklady"));
            ItemChange.Raise(item);
            ValueInc();
        }
        return true;
    });
}

void cVyuctovaniService::NactiMeridlaDomu()
{
    cVyuctovaniItem& header = *m_Vyuctovani;
    m_Meridla->Clear();
    m_Meridla->setPasport(header.Pasport());
    const bool allow = header.AllowChangeEvent();
    header.setAllowChangeEvent(true);
    header.setMereno(QVariant(0.0f));
    modVystupy::Trap(QStringLiteral("cVyuctovaniService.NactiMeridlaDomu"), false, [&] {
        if (!m_Meridla->LoadData(0, 0))
            return false;
        for (const auto& entry : m_Meridla->Items()) {
            const auto meridlo = cMeridla::Typed(entry);
            meridlo->Hodnoty()->setConnection(m_Meridla->Connection());
            bool bylOdecet = false;
            const float spotreba = meridlo->Hodnoty()->HodnotaObdobi(header.ObdobiOd(), header.ObdobiDo(), bylOdecet);
            header.setMereno(QVariant(spotreba + vb::CSng(header.Mereno())));
        }
        return true;
    });
    header.setAllowChangeEvent(allow);
}
