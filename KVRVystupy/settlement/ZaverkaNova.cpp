/*
 * Lists what a new closing of a building can take in. Domy offers the buildings; for the chosen
 * one Prime gives the settlements made for it and Spolecne those of its groups. The two lists do
 * not overlap, since Spolecne leaves out the building's own settlements. A link to a closing
 * counts differently in each: one of any building rules a settlement out in Prime, while Domy and
 * Spolecne look at links to closings of the same building.
 */
#include "KVRVystupy/settlement/ZaverkaNova.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/rent/cDruhySluzeb.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <QSet>

namespace ZaverkaNova {

QString SluzbaSObdobim(const QString& Nazev, const QString& Od, const QString& Do)
{
    // Cuts after the year: "202501" becomes "2025 / 01".
    const auto obdobi = [](const QString& yyyymm) { return yyyymm.left(4) + QStringLiteral(" / ") + yyyymm.mid(4); };
    if (Od.trimmed().isEmpty() && Do.trimmed().isEmpty())
        return Nazev;
    // One arg call with three texts fills the markers in a single pass, so a "%2" inside a
    // service's name is left as it is.
    return QStringLiteral("%1 (%2 – %3)").arg(Nazev, obdobi(Od.trimmed()), obdobi(Do.trimmed()));
}

namespace {

// Shared by Prime and Spolecne. The query has to return the columns ID, Nazev, ObdobiOd and
// ObdobiDo; the order of the list is that of its ORDER BY.
QList<Polozka> ZaverkaNovaRadky(const std::shared_ptr<cConnection>& Connection, const QString& Sql)
{
    QList<Polozka> out;
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection, Sql, adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        out.append({SluzbaSObdobim(EntityRows::Text(rs, QStringLiteral("Nazev")), EntityRows::Text(rs, QStringLiteral("ObdobiOd")),
                                   EntityRows::Text(rs, QStringLiteral("ObdobiDo"))),
                    EntityRows::Long(rs, QStringLiteral("ID"))});
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return out;
}

} // namespace

// A building is listed as soon as one of its settlements has no closing of that building. A
// settlement common to buildings 1 and 2 and closed for 1 leaves the pair {7, 1} when its ID is 7;
// the row of building 2 looks for {7, 2}, does not find it, and 2 is still offered.
QList<Polozka> Domy(const std::shared_ptr<cConnection>& Connection)
{
    // Every link of a settlement to a closing with the closing's building, read once.
    QSet<QPair<int, int>> zahrnuto;
    {
        cADODBRecordset rs;
        EntityRows::Open(rs, Connection,
                         QStringLiteral("SELECT VyuctovaniZaverkaVyuctovani.Vyuctovani, VyuctovaniZaverka.Pasport"
                                        " FROM VyuctovaniZaverka INNER JOIN VyuctovaniZaverkaVyuctovani ON "
                                        "VyuctovaniZaverka.ID = VyuctovaniZaverkaVyuctovani.Zaverka;"),
                         adoOpenForwardOnly, adoLockReadOnly);
        while (!rs.isEOF()) {
            zahrnuto.insert({EntityRows::Long(rs, QStringLiteral("Vyuctovani")), EntityRows::Long(rs, QStringLiteral("Pasport"))});
            EntityRows::MoveNext(rs);
        }
        rs.CloseMe();
    }
    QList<Polozka> out;
    QSet<int> uvedene;
    cADODBRecordset rs;
    EntityRows::Open(rs, Connection, QStringLiteral("SELECT sqlVyuctovaniDomy.* FROM sqlVyuctovaniDomy ORDER BY PasportCaption;"),
                     adoOpenForwardOnly, adoLockReadOnly);
    while (!rs.isEOF()) {
        const int dum = EntityRows::Long(rs, QStringLiteral("PasportID"));
        const int vyuctovani = EntityRows::Long(rs, QStringLiteral("ID"));
        // The view has a row per settlement, so uvedene keeps a building with several open ones
        // from appearing twice. A closed settlement does not mark the building, and a later open
        // one can still add it.
        if (!uvedene.contains(dum) && !zahrnuto.contains({vyuctovani, dum})) {
            uvedene.insert(dum);
            out.append({EntityRows::Text(rs, QStringLiteral("PasportCaption")), dum});
        }
        EntityRows::MoveNext(rs);
    }
    rs.CloseMe();
    return out;
}

QList<Polozka> Prime(const std::shared_ptr<cConnection>& Connection, int Pasport)
{
    // The left join keeps settlements without a link, and Null in Zaverka picks out just those.
    // The first arg replaces %1, the lowest marker, and the second puts the SQL expression of the
    // name in place of %2.
    return ZaverkaNovaRadky(Connection,
                            QStringLiteral("SELECT Vyuctovani.ID, %2 AS Nazev, Vyuctovani.ObdobiOd, Vyuctovani.ObdobiDo FROM (Vyuctovani LEFT JOIN "
                                           "VyuctovaniZaverkaVyuctovani ON Vyuctovani.ID = VyuctovaniZaverkaVyuctovani.Vyuctovani) "
                                           "LEFT JOIN DruhySluzeb ON Vyuctovani.DruhSluzby = DruhySluzeb.ID WHERE "
                                           "(((Vyuctovani.Pasport) = %1) And ((VyuctovaniZaverkaVyuctovani.Zaverka) Is Null)) "
                                           "ORDER BY DruhySluzeb.Nazev, Vyuctovani.ObdobiOd, Vyuctovani.ID;")
                                .arg(Pasport)
                                .arg(cDruhySluzeb::NazevSql(QStringLiteral("Vyuctovani.DruhSluzby"))));
}

QList<Polozka> Spolecne(const std::shared_ptr<cConnection>& Connection, int Pasport)
{
    // The inner query is limited to closings of this building, so a group's settlement closed for
    // a neighbour stays on offer. A single arg call fills all three places of %1.
    return ZaverkaNovaRadky(
        Connection,
        QStringLiteral("SELECT Vyuctovani.ID, %2 AS Nazev, Vyuctovani.ObdobiOd, Vyuctovani.ObdobiDo FROM (sqlVyuctovaniDomy INNER JOIN Vyuctovani ON "
                       "sqlVyuctovaniDomy.ID = Vyuctovani.ID) LEFT JOIN DruhySluzeb ON Vyuctovani.DruhSluzby = DruhySluzeb.ID "
                       "WHERE sqlVyuctovaniDomy.PasportID = %1 AND Vyuctovani.Pasport <> %1 AND Vyuctovani.ID NOT IN "
                       "(SELECT VyuctovaniZaverkaVyuctovani.Vyuctovani FROM VyuctovaniZaverka INNER JOIN "
                       "VyuctovaniZaverkaVyuctovani ON VyuctovaniZaverka.ID = VyuctovaniZaverkaVyuctovani.Zaverka "
                       "WHERE VyuctovaniZaverka.Pasport = %1) ORDER BY DruhySluzeb.Nazev, Vyuctovani.ObdobiOd, Vyuctovani.ID;")
            .arg(Pasport)
            .arg(cDruhySluzeb::NazevSql(QStringLiteral("Vyuctovani.DruhSluzby"))));
}

} // namespace ZaverkaNova
