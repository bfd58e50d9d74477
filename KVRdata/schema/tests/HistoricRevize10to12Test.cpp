/*
 * Runs the database upgrade over seeded Access data and checks what steps 10, 11 and 12 leave
 * behind. Each test prepares rows or objects through the fixture, calls upgrade() with the version
 * to start from, compares the version it returns, and reads the result back with SQL. A return
 * value below the step under test means the run stopped there. Tests that call upgrade() a second
 * time pass a number just below the step, so that it runs again over its own earlier results.
 */
#include "KVRdata/schema/tests/HistoricFixture.h"
#include "KVRdata/testsupport/AccessFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/QueryDefs.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>

namespace {

const QString kNakladyPolozky = QStringLiteral("NakladyPolozky");

// Requires 32 upper-case hex digits per value, so a Null (which reads as an empty string), a
// lower-case digit or a hyphen fails. An empty list passes, so callers that need rows have to
// check the count separately.
bool allDistinctGuids(const QVariantList& guids)
{
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{32}$"));
    QSet<QString> seen;
    for (const QVariant& g : guids) {
        if (!guid.match(g.toString()).hasMatch())
            return false;
        seen.insert(g.toString());
    }
    // Equal values collapse in the set: three GUIDs of which two are the same leave 2 against 3,
    // and the result is false.
    return seen.size() == guids.size();
}

// Units of both kinds with rent values, numbered buildings and spaces, meters, rooms, a payment.
const char* const kRevize10Rows[] = {
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (30, 5, 2, 'Byt 1');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (31, 5, 2, 'Byt 2');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (32, 5, 3, 'Sklep');",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (300, 30, 'NAJEMNE', 64);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (301, 30, 'NAJEMNE', 64);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (302, 32, 'NAJEMNE', 64);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (303, 31, 'PLOCHA', 5);",
    "INSERT INTO PasportyDum (ID, Nazev, [Group], CisloPopisne) VALUES (1, 'A', False, '7');",
    "INSERT INTO PasportyDum (ID, Nazev, [Group], CisloPopisne) VALUES (2, 'B', False, '123');",
    "INSERT INTO PasportyDum (ID, Nazev, [Group], CisloPopisne) VALUES (3, 'C', False, '1234');",
    "INSERT INTO PasportyDum (ID, Nazev, [Group]) VALUES (4, 'D', False);",
    "INSERT INTO PasportyProstory (ID, Nazev, CisloPasportu) VALUES (1, 'S1', '1234567890123456789012345');",
    "INSERT INTO PasportyProstory (ID, Nazev) VALUES (2, 'S2');",
    "INSERT INTO Meridla (Pasport, Popis) VALUES (30, 'Voda');",
    "INSERT INTO MeridlaHodnoty (Meridlo, Hodnota, Odecet) VALUES (1, 12.5, #1/31/2026#);",
    "INSERT INTO Mistnosti (Pasport, Popis) VALUES (30, 'Kuchyň');",
    "INSERT INTO Mistnosti (Pasport, Popis) VALUES (30, 'Pokoj');",
    "INSERT INTO PrijatePlatby (NajemnikID, Castka, Obdobi) VALUES (1, 1500, '202601');",
    "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'Telefon', 1, '777 123 456');",
};

// Seeds version 7 data for step 10. The rows are picked for their edge cases: passport 30 has two
// rent values and passport 31 none, and buildings and spaces include numbers that are too short,
// too long and missing.
class HistoricRevize10 : public HistoricFixture {
protected:
    void SetUp() override
    {
        // The base has to run first, because the inserts below go through its db.
        HistoricFixture::SetUp();
        // The statements run in array order. A fatal failure in SetUp makes GoogleTest skip the
        // test body, so no test runs on half the rows. The text goes through fromUtf8 because some
        // captions have Czech letters.
        for (const char* sql : kRevize10Rows)
            ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
    }
};

} // namespace

TEST_F(HistoricRevize10, NewObjectsAreMadeAndExistingRowsFilled)
{
    // The lower bound is deliberate: the run goes on to later steps after 10, so the number
    // returned depends on how many of them exist.
    EXPECT_GE(upgrade(7), 10);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_10")).isEmpty())
        << shownBy(QStringLiteral("Revize_10")).join(u'\n').toStdString();

    for (const char* table :
         {"Naklady", "NakladyPolozky", "VlivPolohyMistnosti", "MajetkoveSkupiny", "MajetkovaSkupina", "DataGrids"})
        EXPECT_TRUE(hasTable(QString::fromUtf8(table))) << table;
    // The whole attribute value is compared, so a relation that exists with one flag too many or
    // too few still fails. The two relations of NakladyPolozky with 16781312 are the ones whose
    // deletes are followed in CostItemsGoWithTheirDocumentAndPassport.
    const std::pair<const char*, int> relations[] = {
        {"NakladyNakladyPolozky", 16781312},        {"PasportyNakladyPolozky", 16781312},
        {"DruhySluzebNakladyPolozky", 16777218},    {"MistnostiMeridla", 16777218},
        {"VlivPolohyMistnostiMistnosti", 33554434}, {"MajetkoveSkupinyMajetkovaSkupina", 16777218},
        {"PasportyMajetkovaSkupina", 16781312},
    };
    for (const auto& [name, attributes] : relations)
        EXPECT_EQ(relationAttributes(QString::fromUtf8(name)), attributes) << name;

    // Meters, readings and rooms.
    EXPECT_EQ(column(QStringLiteral("SELECT MetodaOdectu FROM Meridla")), repeat(1, 1));
    // A default-constructed QVariant stands for Null. repeat() fixes the number of rows as well as
    // the value, so these checks also fail if the step adds or loses a row. As all expected values
    // are equal, no ORDER BY is needed.
    EXPECT_EQ(column(QStringLiteral("SELECT Mistnost FROM Meridla")), repeat(QVariant(), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ObdobiDo FROM MeridlaHodnoty")), repeat(QVariant(), 1));
    // Rooms that existed before the column was added must hold 1 too, not Null; a column default
    // alone would only serve rows inserted later.
    EXPECT_EQ(column(QStringLiteral("SELECT Pouziti FROM Mistnosti")), repeat(1, 2));
    EXPECT_EQ(column(QStringLiteral("SELECT VlivPolohy FROM Mistnosti")), repeat(QVariant(), 2));
    EXPECT_TRUE(allDistinctGuids(column(QStringLiteral("SELECT RowGUID FROM Mistnosti"))));
    EXPECT_EQ(property(QStringLiteral("Mistnosti"), QStringLiteral("Pouziti"), QStringLiteral("Description")),
              QStringLiteral("1-obytná místnost, 2-příslušenství, 0-nespecifikováno"));

    // The twelve position factors, each combination once.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM VlivPolohyMistnosti")).size(), 12);
    EXPECT_TRUE(allDistinctGuids(column(QStringLiteral("SELECT RowGUID FROM VlivPolohyMistnosti"))));
    // The expected value is a float on purpose: 0.62f and the double 0.62 are different numbers,
    // and the comparison is for the single-precision one.
    EXPECT_EQ(column(QStringLiteral("SELECT Koeficient FROM VlivPolohyMistnosti WHERE Poloha=2 AND Podlazi=1 AND "
                                    "Sever=True")),
              repeat(0.62f, 1));
    // Sever is left out of this condition, so both of its rows for the position and floor are
    // selected, against one row in the check above.
    EXPECT_EQ(column(QStringLiteral("SELECT OchlSteny FROM VlivPolohyMistnosti WHERE Poloha=1 AND Podlazi=3")),
              repeat(1, 2));

    // Numbers of buildings and spaces.
    EXPECT_EQ(
        column(QStringLiteral("SELECT CisloDomu FROM PasportyDum ORDER BY ID")),
        (QVariantList{QStringLiteral("007"), QStringLiteral("123"), QStringLiteral("234"), QStringLiteral("000")}));
    // A space number is cut to its first 20 characters and a missing one stays Null. Building
    // numbers, checked above, work the other way round: they keep the last three characters padded
    // with zeros, so '7' gives 007, '1234' gives 234 and a missing number gives 000.
    EXPECT_EQ(column(QStringLiteral("SELECT CisloProstoru FROM PasportyProstory ORDER BY ID")),
              (QVariantList{QStringLiteral("12345678901234567890"), QVariant()}));

    // Settings: the existing one keeps its value, the missing ones are empty.
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='Telefon'")),
              repeat(QStringLiteral("777 123 456"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName In ('ObchRejstrik','Fax') "
                                    "AND UserID=0 AND ValueType=1")),
              repeat(QVariant(), 2));
    EXPECT_EQ(column(QStringLiteral("SELECT Popis FROM PrijatePlatby")), repeat(QVariant(), 1));

    // Property groups: ten placeholders, the item of both kinds, a value under every rent value.
    EXPECT_EQ(column(QStringLiteral("SELECT Kod FROM MajetkoveSkupiny ORDER BY ID")).size(), 10);
    // Index 3 is the fourth placeholder by ID and carries the code '3', which fits codes that
    // count from 0. Kod is text, hence the string.
    EXPECT_EQ(column(QStringLiteral("SELECT Kod FROM MajetkoveSkupiny WHERE Popis='_' ORDER BY ID")).at(3),
              QVariant(QStringLiteral("3")));
    // Sorted by passport type, 470 is the parent for type 2 and 478 the parent for type 3.
    EXPECT_EQ(column(QStringLiteral("SELECT Parent FROM PasportyPolozky WHERE [Key]='MAJETKOVASKUPINA' ORDER BY "
                                    "TypPasportu")),
              (QVariantList{470, 478}));
    // The new values point to the rent value they hang under, not to the passport: passport 30 has
    // rent values 300 and 301 and gets two. Value 303 is a 'PLOCHA' and gets none.
    EXPECT_EQ(column(QStringLiteral("SELECT GroupID FROM PasportyHodnoty WHERE ValueName='MAJETKOVASKUPINA' ORDER BY "
                                    "GroupID")),
              (QVariantList{300, 301, 302}));
    EXPECT_EQ(column(QStringLiteral("SELECT MajetkovaSkupina FROM Pasporty")), repeat(QVariant(), 3));

    // The default layout of the cost list.
    EXPECT_EQ(column(QStringLiteral("SELECT ItemID FROM DataGrids WHERE GridName='frmNaklady' AND User=0")).size(), 11);
    EXPECT_EQ(column(QStringLiteral("SELECT ColFormat FROM DataGrids WHERE ItemID=8")),
              repeat(QStringLiteral("&&&&\\ \\/\\ &&"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ColCaption FROM DataGrids WHERE ItemID=4")),
              repeat(QStringLiteral("Zadáno"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT MustShow FROM DataGrids ORDER BY ItemID")).mid(0, 3),
              (QVariantList{true, false, false}));
    EXPECT_TRUE(allDistinctGuids(column(QStringLiteral("SELECT RowGUID FROM DataGrids"))));
}

TEST_F(HistoricRevize10, CostItemsGoWithTheirDocumentAndPassport)
{
    // Fatal, because the inserts below need the tables that step 10 creates.
    ASSERT_GE(upgrade(7), 10);
    // The documents go in before the items that refer to them. The three items are spread so that
    // each delete below removes exactly one: C is on document 1, E on passport 30 with document 2,
    // and D on neither.
    exec({"INSERT INTO Naklady (ID, RowGUID, ObdobiOd, ObdobiDo) VALUES (1, 'A', '202601', '202612');",
          "INSERT INTO Naklady (ID, RowGUID, ObdobiOd, ObdobiDo) VALUES (2, 'B', '202601', '202612');",
          "INSERT INTO NakladyPolozky (RowGUID, Naklady, Pasport, Poradi, DruhSluzby) VALUES ('C', 1, 30, 1, 99);",
          "INSERT INTO NakladyPolozky (RowGUID, Naklady, Pasport, Poradi, DruhSluzby) VALUES ('D', 2, 31, 1, 99);",
          "INSERT INTO NakladyPolozky (RowGUID, Naklady, Pasport, Poradi, DruhSluzby) VALUES ('E', 2, 30, 2, 99);"});
    // Defaults of the new columns.
    EXPECT_EQ(column(QStringLiteral("SELECT Celkem FROM Naklady WHERE Celkem = 0")).size(), 2);

    // Only C belongs to document 1. E shares its passport 30 and must survive this delete, which
    // shows that the document relation alone took C away.
    exec({"DELETE FROM Naklady WHERE ID = 1;"});
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM NakladyPolozky ORDER BY RowGUID")),
              (QVariantList{QStringLiteral("D"), QStringLiteral("E")}));
    // Now E goes through the passport relation, and D stays because it belongs to passport 31.
    exec({"DELETE FROM Pasporty WHERE ID = 30;"});
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM NakladyPolozky")), repeat(QStringLiteral("D"), 1));
    // The not enforced relations neither refuse nor cascade.
    exec({"INSERT INTO Mistnosti (Pasport, Popis, VlivPolohy) VALUES (31, 'Koupelna', 999);"});
    exec({"DELETE FROM VlivPolohyMistnosti;"});
    // The room keeps 999 although the factor table is empty by now.
    EXPECT_EQ(column(QStringLiteral("SELECT VlivPolohy FROM Mistnosti WHERE Popis='Koupelna'")), repeat(999, 1));
}

// Objects that are already there are made here with fewer columns than the step would give them,
// so any attempt to complete or fill them would show up.
TEST_F(HistoricRevize10, ExistingObjectsAreLeftAsTheyAre)
{
    exec({"CREATE TABLE VlivPolohyMistnosti (ID COUNTER NOT NULL, RowGUID TEXT(32), Poloha LONG);",
          "CREATE TABLE MajetkoveSkupiny (ID COUNTER NOT NULL, RowGUID TEXT(32), Kod TEXT(10));",
          "ALTER TABLE Meridla ADD COLUMN Mistnost LONG;",
          "INSERT INTO PasportyPolozky (TypPasportu, Nazev, [Key], ValueType, Parent) VALUES (2, 'Skupina', "
          "'MAJETKOVASKUPINA', 64, 1);"});
    // The step must count as done even though it skipped part of its work.
    EXPECT_GE(upgrade(7), 10);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_10")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM VlivPolohyMistnosti")).isEmpty());
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM MajetkoveSkupiny")).isEmpty());
    // Meridla had Mistnost but not MetodaOdectu. The missing second column shows that the presence
    // of Mistnost makes the step skip both.
    EXPECT_FALSE(hasColumn(QStringLiteral("Meridla"), QStringLiteral("MetodaOdectu")));
    // Only the spaces get the item and their values.
    EXPECT_EQ(column(QStringLiteral("SELECT Parent FROM PasportyPolozky WHERE [Key]='MAJETKOVASKUPINA' ORDER BY "
                                    "TypPasportu")),
              (QVariantList{1, 478}));
    // Rent value 302 belongs to the space, passport 32. Values 300 and 301 belong to a unit of
    // type 2, whose template item existed before the run, so they get no property group value.
    EXPECT_EQ(column(QStringLiteral("SELECT GroupID FROM PasportyHodnoty WHERE ValueName='MAJETKOVASKUPINA'")),
              repeat(302, 1));
    // The relation to the existing table is still made.
    EXPECT_TRUE(hasRelation(QStringLiteral("VlivPolohyMistnostiMistnosti")));
}

// Step 10 must be repeatable, since a database whose version stayed at 9 goes through it again.
TEST_F(HistoricRevize10, SecondRunDoublesNothing)
{
    ASSERT_GE(upgrade(7), 10);
    // Taken before the second run and compared at the end; ordering by ID keeps the two lists
    // comparable.
    const QVariantList guids = column(QStringLiteral("SELECT RowGUID FROM Mistnosti ORDER BY ID"));
    // The step fills this column with 1, so a 2 that survives shows that existing columns are not
    // filled again.
    exec({"UPDATE Meridla SET MetodaOdectu = 2;"});
    // Starting at 9 makes step 10 the first to run, over tables it has already made.
    EXPECT_GE(upgrade(9), 10);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_10")).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM VlivPolohyMistnosti")).size(), 12);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM MajetkoveSkupiny")).size(), 10);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM DataGrids")).size(), 11);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName='MAJETKOVASKUPINA'")).size(), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName='Fax'")).size(), 1);
    EXPECT_EQ(column(QStringLiteral("SELECT MetodaOdectu FROM Meridla")), repeat(2, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM Mistnosti ORDER BY ID")), guids);
}

// Dropping a table that the step needs breaks it in the middle. The test pins which work comes
// before that point, that the version does not advance, and that a repeat finishes the rest.
TEST_F(HistoricRevize10, InterruptedStepStopsTheRunAndCompletesNextTime)
{
    exec({"DROP TABLE PasportyDum;"});
    // 9 is the last step that completed; nothing after the failed step may run, or the version
    // would skip over it.
    EXPECT_EQ(upgrade(7), 9);
    const QStringList shown = shownBy(QStringLiteral("Revize_10: 3265 - "));
    EXPECT_EQ(shown.size(), 1) << kvrtest::prompt().texts().join(u'\n').toStdString();
    // The failure goes to the log as well as to the user, there with the full name of the step.
    EXPECT_FALSE(accesstest::logMessages().filter(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_10: ")).isEmpty());
    // What ran before the failure stays.
    EXPECT_TRUE(hasTable(QStringLiteral("DataGrids")) == false);
    // The position factors are made before the building numbers and remain. The GUIDs of the rooms
    // and the DataGrids table come later in the step and so are not there yet.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM VlivPolohyMistnosti")).size(), 12);
    EXPECT_FALSE(hasColumn(QStringLiteral("Mistnosti"), QStringLiteral("RowGUID")));

    // The replacement table holds just what the step reads, and '42' must come out padded as 042.
    exec({"CREATE TABLE PasportyDum (ID COUNTER NOT NULL, CisloPopisne TEXT(10));",
          "INSERT INTO PasportyDum (CisloPopisne) VALUES ('42');"});
    // Resumes from the version the broken run returned.
    EXPECT_GE(upgrade(9), 10);
    EXPECT_EQ(column(QStringLiteral("SELECT CisloDomu FROM PasportyDum")), repeat(QStringLiteral("042"), 1));
    // Still 12 and not 24: the factor table from the first run is recognised and not filled twice.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM VlivPolohyMistnosti")).size(), 12);
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM DataGrids")).size(), 11);
    EXPECT_TRUE(allDistinctGuids(column(QStringLiteral("SELECT RowGUID FROM Mistnosti"))));
}

using HistoricRevize11 = HistoricFixture;

TEST_F(HistoricRevize11, AddsMissingSettingsAndTheSipoWorkTable)
{
    // One setting exists only for user 5 and one for user 0 with a value, to show what the step
    // takes as already present.
    exec({"INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (5, 'SIPOText', 1, 'x');",
          "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueString) VALUES (0, 'ZELOR2002', 1, '/data');"});
    EXPECT_GE(upgrade(7), 11);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_11")).isEmpty());
    // No row for user 0 is added, so a setting counts as present whichever user it belongs to.
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM ParametryKVR WHERE ValueName='SIPOText'")), repeat(5, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName='ZELOR2002'")),
              repeat(QStringLiteral("/data"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueType FROM ParametryKVR WHERE ValueName In ('POHODA2002', "
                                    "'SIPOKODOZ') AND UserID=0")),
              repeat(1, 2));

    // A new row takes the defaults of the work table.
    exec({"INSERT INTO SIPOZmenovySoubor (RowGUID, SpojCislo) VALUES ('G', '1234567890');"});
    // Update is a reserved word in Jet SQL and needs the brackets.
    EXPECT_EQ(column(QStringLiteral("SELECT [Update] FROM SIPOZmenovySoubor")), repeat(true, 1));
    // A comparison with Null selects nothing in SQL, so finding the row proves that both columns
    // defaulted to 0 and were not left empty.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM SIPOZmenovySoubor WHERE Predpis = 0 AND Predpis_Old = 0")).size(),
              1);
    EXPECT_EQ(property(QStringLiteral("SIPOZmenovySoubor"), QStringLiteral("Update"), QStringLiteral("DisplayControl")),
              QStringLiteral("106"));
}

TEST_F(HistoricRevize11, AnExistingWorkTableOnlyGetsTheSettings)
{
    exec({"CREATE TABLE SIPOZmenovySoubor (ID COUNTER NOT NULL, SpojCislo TEXT(10));"});
    EXPECT_GE(upgrade(7), 11);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_11")).isEmpty());
    EXPECT_FALSE(hasColumn(QStringLiteral("SIPOZmenovySoubor"), QStringLiteral("Update")));
    // The settings do not depend on the table: they are added even when its creation is skipped.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName='SIPOKODOZ'")).size(), 1);
}

TEST_F(HistoricRevize11, InterruptedStepKeepsItsSettingsAndCompletesNextTime)
{
    // A saved query in the table's place: the settings go in, the table cannot be made.
    ASSERT_TRUE(db->QueryDefs());
    // Tables and saved queries share one set of names in Jet, so this query blocks the creation of
    // a table with the same name.
    ASSERT_TRUE(db->CreateQueryDef(QStringLiteral("SIPOZmenovySoubor"), QStringLiteral("SELECT ID FROM Najemnici;")))
        << db->CallError().description.toStdString();
    EXPECT_EQ(upgrade(7), 10);
    EXPECT_EQ(shownBy(QStringLiteral("Revize_11: ")).size(), 1) << kvrtest::prompt().texts().join(u'\n').toStdString();
    // The settings are written before the table is attempted, and the failure does not take them
    // back.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName='SIPOText'")).size(), 1);

    // Frees the name so that the repeated step can create the table.
    ASSERT_TRUE(db->QueryDefs()->Delete(QStringLiteral("SIPOZmenovySoubor")));
    EXPECT_GE(upgrade(10), 11);
    EXPECT_TRUE(hasColumn(QStringLiteral("SIPOZmenovySoubor"), QStringLiteral("Update")));
    // One row after two runs: the setting left by the broken run is found and not added again.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName='SIPOText'")).size(), 1);
}

namespace {

// A passport tree of two parents and a root, and the space template with its rent group.
const char* const kRevize12Rows[] = {
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (1, 1, Null, 1, 'Kořen');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (2, 2, 1, 1, 'Blok');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (3, 3, 2, 1, 'Dům');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (4, 4, 3, 1, 'Patro');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (10, 5, 4, 3, 'A');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (11, 5, 4, 3, 'C');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (12, 5, 4, 3, 'B');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (20, 5, 3, 2, 'Y');",
    "INSERT INTO Pasporty (ID, [Level], ParentID, PasportType, Caption) VALUES (21, 5, 3, 2, 'X');",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (100, 10, 'NAJEMNE', 64);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType) VALUES (50, 3, 'Nájemné', 'NAJEMNE', 64);",
    "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem) VALUES (10, '202603', 7, 1500);",
    "INSERT INTO PrijatePlatby (PasportID, NajemnikID, Castka, Obdobi, Datum) VALUES (10, 7, 1500, '202603', "
    "#3/15/2026#);",
    "INSERT INTO VztahNajemce (Pasport, Vztah) VALUES (10, 1);",
    "INSERT INTO Najemce (Pasport, Najemnik) VALUES (10, 7);",
    "INSERT INTO Najemce (Pasport, Najemnik) VALUES (11, 8);",
    "INSERT INTO Kategorie (Pasport) VALUES (10);",
};

// Seeds a passport tree for step 12. Captions are out of alphabetical order against the IDs, so an
// order taken from the ID would be told apart from one taken from the caption.
class HistoricRevize12 : public HistoricFixture {
protected:
    void SetUp() override
    {
        HistoricFixture::SetUp();
        for (const char* sql : kRevize12Rows)
            ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
    }

    // Takes a ready list of quoted keys for the In clause and returns their positions sorted by
    // key, not by position. With all three keys, {6, 5, 4} therefore means property group 6, rooms
    // 5 and relation 4. A key without a row shortens the list.
    QVariantList spaceTemplate(const QString& keys)
    {
        return column(QStringLiteral("SELECT Poradi FROM PasportyPolozky WHERE TypPasportu=3 AND [Key] In (%1) ORDER "
                                     "BY [Key]")
                          .arg(keys));
    }
};

} // namespace

// Sibling order is checked with passports 10, 11 and 12, captioned A, C and B: read by ID they
// must be numbered 1, 3, 2.
TEST_F(HistoricRevize12, QueriesOrderAndTemplatesAreAdded)
{
    EXPECT_GE(upgrade(7), 12);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_12")).isEmpty()) << kvrtest::prompt().texts().join(u'\n').toStdString();

    // Siblings numbered in caption order, restarting for every parent.
    EXPECT_EQ(column(QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID In (10, 11, 12) ORDER BY ID")),
              (QVariantList{1, 3, 2}));
    // 'Patro' comes before 'X' and 'Y' under the building.
    EXPECT_EQ(column(QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID In (4, 20, 21) ORDER BY ID")),
              (QVariantList{1, 3, 2}));
    // The root has a Null parent and must be numbered all the same.
    EXPECT_EQ(column(QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID = 1")), repeat(1, 1));

    // A prescription dated by its period.
    EXPECT_EQ(column(QStringLiteral("SELECT Datum FROM sqlPredpisyDatum")).value(0).toDate(), QDate(2026, 3, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Objekt FROM sqlPasporFullPath WHERE ID = 10")),
              repeat(QStringLiteral("A"), 1));
    // The building is not the direct parent: passport 10 lies under 4 'Patro', which lies under 3
    // 'Dům', so the query has to climb two levels.
    EXPECT_EQ(column(QStringLiteral("SELECT Dum FROM sqlPasporFullPath WHERE ID = 10")),
              repeat(QStringLiteral("Dům"), 1));
    // Only the presence of tenant 7 is required; the number of rows is left open.
    EXPECT_TRUE(column(QStringLiteral("SELECT Najemnik FROM sqlNajemcePohyby")).contains(7));

    EXPECT_EQ(column(QStringLiteral("SELECT ValueType FROM ParametryKVR WHERE ValueName='CISLOUCTU' AND UserID=0")),
              repeat(1, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT VlastnickyPodil FROM VztahNajemce")), repeat(QVariant(), 1));
    EXPECT_EQ(
        property(QStringLiteral("VztahNajemce"), QStringLiteral("VlastnickyPodil"), QStringLiteral("Description")),
        QStringLiteral("Spoluvlastnický podíl na celém objektu"));

    // Relation and rooms under the rent group, the property group moved behind them.
    EXPECT_EQ(spaceTemplate(QStringLiteral("'MAJETKOVASKUPINA', 'MISTNOSTI', 'VZTAH'")), (QVariantList{6, 5, 4}));
    // 50 is the ID of the seeded rent item, under which both new rows belong.
    EXPECT_EQ(column(QStringLiteral("SELECT Parent FROM PasportyPolozky WHERE [Key] In ('MISTNOSTI', 'VZTAH')")),
              repeat(50, 2));
    // The new items also get values for existing passports: 100 is the rent value of passport 10,
    // and each of the two keys hangs under it.
    EXPECT_EQ(column(QStringLiteral("SELECT ValueName FROM PasportyHodnoty WHERE GroupID = 100 AND ValueName In "
                                    "('MISTNOSTI', 'VZTAH') ORDER BY ValueName")),
              (QVariantList{QStringLiteral("MISTNOSTI"), QStringLiteral("VZTAH")}));

    for (const char* table : {"Najemce", "PocetObyvatel", "Spolubydlici", "Kategorie", "FormaNajemneho"})
        EXPECT_TRUE(hasColumn(QString::fromUtf8(table), QStringLiteral("RowGUID"))) << table;
    EXPECT_TRUE(allDistinctGuids(column(QStringLiteral("SELECT RowGUID FROM Najemce"))));
}

TEST_F(HistoricRevize12, CostItemsWithoutOrderAreNumberedByTheirId)
{
    // Made before the run, the table is kept by step 10 without its order column, which leaves the
    // column for step 12 to add. It has no rows, so a required column can be added.
    exec({"CREATE TABLE NakladyPolozky (ID COUNTER NOT NULL, Naklady LONG, Pasport LONG, DruhSluzby LONG);"});
    EXPECT_GE(upgrade(7), 12);
    EXPECT_TRUE(hasColumn(kNakladyPolozky, QStringLiteral("Poradi")));
    exec({"INSERT INTO Naklady (ID, RowGUID, ObdobiOd, ObdobiDo) VALUES (1, 'A', '202601', '202612');",
          "INSERT INTO NakladyPolozky (ID, Naklady, Pasport, Poradi) VALUES (5, 1, 10, 1);"});
    // The order is required.
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO NakladyPolozky (ID, Naklady, Pasport) VALUES (6, 1, 10);")));
}

// The engine adds no required column to a table that has rows; the failed statement is
// reported and the step goes on.
TEST_F(HistoricRevize12, AnOrderColumnThatCannotBeAddedDoesNotStopTheStep)
{
    // The same table as in the test before, but the single row is enough to make the new required
    // column fail.
    exec({"CREATE TABLE NakladyPolozky (ID COUNTER NOT NULL, Naklady LONG, Pasport LONG, DruhSluzby LONG);",
          "INSERT INTO NakladyPolozky (ID, Naklady) VALUES (5, 1);"});
    EXPECT_GE(upgrade(7), 12);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_12")).isEmpty());
    // The message comes under the name of the call that executes the SQL, not under the step,
    // which is why the check for Revize_12 above stays empty.
    EXPECT_FALSE(kvrtest::prompt().texts().filter(QStringLiteral("KVRdata.objDBServices.Execute")).isEmpty());
}

TEST_F(HistoricRevize12, RoomsRowPresentAddsOnlyTheRelationRow)
{
    // Position 9 differs from the 5 the step would give, so a change to the existing row would be
    // seen.
    exec({"INSERT INTO PasportyPolozky (TypPasportu, Nazev, [Key], ValueType, Poradi) VALUES (3, 'Místnosti', "
          "'MISTNOSTI', 64, 9);"});
    EXPECT_GE(upgrade(7), 12);
    // The relation row is added at 4, but the property group is not moved from 4 and the rooms
    // stay at 9. An existing rooms row also keeps the step from adding values, as checked next.
    EXPECT_EQ(spaceTemplate(QStringLiteral("'MAJETKOVASKUPINA', 'MISTNOSTI', 'VZTAH'")), (QVariantList{4, 9, 4}));
    EXPECT_TRUE(
        column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName In ('MISTNOSTI', 'VZTAH')")).isEmpty());
}

// The counterpart of the test before: it is the rooms row that decides. As it is missing here, the
// step adds it at 5, moves the property group to 6 and adds values for both keys.
TEST_F(HistoricRevize12, RelationRowPresentStillBringsBothValueSets)
{
    exec({"INSERT INTO PasportyPolozky (TypPasportu, Nazev, [Key], ValueType, Poradi) VALUES (3, 'Vztah', 'VZTAH', "
          "64, 4);"});
    EXPECT_GE(upgrade(7), 12);
    EXPECT_EQ(spaceTemplate(QStringLiteral("'MAJETKOVASKUPINA', 'MISTNOSTI', 'VZTAH'")), (QVariantList{6, 5, 4}));
    // Two in all: one for each key under the single seeded rent value.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName In ('MISTNOSTI', 'VZTAH')")).size(),
              2);
}

TEST_F(HistoricRevize12, WithoutARentGroupNoTemplateRowChanges)
{
    // Removes the template item only; the rent value 100 of passport 10 stays, and must not be
    // enough to bring the new values in.
    exec({"DELETE FROM PasportyPolozky WHERE ID = 50;"});
    EXPECT_GE(upgrade(7), 12);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_12")).isEmpty());
    // The one position found is that of the property group, still at 4 because no rows were put in
    // front of it.
    EXPECT_EQ(spaceTemplate(QStringLiteral("'MAJETKOVASKUPINA', 'MISTNOSTI', 'VZTAH'")), (QVariantList{4}));
    EXPECT_TRUE(
        column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName In ('MISTNOSTI', 'VZTAH')")).isEmpty());
}

TEST_F(HistoricRevize12, SecondRunKeepsQueriesSettingsAndOrder)
{
    ASSERT_GE(upgrade(7), 12);
    // 40 cannot come from numbering three siblings, so it shows whether the second run numbers the
    // passports again.
    exec({"UPDATE Pasporty SET Poradi = 40 WHERE ID = 10;",
          "UPDATE ParametryKVR SET ValueString = '123/0100' WHERE ValueName = 'CISLOUCTU';"});
    const QVariantList guids = column(QStringLiteral("SELECT RowGUID FROM Najemce ORDER BY ID"));
    EXPECT_GE(upgrade(11), 12);
    EXPECT_TRUE(shownBy(QStringLiteral("Revize_12")).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT Poradi FROM Pasporty WHERE ID = 10")), repeat(40, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueString FROM ParametryKVR WHERE ValueName = 'CISLOUCTU'")),
              repeat(QStringLiteral("123/0100"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName In ('MISTNOSTI', 'VZTAH')")).size(),
              2);
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM Najemce ORDER BY ID")), guids);
}

// The GUID columns are added table by table, and the missing Kategorie breaks that sequence in the
// middle.
TEST_F(HistoricRevize12, AMissingTableStopsTheGuidChainAndTheStepRunsAgain)
{
    exec({"DROP TABLE Kategorie;"});
    EXPECT_EQ(upgrade(7), 11);
    const QStringList shown = shownBy(QStringLiteral("Revize_12: "));
    ASSERT_EQ(shown.size(), 1) << kvrtest::prompt().texts().join(u'\n').toStdString();
    // The failure is reported once, under the step; the helper that adds the column shows no
    // message of its own.
    EXPECT_TRUE(shownBy(QStringLiteral("TableAddFieldGUID")).isEmpty());
    // Spolubydlici comes before Kategorie in the sequence and keeps its column, while
    // FormaNajemneho comes after it and is not reached.
    EXPECT_TRUE(hasColumn(QStringLiteral("Spolubydlici"), QStringLiteral("RowGUID")));
    EXPECT_FALSE(hasColumn(QStringLiteral("FormaNajemneho"), QStringLiteral("RowGUID")));

    exec({"CREATE TABLE Kategorie (ID COUNTER NOT NULL, Pasport LONG NOT NULL, Kategorie LONG);"});
    EXPECT_GE(upgrade(11), 12);
    EXPECT_TRUE(hasColumn(QStringLiteral("FormaNajemneho"), QStringLiteral("RowGUID")));
    // Exactly one row after both runs, whatever the first one had already written.
    EXPECT_EQ(column(QStringLiteral("SELECT ID FROM ParametryKVR WHERE ValueName = 'CISLOUCTU'")).size(), 1);
}
