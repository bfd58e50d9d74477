// Revision 14: reminders, bank accounts, the register of documents and postal orders.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

namespace {

using S = HistoricStep::ColumnSetting;

// InUse is built with the & operator, which treats Null as empty text, so without the IIf a tenant
// with no Dum would show " / " instead of Null. Both LEFT JOINs start from sqlNajemnici2: a tenant
// without a Najemce row stays in the list with empty columns, and a tenant with two such rows is
// listed twice.
const char* const kTenantsObjectWithPasportSql =
    "SELECT sqlNajemnici2.*, IIf([Dum] Is Null,Null,[Dum] & ' / ' & [Objekt]) AS InUse, Najemce.Pasport, "
    "sqlPasporFullPath.DumID, Najemce.PlatiOd, Najemce.PlatiDo FROM (sqlNajemnici2 LEFT JOIN Najemce ON "
    "sqlNajemnici2.ID = Najemce.Najemnik) LEFT JOIN sqlPasporFullPath ON Najemce.Pasport = sqlPasporFullPath.ID "
    "ORDER BY sqlNajemnici2.Nazev, sqlPasporFullPath.Dum;";

// The joins decide which rows survive. The LEFT JOIN keeps a row without a bank account and the
// RIGHT JOIN keeps one whose Obec matches no region, while the INNER JOIN drops a row whose DumID
// finds no Pasporty entry that leads to PasportyDum through PasportSource. DumUlice is joined with
// &, so a missing street or house number leaves the other part readable instead of turning the
// whole into Null.
const char* const kPostalOrdersSql =
    "SELECT sqlPredpisyArchiv.*, BankovniUcty.Ucet AS BankaUcet, BankovniUcty.SmerovyKod, BankovniUcty.SidloBanky, "
    "[PasportyDum].[Ulice] & ' ' & [PasportyDum].[CisloPopisne] AS DumUlice, PasportyDum.PSC AS DumPSC, "
    "Regiony.Obec AS DumMesto FROM Regiony RIGHT JOIN ((sqlPredpisyArchiv LEFT JOIN BankovniUcty ON "
    "sqlPredpisyArchiv.BankovniUcet = BankovniUcty.ID) INNER JOIN (PasportyDum INNER JOIN Pasporty ON PasportyDum.ID "
    "= Pasporty.PasportSource) ON sqlPredpisyArchiv.DumID = Pasporty.ID) ON Regiony.ID = PasportyDum.Obec ORDER BY "
    "sqlPredpisyArchiv.Obdobi, sqlPredpisyArchiv.Nazev;";

// Default for the UpominkaText setting. It holds Czech letters outside Latin-1, so it has to pass
// through QString::fromUtf8. The line breaks are CR LF pairs, as Windows text fields expect.
const char* const kReminderText =
    "Vážený nájemce,\r\n\r\npodle našich záznamů nebyly doposud uhrazeny níže uvedené předpisy. Žádáme Vás o úhradu "
    "uvedeného dluhu. V případě, že jste uvedenou částku již zaplatili, omlouváme se za zaslání upomínky a prosím Vás "
    "o sdělení data a variabilního symbolu úhrady abychom mohli Vaší platbu správně zaevidovat.";

// The amounts and the ordinal number that a reminder and its lines share.
void ReminderAmounts(HistoricStep& step, const QString& table)
{
    // Both reminder tables declare these four columns as CURRENCY and Poradi as SHORT under the
    // same names, which is what lets one routine serve them. A column renamed in one CREATE TABLE
    // would no longer be found here.
    step.ApplyAmount(table, "Celkem", QStringLiteral("Předpisy celkem"));
    step.ApplyAmount(table, "KUhrade", QStringLiteral("Celkem dlužné předpisy"));
    step.ApplyAmount(table, "Uhrazeno", QStringLiteral("Doposud uhrazeno"));
    step.ApplyAmount(table, "Penale", QStringLiteral("Vypočtené penále"));
    step.Apply(table,
               {S{"Poradi", "DefaultValue", 0}, S{"Poradi", "Description", QStringLiteral("Pořadové číslo upomínky")}});
}

void Reminders(HistoricStep& step)
{
    const QString reminders = QStringLiteral("Upominky");
    // The settings in the last braces travel with the table definition; the others follow in the
    // block below, which runs when AddTable returns true. RowGUID may be Null: the unique index
    // admits several Nulls but refuses a repeated value, so rows without an identifier do not
    // collide.
    if (step.AddTable(
            {"Upominky",
             {"CREATE TABLE Upominky (ID COUNTER NOT NULL, RowGUID TEXT(32), Pasport LONG, Najemce LONG, "
              "DatumZpracovani DATETIME, Zpracoval TEXT(50), Celkem CURRENCY, KUhrade CURRENCY, Uhrazeno "
              "CURRENCY, Penale CURRENCY, Poradi SHORT, Polozek SHORT, Nadpis TEXT(50), TextUpominka MEMO, "
              "ReportKey TEXT(32));",
              "CREATE INDEX ID ON Upominky (ID) WITH PRIMARY;", "CREATE INDEX Najemce ON Upominky (Najemce);",
              "CREATE INDEX Pasport ON Upominky (Pasport);", "CREATE UNIQUE INDEX RowGUID ON Upominky (RowGUID);"},
             {S{"DatumZpracovani", "Format", QStringLiteral("Short date")},
              S{"Zpracoval", "AllowZeroLength", true}}})) {
        ReminderAmounts(step, reminders);
        step.Apply(reminders,
                   {S{"Polozek", "DefaultValue", 0},
                    S{"Polozek", "Description", QStringLiteral("Počet upomínaných dokladů")},
                    S{"Nadpis", "AllowZeroLength", true}, S{"TextUpominka", "AllowZeroLength", true},
                    S{"ReportKey", "AllowZeroLength", true}});
    }
    const QString lines = QStringLiteral("UpominkyPredpisy");
    // Each row belongs to a reminder through Upominka, which holds Upominky.ID. The index over
    // Upominka and Polozka suits reading the lines of one reminder in list order; it is not
    // unique, so the engine accepts two lines with the same position.
    if (step.AddTable({"UpominkyPredpisy",
                       {"CREATE TABLE UpominkyPredpisy (ID COUNTER NOT NULL, RowGUID TEXT(32), Upominka LONG, Predpis "
                        "LONG, Celkem CURRENCY, KUhrade CURRENCY, Uhrazeno CURRENCY, Penale CURRENCY, Poradi SHORT, "
                        "Polozka SHORT);",
                        "CREATE INDEX ID ON UpominkyPredpisy (ID) WITH PRIMARY;",
                        "CREATE UNIQUE INDEX RowGUID ON UpominkyPredpisy (RowGUID);",
                        "CREATE INDEX Upominka ON UpominkyPredpisy (Upominka);",
                        "CREATE INDEX UpominkaPolozka ON UpominkyPredpisy (Upominka, Polozka);"},
                       {}})) {
        ReminderAmounts(step, lines);
        step.Apply(lines,
                   {S{"Polozka", "DefaultValue", 0},
                    S{"Polozka", "Description", QStringLiteral("Pořadové číslo položky v seznamu")}});
    }
    // Stands outside both blocks, so the relation is requested even when the tables were there
    // before. It needs both tables, hence its place at the end. The name is put together from the
    // table names and comes out as UpominkyUpominkyPredpisy.
    step.CreateRelation(reminders + lines, reminders, lines, QStringLiteral("Upominka"), 4096);
}

void BankAccountsAndDocuments(HistoricStep& step)
{
    // The index on Ucet is not unique, so the same account number can be stored twice, for
    // instance with two different SmerovyKod values. AllowZeroLength lets an emptied text field be
    // saved as zero-length text as well as Null.
    step.AddTable({"BankovniUcty",
                   {"CREATE TABLE BankovniUcty (ID COUNTER NOT NULL, RowGUID TEXT(32), Ucet TEXT(20), SmerovyKod "
                    "TEXT(4), NazevUctu TEXT(50), NazevBanky TEXT(50), SidloBanky TEXT(50));",
                    "CREATE INDEX ID ON BankovniUcty (ID) WITH PRIMARY;", "CREATE INDEX Ucet ON BankovniUcty (Ucet);"},
                   {S{"Ucet", "AllowZeroLength", true}, S{"SmerovyKod", "AllowZeroLength", true},
                    S{"NazevUctu", "AllowZeroLength", true}, S{"NazevBanky", "AllowZeroLength", true},
                    S{"SidloBanky", "AllowZeroLength", true}}});
    // Nullable, so existing rows stay without an account until one is set. This revision creates
    // no relation to BankovniUcty, neither for this column nor for the one of the same name in
    // Predpisy.
    step.AddColumns({"Pasporty", "BankovniUcet", {"ALTER TABLE Pasporty ADD COLUMN BankovniUcet LONG;"}, {}});
    // Format changes the display, not the stored value: both dates are DATETIME and keep their
    // time, but InsertDate shows the day alone and LastUseDate the time too. A row inserted
    // without TypDokumentu gets 1. Revision 15 extends this table with Kopie.
    step.AddTable(
        {"Dokumenty",
         {"CREATE TABLE Dokumenty (ID COUNTER NOT NULL, RowGUID TEXT(32), TypDokumentu LONG, Popis TEXT(100), "
          "FileName TEXT(250), InsertDate DATETIME, LastUseDate DATETIME, Poznamka MEMO);",
          "CREATE INDEX ID ON Dokumenty (ID) WITH PRIMARY;", "CREATE UNIQUE INDEX RowGUID ON Dokumenty (RowGUID);",
          "CREATE INDEX InsertDate ON Dokumenty (InsertDate);", "CREATE INDEX Popis ON Dokumenty (Popis);",
          "CREATE INDEX TypDokumentu ON Dokumenty (TypDokumentu);"},
         {S{"TypDokumentu", "DefaultValue", 1}, S{"Popis", "AllowZeroLength", true},
          S{"FileName", "AllowZeroLength", true}, S{"InsertDate", "Format", QStringLiteral("Short date")},
          S{"LastUseDate", "Format", QStringLiteral("General Date")}, S{"Poznamka", "AllowZeroLength", true}}});
}

} // namespace

// Table changes, saved queries and settings follow one another in a single lambda, and what Run
// returns becomes the result of the revision. A new step that feeds one of the queries belongs
// before the call that writes that query.
bool cAgendaVerzeOld::Revize_14()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_14"));
    return step.Run([&] {
        // BankovniUcet goes with Upominka: an existing Upominka skips both.
        step.AddColumns(
            {"Predpisy",
             "Upominka",
             {"ALTER TABLE Predpisy ADD COLUMN Upominka SHORT;", "ALTER TABLE Predpisy ADD COLUMN BankovniUcet LONG;"},
             {S{"Upominka", "DefaultValue", 0},
              S{"Upominka", "Description", QStringLiteral("Počet vystavencýh upomínek k předpisu")}},
             "UPDATE Predpisy SET Predpisy.Upominka = 0;"});
        Reminders(step);
        // Makes BankovniUcty, which the postal order query further down joins.
        BankAccountsAndDocuments(step);
        const QString tenants = QStringLiteral("sqlNajemniciObjekt");
        // A Pasport column in the query shows that it already has the newer shape, and its SQL is
        // then left alone, so running the revision again does not overwrite it.
        if (!step.QueryHasColumn(tenants, QStringLiteral("Pasport")))
            step.TrySetQuerySql(tenants, QString::fromUtf8(kTenantsObjectWithPasportSql));
        // Has to come before CreateQuery: kPostalOrdersSql selects PasportyDum.PSC, and Access
        // takes a name it cannot find for a query parameter.
        step.AddColumns({"PasportyDum",
                         "PSC",
                         {"ALTER TABLE PasportyDum ADD COLUMN PSC TEXT(6);"},
                         {S{"PSC", "AllowZeroLength", true}}});
        step.CreateQuery(QStringLiteral("sqlSlozenkyCiSoft"), QString::fromUtf8(kPostalOrdersSql));
        // ValueString takes no zero-length text: an empty setting stays Null.
        step.AddSettings({{"UpominkaNadpis", 1, {}, QStringLiteral("Upomínka")},
                          {"UpominkaText", 1, {}, QString::fromUtf8(kReminderText)},
                          {"SlozenkyKlient", 1},
                          {"PredpisySplatnost", 3, 0},
                          {"CiSoftJoin", 3, 0},
                          {"CiSoftAdresar", 1},
                          {"CiSoftTransKod", 1, {}, QStringLiteral("110")},
                          {"CiSoftSmerovyKod", 1},
                          {"CiSoftKonstSymbol", 1, {}, QStringLiteral("0179")}});
    });
}
