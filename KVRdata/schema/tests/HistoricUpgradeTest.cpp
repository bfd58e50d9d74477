/*
 * Runs the historic upgrade steps on a small data file and checks by SQL what they add and what
 * they leave as it was. SetUp seeds rows and sets the revision to stop at; a test may add rows of
 * its own, calls upgrade with the revision to start from, and reads the tables through column,
 * hasColumn and property. Seeding has to come before the upgrade, since the tests look at what
 * becomes of rows that already exist. Failed steps are told by the returned revision, the log and
 * the messages kept by the test prompt.
 */
#include "KVRdata/schema/tests/HistoricFixture.h"
#include "KVRdata/testsupport/AccessFixture.h"

#include "KVRdata/access/cDAODBServices.h"
#include "KVRdata/upgrades/historic/cAgendaVerzeOld.h"

#include <QRegularExpression>

namespace {

// Two space passports (one with a rent value) and one flat, the templates of spaces and flats.
const char* const kPassportRows[] = {
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (10, 3, 3, 'Sklep');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (11, 3, 3, 'Garáž');",
    "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (12, 3, 2, 'Byt 1');",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (100, 10, 'NAJEMNE', 64);",
    "INSERT INTO PasportyHodnoty (ID, PasportID, ValueName, ValueType) VALUES (101, 12, 'NAJEMNE', 64);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType) VALUES (50, 3, 'Nájemné', 'NAJEMNE', 128);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType) VALUES (51, 3, 'Plyn', 'PLYN', 64);",
    "INSERT INTO PasportyPolozky (ID, TypPasportu, Nazev, [Key], ValueType) VALUES (52, 2, 'Vztah', 'VZTAH', 8);",
    "INSERT INTO PocetObyvatel (Pasport, PocetObyvatel) VALUES (12, 3);",
    "INSERT INTO PasportyProstory (Nazev) VALUES ('Sklep');",
};

// A few rows that the steps must carry; the run stops at revision 9, as later steps move what
// these tests look at.
class HistoricUpgrade : public HistoricFixture {
protected:
    void SetUp() override
    {
        HistoricFixture::SetUp();
        lastRevision = 9;
        // Predpisy and PrijatePlatby get no explicit IDs, so the references to 1 here and in the
        // tests count on the counters starting at 1. POHODAACTIVE holds 2003 and POHODA2000
        // belongs to user 5 alone, so that an overwritten value or a second row added by the
        // upgrade would show.
        exec({
            "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem) VALUES (1, '202601', 1, 1500);",
            "INSERT INTO Predpisy (Pasport, Obdobi, Najemnik, Celkem) VALUES (1, '202602', 1, 1500);",
            "INSERT INTO PredpisyPolozky (Predpis, Popis, Castka) VALUES (1, 'Nájem', 1500);",
            "INSERT INTO PrijatePlatby (PredpisID, Castka, Obdobi) VALUES (1, 1500, '202601');",
            "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (0, 'POHODAACTIVE', 3, 2003);",
            "INSERT INTO ParametryKVR (UserID, ValueName, ValueType, ValueLong) VALUES (5, 'POHODA2000', 1, 0);",
            "INSERT INTO Pasporty (ID, [Level], PasportType, Caption) VALUES (20, 1, 1, 'Dům');",
            "INSERT INTO VztahNajemce (Pasport, Vztah) VALUES (20, 1);",
        });
    }

    // A failed ASSERT_TRUE leaves only this function, not the test that called it. Callers wrap
    // the call in ASSERT_NO_FATAL_FAILURE so that they do not go on with half the rows.
    void addPassports()
    {
        for (const char* sql : kPassportRows)
            ASSERT_TRUE(db->Execute(QString::fromUtf8(sql))) << sql;
    }
};

} // namespace

TEST_F(HistoricUpgrade, Revision8AddsWhatANewDataFileLacksAndKeepsItsRows)
{
    EXPECT_GE(upgrade(7), 8);
    // The streamed text is evaluated only if the check fails, so at(0) is never called on an empty
    // list.
    EXPECT_TRUE(kvrtest::prompt().shown().empty()) << kvrtest::prompt().shown().at(0).text.toStdString();

    EXPECT_EQ(column(QStringLiteral("SELECT Vyuctovani FROM DruhySluzeb")), repeat(0, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Jednotkove FROM Predpisy")), repeat(false, 2));
    // This count shows that both rows are still there, and the same count with Uhrada = 0 that
    // neither is Null. Comparing in SQL keeps the check free of the type in which an amount is
    // returned.
    EXPECT_EQ(column(QStringLiteral("SELECT Uhrada FROM Predpisy")).size(), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT Uhrada FROM Predpisy WHERE Uhrada = 0")).size(), 2);
    // Null here means that the column was added without a fill; a Yes/No column such as Jednotkove
    // reads False in old rows instead.
    EXPECT_EQ(column(QStringLiteral("SELECT PocetObyvatel FROM Predpisy")), repeat(QVariant(), 2));
    EXPECT_EQ(column(QStringLiteral("SELECT Celkem FROM Predpisy WHERE Celkem = 1500")).size(), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT CastkaJednotka FROM PredpisyPolozky")), repeat(QVariant(), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT PredpisPolozky FROM PrijatePlatby")), repeat(false, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Predpis2 FROM PrijatePlatby")), repeat(QVariant(), 1));
    EXPECT_EQ(property(QStringLiteral("Predpisy"), QStringLiteral("Uhrada"), QStringLiteral("Format")),
              QStringLiteral("Standard"));
    EXPECT_EQ(property(QStringLiteral("NajemneSlozky"), QStringLiteral("Jednotkove"), QStringLiteral("Format")),
              QStringLiteral("Yes/No"));
    EXPECT_EQ(property(QStringLiteral("Vyuctovani"), QStringLiteral("DatumZpracovani"), QStringLiteral("Format")),
              QStringLiteral("Short date"));
    EXPECT_TRUE(hasColumn(QStringLiteral("VyuctovaniPolozkyObdobi"), QStringLiteral("Predepsano")));

    // Every row of the five tables has its own GUID.
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{32}$"));
    const QVariantList guids = column(QStringLiteral("SELECT RowGUID FROM Predpisy"));
    ASSERT_EQ(guids.size(), 2);
    EXPECT_NE(guids.at(0), guids.at(1));
    for (const QVariant& g : guids)
        EXPECT_TRUE(guid.match(g.toString()).hasMatch()) << g.toString().toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM PrijatePlatby WHERE RowGUID Is Null")).size(), 0);

    // Settings: only missing names are added, an existing one keeps its value.
    EXPECT_EQ(column(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='POHODAACTIVE'")), repeat(2003, 1));
    // The only row of this name belongs to user 5 and must stay the only one: the name counts as
    // present whichever user has it, so no row for user 0 is added.
    EXPECT_EQ(column(QStringLiteral("SELECT UserID FROM ParametryKVR WHERE ValueName='POHODA2000'")), repeat(5, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueLong FROM ParametryKVR WHERE ValueName='POHODAJOIN' AND UserID=0")),
              repeat(0, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT ValueName FROM ParametryKVR WHERE ValueName Like 'POHODA*'")).size(), 7);

    // The links of a payment go with it; a link to no payment is refused.
    ASSERT_TRUE(db->Execute(QStringLiteral("INSERT INTO PrijatePlatbyVazby (PrijataPlatba, Predpis) VALUES (1, 2);")));
    EXPECT_FALSE(db->Execute(QStringLiteral("INSERT INTO PrijatePlatbyVazby (PrijataPlatba, Predpis) VALUES (99, 2);")));
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM PrijatePlatby;")));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM PrijatePlatbyVazby")).isEmpty());

    // The tenant relation gets an empty RowGUID, and goes with its passport.
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM VztahNajemce")), repeat(QVariant(), 1));
    ASSERT_TRUE(db->Execute(QStringLiteral("DELETE FROM Pasporty WHERE ID = 20;")));
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM VztahNajemce")).isEmpty());
}

TEST_F(HistoricUpgrade, SecondRunChangesNothingAndStillReachesItsRevision)
{
    ASSERT_GE(upgrade(7), 8);
    // The step fills a new Vyuctovani with 0, so the 4 tells whether a second run fills it again.
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE DruhySluzeb SET Vyuctovani = 4;")));
    const QVariantList guids = column(QStringLiteral("SELECT RowGUID FROM Predpisy ORDER BY ID"));

    // Starts from 7 again although the file has already been upgraded, so the steps meet the
    // columns, settings and GUIDs they added before.
    EXPECT_GE(upgrade(7), 8);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_EQ(column(QStringLiteral("SELECT Vyuctovani FROM DruhySluzeb")), repeat(4, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT RowGUID FROM Predpisy ORDER BY ID")), guids);
}

TEST_F(HistoricUpgrade, InterruptedStepStopsTheRunAndCompletesNextTime)
{
    // Revision 8 adds a column to this table, so without it the step fails partway and the run
    // returns the 7 it started from.
    ASSERT_TRUE(db->Execute(QStringLiteral("DROP TABLE NajemneSlozky;")));
    EXPECT_EQ(upgrade(7), 7);
    const QStringList log = accesstest::logMessages();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().startsWith(QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_08: "))) << log.last().toStdString();
    EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    // What ran before the failure stays.
    EXPECT_EQ(column(QStringLiteral("SELECT Jednotkove FROM NajemneDefinice WHERE Jednotkove = True")).size(), 0);
    // NajemneDefinice is handled before the missing table and Predpisy after it. The first
    // therefore keeps its new column, with nothing rolled back, while the second has none yet.
    EXPECT_TRUE(hasColumn(QStringLiteral("NajemneDefinice"), QStringLiteral("Jednotkove")));
    EXPECT_FALSE(hasColumn(QStringLiteral("Predpisy"), QStringLiteral("Jednotkove")));

    // Two columns are enough here, because the step adds Jednotkove itself. The next run starts
    // from 7 again, passes over what is done and gets as far as Predpisy.
    ASSERT_TRUE(db->Execute(QStringLiteral("CREATE TABLE NajemneSlozky (ID COUNTER NOT NULL, Nazev TEXT(50));")));
    EXPECT_GE(upgrade(7), 8);
    EXPECT_TRUE(hasColumn(QStringLiteral("NajemneSlozky"), QStringLiteral("Jednotkove")));
    EXPECT_EQ(column(QStringLiteral("SELECT Uhrada FROM Predpisy WHERE Uhrada = 0")).size(), 2);
}

TEST_F(HistoricUpgrade, WithoutADataFileTheFirstDueStepFailsAndTheRevisionStays)
{
    cAgendaVerzeOld upgrade;
    EXPECT_EQ(upgrade.ProverVerziDatabaze(7), 7);
    // From 15 no step is due, so the missing database goes unnoticed; the single message checked
    // below comes from the call with 7.
    EXPECT_EQ(upgrade.ProverVerziDatabaze(15), 15);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().at(0).text,
              QStringLiteral("KVRdata.cAgendaVerzeOld.Revize_08: 91 - Object variable not set."));
}


TEST_F(HistoricUpgrade, Revision9AddsPersonsAreasAndFlagsToExistingRows)
{
    ASSERT_NO_FATAL_FAILURE(addPassports());
    ASSERT_TRUE(db->Execute(QStringLiteral("UPDATE PasportyPolozky SET Nazev = 'Vztah nájemce k bytu' WHERE ID = 52;")));
    EXPECT_GE(upgrade(7), 9);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    EXPECT_EQ(column(QStringLiteral("SELECT OsobyVytah FROM PocetObyvatel")), repeat(3.0f, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Parent FROM PasportyPolozky WHERE [Key]='OSOBY' AND TypPasportu=3")),
              repeat(50, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Nazev FROM PasportyPolozky WHERE ID=51")),
              repeat(QStringLiteral("Plynoměry"), 1));
    EXPECT_EQ(column(QStringLiteral("SELECT Nazev FROM PasportyPolozky WHERE ID=52")),
              repeat(QStringLiteral("Vztah nájemce k bytu"), 1));
    // Only the space passport with a rent value gets the persons value, grouped under it.
    EXPECT_EQ(column(QStringLiteral("SELECT PasportID FROM PasportyHodnoty WHERE ValueName='OSOBY'")), repeat(10, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT GroupID FROM PasportyHodnoty WHERE ValueName='OSOBY'")), repeat(100, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT CelkovaPlocha FROM PasportyProstory")), repeat(0.0f, 1));
    EXPECT_EQ(column(QStringLiteral("SELECT VariabilniSymbol FROM PasportyProstory")), repeat(QVariant(), 1));
    EXPECT_EQ(property(QStringLiteral("VyuctovaniPolozky"), QStringLiteral("VynechatVypocet"),
                       QStringLiteral("DisplayControl")),
              QStringLiteral("106"));
}

TEST_F(HistoricUpgrade, Revision9LeavesAnExistingPersonsTemplateAndCopiedCountsAlone)
{
    ASSERT_NO_FATAL_FAILURE(addPassports());
    // With this template there already, the persons values are not added either, although passport
    // 10 has a rent value.
    ASSERT_TRUE(db->Execute(QStringLiteral(
        "INSERT INTO PasportyPolozky (TypPasportu, Nazev, [Key], ValueType) VALUES (3, 'Osoby', 'OSOBY', 64);")));
    // The column exists before the upgrade and is Null. The count is copied only when the step
    // adds the column itself, so Null stays where 3 would otherwise be.
    ASSERT_TRUE(db->Execute(QStringLiteral("ALTER TABLE PocetObyvatel ADD COLUMN OsobyVytah SINGLE;")));
    EXPECT_GE(upgrade(7), 9);
    EXPECT_TRUE(column(QStringLiteral("SELECT ID FROM PasportyHodnoty WHERE ValueName='OSOBY'")).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT OsobyVytah FROM PocetObyvatel")), repeat(QVariant(), 1));
}
