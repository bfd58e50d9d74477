// Revision 8: settlement tables, unit-based rent and the matching of payments to prescriptions.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Says that the column marks rent generated by units and the number of the flat's occupants. Kept
// as UTF-8 bytes because of its Czech letters and converted in SetUnitFlag, so all five Jednotkove
// columns share one Description.
const char* const kUnitsText = "nastavuje příznak, zda je nájemné generováno dle jednotek a počtu obyvatel bytu";

// The four settings of every Jednotkove column.
void SetUnitFlag(HistoricStep& step, const char* table)
{
    step.Apply(QString::fromUtf8(table), {S{"Jednotkove", "Description", QString::fromUtf8(kUnitsText)},
                                          S{"Jednotkove", "Format", QStringLiteral("Yes/No")},
                                          S{"Jednotkove", "DisplayControl", 106},
                                          S{"Jednotkove", "DefaultValue", kFalse}});
}

// Adds columns to existing tables and the settings of the accounting link. The unit flag goes to
// five tables, from the rent definition down to the prescription item, so each level records
// whether its amount is based on units.
void AddColumnGroups(HistoricStep& step)
{
    // The Description lists the settlement methods: 0 undetermined, 1 by persons, 2 meters with a
    // ratio, 4 meters directly, 8 floor area, 16 hot water, 32 heat. Service kinds already stored
    // start as undetermined, so a method has to be chosen for them later.
    step.AddColumns({"DruhySluzeb", "Vyuctovani", {"ALTER TABLE DruhySluzeb ADD COLUMN Vyuctovani LONG;"},
                     {S{"Vyuctovani", "DefaultValue", 0},
                      S{"Vyuctovani", "Description",
                        QStringLiteral("0 - neurčeno, 1-podle osob, 2-poměrová měřidla s poměrem, 4-poměrová "
                                       "měřidla přímo, 8-podlahová plocha, 16-teplá voda, 32-teplo")}},
                     "UPDATE DruhySluzeb SET DruhySluzeb.Vyuctovani = 0;"});
    // The tenant relation gets the column alone: no index, no values.
    step.AddColumns({"VztahNajemce", "RowGUID", {"ALTER TABLE VztahNajemce ADD COLUMN RowGUID TEXT(32);"}, {}});
    // VztahNajemce is not created here, so it must already have the Pasport column that the
    // relation is built on.
    step.CreatePassportRelation(QStringLiteral("VztahNajemce"));
    // The rows for the single years are created without a value; only POHODAJOIN with 0 and
    // POHODAACTIVE with 2001 get one.
    step.AddSettings({{"POHODAINI", 1},
                      {"POHODA", 1},
                      {"POHODA1999", 1},
                      {"POHODA2000", 1},
                      {"POHODA2001", 1},
                      {"POHODAJOIN", 3, 0},
                      {"POHODAACTIVE", 3, 2001}});

    // The first three groups pass no settings, and the last two only those of their other columns,
    // because SetUnitFlag adds the settings of Jednotkove afterwards. Mind the difference in
    // Uhrada: in Predpisy it starts at 0, while in PredpisyPolozky Null means that no payment has
    // been assigned yet, so there it has no default and is left out of the UPDATE. PocetObyvatel
    // and CastkaJednotka are likewise left Null, which by their Descriptions marks rent that is
    // not unit-based.
    const HistoricStep::ColumnGroup unitGroups[] = {
        {"NajemneDefinice", "Jednotkove", {"ALTER TABLE NajemneDefinice ADD COLUMN Jednotkove BIT;"}, {},
         "UPDATE NajemneDefinice SET NajemneDefinice.Jednotkove = FALSE;"},
        {"Najemne", "Jednotkove", {"ALTER TABLE Najemne ADD COLUMN Jednotkove BIT;"}, {},
         "UPDATE Najemne SET Najemne.Jednotkove = FALSE;"},
        {"NajemneSlozky", "Jednotkove", {"ALTER TABLE NajemneSlozky ADD COLUMN Jednotkove BIT;"}, {},
         "UPDATE NajemneSlozky SET NajemneSlozky.Jednotkove = FALSE;"},
        {"Predpisy", "Jednotkove",
         {"ALTER TABLE Predpisy ADD COLUMN Jednotkove BIT;", "ALTER TABLE Predpisy ADD COLUMN PocetObyvatel SINGLE;",
          "ALTER TABLE Predpisy ADD COLUMN Uhrada CURRENCY;"},
         {S{"PocetObyvatel", "Description",
            QStringLiteral("Obsahuje počet jednotek pro jednotkové nájemné. Pokud není j.n., obsahuje NULL")},
          S{"Uhrada", "DefaultValue", 0}, S{"Uhrada", "Format", QStringLiteral("Standard")},
          S{"Uhrada", "Description",
            QStringLiteral("Obsahuje částku, která byla přiřazena při párování úhrad proti předpisům")}},
         "UPDATE Predpisy SET Predpisy.Jednotkove = FALSE, Predpisy.Uhrada = 0;"},
        {"PredpisyPolozky", "Jednotkove",
         {"ALTER TABLE PredpisyPolozky ADD COLUMN Jednotkove BIT;",
          "ALTER TABLE PredpisyPolozky ADD COLUMN CastkaJednotka CURRENCY;",
          "ALTER TABLE PredpisyPolozky ADD COLUMN Uhrada CURRENCY;"},
         {S{"CastkaJednotka", "Format", QStringLiteral("Standard")},
          S{"CastkaJednotka", "Description",
            QStringLiteral("v případě jednotkového nájemného obsahuje cenu za jednotku, jinak obsahuje NULL")},
          S{"Uhrada", "Format", QStringLiteral("Standard")},
          S{"Uhrada", "Description",
            QStringLiteral("Obsahuje přiřazenou částku úhrady. Pokud přiřazení není provedeno, obsahuje NULL")}},
         "UPDATE PredpisyPolozky SET PredpisyPolozky.Jednotkove = FALSE;"},
    };
    // The flag is described only after AddColumns answers true, since the settings need the column
    // to be there. A group added to the array must contain a Jednotkove column, because
    // SetUnitFlag sets its properties without asking.
    for (const HistoricStep::ColumnGroup& group : unitGroups)
        if (step.AddColumns(group))
            SetUnitFlag(step, group.table);

    // Predpis2 and Predpis3 stay Null for the payments already stored. PredpisPolozky tells
    // whether a payment has further prescriptions in PrijatePlatbyVazby; that table is created
    // only later in this revision, so False is the right start for each payment.
    step.AddColumns({"PrijatePlatby", "Predpis2",
                     {"ALTER TABLE PrijatePlatby ADD COLUMN Predpis2 LONG;",
                      "ALTER TABLE PrijatePlatby ADD COLUMN Predpis3 LONG;",
                      "ALTER TABLE PrijatePlatby ADD COLUMN PredpisPolozky BIT;"},
                     {S{"PredpisPolozky", "Description",
                        QStringLiteral("nastavuje příznak, zda je přijatá platba vázána na další předpisy, tzn. má "
                                       "záznamy v tabulce PrijatePlatbyVazby")},
                      S{"PredpisPolozky", "Format", QStringLiteral("Yes/No")}, S{"PredpisPolozky", "DisplayControl", 106},
                      S{"PredpisPolozky", "DefaultValue", kFalse}},
                     "UPDATE PrijatePlatby SET PrijatePlatby.PredpisPolozky = FALSE;"});
}

// Each row links one payment with one prescription, so a payment can be spread over as many
// prescriptions as needed. The relation and the index cover only the payment side: Predpis gets
// neither here, so the database is not asked to check that the prescription exists.
void PaymentLinks(HistoricStep& step)
{
    step.AddTable({"PrijatePlatbyVazby",
                   {"CREATE TABLE PrijatePlatbyVazby (ID COUNTER NOT NULL, RowGUID TEXT(32), PrijataPlatba LONG "
                    "NOT NULL, Predpis LONG NOT NULL, Poznamka MEMO);",
                    "CREATE INDEX ID ON PrijatePlatbyVazby (ID) WITH PRIMARY;",
                    "CREATE INDEX RowGUID ON PrijatePlatbyVazby (RowGUID);",
                    "CREATE INDEX PrijataPlatba ON PrijatePlatbyVazby (PrijataPlatba);"},
                   {S{"RowGUID", "Required", false}, S{"Poznamka", "AllowZeroLength", true}}});
    step.CreateRelation(QStringLiteral("PrijatePlatbyPrijatePlatbyVazby"), QStringLiteral("PrijatePlatby"),
                        QStringLiteral("PrijatePlatbyVazby"), QStringLiteral("PrijataPlatba"));
}

// Builds the settlement as a tree: Vyuctovani is the head, with ratios, persons and items below
// it, and the items have their own rows per period. The tables come first, then the relations,
// then one more column. Periods are stored as six-character text, so they compare as text and not
// as dates.
void SettlementTables(HistoricStep& step)
{
    // Shared by the settings of all five tables and by the column group at the end. It affects
    // only how an amount is displayed, not the precision that is stored.
    const QString standard = QStringLiteral("Standard");
    // In these tables the primary index is called PrimaryKey and ID is a second, ordinary index,
    // unlike PrijatePlatbyVazby, where the primary index itself is called ID. Code that selects an
    // index by name has to take this into account.
    const HistoricStep::NewTable tables[] = {
        {"Vyuctovani",
         {"CREATE TABLE Vyuctovani (ID COUNTER NOT NULL, RowGUID TEXT(32), Pasport LONG NOT NULL, DruhSluzby LONG NOT "
          "NULL, Oznaceni TEXT(100), Metoda LONG NOT NULL, Naklady CURRENCY, NaJednotku CURRENCY, Mereno SINGLE, "
          "TypMeridla LONG, ObdobiOd TEXT(6), ObdobiDo TEXT(6), DatumZpracovani DATETIME, Zpracoval TEXT(50), LOCK "
          "BIT, Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON Vyuctovani (ID) WITH PRIMARY;", "CREATE INDEX ID ON Vyuctovani (ID);",
          "CREATE INDEX RowGUID ON Vyuctovani (RowGUID);", "CREATE INDEX Pasport ON Vyuctovani (Pasport);",
          "CREATE INDEX DruhSluzby ON Vyuctovani (DruhSluzby);", "CREATE INDEX ObdobiOd ON Vyuctovani (ObdobiOd);"},
         {S{"RowGUID", "Required", false}, S{"Oznaceni", "AllowZeroLength", true}, S{"Naklady", "DefaultValue", 0},
          S{"Naklady", "Format", standard}, S{"NaJednotku", "DefaultValue", 0}, S{"NaJednotku", "Format", standard},
          S{"DatumZpracovani", "Format", QStringLiteral("Short date")}, S{"Zpracoval", "AllowZeroLength", true},
          S{"LOCK", "Format", QStringLiteral("Yes/No")}, S{"LOCK", "DisplayControl", 106},
          S{"LOCK", "DefaultValue", kFalse}, S{"Poznamka", "AllowZeroLength", true}}},
        {"VyuctovaniPolozky",
         {"CREATE TABLE VyuctovaniPolozky (ID COUNTER NOT NULL, RowGUID TEXT(32), Vyuctovani LONG NOT NULL, Pasport "
          "LONG NOT NULL, Poradi LONG NOT NULL, Predepsano CURRENCY, Naklady CURRENCY, Zaplaceno CURRENCY, Mereno "
          "SINGLE, NaJednotku CURRENCY, Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON VyuctovaniPolozky (ID) WITH PRIMARY;",
          "CREATE INDEX ID ON VyuctovaniPolozky (ID);", "CREATE INDEX RowGUID ON VyuctovaniPolozky (RowGUID);",
          "CREATE INDEX Pasport ON VyuctovaniPolozky (Pasport);", "CREATE INDEX Poradi ON VyuctovaniPolozky (Poradi);",
          "CREATE INDEX Vyuctovani ON VyuctovaniPolozky (Vyuctovani);"},
         {S{"RowGUID", "Required", false}, S{"Poradi", "DefaultValue", 0}, S{"Predepsano", "DefaultValue", 0},
          S{"Predepsano", "Format", standard}, S{"Naklady", "DefaultValue", 0}, S{"Naklady", "Format", standard},
          S{"Zaplaceno", "DefaultValue", 0}, S{"Zaplaceno", "Format", standard}, S{"NaJednotku", "DefaultValue", 0},
          S{"NaJednotku", "Format", standard}, S{"Poznamka", "AllowZeroLength", true}}},
        {"VyuctovaniPolozkyObdobi",
         {"CREATE TABLE VyuctovaniPolozkyObdobi (ID COUNTER NOT NULL, RowGUID TEXT(32), Polozka LONG NOT NULL, Obdobi "
          "TEXT(6) NOT NULL, Najemce LONG NOT NULL, Naklady CURRENCY, Mereno SINGLE, NaJednotku CURRENCY, Poznamka "
          "MEMO);",
          "CREATE INDEX PrimaryKey ON VyuctovaniPolozkyObdobi (ID) WITH PRIMARY;",
          "CREATE INDEX ID ON VyuctovaniPolozkyObdobi (ID);",
          "CREATE INDEX RowGUID ON VyuctovaniPolozkyObdobi (RowGUID);",
          "CREATE INDEX Obdobi ON VyuctovaniPolozkyObdobi (Obdobi);"},
         {S{"RowGUID", "Required", false}, S{"Naklady", "DefaultValue", 0}, S{"Naklady", "Format", standard},
          S{"Mereno", "DefaultValue", 0}, S{"NaJednotku", "DefaultValue", 0}, S{"NaJednotku", "Format", standard},
          S{"Poznamka", "AllowZeroLength", true}}},
        {"VyuctovaniPomery",
         {"CREATE TABLE VyuctovaniPomery (ID COUNTER NOT NULL, RowGUID TEXT(32), Vyuctovani LONG NOT NULL, Obdobi "
          "TEXT(6) NOT NULL, Koeficient SINGLE,  Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON VyuctovaniPomery (ID) WITH PRIMARY;", "CREATE INDEX ID ON VyuctovaniPomery (ID);",
          "CREATE INDEX RowGUID ON VyuctovaniPomery (RowGUID);",
          "CREATE INDEX Vyuctovani ON VyuctovaniPomery (Vyuctovani);",
          "CREATE INDEX Obdobi ON VyuctovaniPomery (Obdobi);"},
         {S{"RowGUID", "Required", false}, S{"Koeficient", "DefaultValue", 0}, S{"Koeficient", "Format", standard},
          S{"Poznamka", "AllowZeroLength", true}}},
        {"VyuctovaniOsoby",
         {"CREATE TABLE VyuctovaniOsoby (ID COUNTER NOT NULL, RowGUID TEXT(32), Vyuctovani LONG NOT NULL, Pasport LONG "
          "NOT NULL, Poradi LONG, Najemce LONG, ObdobiOd TEXT(6) NOT NULL, ObdobiDo TEXT(6) NOT NULL, Naklady "
          "CURRENCY, Predepsano CURRENCY, Mereno SINGLE, NaJednotku CURRENCY);",
          "CREATE INDEX PrimaryKey ON VyuctovaniOsoby (ID) WITH PRIMARY;", "CREATE INDEX ID ON VyuctovaniOsoby (ID);",
          "CREATE INDEX RowGUID ON VyuctovaniOsoby (RowGUID);",
          "CREATE INDEX Vyuctovani ON VyuctovaniOsoby (Vyuctovani);",
          "CREATE INDEX ObdobiOd ON VyuctovaniOsoby (ObdobiOd);", "CREATE INDEX Pasport ON VyuctovaniOsoby (Pasport);",
          "CREATE INDEX Poradi ON VyuctovaniOsoby (Poradi);"},
         {S{"RowGUID", "Required", false}, S{"Poradi", "DefaultValue", 0}, S{"Naklady", "Format", standard},
          S{"Naklady", "DefaultValue", 0}, S{"Predepsano", "DefaultValue", 0}, S{"Mereno", "DefaultValue", 0},
          S{"NaJednotku", "Format", standard}, S{"NaJednotku", "DefaultValue", 0}}},
    };
    // The head table has to exist before the relations below, and each child must already have its
    // referring column.
    for (const HistoricStep::NewTable& table : tables)
        step.AddTable(table);

    // The same text serves as the name of the parent table and of the column in its children,
    // which is why it is passed twice. For VyuctovaniOsoby the relation is called
    // VyuctovaniVyuctovaniOsoby and uses the column Vyuctovani. Renaming one of the two would
    // require splitting this constant.
    const QString settlement = QStringLiteral("Vyuctovani");
    for (const char* child : {"VyuctovaniPomery", "VyuctovaniOsoby", "VyuctovaniPolozky"})
        step.CreateRelation(settlement + QString::fromUtf8(child), settlement, QString::fromUtf8(child), settlement);
    // The period rows have no Vyuctovani column; they reach their settlement only through the item
    // in Polozka, so this relation can't be part of the loop.
    step.CreateRelation(QStringLiteral("VyuctovaniPolozkyVyuctovaniPolozkyObdobi"), QStringLiteral("VyuctovaniPolozky"),
                        QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("Polozka"));

    // Predepsano is not in the CREATE TABLE statement above, so this group has to follow the table
    // loop. No update statement is passed, so period rows already present would hold Null there,
    // while new ones start at 0.
    step.AddColumns({"VyuctovaniPolozkyObdobi", "Predepsano",
                     {"ALTER TABLE VyuctovaniPolozkyObdobi ADD COLUMN Predepsano CURRENCY;"},
                     {S{"Predepsano", "DefaultValue", 0}, S{"Predepsano", "Format", standard}}});
}

} // namespace

// The payment links come after the column groups, and the RowGUID columns after all tables, so the
// runner gets the answer of the last addition as the outcome of the work.
bool cAgendaVerzeOld::Revize_08()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_08"));
    return step.RunChecked([&] {
        AddColumnGroups(step);
        PaymentLinks(step);
        SettlementTables(step);
        // The tables created in this revision declare RowGUID themselves, and Najemne and
        // NajemneSlozky are handled in Revize_07, so none of them appears here. VztahNajemce is
        // also left out on purpose of the list, as AddColumnGroups gives it the bare column.
        return step.TableAddFieldGUIDs(
            {"Najemnici", "NajemneDefinice", "Predpisy", "PredpisyPolozky", "PrijatePlatby"});
    });
}
