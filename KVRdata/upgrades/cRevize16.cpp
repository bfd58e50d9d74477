/*
 * Takes a data file through one upgrade step: it creates and fills the construction-type table,
 * replaces the old meter protocol table with a new one and adds columns to the tables around it.
 * Run hands the same cUpgradeSchema to every step, and the steps read their progress from the data
 * file: they look for their table or column and skip what is there, so the step can be run again.
 * The order matters, because the relations need the new protocol table and readings without old
 * protocol links.
 */
#include "KVRdata/upgrades/cRevize16.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/cImportData.h"
#include "KVRdata/upgrades/UpgradeTexts.h"
#include "KVRdata/upgrades/cUpgradeSchema.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"

namespace {

using namespace upgradetext;

const QString note = QStringLiteral("Poznámka");

UpgradeField box(const QString& name, const QString& type, const QVariant& defaultValue, const QString& description)
{
    return {name, type, defaultValue, {}, description, textBox};
}

void createConstructionTypes(cUpgradeSchema& schema, const QString& table);
void loadConstructionTypes(cUpgradeSchema& schema);

void constructionTypes(cUpgradeSchema& schema)
{
    // The load is tried even when the table was already there, since an earlier run may have
    // created it and then failed on the code book. loadConstructionTypes decides by the row count.
    const QString table = QStringLiteral("KonstrukceTypy");
    if (!schema.hasTable(table))
        createConstructionTypes(schema, table);
    loadConstructionTypes(schema);
}

// Loaded only into an empty table; a failed load leaves it empty again, so the next run of
// the step loads the whole code book instead of finding half of it and skipping it.
void loadConstructionTypes(cUpgradeSchema& schema)
{
    // Count(*) gives one row even for an empty table, so value(0) can be read at once. Zero goes
    // on to the load; one row or more returns, which keeps the code book from being stored twice.
    const auto rs = schema.services().OpenRecordset(QStringLiteral("SELECT Count(*) FROM KonstrukceTypy;"), 4);
    if (!rs || rs->value(0).toInt() > 0)
        return;
    cImportData import;
    import.setDAODataDB(&schema.services());
    try {
        import.NactiKonstrukceTypy();
    } catch (const vb::VbError&) {
        // Rows stored ahead of the failing line are still in the table, and with them the count
        // test above would skip the next load. The bare throw then passes on the same error, with
        // its line and field.
        schema.execute(QStringLiteral("DELETE FROM KonstrukceTypy;"));
        throw;
    }
}

void createConstructionTypes(cUpgradeSchema& schema, const QString& table)
{
    // The type entries in the field list are empty because the CREATE TABLE text already gives the
    // types. Parent may be Null, for a row with nothing above it, while RowGUID is required and
    // gets no default here, so an insert must supply a distinct one.
    schema.createTable(
        table,
        QStringLiteral("CREATE TABLE KonstrukceTypy (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Objekt_typ SHORT, "
                       "Parent LONG, Poradi SHORT NOT NULL, Nazev TEXT(100), Jednotka TEXT(20), Poznamka MEMO );"),
        {QStringLiteral("CREATE INDEX PrimaryKey ON KonstrukceTypy (ID) WITH PRIMARY;"),
         QStringLiteral("CREATE UNIQUE INDEX RowGUID ON KonstrukceTypy (RowGUID);"),
         QStringLiteral("CREATE INDEX Objekt_typ ON KonstrukceTypy (Objekt_typ);"),
         QStringLiteral("CREATE INDEX Parent ON KonstrukceTypy (Parent);"),
         QStringLiteral("CREATE INDEX Poradi ON KonstrukceTypy (Poradi);")},
        {{QStringLiteral("ID"), {}, {}, {}, primaryKey},
         {QStringLiteral("RowGUID"), {}, {}, {}, QStringLiteral("Jednoznačný identifikátor řádku")},
         {QStringLiteral("Objekt_typ"), {}, {}, {},
          QStringLiteral("Typ objektu, pro který je konstrukční prvek určen: 1 - budovy, 2 - byty, 3 - nebyty")},
         {QStringLiteral("Parent"), {}, {}, {}, QStringLiteral("Odkaz na nadřízený záznam, obsahuje hodnotu pole ID")},
         {QStringLiteral("Poradi"), {}, 0, {}, QStringLiteral("Pořadové číslo položky v rámci skupiny")},
         {QStringLiteral("Nazev"), {}, {}, {}, QStringLiteral("Název konstrukčního prvku")},
         {QStringLiteral("Jednotka"), {}, {}, {}, QStringLiteral("Označení měrné jednotky")},
         {QStringLiteral("Poznamka"), {}, {}, {}, note}});
}

void meterCoefficient(cUpgradeSchema& schema)
{
    if (schema.hasColumn(QStringLiteral("Meridla"), QStringLiteral("Koeficient_UF")))
        return;
    schema.addColumns(QStringLiteral("Meridla"), {{QStringLiteral("Koeficient_UF"), QStringLiteral("DOUBLE"), 1, {},
                                                   QStringLiteral("Koeficient UF - teplotní výkon topného tělesa")}});
    // A column added to a Jet table is Null in the rows already there, and its default counts for
    // new rows only, so the old meters get their 1 here. The column test above skips this too, so
    // later coefficients are not reset.
    schema.require(QStringLiteral("UPDATE Meridla SET Meridla.Koeficient_UF = 1;"));
}

void dropOldProtocols(cUpgradeSchema& schema)
{
    // Jet does not drop a table that still takes part in a relation, so the relation goes first.
    // The rows of MeridlaProtokol are not carried over to MeridlaProtokoly.
    schema.deleteRelation(QStringLiteral("PasportyMeridlaProtokol"));
    if (!schema.hasTable(QStringLiteral("MeridlaProtokol")))
        return;
    for (const char* index : {"TypMeridla", "RowGUID", "Pasport", "DatumOdectu", "ID"})
        schema.execute(QStringLiteral("DROP INDEX %1 ON MeridlaProtokol;").arg(QLatin1String(index)));
    schema.require(QStringLiteral("DROP TABLE MeridlaProtokol;"));
}

QList<UpgradeField> liftPersons()
{
    // newProtocols takes these by position, 0 for Osoby_vytah and 1 for Osoby_zmena_vytah, so the
    // order must stay. The type is there for protocolLiftPersons, which adds them as columns; the
    // new table has them as SINGLE in its own SQL.
    return {box(QStringLiteral("Osoby_vytah"), QStringLiteral("SINGLE"), 0,
                QStringLiteral("Hlášený počet osob pro výtah ke dni odečtu")),
            box(QStringLiteral("Osoby_zmena_vytah"), QStringLiteral("SINGLE"), 0,
                QStringLiteral("Nový počet osob pro potřeby vyúčtování výtahu"))};
}

void newProtocols(cUpgradeSchema& schema)
{
    const QString table = QStringLiteral("MeridlaProtokoly");
    if (schema.hasTable(table))
        return;
    const auto lift = liftPersons();
    // The SQL and the field list name the same columns and have to be changed together. The two
    // lift columns are included, so after this call protocolLiftPersons finds Osoby_zmena_vytah
    // and does nothing.
    schema.createTable(
        table,
        QStringLiteral("CREATE TABLE MeridlaProtokoly (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Pasport LONG NOT NULL, "
                       "Pasport_objekt LONG NOT NULL, TypProtokolu SHORT NOT NULL, ObdobiOd TEXT(6) NOT NULL, ObdobiDo "
                       "TEXT(6) NOT NULL, Osoby_pocatek SINGLE, Osoby_vytah SINGLE,  Osoby_zmena_obdobi TEXT(6), "
                       "Osoby_zmena_stav SINGLE, Osoby_zmena_vytah SINGLE, DatumOdectu DATETIME, Poznamka MEMO);"),
        {QStringLiteral("CREATE UNIQUE INDEX PrimaryKey ON MeridlaProtokoly (ID);"),
         QStringLiteral("CREATE UNIQUE INDEX RowGUID ON MeridlaProtokoly (RowGUID);"),
         QStringLiteral("CREATE INDEX Obdobi_od_do ON MeridlaProtokoly (ObdobiOd, ObdobiDo);"),
         QStringLiteral("CREATE INDEX TypProtokolu ON MeridlaProtokoly (TypProtokolu);")},
        {{QStringLiteral("ID"), {}, {}, {}, primaryKey},
         box(QStringLiteral("RowGUID"), {}, {}, QStringLiteral("Jeznoznačný identifikátor řádku")),
         box(QStringLiteral("Pasport"), {}, {}, QStringLiteral("Hodnota pole ID z tabulky Pasporty -> Identifikace jednotky")),
         box(QStringLiteral("Pasport_objekt"), {}, {},
             QStringLiteral("Hodnota pole ID z tabulky pasporty -> Identifikace domu")),
         box(QStringLiteral("TypProtokolu"), {}, 1,
             QStringLiteral("Určuje způsob zobrazení protokolu: 1=studená a teplá voda 2=vytápění")),
         box(QStringLiteral("ObdobiOd"), {}, {}, QStringLiteral("Identifikace počátku zúčtovacího období")),
         box(QStringLiteral("ObdobiDo"), {}, {}, QStringLiteral("Identifikace konce zúčtovacího období")),
         box(QStringLiteral("Osoby_pocatek"), {}, 0, QStringLiteral("Hlášený počet osob ke dni odečtu")),
         lift.at(0),
         box(QStringLiteral("Osoby_zmena_obdobi"), {}, {},
             QStringLiteral("Identifikace období, od kterého došlo ke změně počtu osob")),
         box(QStringLiteral("Osoby_zmena_stav"), {}, 0, QStringLiteral("Nový počet osob")),
         lift.at(1),
         {QStringLiteral("DatumOdectu"), {}, {}, {}, QStringLiteral("Datum odečtu")},
         {QStringLiteral("Poznamka"), {}, {}, {}, note}});
}

void readings(cUpgradeSchema& schema)
{
    // Predchozi stands for the whole function: once it exists, the fill and the clearing of
    // Protokol are skipped too, so links to new protocols made since then survive a second run.
    if (schema.hasColumn(QStringLiteral("MeridlaHodnoty"), QStringLiteral("Predchozi")))
        return;
    schema.addColumns(QStringLiteral("MeridlaHodnoty"),
                      {box(QStringLiteral("Predchozi"), QStringLiteral("SINGLE"), 0, QStringLiteral("Předchozí odečtená hodnota")),
                       {QStringLiteral("Nezjisteno"), QStringLiteral("BIT"), falseText, yesNo,
                        QStringLiteral("Příznak zabránění ve zjištění skutečného hodnoty"), checkBox}});
    schema.require(QStringLiteral(
        "UPDATE MeridlaHodnoty SET MeridlaHodnoty.Predchozi = 0, MeridlaHodnoty.Nezjisteno = False;"));
    // The old protocol table has been dropped, so a number left here would match no row of
    // MeridlaProtokoly, or a wrong one. It must be gone before Run joins the two tables; Null
    // refers to nothing.
    schema.require(QStringLiteral("UPDATE MeridlaHodnoty SET MeridlaHodnoty.Protokol = NULL;"));
}

void residentsProtocol(cUpgradeSchema& schema)
{
    if (schema.hasColumn(QStringLiteral("PocetObyvatel"), QStringLiteral("Protokol")))
        return;
    // No default and no fill: existing rows keep Null, which links them to no protocol.
    schema.addColumns(QStringLiteral("PocetObyvatel"), {{QStringLiteral("Protokol"), QStringLiteral("LONG"), {}, {},
                                                         QStringLiteral("Odkaz na pole ID tabulky MeridlaProtokoly")}});
}

void protocolLiftPersons(cUpgradeSchema& schema)
{
    // Serves a MeridlaProtokoly that stood before this run without the lift columns.
    if (schema.hasColumn(QStringLiteral("MeridlaProtokoly"), QStringLiteral("Osoby_zmena_vytah")))
        return;
    schema.addColumns(QStringLiteral("MeridlaProtokoly"), liftPersons());
    schema.require(QStringLiteral(
        "UPDATE MeridlaProtokoly SET MeridlaProtokoly.Osoby_vytah = 0, MeridlaProtokoly.Osoby_zmena_vytah = 0;"));
}

void recordSheetFlag(cUpgradeSchema& schema, const QString& table)
{
    const QString column = QStringLiteral("rEvidencniList");
    if (schema.hasColumn(table, column))
        return;
    // arg() replaces every %1, so for NajemneSlevy the last statement reads UPDATE NajemneSlevy
    // SET NajemneSlevy.rEvidencniList = FALSE; and the column has to exist before its index,
    // properties and fill.
    schema.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN rEvidencniList BIT;").arg(table));
    schema.require(QStringLiteral("CREATE INDEX rEvidencniList ON %1 (rEvidencniList);").arg(table));
    schema.setProperties(table, {{column, {}, falseText, yesNo,
                                  QStringLiteral("Příznak pro zobrazení záznamu v sestavě evidenčního listu"), checkBox}});
    schema.require(QStringLiteral("UPDATE %1 SET %1.rEvidencniList = FALSE;").arg(table));
}

} // namespace

void cRevize16::Run(cUpgradeSchema& schema)
{
    constructionTypes(schema);
    meterCoefficient(schema);
    dropOldProtocols(schema);
    newProtocols(schema);
    // Asked for outside newProtocols, so a run that stopped right after creating the table still
    // gets its relation next time.
    schema.ensureRelation(QStringLiteral("PasportyMeridlaProtokoly"), QStringLiteral("Pasporty"),
                          QStringLiteral("MeridlaProtokoly"), 16781312, QStringLiteral("Pasport"));
    readings(schema);
    schema.ensureRelation(QStringLiteral("MeridlaProtokolyMeridlaHodnoty"), QStringLiteral("MeridlaProtokoly"),
                          QStringLiteral("MeridlaHodnoty"), 0, QStringLiteral("Protokol"));
    residentsProtocol(schema);
    protocolLiftPersons(schema);
    for (const char* table : {"NajemneSlevy", "NajemZakladni", "VybaveniBytu", "Spolubydlici", "NajemneSlozky"})
        recordSheetFlag(schema, QLatin1String(table));
}
