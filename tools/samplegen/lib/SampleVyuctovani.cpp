/*
 * Builds a settled previous year out of this year's sample data. The rent prescriptions are copied
 * a year back and paid, with one debtor and one overpayment, and the payments are matched. Then
 * each building gets one settlement per advance service from its invoices of that year, and the
 * first two buildings are closed, with their results prescribed in April of the sample's year. The
 * order matters, because the closings count the payments and take the settlements gathered in one
 * shared cVyuctovani.
 */
#include "tools/samplegen/lib/SampleVyuctovani.h"

#include "KVRVystupy/settlement/SettlementRows.h"
#include "KVRVystupy/settlement/SettlementStore.h"
#include "KVRVystupy/settlement/cVyuctovani.h"
#include "KVRVystupy/settlement/cVyuctovaniItem.h"
#include "KVRVystupy/settlement/cVyuctovaniService.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverka.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaPolozky.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "KVRZaklad/payments/cPrijatePlatbyItem.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRZaklad/prescriptions/cPredpisyPolozky.h"
#include "KVRZaklad/rent/cNajemneItem.h"
#include "KVRZaklad/rent/enmDruhSluzbyVyuctovani.h"
#include "KVRZaklad/units/cVybaveniBytu.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbVariant.h"
#include "tools/samplegen/lib/SampleContext.h"
#include "tools/samplegen/lib/SampleLedger.h"
#include "tools/samplegen/lib/SamplePredpisyRucni.h"

#include <QHash>

namespace samplegen {

namespace {

// The type of rent prescriptions, copied into the previous year.
constexpr int kVyuctovaniNajemne = 1;

// One row of a query as name and value pairs in column order, so that a whole row can be copied
// without naming its columns.
struct VyuctovaniRadek {
    QList<std::pair<QString, QVariant>> Hodnoty;
    // Names are compared without regard to case. A column the row does not have gives an empty
    // QVariant, which callers turn into a number or a default.
    QVariant Hodnota(const QString& nazev) const
    {
        for (const auto& [name, value] : Hodnoty) {
            if (name.compare(nazev, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

// Reads the whole result into memory and closes the recordset, so callers can write to the same
// tables while they go through the rows. A recordset that did not open gives an empty list, the
// same as a query with no rows.
QList<VyuctovaniRadek> VyuctovaniRadky(const SampleContext& context, const QString& sql)
{
    QList<VyuctovaniRadek> rows;
    cADODBRecordset rs;
    rs.setMainConnection(context.Connection);
    rs.OpenRecordset(sql, adoOpenForwardOnly, adoLockReadOnly);
    for (; rs.State() == adoStateOpen && !rs.isEOF(); rs.MoveNext()) {
        VyuctovaniRadek row;
        for (int i = 0; i < rs.Fields()->Count(); ++i)
            row.Hodnoty.append({rs.Fields()->Item(i).Name(), rs.Fields()->Item(i).Value()});
        rows << row;
    }
    rs.CloseMe();
    return rows;
}

// Year 2024 and month 3 give 202403. The month always has two digits, so the texts sort by time,
// Between works on them in SQL, and right(2) gives the month back.
QString VyuctovaniObdobi(int rok, int mesic)
{
    return QStringLiteral("%1%2").arg(rok).arg(mesic, 2, 10, QLatin1Char('0'));
}

// An empty or invalid date is passed on unchanged. A 29 February becomes 28 February of the year
// before.
QVariant VyuctovaniRokPred(const QVariant& datum)
{
    return datum.toDate().isValid() ? QVariant(datum.toDate().addYears(-1)) : datum;
}

// The first flat's former tenant stayed until the previous year's June; the present one came
// in July. The former tenant's ID, 0 when the agenda has no such flat.
int VyuctovaniZmenaNajemce(const SampleContext& context, const Jednotka& byt)
{
    cNajemce najmy;
    najmy.setConnection(context.Connection);
    najmy.setPasport(byt.Pasport);
    if (!najmy.LoadData())
        return 0;
    const int rok = context.Size.Rok - 1;
    int byvaly = 0;
    for (const auto& held : najmy) {
        const auto najem = cNajemce::Typed(held);
        // The tenancy of the unit's present tenant is moved to start on 1 July; any other tenancy
        // of the unit ends the day before, so the two meet without a gap.
        if (najem->Najemnik() == byt.Najemnik) {
            najem->setPlatiOd(QDate(rok, 7, 1));
        } else {
            najem->setPlatiDo(QDate(rok, 6, 30));
            byvaly = najem->Najemnik();
        }
    }
    // A failed save also gives 0, and the caller treats 0 as a failure of the whole step.
    return najmy.SaveData() ? byvaly : 0;
}

// The equipment a flat's rent charges, by the flat, and the order of its rent's equipment
// component, which its prescription lines carry.
struct VyuctovaniVybaveni {
    int Poradi = 0;
    std::shared_ptr<cVybaveniBytu> Vybaveni;
};

// Finds the rents that have an equipment component and loads the equipment of each such unit once,
// so the copying of prescriptions can price it month by month from memory. A failed load ends it
// with false.
bool VyuctovaniVybaveniBytu(const SampleContext& context, QHash<int, VyuctovaniVybaveni>& podleBytu)
{
    for (const VyuctovaniRadek& r : VyuctovaniRadky(context, QStringLiteral("SELECT Najemne.Pasport, NajemneSlozky.Poradi FROM Najemne "
                                                                            "INNER JOIN NajemneSlozky ON NajemneSlozky.Najemne = "
                                                                            "Najemne.ID WHERE NajemneSlozky.VybaveniBytu = True;"))) {
        const int pasport = vb::CLng(r.Hodnota(QStringLiteral("Pasport")));
        auto vybaveni = ZaJednotku<cVybaveniBytu>(context, pasport);
        if (!vybaveni->LoadData(0))
            return false;
        podleBytu.insert(pasport, {vb::CLng(r.Hodnota(QStringLiteral("Poradi"))), vybaveni});
    }
    return true;
}

// The persons a unit's prescription of the month is made for: the residents of the month, as the
// rent reckons them; `jinak` where none are recorded.
float VyuctovaniOsoby(const SampleContext& context, QHash<int, std::shared_ptr<cPocetObyvatel>>& obyvatele, int pasport,
                      const QString& obdobi, float jinak)
{
    // The first call for a unit puts an empty pointer into the hash and fills it through this
    // reference; the unit's other months reuse the loaded book.
    auto& pocty = obyvatele[pasport];
    if (!pocty) {
        pocty = ZaJednotku<cPocetObyvatel>(context, pasport);
        pocty->LoadData(0);
    }
    const auto platny = pocty->GetValid(cNajemneItem::ObdobiDatum(obdobi));
    return platny ? platny->PocetObyvatel() : jinak;
}

// The previous year's prescriptions: this year's, month by month, with their lines, the
// equipment charged at its rent of the month and a charge per person for the persons of the
// month; the first flat's first half-year in the former tenant's name.
bool VyuctovaniPredpisy(SampleContext& context, const Jednotka& byt, int byvaly, QList<std::shared_ptr<cPredpisyItem>>& nove)
{
    const int rok = context.Size.Rok;
    QHash<int, VyuctovaniVybaveni> vybaveni;
    if (!VyuctovaniVybaveniBytu(context, vybaveni))
        return false;
    // The lines are read in one query and grouped by prescription ID, which spares a query for
    // each prescription. Lines of other prescription types may be among them but are never looked
    // up.
    QHash<int, QList<VyuctovaniRadek>> radky;
    for (const VyuctovaniRadek& r : VyuctovaniRadky(
             context, QStringLiteral("SELECT PredpisyPolozky.* FROM PredpisyPolozky INNER JOIN Predpisy ON "
                                     "PredpisyPolozky.Predpis = Predpisy.ID WHERE Predpisy.Obdobi Between '%1' And '%2' "
                                     "ORDER BY PredpisyPolozky.Predpis, PredpisyPolozky.Poradi, PredpisyPolozky.ID;")
                          .arg(VyuctovaniObdobi(rok, 1), VyuctovaniObdobi(rok, 12))))
        radky[vb::CLng(r.Hodnota(QStringLiteral("Predpis")))] << r;
    cPredpisy predpisy;
    predpisy.setConnection(context.Connection);
    QHash<int, std::shared_ptr<cPocetObyvatel>> obyvatele;
    for (const VyuctovaniRadek& r :
         VyuctovaniRadky(context, QStringLiteral("SELECT * FROM Predpisy WHERE TypPredpisu=%1 AND Obdobi Between '%2' "
                                                 "And '%3' ORDER BY Pasport, Obdobi;")
                                      .arg(kVyuctovaniNajemne)
                                      .arg(VyuctovaniObdobi(rok, 1), VyuctovaniObdobi(rok, 12)))) {
        const auto predpis = predpisy.CreateItem();
        for (const auto& [nazev, hodnota] : r.Hodnoty) {
            // ID and RowGUID identify the source row, so the copy must not carry them; it is a new
            // record.
            if (nazev != QLatin1String("ID") && nazev != QLatin1String("RowGUID"))
                predpis->SetValue(nazev, hodnota);
        }
        const int mesic = predpis->Obdobi().right(2).toInt();
        // The period is moved back before the persons are looked up below, because that lookup
        // goes by the copy's own period and has to find the residents of the earlier year.
        predpis->setObdobi(VyuctovaniObdobi(rok - 1, mesic));
        predpis->setDatumTvorby(VyuctovaniRokPred(predpis->DatumTvorby()));
        predpis->setSplatno(VyuctovaniRokPred(predpis->Splatno()));
        // The year is also replaced inside the description, so that a text naming 2024 names 2023
        // in the copy.
        predpis->setPopis(predpis->Popis().replace(QString::number(rok), QString::number(rok - 1)));
        // A reminder made for this year's prescription does not apply to the copy.
        predpis->setUpominka(0);
        // The copy has the present tenant from the source row; months 1 to 6 of the first flat go
        // to the former one, which agrees with the tenancy dates set by VyuctovaniZmenaNajemce.
        if (predpis->Pasport() == byt.Pasport && mesic <= 6 && byvaly != 0)
            predpis->setNajemnik(byvaly);
        // Only a prescription marked as charged by unit has its persons looked up anew; the others
        // keep the copied number.
        const float osoby = predpis->Jednotkove()
                                ? VyuctovaniOsoby(context, obyvatele, predpis->Pasport(), predpis->Obdobi(), predpis->PocetObyvatel())
                                : predpis->PocetObyvatel();
        predpis->setPocetObyvatel(osoby);
        for (const VyuctovaniRadek& l : radky.value(vb::CLng(r.Hodnota(QStringLiteral("ID"))))) {
            const auto radek = predpis->Polozky()->CreateItem();
            for (const auto& [nazev, hodnota] : l.Hodnoty) {
                // Predpis would tie the line to the source prescription, and Uhrada would bring
                // over what was paid on it, so neither is copied.
                if (nazev != QLatin1String("ID") && nazev != QLatin1String("RowGUID") && nazev != QLatin1String("Predpis")
                    && nazev != QLatin1String("Uhrada"))
                    radek->SetValue(nazev, hodnota);
            }
            // An equipment line is recognised by its order within the rent and is priced for the
            // copied month. Failing that, a line charged by unit is multiplied out: 50 a person
            // for 3 persons gives 150. Other lines keep the copied amount.
            if (const auto v = vybaveni.constFind(predpis->Pasport());
                v != vybaveni.cend() && vb::CLng(l.Hodnota(QStringLiteral("Poradi"))) == v->Poradi)
                radek->setCastka(v->Vybaveni->GetValid(predpis->Obdobi(), true));
            else if (vb::CBool(vb::Nz(l.Hodnota(QStringLiteral("Jednotkove")), false)))
                radek->setCastka(vb::CCur(vb::Nz(l.Hodnota(QStringLiteral("CastkaJednotka")), 0)) * double(osoby));
            predpis->Polozky()->Add(radek, radek->Key());
        }
        // The total is taken after all lines are in, since some were repriced, and the whole of it
        // is still to be paid.
        predpis->setCelkem(predpis->Polozky()->Soucet());
        predpis->setKUhrade(predpis->Celkem());
        nove << predpis;
    }
    return predpisy.UlozPredpisy(nove);
}

// Paid month by month: the second building's first unit misses the last four months, the
// sixth unit of the first pays its December with 300 Kč over. The overpayment's document number.
bool VyuctovaniPlatby(SampleContext& context, const QList<std::shared_ptr<cPredpisyItem>>& predpisy, QString& preplatek)
{
    // Maps a passport to the unit's position in context.Jednotky; the position picks the payer of
    // the overpayment and spreads the payment dates.
    QHash<int, int> poradi;
    int dluznik = -1;
    for (int i = 0; i < context.Jednotky.size(); ++i) {
        poradi.insert(context.Jednotky.at(i).Pasport, i);
        if (dluznik < 0 && context.Jednotky.at(i).Dum == 1)
            dluznik = i;
    }
    int doklad = 0;
    for (const auto& predpis : predpisy) {
        const int jednotka = poradi.value(predpis->Pasport());
        const int mesic = predpis->Obdobi().right(2).toInt();
        // The months from September on are left unpaid, and the skipped months use up no document
        // number.
        if (jednotka == dluznik && mesic >= 9)
            continue;
        // Position 5 is the sixth unit, as positions start at 0.
        const bool navic = jednotka == 5 && mesic == 12;
        cPrijatePlatbyItem platba;
        platba.setNajemnikID(predpis->Najemnik());
        platba.setObdobi(predpis->Obdobi());
        // The day is always between 1 and 14, so it exists in every month. Position 5 in December
        // gives 1 + 17 % 14, that is the 4th.
        platba.setDatum(QDate(context.Size.Rok - 1, mesic, 1 + (jednotka + mesic) % 14));
        platba.setCastka(predpis->Celkem() + vb::Currency::fromUnits(navic ? 300 : 0));
        platba.setMena(QStringLiteral("CZK"));
        platba.setVS(predpis->VS());
        platba.setDoklad(QStringLiteral("BL%1").arg(++doklad, 6, 10, QLatin1Char('0')));
        platba.setPopis(QStringLiteral("Platba nájemného"));
        platba.setVystavil(QStringLiteral("Ukázka"));
        if (!platba.Insert(*context.Connection))
            return false;
        // Handed back so that the caller can pass the document number to SparujPlatby.
        if (navic)
            preplatek = platba.Doklad();
    }
    return true;
}

// How each advance service is settled.
struct VyuctovaniSluzby {
    const char* Kod;
    int Metoda;
    // Goes into the header's OsobyVytah; among the services below only 04 sets it.
    bool Vytah;
};

const VyuctovaniSluzby kVyuctovaniSluzby[] = {
    {"01", kvrDruhSluzbyVyuctovani_Plocha, false},       {"02", kvrDruhSluzbyVyuctovani_TeplaVoda, false},
    {"03", kvrDruhSluzbyVyuctovani_MeridlaPomer, false}, {"04", kvrDruhSluzbyVyuctovani_Osoby, true},
    {"05", kvrDruhSluzbyVyuctovani_Rovnomerne, false},   {"06", kvrDruhSluzbyVyuctovani_Osoby, false},
};

// The water meters that the cold-water settlement reads.
constexpr int kVyuctovaniVodomer = kvrMeridlaUrceni_StudenaVoda;

// Counts only invoices whose period is exactly January to December of the year; one for a part of
// the year is not included. Sum over no rows gives a null, which Nz turns into 0.
vb::Currency VyuctovaniFaktury(const SampleContext& context, int dum, int sluzba, int rok)
{
    const QList<VyuctovaniRadek> r = VyuctovaniRadky(
        context, QStringLiteral("SELECT Sum(NakladyPolozky.Castka) AS Celkem FROM NakladyPolozky INNER JOIN Naklady ON "
                                "NakladyPolozky.Naklady = Naklady.ID WHERE NakladyPolozky.Pasport=%1 AND "
                                "NakladyPolozky.DruhSluzby=%2 AND Naklady.ObdobiOd='%3' AND Naklady.ObdobiDo='%4';")
                     .arg(dum)
                     .arg(sluzba)
                     .arg(VyuctovaniObdobi(rok, 1), VyuctovaniObdobi(rok, 12)));
    return r.isEmpty() ? vb::Currency() : vb::CCur(vb::Nz(r.first().Hodnota(QStringLiteral("Celkem")), 0));
}

// The cost split as the settlement windows take it from the clerk: hot water by its basic
// part (30 % of the heat, by area) and consumption, the water itself 30 % of the whole; the
// consumption and the water shared by the hot-water meters' readings, the water delivered as
// they measured it, heated by 0.3 GJ a cubic metre.
bool VyuctovaniSpocti(cVyuctovaniItem& header, int metoda, vb::Currency naklady)
{
    // The metered total and the area are read from the header below, so CreateStructures of the
    // same service has to run before this function.
    cVyuctovaniService& service = header.Service();
    header.setNaklady(naklady);
    switch (metoda) {
    case kvrDruhSluzbyVyuctovani_Plocha:
        return service.VypocetVyuctovaniPodlaha();
    case kvrDruhSluzbyVyuctovani_Osoby:
        return service.VypocetVyuctovaniOsoby();
    case kvrDruhSluzbyVyuctovani_Rovnomerne:
        return service.VypocetVyuctovaniRovnomerne();
    case kvrDruhSluzbyVyuctovani_MeridlaPomer:
        header.setNaklady_voda(naklady);
        // A cost of 12 000 over 400 metered units gives 30 a unit. With nothing metered the rate
        // is zero, which avoids dividing by zero.
        header.setMerne_naklady_voda(header.Pomerove_namery() != 0.0f ? naklady / double(header.Pomerove_namery())
                                                                       : vb::Currency());
        return service.VypocetVyuctovaniMeridlaPomer();
    default: {
        // For a cost of 100 000 the water is 30 000 and the heat 70 000, of which 21 000 is the
        // basic part and 49 000 the consumption. The remainders are got by subtraction, so the
        // parts add up to the whole even after rounding.
        const vb::Currency voda = naklady * 0.3;
        const vb::Currency teplo = naklady - voda;
        const vb::Currency zakladni = teplo * 0.3;
        header.setNaklady_voda(voda);
        header.setNaklady_teplo(teplo);
        header.setZakladni_slozka(zakladni);
        header.setSpotrebni_slozka(teplo - zakladni);
        if (header.Zapocitatelna_plocha() != 0.0f)
            header.setZakladni_slozka_m2(zakladni / double(header.Zapocitatelna_plocha()));
        const float namereno = header.Pomerove_namery();
        // With 200 cubic metres metered, the heat is 60 GJ, the water costs 150 a cubic metre and
        // the consumption part 245. Without readings these quantities and rates are not set, while
        // the cost parts above are.
        if (namereno != 0.0f) {
            const float teplaVoda = namereno * 0.3f;
            header.setMnozstvi_vody(namereno);
            header.setMnozstvi_teplo(teplaVoda);
            header.setZakladni_cena_voda(voda / double(namereno));
            header.setZakladni_cena_teplo(teplo / double(teplaVoda));
            header.setSpotrebni_slozka_m3(header.Spotrebni_slozka() / double(namereno));
            header.setMerne_naklady_voda(voda / double(namereno));
        }
        return service.VypocetVyuctovaniTeplaVoda();
    }
    }
}

// The building's settlements of the previous year, stored.
bool VyuctovaniDomu(SampleContext& context, const Dum& dum, cVyuctovani& vyuctovani)
{
    // One settlement for each service in kVyuctovaniSluzby, including a service with no invoices,
    // whose cost is then zero.
    const int rok = context.Size.Rok - 1;
    for (const VyuctovaniSluzby& s : kVyuctovaniSluzby) {
        const int sluzba = context.Sluzby.value(QString::fromLatin1(s.Kod));
        auto header = std::make_shared<cVyuctovaniItem>();
        header->setConnection(context.Connection);
        header->setPasport(dum.Pasport);
        header->setDruhSluzby(sluzba);
        header->setMetoda(s.Metoda);
        header->setOsobyVytah(s.Vytah);
        // Only the method that goes by meter ratio names a meter type; the others get 0.
        header->setTypMeridla(s.Metoda == kvrDruhSluzbyVyuctovani_MeridlaPomer ? kVyuctovaniVodomer : 0);
        header->setObdobiOd(VyuctovaniObdobi(rok, 1));
        header->setObdobiDo(VyuctovaniObdobi(rok, 12));
        // The settlements are dated 10 March, ahead of the closing on 1 April.
        header->setDatumZpracovani(QDate(rok + 1, 3, 10));
        header->setZpracoval(QStringLiteral("Ukázka"));
        header->setOznaceni(QStringLiteral("Vyúčtování %1 %2").arg(s.Kod).arg(rok));
        // The three steps depend on each other in this order: the structures supply the areas and
        // readings, the calculation uses them, and the result is then stored through the
        // collection that VyuctovaniZaverka later goes through.
        if (!header->Service().CreateStructures()
            || !VyuctovaniSpocti(*header, s.Metoda, VyuctovaniFaktury(context, dum.Pasport, sluzba, rok))
            || !SettlementStore::UlozVyuctovani(vyuctovani, header))
            return false;
    }
    return true;
}

// The closing of the building's settlements and a prescription of every result but a nil one.
bool VyuctovaniZaverka(SampleContext& context, const Dum& dum, const cVyuctovani& vyuctovani)
{
    const int rok = context.Size.Rok - 1;
    cVyuctovaniZaverka zaverky;
    zaverky.setConnection(context.Connection);
    auto zaverka = std::make_shared<cVyuctovaniZaverkaItem>();
    zaverka->Polozky().setConnection(context.Connection);
    zaverka->setPasport(dum.Pasport);
    zaverka->setObdobiOd(VyuctovaniObdobi(rok, 1));
    zaverka->setObdobiDo(VyuctovaniObdobi(rok, 12));
    zaverka->setDatumZpracovani(QDate(rok + 1, 4, 1));
    zaverka->setZpracoval(QStringLiteral("Ukázka"));
    for (const auto& item : vyuctovani.Items()) {
        // The collection holds the settlements of all buildings, so only this building's may enter
        // its closing.
        if (item->Pasport() == dum.Pasport)
            zaverka->Vyuctovani().Add(item, item->Key());
    }
    // Must come before the loop over the closing's items below, which prescribes the results found
    // in them.
    if (!zaverky.VytvorZaverku(zaverka))
        return false;
    // The items know only the unit's passport, so the variable symbol for the prescription is
    // looked up from the sample's units.
    QHash<int, QString> symboly;
    for (const Jednotka& jednotka : context.Jednotky)
        symboly.insert(jednotka.Pasport, jednotka.VS);
    cPredpisy predpisy;
    predpisy.setConnection(context.Connection);
    for (const auto& entry : zaverka->Polozky().Items()) {
        const auto row = cVyuctovaniZaverkaPolozky::Typed(entry);
        const auto predpis = row->VytvorPredpis();
        if (!predpis)
            return false;
        // A nil result gets no prescription, and its item keeps no link to one.
        if (predpis->Celkem().isZero())
            continue;
        // Period, creation and due date all fall in April after the settled year: for 2023 the
        // period is 202404 and the due date 30 April 2024.
        predpis->setObdobi(VyuctovaniObdobi(rok + 1, 4));
        predpis->setDatumTvorby(QDate(rok + 1, 4, 1));
        predpis->setSplatno(QDate(rok + 1, 4, 30));
        predpis->setVS(symboly.value(row->Pasport()));
        predpis->setPopis(QStringLiteral("Vyúčtování služeb za rok %1").arg(rok));
        predpis->setVystavil(QStringLiteral("Ukázka"));
        // The whole result goes into a single line, so the sum of the lines equals the total that
        // VytvorPredpis worked out.
        const auto radek = predpis->Polozky()->CreateItem();
        radek->SetValue(QStringLiteral("Popis"), QStringLiteral("Výsledek vyúčtování služeb"));
        radek->SetValue(QStringLiteral("Castka"), QVariant::fromValue(predpis->Celkem()));
        predpis->Polozky()->Add(radek, radek->Key());
        if (!predpisy.UlozPredpis(predpis))
            return false;
        // The ID is read only after the prescription has been stored. It is first set in the item
        // and then written by UpdatePredpis, so the closing can be traced to its prescription.
        row->setPredpis(predpis->ID());
        zaverka->Polozky().UpdatePredpis(row->Key());
    }
    return true;
}

} // namespace

bool VytvorVyuctovani(SampleContext& context)
{
    const Jednotka* byt = PrvniByt(context);
    // Without a flat, or with fewer than three buildings, nothing is made and the result is still
    // true: a small sample simply has no settlements.
    if (!byt || context.Domy.size() < 3)
        return true;
    // Runs before the transaction below is opened, so the changed tenancies are saved apart from
    // the prescriptions and payments.
    const int byvaly = VyuctovaniZmenaNajemce(context, *byt);
    QList<std::shared_ptr<cPredpisyItem>> predpisy;
    QString preplatek;
    {
        // Copies, payments and matching belong together: Commit stands last in the chain, so it is
        // reached only when every step before it has succeeded. The block ends the transaction's
        // life before the steps that follow.
        EntityTransaction transaction(context.Connection);
        if (byvaly == 0 || !VyuctovaniPredpisy(context, *byt, byvaly, predpisy)
            || !VyuctovaniPlatby(context, predpisy, preplatek) || !SparujPlatby(context, preplatek) || !transaction.Commit())
            return false;
    }
    // The closings count the payments of the year: every one of them is made before.
    if (!ZaplatNajemDvemaPlatbami(context))
        return false;
    cVyuctovani vyuctovani;
    vyuctovani.setConnection(context.Connection);
    // Every building is settled, but only the first two are closed below; the settlements of the
    // others stay open.
    for (const Dum& dum : context.Domy) {
        if (!VyuctovaniDomu(context, dum, vyuctovani))
            return false;
    }
    return VyuctovaniZaverka(context, context.Domy.at(0), vyuctovani)
        && VyuctovaniZaverka(context, context.Domy.at(1), vyuctovani);
}

} // namespace samplegen
