#include "tools/samplegen/lib/SampleTenancy.h"

#include "KVRZaklad/persons/cFormaNajemneho.h"
#include "KVRZaklad/persons/cNajemce.h"
#include "KVRZaklad/persons/cNajemniciItem.h"
#include "KVRZaklad/persons/cPocetObyvatel.h"
#include "KVRZaklad/persons/cPocetObyvatelSluzby.h"
#include "KVRZaklad/persons/cSpolubydlici.h"
#include "KVRZaklad/persons/cVztahNajemceKBytu.h"
#include "KVRZaklad/persons/enmFormaNajemneho.h"
#include "KVRZaklad/persons/enmVztahNajemceKBytu.h"
#include "KVRdata/access/cConnection.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// Kinds of service counted by persons.
const QStringList kSluzbyNaOsobu{QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("06")};

int UlozOsobu(SampleContext& context, const Osoba& osoba, const Jednotka& jednotka, int poradi)
{
    const Dum& dum = context.Domy.at(jednotka.Dum);
    cNajemniciItem najemnik;
    najemnik.setTypPoplatnika(1);
    najemnik.setJmeno(osoba.Jmeno);
    najemnik.setPrijmeni(osoba.Prijmeni);
    najemnik.setTitul(context.Size.Podrobnosti ? context.Random.Titul() : QString());
    najemnik.setObec(dum.Mesto.Nazev);
    najemnik.setUlice(dum.Ulice);
    najemnik.setCisloPopisne(dum.CisloPopisne);
    najemnik.setPSC(dum.Mesto.PSC);
    najemnik.setRCICO(osoba.RodneCislo);
    najemnik.setVariabilniSymbol(jednotka.VS);
    najemnik.setClenskeCislo(QString::number(1000 + poradi));
    najemnik.setDruhClenstvi(1);
    najemnik.setDatumClenstviOd(QDate(osoba.Narozeni.year() + 25, 3, 1) < context.Od()
                                    ? QVariant(QDate(osoba.Narozeni.year() + 25, 3, 1))
                                    : QVariant(context.Od()));
    najemnik.setClenskyPodil(vb::Currency::fromUnits(jednotka.Byt ? 10000 : 20000));
    if (!najemnik.Insert(*context.Connection))
        return 0;
    return najemnik.ID();
}

bool UlozNajem(SampleContext& context, Jednotka& jednotka)
{
    jednotka.Najemce = ZaJednotku<cNajemce>(context, jednotka.Pasport);
    Zaznam(context, *jednotka.Najemce)->setNajemnik(jednotka.Najemnik);
    const auto vztah = ZaJednotku<cVztahNajemceKBytu>(context, jednotka.Pasport);
    Zaznam(context, *vztah)->setVztah(jednotka.Byt ? kvrVztahNajemce_Drustevnik : kvrVztahNajemce_Najemce);
    if (!Uloz(context, *jednotka.Najemce) || !Uloz(context, *vztah))
        return false;
    // The passport names its current tenant, as the unit card keeps it.
    if (!context.Connection->Execute(QStringLiteral("UPDATE Pasporty SET Najemce = %1 WHERE ID = %2;")
                                         .arg(jednotka.Najemnik)
                                         .arg(jednotka.Pasport)))
        return false;
    if (!jednotka.Byt)
        return true;
    const auto forma = ZaJednotku<cFormaNajemneho>(context, jednotka.Pasport);
    Zaznam(context, *forma)->setFormaNajemneho(kvrFormaNajemneho_Smluvni);
    return Uloz(context, *forma);
}

bool UlozObyvatele(SampleContext& context, Jednotka& jednotka)
{
    jednotka.Obyvatele = ZaJednotku<cPocetObyvatel>(context, jednotka.Pasport);
    const auto item = Zaznam(context, *jednotka.Obyvatele);
    item->setPocetObyvatel(float(jednotka.Osob));
    item->setOsobyVytah(float(jednotka.Osob));
    if (!Uloz(context, *jednotka.Obyvatele))
        return false;
    const auto sluzby = item->OsobySluzby();
    sluzby->setConnection(context.Connection);
    for (const QString& kod : kSluzbyNaOsobu) {
        auto radek = sluzby->CreateItem();
        radek->setDruhSluzby(context.Sluzby.value(kod));
        radek->setOsoby(float(jednotka.Osob));
        sluzby->Add(radek, radek->Key());
    }
    return Uloz(context, *sluzby);
}

bool UlozSpolubydlici(SampleContext& context, const Jednotka& jednotka, const Osoba& najemce)
{
    if (jednotka.Osob < 2)
        return true;
    const auto spolubydlici = ZaJednotku<cSpolubydlici>(context, jednotka.Pasport);
    const int rok = najemce.Narozeni.year();
    for (int i = 1; i < jednotka.Osob; ++i) {
        const bool partner = i == 1;
        const Osoba osoba = partner ? context.Random.Pribuzny(najemce, !najemce.Zena, rok - 3, rok + 3)
                                    : context.Random.Pribuzny(najemce, context.Random.Chance(50), rok + 22, rok + 35);
        const auto item = Zaznam(context, *spolubydlici);
        item->setJmeno(osoba.Prijmeni + u' ' + osoba.Jmeno);
        item->setRC(osoba.RodneCislo);
        item->setVztah(partner ? (osoba.Zena ? QStringLiteral("manželka") : QStringLiteral("manžel"))
                               : (osoba.Zena ? QStringLiteral("dcera") : QStringLiteral("syn")));
        item->setrEvidencniList(true);
    }
    return Uloz(context, *spolubydlici);
}

} // namespace

bool VytvorNajemniky(SampleContext& context)
{
    int poradi = 0;
    for (Jednotka& jednotka : context.Jednotky) {
        const Osoba najemce = context.Random.NovaOsoba(1950, 1995);
        jednotka.Osob = jednotka.Byt ? context.Random.Between(1, qMin(4, jednotka.Pokoje + 1)) : 1;
        jednotka.Najemnik = UlozOsobu(context, najemce, jednotka, ++poradi);
        if (jednotka.Najemnik == 0 || !UlozNajem(context, jednotka))
            return false;
        if (jednotka.Byt && !UlozObyvatele(context, jednotka))
            return false;
        if (context.Size.Podrobnosti && !UlozSpolubydlici(context, jednotka, najemce))
            return false;
    }
    return true;
}

} // namespace samplegen
