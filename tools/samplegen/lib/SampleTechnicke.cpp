/*
 * Writes the technical rows straight into the Jet tables with positional INSERTs. The supplier
 * address IDs are looked up once from the context, then one pass over the buildings and one over
 * the units adds the rows, so the context's firms, buildings and units must be filled beforehand.
 * Rows with a PlatiOd column start at the context's Od() date. A failed insert ends the run with
 * false, and no transaction is opened here.
 */
#include "tools/samplegen/lib/SampleTechnicke.h"

#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/samplegen/lib/SampleContext.h"

#include <QDate>

namespace samplegen {

namespace {

// The building's suppliers of water, heat and electricity (delivery types 1, 2, 3): the address
// book's firms that invoice them, by the code of the service invoiced.
const std::pair<int, const char*> kDodavkySluzeb[] = {{1, "03"}, {2, "01"}, {3, "05"}};

class TechnickeRows {
public:
    explicit TechnickeRows(jet::Database& database) : m_Database(database) { }
    // The values are bound to the question marks in order, so the list must match the placeholders
    // in number and sequence.
    bool Insert(const QString& sql, const QVariantList& values)
    {
        return m_Database.execute(sql, values, jet::Dialect::Dao);
    }

private:
    jet::Database& m_Database;
};

} // namespace

bool VytvorTechnickeUdaje(SampleContext& context)
{
    const auto database = context.Connection->Connection()->database();
    if (!database)
        return false;
    TechnickeRows rows(*database);
    QList<QPair<int, int>> firmy;   // (delivery type, address ID)
    for (const auto& [typ, sluzba] : kDodavkySluzeb) {
        // A service with no positive address ID is left out here, so no building gets a supplier
        // row for it and the other services still go in.
        if (const int adresa = context.Dodavatele.value(QString::fromLatin1(sluzba)); adresa > 0)
            firmy << qMakePair(typ, adresa);
    }
    const QDate od = context.Od();
    for (int i = 0; i < context.Domy.size(); ++i) {
        const int dum = context.Domy[i].Pasport;
        bool ok = rows.Insert(QStringLiteral("INSERT INTO Vytahy (PasportID, Oznaceni, TypVytahu) VALUES (?, ?, 1)"),
                              {dum, QStringLiteral("Osobní výtah")});
        // Every other building also has a goods lift.
        if (ok && i % 2 == 0)
            ok = rows.Insert(QStringLiteral("INSERT INTO Vytahy (PasportID, Oznaceni, TypVytahu, Poznamka) VALUES (?, ?, 2, ?)"),
                             {dum, QStringLiteral("Nákladní výtah"), QStringLiteral("nosnost 500 kg")});
        const Osoba duvernik = context.Random.NovaOsoba(1950, 1990);
        // Once an insert has failed, the && skips the building's remaining inserts and the check
        // at the end of the pass returns false.
        ok = ok && rows.Insert(QStringLiteral("INSERT INTO Duvernik (Pasport, Jmeno, PlatiOd) VALUES (?, ?, ?)"),
                               {dum, duvernik.Prijmeni + u' ' + duvernik.Jmeno, od});
        for (const auto& [typ, adresa] : firmy)
            ok = ok && rows.Insert(QStringLiteral("INSERT INTO Dodavatele (Pasport, TypDodavky, Adresa, PlatiOd) VALUES (?, ?, ?, ?)"),
                                   {dum, typ, adresa, od});
        if (!ok)
            return false;
    }
    for (const Jednotka& jednotka : context.Jednotky) {
        if (!jednotka.Byt)
            continue;
        // Type 7 is shared: the toilet below takes 7 exactly when the bathroom does, otherwise
        // both are type 1.
        const int koupelna = context.Random.Chance(20) ? 7 : 1;
        const int vytapeni = context.Random.Chance(70) ? 1 : 2;
        // The bathroom area is drawn in tenths, so a draw of 55 is stored as 5.5.
        if (!rows.Insert(QStringLiteral("INSERT INTO Koupelna (Pasport, Typ, Plocha, PlatiOd) VALUES (?, ?, ?, ?)"),
                         {jednotka.Pasport, koupelna, float(context.Random.Between(40, 70)) / 10.0f, od})
            || !rows.Insert(QStringLiteral("INSERT INTO Klozet (Pasport, Typ, PlatiOd) VALUES (?, ?, ?)"),
                            {jednotka.Pasport, koupelna == 7 ? 7 : 1, od})
            || !rows.Insert(QStringLiteral("INSERT INTO Vytapeni (Pasport, Typ, Plocha, PlatiOd) VALUES (?, ?, ?, ?)"),
                            {jednotka.Pasport, vytapeni, jednotka.Plocha, od}))
            return false;
    }
    return true;
}

} // namespace samplegen
