/*
 * Looks for rows whose reference column names a record that no longer exists. Two fixed tables
 * list the columns to examine, and each of the two public functions walks its table, runs one
 * query per entry and gathers text lines, so an empty list means nothing was found missing.
 * Sirotci checks numeric IDs against another table of the same database; SirotciSIPO checks text
 * codes against a list that the caller brings. Both only read, and a column whose query fails
 * becomes a line of its own instead of ending the run.
 */
#include "tools/samplegen/lib/SampleOdkazy.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"

namespace samplegen {

namespace {

// One reference: column Sloupec of table Tabulka holds values of ID in table Cil. The strings go
// into the SQL text as they stand, without quoting or brackets, so they must be plain identifiers.
struct Odkaz {
    const char* Tabulka;
    const char* Sloupec;
    const char* Cil;
};

// A new table or column that names a record by ID needs an entry here, otherwise its orphans go
// unreported. A table appears once for each such column, as MeridlaProtokoly does for Pasport and
// Pasport_objekt, and may name itself, as Pasporty does through ParentID.
const Odkaz kOdkazy[] = {
    // units
    {"Dodavatele", "Pasport", "Pasporty"}, {"Duvernik", "Pasport", "Pasporty"}, {"FondOprav", "Pasport", "Pasporty"},
    {"FormaNajemneho", "Pasport", "Pasporty"}, {"HlasovaniUcastnici", "Pasport", "Pasporty"},
    {"Kategorie", "Pasport", "Pasporty"}, {"Klozet", "Pasport", "Pasporty"}, {"Koupelna", "Pasport", "Pasporty"},
    {"MajetkovaSkupina", "Pasport", "Pasporty"}, {"Meridla", "Pasport", "Pasporty"},
    {"MeridlaProtokoly", "Pasport", "Pasporty"}, {"MeridlaProtokoly", "Pasport_objekt", "Pasporty"},
    {"Mistnosti", "Pasport", "Pasporty"}, {"Najemce", "Pasport", "Pasporty"}, {"Najemne", "Pasport", "Pasporty"},
    {"NajemneDruh", "Pasport", "Pasporty"}, {"NajemneSlevy", "Pasport", "Pasporty"},
    {"NajemZakladni", "Pasport", "Pasporty"}, {"NakladyPolozky", "Pasport", "Pasporty"},
    {"PasportyHodnoty", "PasportID", "Pasporty"}, {"PasportyPatra", "PasportID", "Pasporty"},
    {"PocetObyvatel", "Pasport", "Pasporty"}, {"Predpisy", "Pasport", "Pasporty"},
    {"PrijatePlatby", "PasportID", "Pasporty"}, {"Revize", "Pasport", "Pasporty"},
    {"Spolubydlici", "Pasport", "Pasporty"}, {"TypBytu", "Pasport", "Pasporty"}, {"Upominky", "Pasport", "Pasporty"},
    {"VybaveniBytu", "Pasport", "Pasporty"}, {"Vytahy", "PasportID", "Pasporty"},
    {"VytahyCastky", "PasportID", "Pasporty"}, {"Vytapeni", "Pasport", "Pasporty"},
    {"Vyuctovani", "Pasport", "Pasporty"}, {"VyuctovaniOsoby", "Pasport", "Pasporty"},
    {"VyuctovaniPolozky", "Pasport", "Pasporty"}, {"VyuctovaniZaverka", "Pasport", "Pasporty"},
    {"VyuctovaniZaverkaPolozky", "Pasport", "Pasporty"}, {"VztahNajemce", "Pasport", "Pasporty"},
    {"ZelorKVRID", "Pasport", "Pasporty"}, {"Pasporty", "ParentID", "Pasporty"},
    // persons
    {"Najemce", "Najemnik", "Najemnici"}, {"Predpisy", "Najemnik", "Najemnici"},
    {"PrijatePlatby", "NajemnikID", "Najemnici"}, {"Upominky", "Najemce", "Najemnici"},
    {"VyuctovaniOsoby", "Najemce", "Najemnici"}, {"HlasovaniUcastnici", "Najemce", "Najemnici"},
    // prescriptions and payments
    {"PredpisyPolozky", "Predpis", "Predpisy"}, {"PredpisyPlatby", "Predpis", "Predpisy"},
    {"PredpisyPlatby", "Platba", "PrijatePlatby"}, {"PrijatePlatby", "PredpisID", "Predpisy"},
    {"UpominkyPredpisy", "Predpis", "Predpisy"}, {"VyuctovaniZaverkaPolozky", "Predpis", "Predpisy"},
    {"SIPOZmenovySoubor", "Predpis", "Predpisy"},
    // reminders
    {"UpominkyPredpisy", "Upominka", "Upominky"}, {"Predpisy", "Upominka", "Upominky"},
    // meters, protocols, rooms
    {"MeridlaHodnoty", "Meridlo", "Meridla"}, {"MeridlaHodnoty", "Protokol", "MeridlaProtokoly"},
    {"PocetObyvatel", "Protokol", "MeridlaProtokoly"}, {"Meridla", "Mistnost", "Mistnosti"},
    // devices, the records' own rows
    {"RevizePolozky", "Revize", "Revize"}, {"NajemneSlozky", "Najemne", "Najemne"},
    {"PocetObyvatelSluzby", "PocetObyvatel", "PocetObyvatel"}, {"HlasovaniVysledky", "Ucastnik", "HlasovaniUcastnici"},
    {"VytahyCastky", "Vytah", "Vytahy"}, {"NakladyPolozky", "Naklady", "Naklady"},
    // settlements and closings
    {"VyuctovaniPolozky", "Vyuctovani", "Vyuctovani"}, {"VyuctovaniOsoby", "Vyuctovani", "Vyuctovani"},
    {"VyuctovaniPomery", "Vyuctovani", "Vyuctovani"}, {"VyuctovaniZaverkaVyuctovani", "Vyuctovani", "Vyuctovani"},
    {"VyuctovaniZaverkaVyuctovani", "Zaverka", "VyuctovaniZaverka"},
    {"VyuctovaniZaverkaPolozky", "Zaverka", "VyuctovaniZaverka"},
    // the address book
    {"Dodavatele", "Adresa", "Adresar"}, {"Revize", "Adresa", "Adresar"}, {"Naklady", "Dodavatel", "Adresar"},
    {"AdresarLide", "Firma", "Adresar"}, {"AdresarPobocky", "Firma", "Adresar"},
    // the kinds of services and the bank accounts
    {"NajemneSlozky", "DruhSluzby", "DruhySluzeb"}, {"NajemneDefinice", "DruhSluzby", "DruhySluzeb"},
    {"PredpisyPolozky", "DruhSluzby", "DruhySluzeb"}, {"NakladyPolozky", "DruhSluzby", "DruhySluzeb"},
    {"Vyuctovani", "DruhSluzby", "DruhySluzeb"}, {"PocetObyvatelSluzby", "DruhSluzby", "DruhySluzeb"},
    {"Pasporty", "BankovniUcet", "BankovniUcty"}, {"Predpisy", "BankovniUcet", "BankovniUcty"},
};

// The columns that name a SIPO code by its code.
const Odkaz kOdkazySIPO[] = {
    {"NajemneSlozky", "KodSIPO", ""}, {"NajemneDefinice", "KodSIPO", ""}, {"Najemne", "ZakladniSIPO", ""},
    {"PredpisyPolozky", "KodSIPO", ""},
};

} // namespace

QStringList Sirotci(jet::Database& db)
{
    QStringList out;
    for (const Odkaz& odkaz : kOdkazy) {
        // Null and 0 are left out before the lookup because both mean that no record is named.
        // With targets 1 and 2, the values Null, 0, 2, 7, 7 give a count of 2: rows are counted,
        // not distinct IDs.
        const QString sql = QStringLiteral("SELECT Count(*) FROM %1 WHERE %2 IS NOT NULL AND %2 <> 0 AND %2 NOT IN "
                                           "(SELECT ID FROM %3)")
                                .arg(QLatin1String(odkaz.Tabulka), QLatin1String(odkaz.Sloupec), QLatin1String(odkaz.Cil));
        const auto rows = db.query(sql, jet::Dialect::Ado);
        const QString name = QStringLiteral("%1.%2").arg(QLatin1String(odkaz.Tabulka), QLatin1String(odkaz.Sloupec));
        // A failed query and a result without a row both end as "?", so the caller can tell an
        // unreadable column from one without orphans, which adds no line.
        if (!rows || !rows->next())
            out << name + QStringLiteral(": ?");
        else if (const int n = rows->value(0).toInt(); n != 0)
            out << QStringLiteral("%1: %2").arg(name).arg(n);
    }
    return out;
}

QStringList SirotciSIPO(jet::Database& db, const QStringList& Kody)
{
    QStringList out;
    for (const Odkaz& odkaz : kOdkazySIPO) {
        const QString name = QStringLiteral("%1.%2").arg(QLatin1String(odkaz.Tabulka), QLatin1String(odkaz.Sloupec));
        // GROUP BY brings each code once per column, so a missing code used by a hundred rows is
        // listed once, unlike the row counts of Sirotci.
        const auto rows = db.query(QStringLiteral("SELECT %2 FROM %1 WHERE %2 IS NOT NULL AND %2 <> '' GROUP BY %2")
                                       .arg(QLatin1String(odkaz.Tabulka), QLatin1String(odkaz.Sloupec)),
                                   jet::Dialect::Ado);
        if (!rows) {
            out << name + QStringLiteral(": ?");
            continue;
        }
        // Codes are compared without regard to case, so one that differs from Kody only in the
        // case of its letters is not reported.
        QStringList chybi;
        while (rows->next())
            if (const QString kod = rows->value(0).toString(); !Kody.contains(kod, Qt::CaseInsensitive))
                chybi << kod;
        // Both texts go into one arg call, so a code with a % sign in it is not taken for a
        // placeholder.
        if (!chybi.isEmpty())
            out << QStringLiteral("%1: %2").arg(name, chybi.join(u','));
    }
    return out;
}

} // namespace samplegen
