/*
 * Gives each unit in the context a tenant and stores the records that hang on the tenancy. For
 * each unit the person is inserted first, because the tenancy and the passport refer to its ID;
 * the title, property group, category and rent form follow, then the residents of a flat and, in a
 * detailed sample, the co-residents. The units are changed in place: the tenant's ID, the head
 * count and the stored tenancy and resident books stay in them for later steps. The first failure
 * stops the run with false.
 */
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
#include "KVRZaklad/passports/modPasportJednotky.h"
#include "KVRZaklad/units/cKategorie.h"
#include "KVRZaklad/units/cMajetkovaSkupina.h"
#include "KVRZaklad/units/cMajetkoveSkupiny.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "tools/samplegen/lib/SampleContext.h"

namespace samplegen {

namespace {

// Kinds of service counted by persons.
const QStringList kSluzbyNaOsobu{QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("06")};

// Returns the new person's ID, or 0 when the insert fails, which the caller takes as the sign to
// stop. The address is that of the unit's building, and the variable symbol is the unit's own, so
// payments can be told apart by unit.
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
    // The first person gets 1001, the second 1002; the numbers stay distinct because the caller's
    // counter runs across all buildings.
    najemnik.setClenskeCislo(QString::number(1000 + poradi));
    najemnik.setDruhClenstvi(1);
    // Membership starts on 1 March of the year the person turns 25, but not later than Od():
    // someone born in 1960 joins on 1 March 1985, while a date on or after Od() is replaced by
    // Od().
    najemnik.setDatumClenstviOd(QDate(osoba.Narozeni.year() + 25, 3, 1) < context.Od()
                                    ? QVariant(QDate(osoba.Narozeni.year() + 25, 3, 1))
                                    : QVariant(context.Od()));
    najemnik.setClenskyPodil(vb::Currency::fromUnits(jednotka.Byt ? 10000 : 20000));
    if (!najemnik.Insert(*context.Connection))
        return 0;
    return najemnik.ID();
}

// The main property groups in use: flats and non-residential spaces; their IDs by code.
struct HlavniSkupiny {
    // Both IDs are set together once the two groups are found; until then they are 0.
    int Byty = 0;
    int Prostory = 0;
};

// The groups are renamed before the book is loaded, so that it reads the new descriptions. They
// are looked up by the codes 1 and 2 and are not created here: if either is missing, the result is
// false and skupiny stays as it was.
bool NastavSkupiny(SampleContext& context, HlavniSkupiny& skupiny)
{
    if (!context.Connection->Execute(QStringLiteral("UPDATE MajetkoveSkupiny SET Popis = 'Bytový fond' WHERE Kod = '1';"))
        || !context.Connection->Execute(QStringLiteral("UPDATE MajetkoveSkupiny SET Popis = 'Nebytové prostory' WHERE Kod = '2';")))
        return false;
    cMajetkoveSkupiny kniha;
    kniha.setConnection(context.Connection);
    kniha.LoadData();
    const auto byty = kniha.FindItem(0, QStringLiteral("1"));
    const auto prostory = kniha.FindItem(0, QStringLiteral("2"));
    if (!byty || !prostory)
        return false;
    skupiny = {byty->ID(), prostory->ID()};
    return true;
}

// The unit's property-group code: the group, the building's number and the unit's number.
QString KodSkupiny(const Jednotka& jednotka)
{
    return (jednotka.Byt ? QStringLiteral("1") : QStringLiteral("2"))
           + modPasportJednotky::CisloDomu(QString::number(jednotka.Dum + 1))
           + modPasportJednotky::CisloObjektu(QString::number(jednotka.Cislo));
}

// Every fifth flat is owned: its title is ownership, with the floor area as the share.
bool Vlastneny(const Jednotka& jednotka)
{
    return jednotka.Byt && jednotka.Cislo % 5 == 0;
}

// The group assignment is stored for every unit, the category for flats only. The code written
// here must equal the one UlozNajem puts into the passport, which is why both take it from
// KodSkupiny.
bool UlozKategoriiASkupinu(SampleContext& context, const Jednotka& jednotka, const HlavniSkupiny& skupiny)
{
    const auto skupina = ZaJednotku<cMajetkovaSkupina>(context, jednotka.Pasport);
    const auto prideleni = Zaznam(context, *skupina);
    prideleni->setSkupina(jednotka.Byt ? skupiny.Byty : skupiny.Prostory);
    prideleni->setKod(KodSkupiny(jednotka));
    prideleni->setPopis(jednotka.Byt ? QStringLiteral("Bytový fond") : QStringLiteral("Nebytové prostory"));
    if (!Uloz(context, *skupina))
        return false;
    if (!jednotka.Byt)
        return true;
    // Mostly the first and the second category, by the unit's number.
    const auto kategorie = ZaJednotku<cKategorie>(context, jednotka.Pasport);
    // The last digit decides: flat 23 gives 3 and the first category, flat 18 gives 8 and the
    // second, flat 19 gives 9 and the third. Flat 20 gives 0 and is again in the first.
    const int poradi = jednotka.Cislo % 10;
    Zaznam(context, *kategorie)->setKategorie(poradi < 6 ? kvrKategorieBytu_I : poradi < 9 ? kvrKategorieBytu_II : kvrKategorieBytu_III);
    return Uloz(context, *kategorie);
}

// Needs jednotka.Najemnik already set, since both the tenancy and the passport take it. The
// tenancy book is kept in the unit rather than in a local, unlike the other books made here.
bool UlozNajem(SampleContext& context, Jednotka& jednotka, const HlavniSkupiny& skupiny)
{
    jednotka.Najemce = ZaJednotku<cNajemce>(context, jednotka.Pasport);
    Zaznam(context, *jednotka.Najemce)->setNajemnik(jednotka.Najemnik);
    const auto vztah = ZaJednotku<cVztahNajemceKBytu>(context, jednotka.Pasport);
    const auto titul = Zaznam(context, *vztah);
    // Flat 10 is owned, flat 11 is held by a cooperative member, and a non-residential unit has a
    // plain tenant whatever its number.
    titul->setVztah(Vlastneny(jednotka) ? kvrVztahNajemce_Vlastnik
                                        : jednotka.Byt ? kvrVztahNajemce_Drustevnik : kvrVztahNajemce_Najemce);
    if (Vlastneny(jednotka))
        titul->setVlastnickyPodil(jednotka.Plocha);
    if (!Uloz(context, *jednotka.Najemce) || !Uloz(context, *vztah) || !UlozKategoriiASkupinu(context, jednotka, skupiny))
        return false;
    // The passport names its current tenant and property group, as the unit card keeps them.
    if (!context.Connection->Execute(QStringLiteral("UPDATE Pasporty SET Najemce = %1, MajetkovaSkupina = %2 WHERE ID = %3;")
                                         .arg(jednotka.Najemnik)
                                         .arg(jet::textLiteral(KodSkupiny(jednotka)))
                                         .arg(jednotka.Pasport)))
        return false;
    if (!jednotka.Byt)
        return true;
    const auto forma = ZaJednotku<cFormaNajemneho>(context, jednotka.Pasport);
    Zaznam(context, *forma)->setFormaNajemneho(kvrFormaNajemneho_Smluvni);
    return Uloz(context, *forma);
}

// The head count is stored before its rows per service are built and stored, so the record they
// belong to exists first. The service IDs come from context.Sluzby, which must already hold the
// codes in kSluzbyNaOsobu.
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

// A unit with one person has no co-residents and counts as done. That also covers the
// non-residential units, whose head count is always 1.
bool UlozSpolubydlici(SampleContext& context, const Jednotka& jednotka, const Osoba& najemce)
{
    if (jednotka.Osob < 2)
        return true;
    const auto spolubydlici = ZaJednotku<cSpolubydlici>(context, jednotka.Pasport);
    const int rok = najemce.Narozeni.year();
    // Counting starts at 1 because the tenant is one of the persons: a flat of four gets a partner
    // and two children.
    for (int i = 1; i < jednotka.Osob; ++i) {
        const bool partner = i == 1;
        // The partner is of the other sex and born within three years of the tenant, a child 22 to
        // 35 years later. For a tenant born in 1960 the ranges are 1957 to 1963 and 1982 to 1995.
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
    HlavniSkupiny skupiny;
    if (!NastavSkupiny(context, skupiny))
        return false;
    int poradi = 0;
    for (Jednotka& jednotka : context.Jednotky) {
        const Osoba najemce = context.Random.NovaOsoba(1950, 1995);
        // The upper limit is one person more than the rooms, at most four: two rooms allow three
        // persons, five rooms still four.
        jednotka.Osob = jednotka.Byt ? context.Random.Between(1, qMin(4, jednotka.Pokoje + 1)) : 1;
        // The ID has to be in the unit before UlozNajem runs, and 0 ends the run before any
        // tenancy is written.
        jednotka.Najemnik = UlozOsobu(context, najemce, jednotka, ++poradi);
        if (jednotka.Najemnik == 0 || !UlozNajem(context, jednotka, skupiny))
            return false;
        if (jednotka.Byt && !UlozObyvatele(context, jednotka))
            return false;
        if (context.Size.Podrobnosti && !UlozSpolubydlici(context, jednotka, najemce))
            return false;
    }
    return true;
}

} // namespace samplegen
