// Revision 15: inspected equipment with its inspection records, and document folders.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;


// TypZarizeni is NOT NULL and bound to RevizeTypy by a relation, so the INNER JOIN finds a type
// for a properly stored device. Adresa is optional: the RIGHT JOIN keeps a device without one and
// leaves NazevAdresa Null. Devices of the same name are ordered by DatumPristi.
const char* const kOverviewSql =
    "SELECT Revize.*, RevizeTypy.Nazev AS NazevTypu, Adresar.Nazev AS NazevAdresa FROM Adresar RIGHT JOIN (RevizeTypy "
    "INNER JOIN Revize ON RevizeTypy.ID = Revize.TypZarizeni) ON Adresar.ID = Revize.Adresa ORDER BY Revize.Nazev, "
    "Revize.DatumPristi;";

// The CREATE TABLE texts hold the foreign keys as bare LONG columns without references.
// InspectionRelations binds them afterwards, so these three tables have to be made before it runs.
void InspectionTables(HistoricStep& step)
{
    // Lhuta is required for a type but may stay Null on a single device in Revize. Required on
    // Nazev refuses Null.
    step.AddTable(
        {"RevizeTypy",
         {"CREATE TABLE RevizeTypy (ID COUNTER NOT NULL, RowGUID TEXT(32), Nazev TEXT(50), Popis MEMO, Lhuta "
          "LONG, Poznamka MEMO);",
          "CREATE INDEX ID ON RevizeTypy (ID) WITH PRIMARY;", "CREATE UNIQUE INDEX RowGUID ON RevizeTypy (RowGUID);",
          "CREATE INDEX Nazev ON RevizeTypy (Nazev);"},
         {S{"Nazev", "Required", true}, S{"Popis", "AllowZeroLength", true}, S{"Lhuta", "Required", true},
          S{"Poznamka", "AllowZeroLength", true}}});
    // Pasport and TypZarizeni are made mandatory in the SQL, Nazev through its Required property,
    // while the three dates may be Null. Alert defaults to true, so a new device takes part in
    // warnings until someone switches it off.
    step.AddTable(
        {"Revize",
         {"CREATE TABLE Revize (ID COUNTER NOT NULL, RowGUID TEXT(32), Pasport LONG NOT NULL, TypZarizeni LONG NOT "
          "NULL, Nazev TEXT(50), DatumPosledni DATETIME, DatumPristi DATETIME, DatumAlert DATETIME, Lhuta LONG, Alert "
          "BIT, Adresa LONG, Umisteni TEXT(200), Osoba TEXT(50), SkupinaReport SHORT, Poznamka MEMO );",
          "CREATE INDEX ID ON Revize (ID) WITH PRIMARY;", "CREATE UNIQUE INDEX RowGUID ON Revize (RowGUID);",
          "CREATE INDEX Nazev ON Revize (Nazev);", "CREATE INDEX DatumPosledni ON Revize (DatumPosledni);",
          "CREATE INDEX DatumPristi ON Revize (DatumPristi);", "CREATE INDEX DatumAlert ON Revize (DatumAlert);",
          "CREATE INDEX SkupinaReport ON Revize (SkupinaReport);"},
         {S{"Nazev", "Required", true}, S{"DatumPosledni", "Format", kShortDate},
          S{"DatumPristi", "Format", kShortDate}, S{"DatumAlert", "Format", kShortDate},
          S{"Alert", "DefaultValue", true}, S{"Alert", "Format", kYesNo},
          S{"Alert", "Description", QStringLiteral("Příznak upozorňování před vypršením revize")},
          S{"Alert", "DisplayControl", 106}, S{"Umisteni", "AllowZeroLength", true},
          S{"Osoba", "AllowZeroLength", true}, S{"Osoba", "Description", QStringLiteral("Osoba odpovědná za revize")},
          S{"SkupinaReport", "Description", QStringLiteral("Pomocná proměnná pro výstupy rychlých přehledů revizí")},
          S{"Poznamka", "AllowZeroLength", true}}});
    // DatumPristi exists both here and in Revize. Nothing in the table definitions keeps the two
    // in step, so code that writes an inspection record has to take care of the date on the device
    // itself.
    step.AddTable(
        {"RevizePolozky",
         {"CREATE TABLE RevizePolozky (ID COUNTER NOT NULL, RowGUID TEXT(32), Revize LONG NOT NULL, "
          "DatumRevize DATETIME, DatumPristi DATETIME, Protokol MEMO, ProtokolFile TEXT(250), Poznamka MEMO "
          ");",
          "CREATE INDEX ID ON RevizePolozky (ID) WITH PRIMARY;",
          "CREATE UNIQUE INDEX RowGUID ON RevizePolozky (RowGUID);", "CREATE INDEX Revize ON RevizePolozky (Revize);",
          "CREATE INDEX DatumRevize ON RevizePolozky (DatumRevize);"},
         {S{"DatumRevize", "Format", kShortDate}, S{"DatumPristi", "Format", kShortDate},
          S{"Protokol", "AllowZeroLength", true}, S{"ProtokolFile", "AllowZeroLength", true},
          S{"Poznamka", "AllowZeroLength", true}}});
}

void InspectionRelations(HistoricStep& step)
{
    const QString devices = QStringLiteral("Revize");
    // The column in RevizePolozky that points to the device bears the name of the parent table, so
    // devices serves as both the second and the fourth argument. The attribute argument is left to
    // its default here, unlike in the calls below.
    step.CreateRelation(QStringLiteral("RevizeRevizePolozky"), devices, QStringLiteral("RevizePolozky"), devices);
    step.CreateRelation(QStringLiteral("PasportyRevize"), QStringLiteral("Pasporty"), devices,
                        QStringLiteral("Pasport"), 4096);
    // The type and address relations pass 0, whereas the one from Pasporty passes 4096, the value
    // also used for reminders and their lines. Keep the difference when adding a relation by
    // copying one of these calls.
    step.CreateRelation(QStringLiteral("RevizeTypyRevize"), QStringLiteral("RevizeTypy"), devices,
                        QStringLiteral("TypZarizeni"), 0);
    // A Null foreign key is not checked by the engine, so a device without an address is still
    // accepted; a filled Adresa has to exist in Adresar.
    step.CreateRelation(QStringLiteral("AdresarRevize"), QStringLiteral("Adresar"), devices, QStringLiteral("Adresa"),
                        0);
}

} // namespace

// Builds on revision 14, which creates the Dokumenty table changed in the first step. Tables come
// before relations and relations before the overview query, because each of these needs the tables
// already in place.
bool cAgendaVerzeOld::Revize_15()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_15"));
    return step.Run([&] {
        // A Yes/No column in Jet holds no Null, so documents registered earlier read as No, which
        // agrees with the default of false for new ones.
        step.AddColumns(
            {"Dokumenty",
             "Kopie",
             {"ALTER TABLE Dokumenty ADD COLUMN Kopie BIT;"},
             {S{"Kopie", "DefaultValue", false}, S{"Kopie", "Format", kYesNo},
              S{"Kopie", "Description", QStringLiteral("Příznak vytvoření kopie původního umístění souboru")},
              S{"Kopie", "DisplayControl", 106}}});
        InspectionTables(step);
        InspectionRelations(step);
        step.CreateQuery(QStringLiteral("sqlRevizePrehled"), QString::fromUtf8(kOverviewSql));
        // ValueString takes no zero-length text: an empty setting stays Null.
        step.AddSettings({{"CiSoftKodovani", 3, 1},
                          {"DokumentyAdresare", 3, 0},
                          {"DokumentyTexty", 1},
                          {"DokumentyTabulky", 1},
                          {"DokumentyObrazky", 1},
                          {"DokumentyVzory", 1}});
    });
}
