#include "tools/samplegen/lib/SampleCosts.h"

#include "KVRZaklad/costs/cMeridla.h"
#include "KVRZaklad/costs/cMeridlaHodnoty.h"
#include "KVRZaklad/costs/cNaklady.h"
#include "KVRZaklad/costs/cNakladyPolozky.h"
#include "KVRZaklad/costs/enmMeridla.h"
#include "KVRdata/access/cConnection.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// A meter fitted at the start of the earlier year, read every half year since.
bool UlozMeridlo(SampleContext& context, int pasport, int urceni, const QString& popis, const QString& jednotka,
                 float pocatek, float pulrocne)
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
    float stav = pocatek;
    for (int rok = context.Size.Rok - 1; rok <= context.Size.Rok; ++rok) {
        for (const QDate& datum : {QDate(rok, 6, 30), QDate(rok, 12, 31)}) {
            stav += pulrocne * float(context.Random.Between(80, 120)) / 100.0f;
            auto odecet = hodnoty->CreateItem();
            odecet->setHodnota(float(qRound(stav * 10)) / 10.0f);
            odecet->setOdecet(datum);
            hodnoty->Add(odecet, odecet->Key());
        }
    }
    return Uloz(context, *hodnoty);
}

bool UlozVodomery(SampleContext& context, const Jednotka& jednotka)
{
    const float osob = float(jednotka.Osob);
    return UlozMeridlo(context, jednotka.Pasport, kvrMeridlaUrceni_StudenaVoda, QStringLiteral("Vodoměr SV koupelna"),
                       QStringLiteral("m3"), float(context.Random.Between(50, 400)), 9 * osob)
        && UlozMeridlo(context, jednotka.Pasport, kvrMeridlaUrceni_TeplaVoda, QStringLiteral("Vodoměr TV koupelna"),
                       QStringLiteral("m3"), float(context.Random.Between(20, 200)), 5 * osob);
}

struct Faktura {
    const char* Sluzba;
    const char* Popis;
    int Castka;   // Kč a year for a building of 16 flats
};

const Faktura kFaktury[] = {{"01", "Teplárna Horní Lhota a.s. – dodávka tepla", 412000},
                            {"02", "Teplárna Horní Lhota a.s. – ohřev teplé vody", 168000},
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
    for (const Dum& dum : context.Domy) {
        if (!UlozMeridlo(context, dum.Pasport, kvrMeridlaUrceni_Topeni, QStringLiteral("Patní měřič tepla"),
                         QStringLiteral("GJ"), 1200, 310))
            return false;
    }
    for (const Jednotka& jednotka : context.Jednotky) {
        const bool veSkupine = context.Size.MeridlaSkupiny && jednotka.Dum < context.Size.DomuVeSkupine;
        if (jednotka.Byt && (context.Size.Podrobnosti || veSkupine) && !UlozVodomery(context, jednotka))
            return false;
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
