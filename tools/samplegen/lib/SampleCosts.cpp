#include "tools/samplegen/lib/SampleCosts.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "KVRZaklad/costs/cMeridlaItem.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/vb/VbConvert.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <functional>

namespace samplegen {

namespace {

using UpravaMeridla = std::function<void(cMeridlaItem&)>;

struct Odecet {
    QDate Datum;
    float Stav;
};

float NaDesetiny(float stav)
{
    return float(qRound(stav * 10)) / 10.0f;
}

// The readings of every half year of both years, from the initial state.
QList<Odecet> Pulrocne(SampleContext& context, float pocatek, float pulrocne)
{
    QList<Odecet> odecty;
    float stav = pocatek;
    for (int rok = context.Size.Rok - 1; rok <= context.Size.Rok; ++rok) {
        for (const QDate& datum : {QDate(rok, 6, 30), QDate(rok, 12, 31)}) {
            stav += pulrocne * float(context.Random.Between(80, 120)) / 100.0f;
            odecty.append({datum, NaDesetiny(stav)});
        }
    }
    return odecty;
}

// A meter removed on the day is read on it for the last time: its state then lies between
// the readings around the day by the days passed. What is left in odecty comes after it.
QList<Odecet> DoDemontaze(QList<Odecet>& odecty, const QDate& demontaz, Odecet predchozi)
{
    QList<Odecet> dosud;
    while (!odecty.isEmpty() && odecty.front().Datum <= demontaz) {
        predchozi = odecty.takeFirst();
        dosud.append(predchozi);
    }
    if (!odecty.isEmpty() && predchozi.Datum < demontaz) {
        const Odecet& dalsi = odecty.front();
        const double podil = double(predchozi.Datum.daysTo(demontaz)) / double(predchozi.Datum.daysTo(dalsi.Datum));
        dosud.append({demontaz, NaDesetiny(predchozi.Stav + float(double(dalsi.Stav - predchozi.Stav) * podil))});
    }
    return dosud;
}

// A meter fitted at the start of the earlier year, read every half year since, and on the day
// of its removal for the last time; uprav changes the meter's fields before it is stored. A
// removed meter's last reading and the readings it did not get go to nahrada, for its successor.
bool UlozMeridlo(SampleContext& context, int pasport, int urceni, const QString& popis, const QString& jednotka,
                 float pocatek, float pulrocne, const UpravaMeridla& uprav = {}, QList<Odecet>* nahrada = nullptr)
{
    cMeridla meridla;
    meridla.setConnection(context.Connection);
    auto meridlo = meridla.CreateItem();
    meridlo->setPopis(popis);
    meridlo->setVyrobniCislo(QStringLiteral("%1%2").arg(urceni).arg(context.Random.Between(100000, 999999)));
    meridlo->setMontaz(context.Od());
    meridlo->setRokOvereni(context.Size.Rok - 1);
    meridlo->setDobaPlatnosti(urceni == kvrMeridlaUrceni_TeplaVoda ? 5 : 6);
    meridlo->setMetodaOdectu(kvrMeridlaMetodaOdectu_Kumulovane);
    meridlo->setMerna_jednotka(jednotka);
    meridlo->setPocatecniStav(pocatek);
    if (uprav)
        uprav(*meridlo);
    const auto hodnoty = meridlo->Hodnoty();
    if (context.Size.Hromadne) {
        meridlo->setPasport(pasport);
        meridlo->setUrceni(urceni);
        if (!meridlo->Insert(*context.Connection))
            return false;
        hodnoty->setConnection(context.Connection);
        hodnoty->setMeridlo(meridlo->ID());
        auto prvni = hodnoty->CreateItem();
        prvni->setHodnota(pocatek);
        prvni->setOdecet(context.Od());
        prvni->setPrvniHodnota(true);
        hodnoty->Add(prvni, prvni->Key());
    } else {
        if (!meridla.CreateNewRecord(meridlo, pasport, urceni))
            return false;
        hodnoty->setConnection(context.Connection);
        hodnoty->setMeridlo(meridlo->ID());
    }
    QList<Odecet> odecty = Pulrocne(context, pocatek, pulrocne);
    if (vb::IsDate(meridlo->Demontaz())) {
        QList<Odecet> dosud = DoDemontaze(odecty, vb::CDate(meridlo->Demontaz()).date(), {context.Od(), pocatek});
        if (nahrada) {
            *nahrada = odecty;
            nahrada->prepend(dosud.isEmpty() ? Odecet{context.Od(), pocatek} : dosud.last());
        }
        odecty = dosud;
    }
    for (const Odecet& o : odecty) {
        auto odecet = hodnoty->CreateItem();
        odecet->setHodnota(o.Stav);
        odecet->setOdecet(o.Datum);
        hodnoty->Add(odecet, odecet->Key());
    }
    return Uloz(context, *hodnoty);
}

// The cold-water meter of the first flat was replaced in the autumn of the earlier year: the old
// one removed, its successor fitted the same day with its initial reading.
QDate VymenaVodomeru(const SampleContext& context)
{
    return QDate(context.Size.Rok - 1, 9, 30);
}

// The successor measures from its initial state what the flat used after the change: the
// readings its predecessor would have had after its last one, less that last state.
bool UlozNahradu(SampleContext& context, int pasport, QList<Odecet> odecty)
{
    if (odecty.isEmpty())
        return false;
    const float posledni = odecty.takeFirst().Stav;
    constexpr float kPocatek = 1;
    cMeridla meridla;
    meridla.setConnection(context.Connection);
    auto meridlo = meridla.CreateItem();
    meridlo->setPopis(QStringLiteral("Vodoměr SV koupelna"));
    meridlo->setPoznamka(QStringLiteral("náhrada vodoměru s prošlým ověřením"));
    meridlo->setVyrobniCislo(QStringLiteral("1%1").arg(pasport, 6, 10, QChar(u'0')));
    meridlo->setMontaz(VymenaVodomeru(context));
    meridlo->setRokOvereni(context.Size.Rok - 1);
    meridlo->setDobaPlatnosti(6);
    meridlo->setMerna_jednotka(QStringLiteral("m³"));
    meridlo->setPocatecniStav(kPocatek);
    meridlo->setKonecnyStav(kPocatek);
    if (!meridla.CreateNewRecord(meridlo, pasport, kvrMeridlaUrceni_StudenaVoda))
        return false;
    const auto hodnoty = meridlo->Hodnoty();
    hodnoty->setConnection(context.Connection);
    hodnoty->setMeridlo(meridlo->ID());
    for (const Odecet& o : odecty) {
        auto odecet = hodnoty->CreateItem();
        odecet->setHodnota(NaDesetiny(kPocatek + o.Stav - posledni));
        odecet->setOdecet(o.Datum);
        hodnoty->Add(odecet, odecet->Key());
    }
    return Uloz(context, *hodnoty);
}

bool UlozVodomery(SampleContext& context, const Jednotka& jednotka, bool vymena)
{
    const float osob = float(jednotka.Osob);
    const QDate demontaz = VymenaVodomeru(context);
    const UpravaMeridla odstraneny = [demontaz](cMeridlaItem& m) { m.setDemontaz(demontaz); };
    const float pocatek = float(context.Random.Between(50, 400));
    QList<Odecet> poVymene;
    if (!UlozMeridlo(context, jednotka.Pasport, kvrMeridlaUrceni_StudenaVoda, QStringLiteral("Vodoměr SV koupelna"),
                     QStringLiteral("m³"), pocatek, 9 * osob, vymena ? odstraneny : UpravaMeridla(), &poVymene))
        return false;
    if (vymena && !UlozNahradu(context, jednotka.Pasport, poVymene))
        return false;
    return UlozMeridlo(context, jednotka.Pasport, kvrMeridlaUrceni_TeplaVoda, QStringLiteral("Vodoměr TV koupelna"),
                       QStringLiteral("m³"), float(context.Random.Between(20, 200)), 5 * osob);
}

struct Faktura {
    const char* Sluzba;
    const char* Popis;
    int Castka;   // Kč a year for a building of 16 flats
};

const Faktura kFaktury[] = {{"01", "Teplárna Horní Lhota a.s. – dodávka tepla", 412000},
                            {"02", "Teplárna Horní Lhota a.s. – ohřev teplé vody", 56000},
                            {"03", "Vodovody a kanalizace – vodné a stočné", 121000},
                            {"04", "Výtahy Kříž s.r.o. – servis výtahu", 38500},
                            {"05", "Energie pro domy – elektřina společných prostor", 14200},
                            {"06", "Technické služby obce – odvoz odpadu", 22800}};

bool UlozFakturu(SampleContext& context, const Dum& dum, int podil, const Faktura& f, int rok, int poradi)
{
    cNaklady naklady;
    naklady.setConnection(context.Connection);
    auto doklad = naklady.CreateItem();
    // The earlier year is invoiced whole in January, this one for its first half in July.
    const bool cely = rok < context.Size.Rok;
    const qint64 rocne = qint64(f.Castka) * podil / 16 * (95 + rok % 10) / 100;
    const vb::Currency castka = vb::Currency::fromUnits(cely ? rocne : rocne / 2);
    const QDate vystaveno = cely ? QDate(rok + 1, 1, 10 + poradi) : QDate(rok, 7, 10 + poradi);
    doklad->setDatumVystaveni(vystaveno);
    doklad->setDatumSplatnosti(vystaveno.addDays(30));
    doklad->setDatumUhrady(vystaveno.addDays(25));
    doklad->setDatumOperace(vystaveno);
    // The month appended after the year: "%101" would read as the placeholder %10.
    doklad->setObdobiOd(QString::number(rok) + QStringLiteral("01"));
    doklad->setObdobiDo(QString::number(rok) + (cely ? QStringLiteral("12") : QStringLiteral("06")));
    doklad->setVS(QStringLiteral("%1%2").arg(rok).arg(context.Random.Between(100000, 999999)));
    doklad->setPopis(QString::fromUtf8(f.Popis));
    if (const int dodavatel = context.Dodavatele.value(QString::fromLatin1(f.Sluzba)); dodavatel > 0)
        doklad->setDodavatel(dodavatel);
    doklad->setCelkem(castka);
    auto polozka = doklad->Polozky()->CreateItem();
    polozka->setPasport(dum.Pasport);
    polozka->setDruhSluzby(context.Sluzby.value(QString::fromLatin1(f.Sluzba)));
    polozka->setCastka(castka);
    polozka->setPopis(cely ? QStringLiteral("Vyúčtování za rok %1").arg(rok)
                          : QStringLiteral("Vyúčtování za 1. pololetí %1").arg(rok));
    doklad->Polozky()->Add(polozka, polozka->Key());
    if (!context.Size.Hromadne)
        return naklady.SaveDocument(QString(), doklad);
    return doklad->Insert(*context.Connection) && Uloz(context, *doklad->Polozky());
}

} // namespace

bool VytvorMeridla(SampleContext& context)
{
    // The heating meters carry their correction and were verified in different years, so that
    // some of them are due for replacement this year.
    for (int i = 0; i < context.Domy.size(); ++i) {
        const int overeni = context.Size.Rok - 3 - i % 4;
        const UpravaMeridla uprav = [overeni](cMeridlaItem& m) {
            m.setKoeficient_UF(1.15);
            m.setRokOvereni(overeni);
            m.setDobaPlatnosti(4);
        };
        if (!UlozMeridlo(context, context.Domy[i].Pasport, kvrMeridlaUrceni_Topeni, QStringLiteral("Patní měřič tepla"),
                         QStringLiteral("GJ"), 1200, 310, uprav))
            return false;
    }
    bool vymena = !context.Size.Hromadne;
    for (const Jednotka& jednotka : context.Jednotky) {
        const bool veSkupine = context.Size.MeridlaSkupiny && jednotka.Dum < context.Size.DomuVeSkupine;
        if (!jednotka.Byt || !(context.Size.Podrobnosti || veSkupine))
            continue;
        if (!UlozVodomery(context, jednotka, vymena))
            return false;
        vymena = false;
    }
    return true;
}

bool VytvorNaklady(SampleContext& context)
{
    QHash<int, int> bytyDomu;
    for (const Jednotka& jednotka : context.Jednotky)
        bytyDomu[jednotka.Dum] += jednotka.Byt ? 1 : 0;
    for (int i = 0; i < context.Domy.size(); ++i) {
        for (int rok = context.Size.Rok - 1; rok <= context.Size.Rok; ++rok) {
            int poradi = 0;
            for (const Faktura& f : kFaktury) {
                if (!UlozFakturu(context, context.Domy.at(i), bytyDomu.value(i), f, rok, ++poradi))
                    return false;
            }
        }
    }
    return true;
}

} // namespace samplegen
