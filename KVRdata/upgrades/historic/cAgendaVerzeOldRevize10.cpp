// Revision 10: costs, meters and rooms; settings, property groups, numbering and grid layouts.
#include "KVRdata/upgrades/historic/HistoricStep.h"
#include "KVRdata/upgrades/historic/HistoricFormats.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include "platform/core/jet/recordset/Recordset.h"

namespace {

using S = HistoricStep::ColumnSetting;


// Creates the cost header and its items, then ties them together. Both tables have to exist before
// the relations at the end, because Jet cannot relate a table that is not there.
void CostTables(HistoricStep& step)
{
    // ObdobiOd and ObdobiDo refuse Null, so an insert must supply both, while the four dates may
    // stay open. Dodavatel may be Null as well and gets no relation here.
    step.AddTable(
        {"Naklady",
         {"CREATE TABLE Naklady (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, DatumVystaveni DATETIME, "
          "DatumSplatnosti DATETIME, DatumUhrady DATETIME, DatumOperace DATETIME, Celkem CURRENCY, VS "
          "TEXT(10), ObdobiOd TEXT(6) NOT NULL, ObdobiDo TEXT(6) NOT NULL, Dodavatel LONG, Popis TEXT(50), "
          "Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON Naklady (ID) WITH PRIMARY;", "CREATE INDEX ID ON Naklady (ID);",
          "CREATE INDEX RowGUID ON Naklady (RowGUID);", "CREATE INDEX DatumOperace ON Naklady (DatumOperace);",
          "CREATE INDEX DatumVystaveni ON Naklady (DatumVystaveni);", "CREATE INDEX ObdobiOd ON Naklady (ObdobiOd);"},
         {S{"Celkem", "DefaultValue", 0}, S{"Celkem", "Format", kStandard}, S{"VS", "AllowZeroLength", true},
          S{"Popis", "AllowZeroLength", true}, S{"Poznamka", "AllowZeroLength", true},
          S{"DatumVystaveni", "Format", kShortDate}, S{"DatumSplatnosti", "Format", kShortDate},
          S{"DatumUhrady", "Format", kShortDate}, S{"DatumOperace", "Format", kShortDate}}});
    // Naklady, Pasport and DruhSluzby are NOT NULL, so an item cannot be stored without its cost,
    // passport and service kind. Poradi is part of the table from the start; Revize_12 adds it
    // only where it is absent and therefore passes over tables created here.
    step.AddTable(
        {"NakladyPolozky",
         {"CREATE TABLE NakladyPolozky (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Naklady LONG NOT "
          "NULL, Pasport LONG NOT NULL, Poradi LONG NOT NULL, DruhSluzby LONG NOT NULL, Castka CURRENCY, "
          "Popis TEXT(50), Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON NakladyPolozky (ID) WITH PRIMARY;", "CREATE INDEX ID ON NakladyPolozky (ID);",
          "CREATE INDEX RowGUID ON NakladyPolozky (RowGUID);",
          "CREATE INDEX DruhSluzby ON NakladyPolozky (DruhSluzby);",
          "CREATE INDEX Naklady ON NakladyPolozky (Naklady);", "CREATE INDEX Pasport ON NakladyPolozky (Pasport);",
          "CREATE INDEX Poradi ON NakladyPolozky (Poradi);"},
         {S{"Castka", "DefaultValue", 0}, S{"Poradi", "DefaultValue", 0}, S{"Castka", "Format", kStandard},
          S{"Popis", "AllowZeroLength", true}, S{"Poznamka", "AllowZeroLength", true}}});
    const QString items = QStringLiteral("NakladyPolozky");
    // Leaves out the last argument and so takes the default of CreateRelation, unlike the relation
    // to DruhySluzeb below, which passes kLeftNotEnforced.
    step.CreateRelation(QStringLiteral("NakladyNakladyPolozky"), QStringLiteral("Naklady"), items,
                        QStringLiteral("Naklady"));
    step.CreatePassportRelation(items);
    step.CreateRelation(QStringLiteral("DruhySluzebNakladyPolozky"), QStringLiteral("DruhySluzeb"), items,
                        QStringLiteral("DruhSluzby"), HistoricStep::kLeftNotEnforced);
}

void MeterAndRoomColumns(HistoricStep& step)
{
    // Existing meters get reading method 1, cumulative values, the same as the default for new
    // ones. Mistnost is not filled and stays Null until a room is assigned to the meter.
    step.AddColumns(
        {"Meridla",
         "Mistnost",
         {"ALTER TABLE Meridla ADD COLUMN Mistnost LONG;", "ALTER TABLE Meridla ADD COLUMN MetodaOdectu LONG;",
          "CREATE INDEX Mistnost ON Meridla (Mistnost);"},
         {S{"MetodaOdectu", "DefaultValue", 1},
          S{"MetodaOdectu", "Description", QStringLiteral("1-kumulované hodnoty, 2-hodnota období")}},
         "UPDATE Meridla SET Meridla.MetodaOdectu = 1;"});
    // There is no UPDATE here, so readings entered earlier keep Null in both period columns. Code
    // that selects by ObdobiOd has to allow for them.
    step.AddColumns({"MeridlaHodnoty",
                     "ObdobiOd",
                     {"ALTER TABLE MeridlaHodnoty ADD COLUMN ObdobiOd TEXT(6);",
                      "ALTER TABLE MeridlaHodnoty ADD COLUMN ObdobiDo TEXT(6);",
                      "CREATE INDEX ObdobiOd ON MeridlaHodnoty (ObdobiOd);"},
                     {S{"ObdobiOd", "AllowZeroLength", true}, S{"ObdobiDo", "AllowZeroLength", true}}});
    // Rooms already recorded become 1, habitable room, and not 0, unspecified. New rooms start
    // with the same value through the default.
    step.AddColumns(
        {"Mistnosti",
         "Pouziti",
         {"ALTER TABLE Mistnosti ADD COLUMN Pouziti LONG;"},
         {S{"Pouziti", "DefaultValue", 1},
          S{"Pouziti", "Description", QStringLiteral("1-obytná místnost, 2-příslušenství, 0-nespecifikováno")}},
         "UPDATE Mistnosti SET Mistnosti.Pouziti = 1;"});
    // Uses the column Meridla.Mistnost, so it has to come after the first AddColumns call of this
    // method.
    step.CreateRelation(QStringLiteral("MistnostiMeridla"), QStringLiteral("Mistnosti"), QStringLiteral("Meridla"),
                        QStringLiteral("Mistnost"), HistoricStep::kLeftNotEnforced);
}

// Creates the table of coefficients by room position, fills it, and lets rooms point to its rows.
// The order is fixed: the relation at the end needs both the new table and the new column in
// Mistnosti.
void RoomPositionTable(HistoricStep& step)
{
    // The result is kept because it decides below whether the starting rows are inserted.
    const bool made = step.AddTable(
        {"VlivPolohyMistnosti",
         {"CREATE TABLE VlivPolohyMistnosti (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Poloha LONG, Podlazi "
          "LONG, OchlSteny LONG, Sever BIT, Koeficient SINGLE, Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON VlivPolohyMistnosti (ID) WITH PRIMARY;",
          "CREATE INDEX ID ON VlivPolohyMistnosti (ID);", "CREATE INDEX RowGUID ON VlivPolohyMistnosti (RowGUID);"},
         {S{"Poloha", "DefaultValue", 1}, S{"Poloha", "Description", QStringLiteral("1-Střední, 2-Nárožní")},
          S{"Podlazi", "DefaultValue", 1},
          S{"Podlazi", "Description", QStringLiteral("1-Podstřešní, 2-Přízemí (podsklepený), 3-Střední")},
          S{"Sever", "Format", kYesNo}, S{"Sever", "DisplayControl", 106}, S{"Sever", "DefaultValue", kFalse},
          S{"OchlSteny", "DefaultValue", 1}, S{"Koeficient", "DefaultValue", 1}, S{"Koeficient", "DecimalPlaces", 2},
          S{"Koeficient", "Format", QStringLiteral("Fixed")}, S{"Poznamka", "AllowZeroLength", true}}});
    // Poloha, Podlazi, OchlSteny, Sever, Koeficient
    static const char* const kRows[] = {
        "1, 1 , 2, 0, 0.7",   "2, 2 , 3, -1, 0.71", "1, 3 , 1, 0, 1.0",   "1, 1 , 2, -1, 0.66",
        "2, 2 , 3, 0, 0.75",  "1, 3 , 1, -1, 0.95", "2, 1 , 3, -1, 0.62", "2, 3 , 2, -1, 0.80",
        "1, 2 , 2, -1, 0.76", "1, 2 , 2, 0, 0.80",  "2, 3 , 2, 0, 0.85",  "2, 1 , 3, 0, 0.65",
    };
    // The twelve rows cover the two positions, three floors and two values of Sever once each. For
    // example "1, 1 , 2, 0, 0.7" is a middle room under the roof with 2 in OchlSteny and Sever
    // off, coefficient 0.7; the row that differs only in Sever (-1, Jet's True) has 0.66. A second
    // insertion would make the choice of a coefficient ambiguous.
    if (made) {
        // The first text ends inside an open quote and the second starts by closing it, so the
        // GUID lands between them as the RowGUID value. The numbers go in as written, with a
        // decimal point, whatever the regional settings.
        for (const char* row : kRows)
            step.ExecuteWithGuid(QStringLiteral("INSERT INTO VlivPolohyMistnosti (RowGUID, Poloha, Podlazi, "
                                                "OchlSteny, Sever, Koeficient) VALUES ('"),
                                 QStringLiteral("', %1);").arg(QString::fromUtf8(row)));
    }
    // Existing rooms keep Null here, which means that no position has been chosen for them.
    if (!step.HasColumn(QStringLiteral("Mistnosti"), QStringLiteral("VlivPolohy")))
        step.Execute(QStringLiteral("ALTER TABLE Mistnosti ADD COLUMN VlivPolohy LONG;"));
    // Passes kRightNotEnforced, where the other relations of this revision that name an option
    // pass kLeftNotEnforced.
    step.CreateRelation(QStringLiteral("VlivPolohyMistnostiMistnosti"), QStringLiteral("VlivPolohyMistnosti"),
                        QStringLiteral("Mistnosti"), QStringLiteral("VlivPolohy"), HistoricStep::kRightNotEnforced);
}

void SettingsAndPaymentColumns(HistoricStep& step)
{
    // ValueString of the settings table takes no zero-length text; the new rows leave it Null.
    step.AddSettings({{"ObchRejstrik", 1}, {"Telefon", 1}, {"Fax", 1}});
    // Neither column is filled for existing payments, so they hold Null there, while later entries
    // may also hold empty text.
    step.AddColumns({"PrijatePlatby",
                     "Popis",
                     {"ALTER TABLE PrijatePlatby ADD COLUMN Popis TEXT(100);",
                      "ALTER TABLE PrijatePlatby ADD COLUMN Vystavil TEXT(50);"},
                     {S{"Popis", "AllowZeroLength", true}, S{"Vystavil", "AllowZeroLength", true}}});
}

// Works with two tables of similar names: MajetkoveSkupiny lists the groups, and MajetkovaSkupina
// assigns a group to a passport for the time from PlatiOd to PlatiDo.
void PropertyGroups(HistoricStep& step)
{
    // The groups are inserted only when the table has just been made, so groups that users have
    // renamed or deleted are not brought back by another run.
    if (step.AddTable(
            {"MajetkoveSkupiny",
             {"CREATE TABLE MajetkoveSkupiny (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Kod TEXT(10) "
              "NOT NULL, Popis TEXT(50), Poznamka MEMO);",
              "CREATE INDEX PrimaryKey ON MajetkoveSkupiny (ID) WITH PRIMARY;",
              "CREATE INDEX ID ON MajetkoveSkupiny (ID);", "CREATE INDEX RowGUID ON MajetkoveSkupiny (RowGUID);",
              "CREATE INDEX Kod ON MajetkoveSkupiny (Kod);"},
             {S{"Popis", "AllowZeroLength", true}, S{"Poznamka", "AllowZeroLength", true}}})) {
        // Inserts ten groups with the codes 0 to 9. Kod is a text column but the number is written
        // without quotes; Jet converts it, so code 0 is stored as the text "0". The description is
        // just an underscore for the user to replace.
        for (int code = 0; code <= 9; ++code)
            step.ExecuteWithGuid(QStringLiteral("INSERT INTO MajetkoveSkupiny (RowGUID, Kod, Popis) VALUES ('"),
                                 QStringLiteral("', %1, '_');").arg(code));
    }
    // Kod has 6 characters here, the same as the column MajetkovaSkupina that NumberingColumns
    // adds to Pasporty. Both dates may be Null, which leaves the validity open at that end.
    step.AddTable(
        {"MajetkovaSkupina",
         {"CREATE TABLE MajetkovaSkupina (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, Pasport LONG NOT "
          "NULL, Skupina LONG NOT NULL, Kod TEXT(6) NOT NULL, PlatiOd DATETIME, PlatiDo DATETIME, Popis "
          "TEXT(50), Poznamka MEMO);",
          "CREATE INDEX PrimaryKey ON MajetkovaSkupina (ID) WITH PRIMARY;", "CREATE INDEX ID ON MajetkovaSkupina (ID);",
          "CREATE INDEX RowGUID ON MajetkovaSkupina (RowGUID);", "CREATE INDEX Kod ON MajetkovaSkupina (Kod);",
          "CREATE INDEX Pasport ON MajetkovaSkupina (Pasport);", "CREATE INDEX PlatiOd ON MajetkovaSkupina (PlatiOd);",
          "CREATE INDEX Skupina ON MajetkovaSkupina (Skupina);"},
         {S{"Popis", "AllowZeroLength", true}, S{"Poznamka", "AllowZeroLength", true},
          S{"PlatiOd", "Format", QStringLiteral("Short Date")}, S{"PlatiDo", "Format", QStringLiteral("Short Date")}}});
    const QString assignment = QStringLiteral("MajetkovaSkupina");
    // Comes after both AddTable calls, since it joins the two tables through Skupina.
    step.CreateRelation(QStringLiteral("MajetkoveSkupinyMajetkovaSkupina"), QStringLiteral("MajetkoveSkupiny"),
                        assignment, QStringLiteral("Skupina"), HistoricStep::kLeftNotEnforced);
    step.CreatePassportRelation(assignment);
}

// House numbers are padded to three characters from the left: CisloPopisne 12 gives '00012' and
// then '012', while 1234 gives '234'. The & operator treats Null as empty text, so a house without
// a number gets '000'.
void NumberingColumns(HistoricStep& step)
{
    step.AddColumns({"Pasporty",
                     "MajetkovaSkupina",
                     {"ALTER TABLE Pasporty ADD COLUMN MajetkovaSkupina TEXT(6);"},
                     {S{"MajetkovaSkupina", "AllowZeroLength", true}}});
    // Right() and Left() keep the filled values within the new columns' sizes.
    step.AddColumns({"PasportyDum",
                     "CisloDomu",
                     {"ALTER TABLE PasportyDum ADD COLUMN CisloDomu TEXT(3);"},
                     {S{"CisloDomu", "AllowZeroLength", true}},
                     "UPDATE PasportyDum SET CisloDomu = Right('000' & [CisloPopisne], 3);"});
    // A passport number of up to 20 characters is copied whole and a longer one loses its end.
    // LEFT of Null is Null, so a space without a number stays without one.
    step.AddColumns({"PasportyProstory",
                     "CisloProstoru",
                     {"ALTER TABLE PasportyProstory ADD COLUMN CisloProstoru TEXT(20);"},
                     {S{"CisloProstoru", "AllowZeroLength", true}},
                     "UPDATE PasportyProstory SET CisloProstoru = LEFT([CisloPasportu], 20);"});
}

// The property-group item of one passport kind, with a value under every rent value of that kind.
void PropertyGroupItem(HistoricStep& step, int kind, int parent, int order)
{
    // Selects all fields because the same recordset serves both the test for the item and the
    // adding of it.
    const auto rs = step.Open(QStringLiteral("SELECT * FROM PasportyPolozky WHERE (((TypPasportu)=%1) AND "
                                             "((Key)='MAJETKOVASKUPINA'));")
                                  .arg(kind));
    // RecordCount of a DAO recordset may count only the records visited so far, but it is zero
    // only when there are none, so this test needs no MoveLast. It also guards the INSERT below
    // against a second run.
    if (rs->RecordCount() == 0) {
        const QList<std::pair<QString, QVariant>> values = {
            {QStringLiteral("TypPasportu"), kind},
            {QStringLiteral("Parent"), parent},
            {QStringLiteral("Nazev"), QStringLiteral("Majetková skupina")},
            {QStringLiteral("Key"), QStringLiteral("MAJETKOVASKUPINA")},
            {QStringLiteral("ValueType"), 64},
            {QStringLiteral("Poradi"), order},
            {QStringLiteral("Show"), true},
        };
        step.AddRecord(*rs, values);
        // Takes the passports of the kind with their values and keeps the rows named NAJEMNE; the
        // ID of such a row becomes the GroupID of the new value. The WHERE on the joined table
        // drops passports without a rent value despite the LEFT JOIN. The value type 64 has to
        // agree with the ValueType of the template item above.
        step.Execute(QStringLiteral("INSERT INTO PasportyHodnoty ( PasportID, GroupID, ValueName, ValueType ) SELECT "
                                    "Pasporty.ID, PasportyHodnoty.ID AS HodnotaID, 'MAJETKOVASKUPINA' AS [Key], 64 AS "
                                    "ValType FROM Pasporty LEFT JOIN PasportyHodnoty ON Pasporty.ID = "
                                    "PasportyHodnoty.PasportID WHERE (((Pasporty.PasportType)=%1) AND "
                                    "((PasportyHodnoty.ValueName)='NAJEMNE'));")
                         .arg(kind));
    }
    rs->Close();
}

// One starting row of DataGrids. The rows of kColumns are filled by position, so a member moved or
// inserted here shifts the values in all of them.
struct GridColumn {
    // Written twice, as ItemID and as ColOrder, so the number also sets the place of the column in
    // the grid.
    int item;
    const char* name;
    const char* field;
    const char* caption;
    int align;
    const char* format;
    // Holds -1 or 0, Jet's True and False, because the number is put straight into the SQL text;
    // mustShow follows the same rule.
    int visible;
    int width;
    int mustShow;
};

// Creates the store of grid layouts and fills it with the columns of the cost grid, frmNaklady.
void GridLayouts(HistoricStep& step)
{
    const bool made = step.AddTable(
        {"DataGrids",
         {"CREATE TABLE DataGrids (ID COUNTER NOT NULL, RowGUID TEXT(32) NOT NULL, GridName TEXT(20) NOT NULL, "
          "User LONG NOT NULL, ItemID LONG NOT NULL, ColName TEXT(20), ColOrder LONG, DataField TEXT(20), ColCaption "
          "TEXT(50), ColAllign LONG, ColFormat TEXT(20), ColVisible BIT, ColWidth SINGLE, MustShow BIT);",
          "CREATE INDEX PrimaryKey ON DataGrids (ID) WITH PRIMARY;", "CREATE INDEX ID ON DataGrids (ID);",
          "CREATE INDEX RowGUID ON DataGrids (RowGUID);", "CREATE INDEX GridName ON DataGrids (GridName);",
          "CREATE INDEX User ON DataGrids (User);", "CREATE INDEX ColOrder ON DataGrids (ColOrder);"},
         {S{"ColName", "AllowZeroLength", true}, S{"DataField", "AllowZeroLength", true},
          S{"ColCaption", "AllowZeroLength", true}, S{"ColAllign", "DefaultValue", 0},
          S{"ColFormat", "AllowZeroLength", true}, S{"ColVisible", "Format", kYesNo},
          S{"ColVisible", "DisplayControl", 106}, S{"ColVisible", "DefaultValue", true},
          S{"MustShow", "Format", kYesNo}, S{"MustShow", "DisplayControl", 106}, S{"MustShow", "DefaultValue", true}}});
    // A table that was already there may hold layouts changed by users, and inserting again would
    // double the columns.
    if (!made)
        return;
    // The period format has four places before the slash and two after it, which fits the six
    // characters of ObdobiOd and ObdobiDo. Dodavatel is bound to Nazev, because the column
    // Dodavatel in Naklady holds only a number.
    static const GridColumn kColumns[] = {
        {1, "Vystaveno", "DatumVystaveni", "Vystaveno", 2, "dd\\.mm\\.yyyy", -1, 1080, -1},
        {2, "Splatno", "DatumSplatnosti", "Splatno", 2, "dd\\.mm\\.yyyy", -1, 1080, 0},
        {3, "Uhrada", "DatumUhrady", "Uhrazeno", 2, "dd\\.mm\\.yyyy", -1, 1080, 0},
        {4, "Operace", "DatumOperace", "Zadáno", 2, "dd\\.mm\\.yyyy", 0, 1080, 0},
        {5, "Celkem", "Celkem", "Náklady", 1, "#,##.00", -1, 1080, -1},
        {6, "Popis", "Popis", "Popis", 0, "", -1, 2500, -1},
        {7, "VS", "VS", "VS", 0, "", -1, 1080, 0},
        {8, "ObdobiOd", "ObdobiOd", "Období od", 2, "&&&&\\ \\/\\ &&", 0, 1080, 0},
        {9, "ObdobiDo", "ObdobiDo", "Obdodí do", 2, "&&&&\\ \\/\\ &&", 0, 1080, 0},
        {10, "Dodavatel", "Nazev", "Dodavatel", 0, "", -1, 2000, 0},
        {11, "Poznamka", "Poznamka", "Poznámka", 0, "", 0, 3000, 0},
    };
    // Each arg() fills the lowest marker left, so the calls must keep the order of the numbers,
    // and item fills both places of %1. The first column ends as 0, 1, 'Vystaveno', 1,
    // 'DatumVystaveni', 'Vystaveno', 2, 'dd\.mm\.yyyy', -1, 1080, -1. Texts in kColumns must
    // contain no apostrophe, which would end the SQL string early, and no percent sign with a
    // digit, which a later arg() would replace.
    for (const GridColumn& c : kColumns)
        step.ExecuteWithGuid(
            QStringLiteral("INSERT INTO DataGrids (RowGUID, GridName, User, ItemID, ColName, ColOrder, DataField, "
                           "ColCaption, ColAllign, ColFormat, ColVisible, ColWidth, MustShow) Values ("
                           "'"),
            QStringLiteral("', 'frmNaklady', 0, %1, '%2', %1, '%3', '%4', %5, '%6', %7, %8, %9);")
                .arg(c.item)
                .arg(QString::fromUtf8(c.name), QString::fromUtf8(c.field), QString::fromUtf8(c.caption))
                .arg(c.align)
                .arg(QString::fromUtf8(c.format))
                .arg(c.visible)
                .arg(c.width)
                .arg(c.mustShow));
}

} // namespace

// Runs the parts in one HistoricStep. The property-group item made here for kind 3 is looked up
// again by Revize_12, which moves it further down.
bool cAgendaVerzeOld::Revize_10()
{
    HistoricStep step(m_DAODataDB.get(), QStringLiteral("Revize_10"));
    return step.RunChecked([&] {
        CostTables(step);
        MeterAndRoomColumns(step);
        RoomPositionTable(step);
        SettingsAndPaymentColumns(step);
        PropertyGroups(step);
        NumberingColumns(step);
        // Kind 2 gets the item at order 10 and kind 3 at order 4. The parents 470 and 478 are
        // fixed numbers, so they have to match the template rows in the database.
        PropertyGroupItem(step, 2, 470, 10);
        PropertyGroupItem(step, 3, 478, 4);
        GridLayouts(step);
        // RunChecked takes a function with a result, so the outcome of this last call is handed on
        // as the outcome of the whole body.
        return step.TableAddFieldGUID(QStringLiteral("Mistnosti"));
    });
}
