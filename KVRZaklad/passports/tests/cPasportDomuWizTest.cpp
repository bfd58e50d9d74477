/*
 * Takes new buildings from their templates to stored passports and checks each stage. The plan
 * tests work in memory: a floor count, a cellar count and a flat count become floors with names,
 * keys and levels. The tests on NewBuilding use a fresh data file, where House() loads the
 * building templates, makes the values and plans the floors. VytvorDatabazi() then writes one
 * house, or cPasportNoveDomy::Zapis() a run of them with or without a group. What was written is
 * mostly read back as plain SQL rows through Column().
 */
#include "KVRZaklad/passports/tests/PassportFixture.h"

#include "KVRZaklad/passports/cPasport.h"
#include "KVRZaklad/passports/cPasportDomuWiz.h"
#include "KVRZaklad/passports/cPasportDumWizPatra.h"
#include "KVRZaklad/passports/cPasportNoveDomy.h"
#include "KVRZaklad/passports/cPasportPredpisy.h"
#include "KVRZaklad/passports/cPasportPredpisyWizard.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/vberror/VbError.h"
#include "platform/testsupport/TestHome.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace passporttest;

namespace {

// A new data file with the templates it ships with, opened through the DAO object.
class NewBuilding : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = NewDataFile();
        db = std::make_shared<cDAODBServices>();
        // A failure here is fatal in SetUp(), so the test body does not run with an unopened
        // database.
        ASSERT_TRUE(db->Init(kvrtest::path(QStringLiteral("KVR.MDB"))));
    }

    // Makes a house ready to be written but writes nothing, so a test can still alter the floors.
    // Each house gets Poradi 1, which a test with several houses has to change itself.
    std::shared_ptr<cPasportDomuWiz> House(const QString& nazev, const QString& cp, const QString& co, int floors,
                                           int cellars, int flats)
    {
        cPasportDomuWizard predpisy;
        predpisy.setDAODB(db);
        EXPECT_TRUE(predpisy.LoadPredpisy());
        auto dum = std::make_shared<cPasportDomuWiz>();
        dum->setID(QStringLiteral("ID000"));
        dum->setPoradi(1);
        // The values come from the loaded templates and are made before the house is named and its
        // floors are planned; the tests that build a house by hand keep the same order.
        dum->VytvorPromenne(*predpisy.Predpisy());
        dum->setNazev(nazev);
        dum->setUlice(QStringLiteral("Nová"));
        dum->setCP(cp);
        dum->setCO(co);
        dum->VytvorPatra(floors, cellars, flats);
        return dum;
    }

    // Gives one string for each record, its fields joined by a space. Fields that contain spaces
    // run together, so the expected texts must be read against the column list of the query.
    QStringList Column(const QString& sql)
    {
        QStringList values;
        const auto rs = db->OpenRecordset(sql, 4);
        EXPECT_TRUE(rs) << sql.toStdString();
        // The check above does not stop the function, so the loop tests rs again and a query that
        // failed gives an empty list.
        for (; rs && !rs->isEOF(); rs->MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs->fieldCount(); ++i)
                row << rs->value(i).toString();
            values << row.join(QLatin1Char(' '));
        }
        return values;
    }

    // value(0) is an empty string when the query gave no record, so the count is then 0.
    int Count(const QString& table)
    {
        return Column(QStringLiteral("SELECT Count(*) FROM %1;").arg(table)).value(0).toInt();
    }

    std::shared_ptr<cConnection> connection;
    std::shared_ptr<cDAODBServices> db;
};

// Writes each floor as name|key|level|flats, so a whole plan can be compared at once.
QStringList Plan(const cPasportDumWizPatra& plan)
{
    QStringList floors;
    for (const auto& patro : plan)
        floors << QStringLiteral("%1|%2|%3|%4").arg(patro->Name(), patro->Key()).arg(patro->Level()).arg(patro->Byty());
    return floors;
}

} // namespace

TEST(cPasportDomuWizPlan, FloorsCellarsAndFlatsMakeTheFloorsOfThePlan)
{
    struct Case {
        int floors, cellars, flats;
        QStringList expected;
    };
    // The floor count includes the cellars: 4 floors with 1 cellar give levels -1, 1, 2 and 3,
    // with no level 0. Cellars get no flats, the other floors get the full number each. In the
    // second case 3 cellars do not fit into 2 floors, so the plan starts at -3 and ends at -2.
    const Case cases[] = {
        {4, 1, 3, {"-1. podlaží|P0-1|-1|0", "1. podlaží|P001|1|3", "2. podlaží|P002|2|3", "3. podlaží|P003|3|3"}},
        {2, 3, 5, {"-3. podlaží|P0-3|-3|0", "-2. podlaží|P0-2|-2|0"}},
        {2, 0, 0, {"1. podlaží|P001|1|0", "2. podlaží|P002|2|0"}},
        {12, 0, 10, {}},
    };
    for (const Case& c : cases) {
        cPasportDomuWiz dum;
        dum.VytvorPromenne(cPasportPredpisy());
        dum.VytvorPatra(c.floors, c.cellars, c.flats);
        ASSERT_TRUE(dum.Pasport()->Patra());
        const QStringList plan = Plan(*dum.Pasport()->Patra());
        EXPECT_EQ(plan.size(), c.floors);
        // An empty list means that only the counts are compared, as for the 12 floors.
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(plan, c.expected);
        }
        EXPECT_EQ(dum.Pasport()->Patra()->PocetPater(), c.floors);
        // Sklepy() keeps the number asked for, so it is 3 even where the plan has room for 2.
        EXPECT_EQ(dum.Pasport()->Patra()->Sklepy(), c.cellars);
    }
    cPasportDomuWiz none;
    none.VytvorPromenne(cPasportPredpisy());
    none.VytvorPatra(0, 0, 3);
    // With no floors there is no floor collection at all, not an empty one, so Patra() has to be
    // tested before use.
    EXPECT_FALSE(none.Pasport()->Patra());
    // Levels 1 and 1001 share their key: the second floor is refused.
    cPasportDomuWiz clash;
    clash.VytvorPromenne(cPasportPredpisy());
    // Without cellars the levels run from 1 upwards, so 1001 is the first floor count that reaches
    // the repeated key.
    EXPECT_THROW(clash.VytvorPatra(1001, 0, 0), vb::VbError);
}

TEST(cPasportDomuWizPlan, LabelsNumbersAndTags)
{
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(QStringLiteral("Nová"), QStringLiteral("12"), QStringLiteral("3")),
              QStringLiteral("Nová 12 / 3"));
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(QStringLiteral("Nová"), QStringLiteral("12"), QString()),
              QStringLiteral("Nová 12"));
    // The slash appears only between two numbers; a single number follows the street directly,
    // whichever of the two it is.
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(QStringLiteral("Nová"), QString(), QStringLiteral("3")),
              QStringLiteral("Nová 3"));
    // The space after the street stays even when no number follows, and below it stays in front of
    // the number when there is no street.
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(QStringLiteral("Nová"), QString(), QString()), QStringLiteral("Nová "));
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(QString(), QStringLiteral("7"), QString()), QStringLiteral(" 7"));
    // A label longer than a caption cuts the street and keeps the numbers whole.
    const QString ulice = QStringLiteral("Náměstí Jana Ámose Komenského a Jiřího z Poděbrad Jmén");
    // The street has 54 characters and the number part 10, which is 64 against a limit of 50. The
    // street is therefore cut to 40 characters.
    const QString dlouhy = cPasportDomuWiz::SestavOznaceni(ulice, QStringLiteral("1234"), QStringLiteral("56"));
    EXPECT_EQ(dlouhy.size(), 50);
    EXPECT_TRUE(dlouhy.endsWith(QStringLiteral(" 1234 / 56"))) << dlouhy.toStdString();
    EXPECT_EQ(dlouhy, ulice.left(40) + QStringLiteral(" 1234 / 56"));
    // 39 and 10 characters make 49, which fits, so nothing is cut.
    EXPECT_EQ(cPasportDomuWiz::SestavOznaceni(ulice.left(39), QStringLiteral("1234"), QStringLiteral("56")),
              ulice.left(39) + QStringLiteral(" 1234 / 56"));
    // Three digits exactly: shorter numbers are filled with zeros from the left, longer ones keep
    // their last three, and no number gives 000.
    EXPECT_EQ(cPasportDomuWiz::CisloDomu(QStringLiteral("12")), QStringLiteral("012"));
    EXPECT_EQ(cPasportDomuWiz::CisloDomu(QStringLiteral("1234")), QStringLiteral("234"));
    EXPECT_EQ(cPasportDomuWiz::CisloDomu(QString()), QStringLiteral("000"));
    EXPECT_EQ(cPasportDomuWiz::Tag(1), QStringLiteral("ID001"));
    EXPECT_EQ(cPasportDomuWiz::Tag(12), QStringLiteral("ID012"));
    EXPECT_EQ(cPasportDomuWiz::Tag(123), QStringLiteral("ID123"));
    EXPECT_EQ(cPasportDomuWiz::DveCislice(7), QStringLiteral("07"));
    // Only the last two digits are kept, so 100 gives 00 and 101 gives the same text as 1.
    EXPECT_EQ(cPasportDomuWiz::DveCislice(100), QStringLiteral("00"));
    EXPECT_EQ(cPasportDomuWiz::DveCislice(101), QStringLiteral("01"));
}

TEST_F(NewBuilding, ShippedTemplatesHoldThePathsTheGeneratorAndCardsRead)
{
    cPasportDomuWizard dum;
    dum.setDAODB(db);
    ASSERT_TRUE(dum.LoadPredpisy());
    for (const char* path : {"ADRESY\\ADR_KRAJ", "ADRESY\\ADR_OKRES", "ADRESY\\ADR_OBEC", "ADRESY\\ADR_CPOP",
                             "ADRESY\\ADR_CORI", "DALSI\\DALSI_TYP", "OSTATNIUDAJE\\VLASTNIK", "DODAVATELE\\DOD_ODPAD"})
        EXPECT_NO_THROW(dum.PREDPIS(QString::fromLatin1(path))) << path;
    // A path may also end at a group, which is then returned itself.
    EXPECT_EQ(dum.PREDPIS(QStringLiteral("ADRESY"))->ValueType(), kvrGroup);
    EXPECT_THROW(dum.PREDPIS(QStringLiteral("ADRESY\\NIC")), vb::VbError);
    cPasportJednotkaWizard byt;
    byt.setDAODB(db);
    ASSERT_TRUE(byt.LoadPredpisy(2));
    EXPECT_EQ(byt.PREDPIS(QStringLiteral("NAJEMNE\\MAJETKOVASKUPINA"))->ValueType(), kvrTable);
    EXPECT_NO_THROW(byt.PREDPIS(QStringLiteral("MERIDLA\\VODA_STUDENA")));
    cPasportJednotkaWizard prostor;
    prostor.setDAODB(db);
    ASSERT_TRUE(prostor.LoadPredpisy(3));
    EXPECT_NO_THROW(prostor.PREDPIS(QStringLiteral("NAJEMNE\\OSOBY")));
}

TEST_F(NewBuilding, TemplateLoaderTellsABrokenTreeAndKeepsWhatItRead)
{
    // A Null caption halfway through the flats' rent group, and a key repeated in another case.
    Execute(*connection,
            QStringLiteral("UPDATE PasportyPolozky SET Nazev = Null WHERE TypPasportu=2 AND [Key]='PREDPIS';"));
    cPasportJednotkaWizard byt;
    byt.setDAODB(db);
    // The load reports the Null caption by returning false, yet the tree it has built so far stays
    // usable.
    EXPECT_FALSE(byt.LoadPredpisy(2));
    const auto najemne = byt.PREDPIS(QStringLiteral("NAJEMNE"))->Predpisy();
    ASSERT_TRUE(najemne);
    // The group keeps the entries that came before the broken one and loses the rest.
    EXPECT_EQ(najemne->Count(), 3); // NAJEMCE, KATEGORIE, FORMANAJMU
    EXPECT_NO_THROW(byt.PREDPIS(QStringLiteral("MERIDLA\\PLYN"))); // the next group still loads
    Execute(*connection,
            QStringLiteral("UPDATE PasportyPolozky SET [Key]='adresy' WHERE TypPasportu=1 AND [Key]='DALSI';"));
    cPasportDomuWizard dum;
    dum.setDAODB(db);
    // The keys are compared without regard to case, so adresy collides with ADRESY. At the top
    // level this ends the load: one group remains, whereas the broken entry inside a group above
    // left the following group intact.
    EXPECT_FALSE(dum.LoadPredpisy());
    EXPECT_EQ(dum.Predpisy()->Count(), 1);
    // No template of a kind: an empty tree, loaded completely.
    cPasportJednotkaWizard zadny;
    zadny.setDAODB(db);
    EXPECT_TRUE(zadny.LoadPredpisy(9));
    EXPECT_EQ(zadny.Predpisy()->Count(), 0);
}

TEST_F(NewBuilding, BuildingIsNumberedThroughItsFloorsWithEveryValue)
{
    // Two floors with two flats each; the next lines change this to 2 flats and 2 spaces on the
    // first floor and 1 of each on the second.
    auto dum = House(QStringLiteral("Nová 7"), QStringLiteral("7"), QStringLiteral("3"), 2, 0, 2);
    dum->Pasport()->Patra()->Item(QStringLiteral("P001"))->setProstory(2);
    dum->Pasport()->Patra()->Item(QStringLiteral("P002"))->setByty(1);
    dum->Pasport()->Patra()->Item(QStringLiteral("P002"))->setProstory(1);
    int created = 0;
    dum->ItemCreated.Connect([&] { ++created; });
    ASSERT_TRUE(dum->VytvorDatabazi(db));
    // The signal comes once for each flat or space, 2 + 2 + 1 + 1, and not for the floors or the
    // building.
    EXPECT_EQ(created, 6);
    // CisloDomu is the house number 7 filled up to 007, which also appears in the MajetkovaSkupina
    // of the passport below.
    EXPECT_EQ(Column(QStringLiteral("SELECT Nazev, Ulice, CisloPopisne, CisloOrientacni, CisloDomu FROM PasportyDum;")),
              QStringList{"Nová 7 Nová 7 3 007"});
    EXPECT_EQ(Column(QStringLiteral("SELECT Caption, Level, Poradi, MajetkovaSkupina FROM Pasporty WHERE ID=%1;")
                         .arg(dum->DumLevelID())),
              QStringList{"Nová 7 3 1 &007"});
    // Flats and spaces are numbered separately and on through the house, so the second floor
    // continues with 03 in both. Poradi starts again at 1 on each floor and counts flats first,
    // then spaces.
    EXPECT_EQ(
        Column(
            QStringLiteral("SELECT u.Caption, u.Poradi, u.Cislo, p.Caption FROM Pasporty AS u INNER JOIN Pasporty AS p "
                           "ON u.ParentID = p.ID WHERE u.Level=5 ORDER BY p.Poradi, u.Poradi;")),
        (QStringList{"byt č. 01 1 01 1. podlaží", "byt č. 02 2 02 1. podlaží", "prostor č. 01 3 01 1. podlaží",
                     "prostor č. 02 4 02 1. podlaží", "byt č. 03 1 03 2. podlaží", "prostor č. 03 2 03 2. podlaží"}));
    // Joined in both directions, so a floor appears only if its passport and its detail row point
    // at each other.
    EXPECT_EQ(Column(QStringLiteral(
                  "SELECT p.Caption, d.Nazev, d.[Key], d.Byty, d.Prostory FROM Pasporty AS p INNER JOIN "
                  "PasportyPatra AS d ON p.PasportSource = d.ID AND d.PasportID = p.ID ORDER BY p.Poradi;")),
              (QStringList{"1. podlaží 1. podlaží P001 2 2", "2. podlaží 2. podlaží P002 1 1"}));
    // Every unit has its values; the building its address.
    EXPECT_EQ(Column(QStringLiteral("SELECT Count(*) FROM Pasporty WHERE Level=5 AND ID NOT IN "
                                    "(SELECT PasportID FROM PasportyHodnoty WHERE ValueName='NAJEMNE');")),
              QStringList{"0"});
    cPasport pasport;
    pasport.setConnection(connection);
    // Reads the building back through the ordinary passport class, to show that the address values
    // can be found there by their paths.
    ASSERT_TRUE(pasport.LoadData(dum->DumLevelID(), true));
    EXPECT_EQ(pasport.Value(QStringLiteral("ADRESY\\ADR_CPOP")).toString(), QStringLiteral("7"));
    EXPECT_EQ(pasport.Value(QStringLiteral("ADRESY\\ADR_CORI")).toString(), QStringLiteral("3"));
}

TEST_F(NewBuilding, GroupAndRenumberingByCaption)
{
    // B is stored before A and with the lower Poradi, so the order A, B, C below can only come
    // from sorting by caption.
    const int b = InsertPasport(*connection, 3, QVariant(), 1, QStringLiteral("B"), 1);
    const int a = InsertPasport(*connection, 3, QVariant(), 1, QStringLiteral("A"), 2);
    // Without a group name the house itself goes to the top level and is numbered among the
    // passports already there.
    ASSERT_TRUE(cPasportNoveDomy::Zapis(db, {House(QStringLiteral("C"), QStringLiteral("1"), QString(), 1, 0, 1)},
                                        std::nullopt));
    EXPECT_EQ(Column(QStringLiteral("SELECT Caption, Poradi FROM Pasporty WHERE ParentID Is Null ORDER BY Poradi;")),
              (QStringList{"A 1", "B 2", "C 3"}));
    Q_UNUSED(a);
    Q_UNUSED(b);
    auto prvni = House(QStringLiteral("Zelená 1"), QStringLiteral("1"), QString(), 1, 0, 1);
    auto druhy = House(QStringLiteral("Zelená 2"), QStringLiteral("2"), QString(), 1, 0, 1);
    druhy->setPoradi(2);
    QList<int> progress;
    ASSERT_TRUE(cPasportNoveDomy::Zapis(db, {prvni, druhy}, QStringLiteral("Blok Zelená"),
                                        [&](int done) { progress << done; }));
    // The callback gets a running count that rises by one, here up to 3 for two houses of one flat
    // each and their group.
    EXPECT_EQ(progress, (QList<int>{1, 2, 3}));
    // The group sorts between B and C, so C moves from 3 to 4. The two houses are missing here
    // because they lie under the group.
    EXPECT_EQ(Column(QStringLiteral(
                  "SELECT Caption, Poradi, Level, PasportType FROM Pasporty WHERE ParentID Is Null ORDER BY Poradi;")),
              (QStringList{"A 1 3 1", "B 2 3 1", "Blok Zelená 3 2 0", "C 4 3 1"}));
    EXPECT_EQ(Column(QStringLiteral(
                  "SELECT d.Caption, d.Poradi FROM Pasporty AS d INNER JOIN Pasporty AS g ON d.ParentID = g.ID "
                  "WHERE g.Caption='Blok Zelená' ORDER BY d.Poradi;")),
              (QStringList{"Zelená 1 1", "Zelená 2 2"}));
}

TEST_F(NewBuilding, AnyFailureLeavesNothingOfTheRun)
{
    // A house writes to several tables, so the row counts of all five are compared before and
    // after.
    const QStringList tables{"Pasporty", "PasportyDum", "PasportyPatra", "PasportyByty", "PasportyHodnoty"};
    const auto counts = [&] {
        QStringList c;
        for (const QString& t : tables)
            c << QString::number(Count(t));
        return c;
    };
    const QStringList before = counts();
    // A unit whose values cannot be made: the second building fails after the first was written.
    auto prvni = House(QStringLiteral("Dobrý"), QStringLiteral("1"), QString(), 1, 0, 1);
    auto druhy = House(QStringLiteral("Zlý"), QStringLiteral("2"), QString(), 1, 0, 1);
    Execute(*connection,
            QStringLiteral("UPDATE PasportyPolozky SET Nazev = Null WHERE TypPasportu=2 AND [Key]='PLYN';"));
    // Without flats the first house does not need the flat templates, which have just been broken.
    // It can be written, and the failure comes with the second.
    prvni->Pasport()->Patra()->Item(QStringLiteral("P001"))->setByty(0);
    EXPECT_FALSE(cPasportNoveDomy::Zapis(db, {prvni, druhy}, QStringLiteral("Skupina")));
    EXPECT_EQ(counts(), before);
    // After a failed run no transaction may stay open, or later writes would become part of it.
    EXPECT_FALSE(db->TransWork());
    // A building template tree without a path the generator reads.
    Execute(*connection, QStringLiteral("UPDATE PasportyPolozky SET Nazev = 'Plyn' WHERE [Key]='PLYN';"));
    auto bezKraje = std::make_shared<cPasportDomuWiz>();
    cPasportPredpisy zadne;
    // An empty template tree gives the house no ADRESY values, although its name and floors are in
    // order.
    bezKraje->VytvorPromenne(zadne);
    bezKraje->setNazev(QStringLiteral("Bez adresy"));
    bezKraje->VytvorPatra(1, 0, 1);
    EXPECT_FALSE(cPasportNoveDomy::Zapis(
        db, {House(QStringLiteral("Dobrý"), QStringLiteral("1"), QString(), 1, 0, 1), bezKraje}, std::nullopt));
    EXPECT_EQ(counts(), before);
    // A house without a plan.
    auto bezPlanu = House(QStringLiteral("Bez pater"), QStringLiteral("3"), QString(), 0, 0, 0);
    EXPECT_FALSE(bezPlanu->VytvorDatabazi(db));
    EXPECT_EQ(counts(), before);
}
