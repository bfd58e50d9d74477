/*
 * Tests how flats and spaces are added to a floor, how passports are deleted and how a floor's
 * card is saved, against a real data file. Each test starts from one building with one floor,
 * calls the static operations through the shared db, and reads the tables back with plain SQL over
 * its own connection. A passport is a row in Pasporty plus a detail row in a table for its kind,
 * so the tests check both halves. Operations that fail or refuse must leave the rows as they were
 * and no transaction open.
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/passports/cPasportNovaJednotka.h"
#include "KVRZaklad/passports/cPasportOdstraneni.h"
#include "KVRZaklad/passports/cPasportPatroVlastnosti.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// The passport tree of the fixture on a file whose unit templates are those it ships with.
class FloorUnits : public ::testing::Test {
protected:
    // Builds the starting tree in the order the links need: the building's ID is the floor's
    // parent, the floor's ID goes into its PasportyPatra row, and that row's ID goes back into the
    // floor's PasportSource. Only then do both halves of the floor point at each other.
    void SetUp() override
    {
        connection = NewDataFile();
        db = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(db->Init(kvrtest::path(QStringLiteral("KVR.MDB"))));
        dum = InsertPasport(*connection, 3, QVariant(), 1, QStringLiteral("Dům"), 1);
        patro = InsertPasport(*connection, 4, dum, 4, QStringLiteral("1. podlaží"), 1);
        Execute(*connection,
                QStringLiteral("INSERT INTO PasportyPatra (PasportID, Nazev, [Level]) VALUES (%1, '1. podlaží', 1);")
                    .arg(patro));
        // The row inserted just before is taken to be the one with the highest ID.
        patroRadek = Scalar(*connection, QStringLiteral("SELECT Max(ID) FROM PasportyPatra;")).toInt();
        Execute(*connection,
                QStringLiteral("UPDATE Pasporty SET PasportSource=%1 WHERE ID=%2;").arg(patroRadek).arg(patro));
    }

    // Adds a unit by plain SQL, to give a floor numbers and positions with gaps. Type 2 writes to
    // PasportyByty, any other type to PasportyProstory. The number goes into the detail row and
    // the position into the passport; the passport's PasportSource is not set to the new detail
    // row here.
    int Unit(int type, int cislo, int poradi)
    {
        const QString table = type == 2 ? QStringLiteral("PasportyByty") : QStringLiteral("PasportyProstory");
        Execute(*connection,
                QStringLiteral("INSERT INTO %1 (LevelID, Nazev, Cislo) VALUES (%2, 'x', %3);")
                    .arg(table)
                    .arg(patroRadek)
                    .arg(cislo));
        const int id = InsertPasport(*connection, 5, patro, type, QStringLiteral("x"), poradi);
        return id;
    }

    QVariant Value(const QString& sql) { return Scalar(*connection, sql); }
    int Count(const QString& sql) { return Value(sql).toInt(); }

    std::shared_ptr<cConnection> connection;
    std::shared_ptr<cDAODBServices> db;
    int dum = 0;
    // ID of the floor in Pasporty, which the tested operations take.
    int patro = 0;
    // ID of the floor's row in PasportyPatra; units refer to this one in LevelID, not to the
    // passport's ID.
    int patroRadek = 0;
};

} // namespace

TEST_F(FloorUnits, NewUnitsAreNumberedByKindOnTheFloorAndPlacedLast)
{
    const auto prvni = cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt A"), QString());
    ASSERT_TRUE(prvni);
    EXPECT_EQ(prvni->Cislo, 1);
    EXPECT_EQ(prvni->Poradi, 1);
    // Leaves gaps on purpose: flat number 5 at position 4, while the floor holds just two units.
    Unit(2, 5, 4);
    const auto byt = cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt B"), QStringLiteral("12a"));
    ASSERT_TRUE(byt);
    // The next number is the highest one plus one, 5 + 1; counting the two flats would have given
    // 3.
    EXPECT_EQ(byt->Cislo, 6);
    EXPECT_EQ(byt->Poradi, 5);
    const auto prostor = cPasportNovaJednotka::Vytvor(db, patro, false, QStringLiteral(" "), QString());
    ASSERT_TRUE(prostor);
    // Spaces have their own number series, so the first one gets 1 although flat 6 exists.
    EXPECT_EQ(prostor->Cislo, 1);
    // Positions are shared by both kinds, so the space follows flat B at 5.
    EXPECT_EQ(prostor->Poradi, 6);
    // The typed number is text in Pasporty, apart from the running number 6 in the detail row.
    EXPECT_EQ(Value(QStringLiteral("SELECT Cislo FROM Pasporty WHERE ID=%1;").arg(byt->PasportID)).toString(),
              QStringLiteral("12a"));
    // An empty typed number is stored as Null, not as empty text, in the passport and in the
    // detail row alike.
    EXPECT_TRUE(Value(QStringLiteral("SELECT Cislo FROM Pasporty WHERE ID=%1;").arg(prvni->PasportID)).isNull());
    EXPECT_TRUE(
        Value(QStringLiteral("SELECT CisloPasportu FROM PasportyByty WHERE ID=(SELECT PasportSource FROM Pasporty "
                             "WHERE ID=%1);")
                  .arg(prvni->PasportID))
            .isNull());
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyByty WHERE LevelID=%1 AND Nazev='Byt B' AND Cislo=6;")
                        .arg(patroRadek)),
              1);
    // Value rows are made for a space too, and one template gives exactly one row.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyHodnoty WHERE PasportID=%1 AND ValueName='OSOBY';")
                        .arg(prostor->PasportID)),
              1);
    EXPECT_GT(Count(QStringLiteral("SELECT Count(*) FROM PasportyHodnoty WHERE PasportID=%1;").arg(byt->PasportID)),
              20);
}

TEST_F(FloorUnits, FailedUnitLeavesNoRows)
{
    // The count is taken after SetUp, so the building and the floor are already in it.
    const int pasporty = Count(QStringLiteral("SELECT Count(*) FROM Pasporty;"));
    // A flat template without a name makes the creation fail. The three counts below then show
    // that neither the passport, its detail row nor any value row stays behind.
    Execute(*connection,
            QStringLiteral("UPDATE PasportyPolozky SET Nazev = Null WHERE TypPasportu=2 AND [Key]='PLYN';"));
    EXPECT_FALSE(cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt"), QString()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Pasporty;")), pasporty);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyByty;")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyHodnoty;")), 0);
    // A floor deleted meanwhile, and a node that is no floor.
    EXPECT_FALSE(cPasportNovaJednotka::Vytvor(db, 999999, false, QStringLiteral("Sklad"), QString()));
    EXPECT_FALSE(cPasportNovaJednotka::Vytvor(db, dum, false, QStringLiteral("Sklad"), QString()));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Pasporty;")), pasporty);
    // The connection is shared by later operations, so a failed one must not leave its transaction
    // open.
    EXPECT_FALSE(db->TransWork());
}

// Gives a flat one prescription with a line, two payments and a tenant relation, then expects the
// delete to be refused with a reason and every checked row still in place.
TEST_F(FloorUnits, AFlatWithMoneyOnItIsRefusedAndLeftWhole)
{
    const auto byt = cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt"), QString());
    ASSERT_TRUE(byt);
    const int id = byt->PasportID;
    const int predpis =
        InsertRow(*connection, QStringLiteral("Predpisy"), {{"Pasport", id}, {"Najemnik", 1}, {"Obdobi", 202601}});
    InsertRow(*connection, QStringLiteral("PredpisyPolozky"), {{"Predpis", predpis}, {"Popis", "Nájemné"}});
    const int platba = InsertRow(*connection, QStringLiteral("PrijatePlatby"), {{"PasportID", id}});
    InsertRow(*connection, QStringLiteral("PrijatePlatby"), {{"PasportID", id}});
    // Ties just the first payment to the prescription; the second stays unlinked and is still
    // counted in the reason.
    InsertRow(*connection, QStringLiteral("PredpisyPlatby"), {{"Predpis", predpis}, {"Platba", platba}});
    InsertRow(*connection, QStringLiteral("Najemce"), {{"Pasport", id}, {"Najemnik", 1}});
    QString duvod;
    EXPECT_FALSE(cPasportOdstraneni::Odstran(db, id, &duvod));
    // The reason names each blocking kind with its count, one per line. The tenant relation is not
    // among them, so it does not block by itself.
    EXPECT_EQ(duvod, QStringLiteral("Pasport nelze odstranit, eviduje:\r\npředpisy: 1\r\npřijaté platby: 2"));
    for (const QString& sql : {QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Predpisy WHERE Pasport=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Najemce WHERE Pasport=%1;")})
        EXPECT_EQ(Count(sql.arg(id)), 1) << sql.toStdString();
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PrijatePlatby;")), 2);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PredpisyPlatby;")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyByty;")), 1);
    // A floor that holds the flat is refused for it.
    EXPECT_FALSE(cPasportOdstraneni::Odstran(db, patro, &duvod));
    // The reason counts the floor's direct child and does not repeat the flat's prescriptions and
    // payments.
    EXPECT_EQ(duvod, QStringLiteral("Pasport nelze odstranit, eviduje:\r\npodřízené pasporty: 1"));
    EXPECT_FALSE(db->TransWork());
}

// Deletes a flat that has rooms, meters, readings and people but no prescriptions or payments,
// then the floor it stood on. The order matters, since a floor that still holds a unit is refused.
TEST_F(FloorUnits, AFlatWithoutMoneyGoesWithItsRowsAndThenItsFloor)
{
    const auto byt = cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt"), QString());
    ASSERT_TRUE(byt);
    const int id = byt->PasportID;
    const int mistnost = InsertRow(*connection, QStringLiteral("Mistnosti"), {{"Pasport", id}, {"Popis", "Pokoj"}});
    const int meridlo = InsertRow(*connection, QStringLiteral("Meridla"), {{"Pasport", id}, {"Mistnost", mistnost}});
    // A reading hangs on the meter alone and has no passport of its own, so the delete has to
    // reach it through Meridla.
    InsertRow(*connection, QStringLiteral("MeridlaHodnoty"), {{"Meridlo", meridlo}, {"Odecet", QDate(2026, 6, 30)}});
    InsertRow(*connection, QStringLiteral("Najemce"), {{"Pasport", id}, {"Najemnik", 1}});
    InsertRow(*connection, QStringLiteral("Spolubydlici"), {{"Pasport", id}});
    ASSERT_TRUE(cPasportOdstraneni::Odstran(db, id));
    for (const QString& sql : {QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID=%1;"),
                               QStringLiteral("SELECT Count(*) FROM PasportyHodnoty WHERE PasportID=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Mistnosti WHERE Pasport=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Meridla WHERE Pasport=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Spolubydlici WHERE Pasport=%1;"),
                               QStringLiteral("SELECT Count(*) FROM Najemce WHERE Pasport=%1;")})
        EXPECT_EQ(Count(sql.arg(id)), 0) << sql.toStdString();
    // Counted over the whole table, because with the meter gone a leftover reading could no longer
    // be traced to the flat.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM MeridlaHodnoty;")), 0);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyByty;")), 0);
    // The floor, now empty, goes with its detail row.
    ASSERT_TRUE(cPasportOdstraneni::Odstran(db, patro));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyPatra;")), 0);
    // Deleting the last floor does not take the building with it.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE ID=%1;").arg(dum)), 1);
}

TEST_F(FloorUnits, AFailingStatementRollsTheWholeDeleteBack)
{
    const auto byt = cPasportNovaJednotka::Vytvor(db, patro, true, QStringLiteral("Byt"), QString());
    ASSERT_TRUE(byt);
    InsertRow(*connection, QStringLiteral("Najemce"), {{"Pasport", byt->PasportID}, {"Najemnik", 1}});
    // Taken after the flat is created, so its value rows are included in the number that must
    // survive.
    const int hodnoty = Count(QStringLiteral("SELECT Count(*) FROM PasportyHodnoty;"));
    // With this table missing, one statement of the delete fails. The tenant relation, the values
    // and the detail row must all be there afterwards, whichever of them had already been deleted.
    Execute(*connection, QStringLiteral("DROP TABLE VytahyCastky;"));
    EXPECT_FALSE(cPasportOdstraneni::Odstran(db, byt->PasportID));
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM Najemce WHERE Pasport=%1;").arg(byt->PasportID)), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyHodnoty;")), hodnoty);
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyByty;")), 1);
    EXPECT_FALSE(db->TransWork());
    // An ID with no passport is reported as a failure, not as a delete with nothing to do.
    EXPECT_FALSE(cPasportOdstraneni::Odstran(db, 999999));
}

// Checks the statement list itself, without running it. The arguments are the passport's ID, its
// kind and the ID of its detail row; the kind decides which detail table is cleared and by which
// column.
TEST_F(FloorUnits, DeleteStatementsByKind)
{
    const QStringList flat = cPasportOdstraneni::Prikazy(42, 2, 7);
    EXPECT_TRUE(flat.contains(QStringLiteral("DELETE * FROM Duvernik WHERE ((Pasport)=42);")));
    // A meter's readings before the meter, which the file's relation keeps while they are there.
    const qsizetype hodnoty =
        flat.indexOf(QStringLiteral("DELETE * FROM MeridlaHodnoty WHERE Meridlo IN (SELECT ID FROM Meridla WHERE Pasport=42);"));
    // indexOf gives -1 for a missing statement, which would pass the order check below, so
    // presence is checked first.
    EXPECT_GE(hodnoty, 0);
    EXPECT_LT(hodnoty, flat.indexOf(QStringLiteral("DELETE * FROM Meridla WHERE ((Pasport)=42);")));
    EXPECT_TRUE(flat.contains(QStringLiteral("DELETE * FROM PasportyByty WHERE ((ID)=7);")));
    // The passport row goes last, after everything that refers to it.
    EXPECT_EQ(flat.last(), QStringLiteral("DELETE * FROM Pasporty WHERE ((ID)=42);"));
    const QStringList floor = cPasportOdstraneni::Prikazy(42, 4, 9);
    EXPECT_TRUE(floor.contains(QStringLiteral("DELETE * FROM PasportyPatra WHERE ((PasportID)=42);")));
    // A floor's detail row is found by the passport's ID, so the detail ID 9 must not appear in
    // any statement.
    EXPECT_FALSE(floor.join(u' ').contains(QStringLiteral("((ID)=9)")));
    EXPECT_TRUE(
        cPasportOdstraneni::Prikazy(42, 1, 3).contains(QStringLiteral("DELETE * FROM PasportyDum WHERE ((ID)=3);")));
    // Kind 0 has no detail table, so its list is one statement shorter than a flat's.
    EXPECT_EQ(cPasportOdstraneni::Prikazy(42, 0, QVariant()).size(), flat.size() - 1);
}

// Saves a floor's name, level and position. The name goes into both rows, the position into
// Pasporty and the level into PasportyPatra, so each query below joins two columns to check one
// row at a time.
TEST_F(FloorUnits, FloorCardSavesBothRows)
{
    cPasportPatroVlastnosti::Hodnoty hodnoty;
    ASSERT_TRUE(cPasportPatroVlastnosti::Nacti(*db, patro, hodnoty));
    EXPECT_EQ(hodnoty.Level, 1);
    EXPECT_EQ(hodnoty.Poradi, 1);
    // Level 0 is a valid value here and must not be taken for a missing one.
    ASSERT_TRUE(cPasportPatroVlastnosti::Uloz(db, patro, QStringLiteral("Přízemí"), 0, 3));
    EXPECT_EQ(Value(QStringLiteral("SELECT Caption & '|' & Poradi FROM Pasporty WHERE ID=%1;").arg(patro)).toString(),
              QStringLiteral("Přízemí|3"));
    EXPECT_EQ(Value(QStringLiteral("SELECT Nazev & '|' & [Level] FROM PasportyPatra WHERE PasportID=%1;").arg(patro))
                  .toString(),
              QStringLiteral("Přízemí|0"));
    // A floor without its detail row gets one; a floor deleted meanwhile saves nothing.
    const int holy = InsertPasport(*connection, 4, dum, 4, QStringLiteral("Půda"), 2);
    ASSERT_TRUE(cPasportPatroVlastnosti::Uloz(db, holy, QStringLiteral("Podkroví"), 5, 2));
    EXPECT_EQ(Value(QStringLiteral("SELECT [Level] FROM PasportyPatra WHERE PasportID=%1;").arg(holy)).toInt(), 5);
    EXPECT_FALSE(cPasportPatroVlastnosti::Uloz(db, 999999, QStringLiteral("Nic"), 1, 1));
    // One row for each of the two real floors: saving the second added a row, and the unknown ID
    // added none.
    EXPECT_EQ(Count(QStringLiteral("SELECT Count(*) FROM PasportyPatra;")), 2);
    EXPECT_FALSE(db->TransWork());
}
