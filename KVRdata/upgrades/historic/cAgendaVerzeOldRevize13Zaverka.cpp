// Revision 13, last share: the closing of settlements and the columns that link records to
// the Pohoda accounting data.
#include "KVRdata/upgrades/historic/cAgendaVerzeOldRevize13.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"

#include "KVRdata/upgrades/historic/HistoricStep.h"

namespace {

using S = HistoricStep::ColumnSetting;

// Serves both as the parent table and as the first part of the relation names, for example
// VyuctovaniZaverkaVyuctovani.
const QString kClosing = QStringLiteral("VyuctovaniZaverka");

void ClosingHeader(HistoricStep& step)
{
    // One row stands for one closing of a building: Pasport holds the building here, while in
    // VyuctovaniZaverkaPolozky it holds a unit. RowGUID has a unique index, unlike in
    // PredpisyPlatby and PredpisyTypy, so copying a row together with its GUID is refused.
    step.AddTable({"VyuctovaniZaverka",
                   {"CREATE TABLE VyuctovaniZaverka (ID COUNTER NOT NULL, RowGUID TEXT(32), Pasport LONG, ObdobiOd "
                    "TEXT(6), ObdobiDo TEXT(6), DatumZpracovani DATETIME, Zpracoval TEXT(50), Poznamka MEMO);",
                    "CREATE INDEX ID ON VyuctovaniZaverka (ID) WITH PRIMARY;",
                    "CREATE INDEX ObdobiOd ON VyuctovaniZaverka (ObdobiOd);",
                    "CREATE UNIQUE INDEX RowGUID ON VyuctovaniZaverka (RowGUID);"},
                   {S{"Pasport", "DefaultValue", 0}, S{"Pasport", "Description", QStringLiteral("Identifikátor domu")},
                    S{"ObdobiOd", "AllowZeroLength", true}, S{"ObdobiDo", "AllowZeroLength", true},
                    S{"DatumZpracovani", "Format", QStringLiteral("Short date")},
                    S{"Zpracoval", "AllowZeroLength", true}, S{"Poznamka", "AllowZeroLength", true}}});
}

// The totals of one unit in a closing.
void ClosingAmounts(HistoricStep& step, const QString& table)
{
    step.ApplyAmount(table, "Predpisy", QStringLiteral("Celková předepsaná částka"));
    step.ApplyAmount(table, "Zalohy", QStringLiteral("Celkový předpis na zálohách"));
    step.ApplyAmount(table, "Naklady", QStringLiteral("Celkové náklady na zálohy"));
    step.ApplyAmount(table, "Platby", QStringLiteral("Celkové přijaté platby"));
    step.ApplyAmount(table, "Pohledavky", QStringLiteral("Celkové pohledávky ke konci zúčtovacího období"));
    // The sign carries the meaning: plus is an amount the tenant still owes, minus an overpayment.
    step.ApplyAmount(table, "Vysledek", QStringLiteral("Celkový výsledek + nedoplatek / - přeplatek"));
}

void ClosingRows(HistoricStep& step)
{
    const QString rows = QStringLiteral("VyuctovaniZaverkaPolozky");
    // The amount settings and the last column settings below are applied only when AddTable
    // reports a new table; otherwise they are skipped. The index on Zaverka and Poradi together
    // suits reading the rows of one closing in display order.
    if (!step.AddTable(
            {"VyuctovaniZaverkaPolozky",
             {"CREATE TABLE VyuctovaniZaverkaPolozky (ID COUNTER NOT NULL, RowGUID TEXT(32), Zaverka LONG, Pasport "
              "LONG, Poradi SHORT, Najemce LONG, Predpisy CURRENCY, Zalohy CURRENCY, Naklady CURRENCY, Platby "
              "CURRENCY, Pohledavky CURRENCY, Vysledek CURRENCY, Predpis LONG, Poznamka MEMO);",
              "CREATE INDEX ID ON VyuctovaniZaverkaPolozky (ID) WITH PRIMARY;",
              "CREATE UNIQUE INDEX RowGUID ON VyuctovaniZaverkaPolozky (RowGUID);",
              "CREATE INDEX Zaverka ON VyuctovaniZaverkaPolozky (Zaverka);",
              "CREATE INDEX Poradi ON VyuctovaniZaverkaPolozky (Zaverka, Poradi);"},
             {S{"Zaverka", "DefaultValue", 0}, S{"Pasport", "DefaultValue", 0},
              S{"Pasport", "Description", QStringLiteral("Identifikátor objektu (byt, nebyt)")},
              S{"Poradi", "DefaultValue", 0}, S{"Poradi", "Description", QStringLiteral("Pořadové číslo zobrazení")},
              S{"Najemce", "DefaultValue", 0}, S{"Najemce", "Description", QStringLiteral("Identifikátor nájemce")}}}))
        return;
    ClosingAmounts(step, rows);
    // Predpis holds the ID of the prescription created from the row and defaults to 0.
    step.Apply(rows,
               {S{"Predpis", "Description", QStringLiteral("Identifikátor vytvořeného předpisu")},
                S{"Predpis", "DefaultValue", 0}, S{"Poznamka", "AllowZeroLength", true}});
}

} // namespace

namespace revize13 {

// Both closing tables are created first because the relations below refer to them, and the Zaverka
// column must be added to Vyuctovani before its relation can use it. This share runs after the
// second one, so its new columns go into the already reworked Predpisy.
void SettlementClosing(HistoricStep& step)
{
    ClosingHeader(step);
    ClosingRows(step);
    // Existing settlements are set to 0 explicitly, because the default value reaches only rows
    // inserted later.
    step.AddColumns(
        {"Vyuctovani",
         "Zaverka",
         {"ALTER TABLE Vyuctovani ADD COLUMN Zaverka LONG;", "CREATE INDEX Zaverka ON Vyuctovani (Zaverka);"},
         {S{"Zaverka", "DefaultValue", 0}},
         "UPDATE Vyuctovani SET Vyuctovani.Zaverka = 0;"});
    step.CreateRelation(kClosing + QStringLiteral("Vyuctovani"), kClosing, QStringLiteral("Vyuctovani"),
                        QStringLiteral("Zaverka"), 2);
    // Ties each row of VyuctovaniZaverkaPolozky to its closing through Zaverka. Its last argument
    // differs from the one in the relation above, so the two calls do not create the same kind of
    // relation.
    step.CreateRelation(kClosing + QStringLiteral("VyuctovaniZaverkaPolozky"), kClosing,
                        QStringLiteral("VyuctovaniZaverkaPolozky"), QStringLiteral("Zaverka"), 4096);
    // The UPDATE touches only Vyber. PohodaFA has neither a default nor a fill, so it stays Null
    // in existing prescriptions.
    step.AddColumns(
        {"Predpisy",
         "Vyber",
         {"ALTER TABLE Predpisy ADD COLUMN Vyber BIT;", "ALTER TABLE Predpisy ADD COLUMN PohodaFA LONG;",
          "CREATE INDEX Vyber ON Predpisy (Vyber);"},
         {S{"Vyber", "Format", kYesNo}, S{"Vyber", "Description", QStringLiteral("Příznak pro speciální výběry")},
          S{"Vyber", "DisplayControl", 106},
          S{"PohodaFA", "Description", QStringLiteral("ID záznamu tabulky FA v účetnictví Pohoda")}},
         "UPDATE Predpisy SET Predpisy.Vyber = FALSE;"});
    // Existing equipment starts with the flag off, meaning that its monthly rent is not marked as
    // entered by hand.
    step.AddColumns(
        {"VybaveniBytu",
         "VlastniHodnota",
         {"ALTER TABLE VybaveniBytu ADD COLUMN VlastniHodnota BIT;"},
         {S{"VlastniHodnota", "Format", kYesNo},
          S{"VlastniHodnota", "Description", QStringLiteral("Příznak zadání vlastní výše měsíčního nájemného")},
          S{"VlastniHodnota", "DisplayControl", 106}},
         "UPDATE VybaveniBytu SET VybaveniBytu.VlastniHodnota = FALSE;"});
    // With no default and no UPDATE, existing payments keep a Null PohodaUhrada.
    step.AddColumns(
        {"PrijatePlatby",
         "PohodaUhrada",
         {"ALTER TABLE PrijatePlatby ADD COLUMN PohodaUhrada LONG;"},
         {S{"PohodaUhrada", "Description", QStringLiteral("ID záznamu tabulky Uhrady v účetnictví Pohoda")}}});
}

} // namespace revize13
