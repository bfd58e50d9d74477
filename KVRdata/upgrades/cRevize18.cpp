/*
 * Turns the single closing stored in a settlement into pairs in a link table and saves two queries
 * over the result. Run makes the table, then its two relations, then copies the pairs, with the
 * old relation as the mark that the copy is still owed. The second query reads the first by name,
 * so it is saved after it.
 */
#include "KVRdata/upgrades/cRevize18.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/QueryDef.h"
#include "KVRdata/upgrades/UpgradeTexts.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "platform/core/vberror/VbError.h"

namespace {

using namespace upgradetext;

// Names both the new table and the old relation that moveLinks looks for and deletes.
const QString linkTable = QStringLiteral("VyuctovaniZaverkaVyuctovani");

void createLinkTable(cUpgradeSchema& schema)
{
    if (schema.hasTable(linkTable))
        return;
    // The unique index covers the pair, so a settlement may have several closings but no pair
    // twice.
    schema.createTable(
        linkTable, QStringLiteral("CREATE TABLE VyuctovaniZaverkaVyuctovani (Vyuctovani LONG NOT NULL, Zaverka LONG NOT NULL);"),
        {QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON VyuctovaniZaverkaVyuctovani (Vyuctovani, Zaverka);")},
        {{QStringLiteral("Vyuctovani"), {}, {}, {}, QStringLiteral("Hodnota pole ID z tabulky Vyuctovani"), textBox},
         {QStringLiteral("Zaverka"), {}, {}, {}, QStringLiteral("Hodnota pole ID z tabulky VyuctovaniZaverka"), textBox}});
}

// The old relation goes only after the links are copied; while it stands the copy is still
// owed, and it adds only the pairs not there yet, so an interrupted run can repeat it.
void moveLinks(cUpgradeSchema& schema)
{
    if (!schema.hasRelation(linkTable))
        return;
    // Settlement 7 with Zaverka 3 gives the pair (7, 3); if that pair is already there,
    // Hotove.Vyuctovani is not Null and the row is left out. A Null Zaverka finds no match in the
    // inner join and gives no pair.
    schema.require(QStringLiteral(
        "INSERT INTO VyuctovaniZaverkaVyuctovani ( Zaverka, Vyuctovani ) SELECT VyuctovaniZaverka.ID, Vyuctovani.ID "
        "FROM (VyuctovaniZaverka INNER JOIN Vyuctovani ON VyuctovaniZaverka.ID = Vyuctovani.Zaverka) "
        "LEFT JOIN VyuctovaniZaverkaVyuctovani AS Hotove ON (Vyuctovani.ID = Hotove.Vyuctovani) "
        "AND (VyuctovaniZaverka.ID = Hotove.Zaverka) WHERE Hotove.Vyuctovani Is Null;"));
    schema.deleteRelation(linkTable);
}

void saveQuery(cUpgradeSchema& schema, const QString& name, const QStringList& lines)
{
    // A query of that name is kept as it is, whatever its text.
    if (schema.hasQuery(name))
        return;
    if (!schema.services().CreateQueryDef(name, lines.join(QStringLiteral("\r\n"))))
        schema.fail();
}

} // namespace

void cRevize18::Run(cUpgradeSchema& schema)
{
    createLinkTable(schema);
    schema.ensureRelation(QStringLiteral("VyuctovaniVyuctovaniZaverkaVyuctovani"), QStringLiteral("Vyuctovani"), linkTable,
                          0, QStringLiteral("Vyuctovani"));
    schema.ensureRelation(QStringLiteral("VyuctovaniZaverkaVyuctovaniZaverkaVyuctovani"),
                          QStringLiteral("VyuctovaniZaverka"), linkTable, 4096, QStringLiteral("Zaverka"));
    moveLinks(schema);
    // Where sqlPasportyDomy has no row with the passport as BlokID, DumID is Null and the
    // passport's own ID and Caption are used; otherwise the settlement appears once for each
    // matching house.
    saveQuery(schema, QStringLiteral("sqlVyuctovaniDomy"),
              {QStringLiteral("SELECT Vyuctovani.ID, IIf([DumID] Is Null,[Pasporty].[ID],[DumID]) AS PasportID, "
                              "IIf([DumID] Is Null,[Pasporty].[Caption],[Dum]) AS PasportCaption"),
               QStringLiteral("FROM sqlPasportyDomy RIGHT JOIN (Vyuctovani INNER JOIN Pasporty ON Vyuctovani.Pasport = "
                              "Pasporty.ID) ON sqlPasportyDomy.BlokID = Pasporty.ID;")});
    // The outer joins keep settlements without a closing, with Null in the closing's columns.
    saveQuery(schema, QStringLiteral("sqlVyuctovaniVazby"),
              {QStringLiteral("SELECT sqlVyuctovaniDomy.PasportID, sqlVyuctovaniDomy.PasportCaption, VyuctovaniZaverka.ID, "
                              "VyuctovaniZaverka.Pasport"),
               QStringLiteral("FROM VyuctovaniZaverka RIGHT JOIN (sqlVyuctovaniDomy LEFT JOIN VyuctovaniZaverkaVyuctovani ON "
                              "sqlVyuctovaniDomy.ID = VyuctovaniZaverkaVyuctovani.Vyuctovani) ON VyuctovaniZaverka.ID = "
                              "VyuctovaniZaverkaVyuctovani.Zaverka"),
               QStringLiteral("ORDER BY sqlVyuctovaniDomy.PasportCaption;")});
}
