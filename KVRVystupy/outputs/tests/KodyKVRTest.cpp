// The passport codes for Zelor over a small tree in a database of its own.
#include "KVRVystupy/outputs/cKodyKVR.h"
#include "platform/core/jet/Database.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

namespace {


// Stands in for today in the calls and in the test data, so the results do not depend on the
// clock.
const QDate kKodyDnes(2027, 3, 15);

// A date literal for SQL, month first and counted from kKodyDnes: 20 days give #04/04/2027#, -1
// gives #03/14/2027#.
QString KodyDatum(int days)
{
    return kKodyDnes.addDays(days).toString(QStringLiteral("#MM/dd/yyyy#"));
}

// Creates the tables the codes are built from and the one they are stored in, all empty. The 50
// characters of ZelorKVRID.PasportCaption matter later, when a longer caption has to make a
// replacement fail.
std::shared_ptr<jet::Database> KodyTestDatabase(const QString& name)
{
    auto db = jet::Database::create(kvrtest::path(name));
    const char* const ddl[] = {
        "CREATE TABLE Pasporty (ID LONG PRIMARY KEY, ParentID LONG, [Level] LONG, Caption TEXT(50));",
        "CREATE TABLE Najemnici (ID LONG PRIMARY KEY, Jmeno TEXT(30), Prijmeni TEXT(30), Titul TEXT(20), "
        "ObchJmeno TEXT(80), TypPoplatnika LONG);",
        "CREATE TABLE Najemce (ID COUNTER PRIMARY KEY, Pasport LONG, Najemnik LONG, PlatiOd DATETIME, PlatiDo DATETIME);",
        "CREATE TABLE ZelorKVRID (ID COUNTER NOT NULL, Pasport LONG NOT NULL, PasportCaption TEXT(50), "
        "Najemce LONG, NajemceCaption TEXT(50), ItemIDString TEXT(25) NOT NULL);"};
    for (const char* sql : ddl)
        EXPECT_TRUE(db->execute(QString::fromLatin1(sql))) << sql << db->lastError().description.toStdString();
    return db;
}

// Two tops, a building with a floor of units, an orphan and a unit with a child of its own.
void KodyTestStrom(jet::Database& db)
{
    // The columns are ID, ParentID, Level and Caption. Level 3 is left out between the building
    // and its floor, number 9 names a parent 99 that does not exist, and number 10 hangs under the
    // unit 4.
    const QString rows[] = {
        "INSERT INTO Pasporty VALUES (1, Null, 1, 'Skupina A')",
        "INSERT INTO Pasporty VALUES (7, Null, 1, 'Areál')",
        "INSERT INTO Pasporty VALUES (2, 1, 2, 'Lipová 12')",
        "INSERT INTO Pasporty VALUES (3, 2, 4, '1. podlaží')",
        "INSERT INTO Pasporty VALUES (4, 3, 5, 'Byt 1')",
        "INSERT INTO Pasporty VALUES (5, 3, 5, 'Byt 2')",
        "INSERT INTO Pasporty VALUES (6, 3, 5, 'Byt 3')",
        "INSERT INTO Pasporty VALUES (8, 3, 5, 'Byt 4')",
        "INSERT INTO Pasporty VALUES (9, 99, 2, 'Sirotek')",
        "INSERT INTO Pasporty VALUES (10, 4, 5, 'Pod bytem')",
        "INSERT INTO Najemnici VALUES (101, 'Jan', 'Novák', Null, Null, 1)",
        "INSERT INTO Najemnici VALUES (102, 'Eva', 'Malá', 'Ing.', Null, 1)",
        "INSERT INTO Najemnici VALUES (103, Null, Null, Null, 'Stavby s.r.o.', 2)",
        "INSERT INTO Najemnici VALUES (104, Null, Null, Null, Null, 2)",
        // Byt 1: open since last year. Byt 2: the latest ended yesterday inside an older open one,
        // whose tenant has the unit again.
        QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (4, 101, %1)").arg(KodyDatum(-400)),
        QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (5, 102, %1)").arg(KodyDatum(-900)),
        QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (5, 101, %1, %2)")
            .arg(KodyDatum(-30), KodyDatum(-1)),
        // Byt 3: starts next month; Byt 4: a firm without a name whose tenancy ends today.
        QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (6, 103, %1)").arg(KodyDatum(20)),
        QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd, PlatiDo) VALUES (8, 104, %1, %2)")
            .arg(KodyDatum(-100), KodyDatum(0)),
    };
    for (const QString& sql : rows)
        ASSERT_TRUE(db.execute(sql)) << sql.toStdString() << db.lastError().description.toStdString();
}

// Each code is the parent's code plus a five-digit position among its siblings: Skupina A is
// 00002, Lipová 12 below it 0000200001, the floor 000020000100001, and Byt 2 adds 00002 to that.
// Areál precedes Skupina A although its ID is higher. Rows above the units have no tenant and
// repeat their own caption. Byt 3 already shows the tenant who starts in 20 days, and Byt 4 falls
// back to its caption because its tenant has no name.
const QList<cKodyKVR::Kod> kKodyStromu = {
    {7, QStringLiteral("Areál"), QVariant(), QStringLiteral("Areál"), QStringLiteral("00001")},
    {1, QStringLiteral("Skupina A"), QVariant(), QStringLiteral("Skupina A"), QStringLiteral("00002")},
    {2, QStringLiteral("Lipová 12"), QVariant(), QStringLiteral("Lipová 12"), QStringLiteral("0000200001")},
    {3, QStringLiteral("1. podlaží"), QVariant(), QStringLiteral("1. podlaží"), QStringLiteral("000020000100001")},
    {4, QStringLiteral("Byt 1"), 101, QStringLiteral("Novák Jan"), QStringLiteral("00002000010000100001")},
    {5, QStringLiteral("Byt 2"), 102, QStringLiteral("Malá Eva Ing."), QStringLiteral("00002000010000100002")},
    {6, QStringLiteral("Byt 3"), 103, QStringLiteral("Stavby s.r.o."), QStringLiteral("00002000010000100003")},
    {8, QStringLiteral("Byt 4"), 104, QStringLiteral("Byt 4"), QStringLiteral("00002000010000100004")},
};

void ExpectKody(const QList<cKodyKVR::Kod>& actual, const QList<cKodyKVR::Kod>& expected)
{
    // A difference in size ends this helper before the loop could read past the shorter list; the
    // calling test itself goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].Pasport, expected[i].Pasport) << i;
        EXPECT_EQ(actual[i].PasportCaption, expected[i].PasportCaption) << i;
        // Null is compared as -1, because toInt() would turn it into 0 and hide the difference
        // between no tenant and a tenant 0.
        EXPECT_EQ(actual[i].Najemce.isNull() ? -1 : actual[i].Najemce.toInt(),
                  expected[i].Najemce.isNull() ? -1 : expected[i].Najemce.toInt())
            << i;
        EXPECT_EQ(actual[i].NajemceCaption, expected[i].NajemceCaption) << i;
        EXPECT_EQ(actual[i].ItemIDString, expected[i].ItemIDString) << i;
    }
}

TEST(KodyKVR, TenantNameAndPosition)
{
    const struct {
        QVariant typ, prijmeni, jmeno, titul, obch;
        const char* jmenoNajemce;
    } names[] = {{1, QStringLiteral("Novák"), QStringLiteral("Jan"), QVariant(), QStringLiteral("X"), "Novák Jan"},
                 {1, QStringLiteral("Malá"), QStringLiteral("Eva"), QStringLiteral("Ing."), QVariant(), "Malá Eva Ing."},
                 {1, QStringLiteral("Malá"), QVariant(), QStringLiteral("Ing."), QVariant(), "Malá  Ing."},
                 {2, QStringLiteral("Novák"), QStringLiteral("Jan"), QVariant(), QStringLiteral("Stavby"), "Stavby"},
                 {QVariant(), QStringLiteral("Novák"), QVariant(), QVariant(), QVariant(), ""}};
    // Type 1 joins surname, first name and title and ignores the firm; a missing first name leaves
    // its two blanks, as in "Malá  Ing.", while a missing title leaves none at the end. Type 2
    // uses the firm's name alone, and a Null type gives an empty text.
    for (const auto& c : names)
        EXPECT_EQ(cKodyKVR::JmenoNajemce(c.typ, c.prijmeni, c.jmeno, c.titul, c.obch), QString::fromUtf8(c.jmenoNajemce));
    const struct {
        qint64 poradi;
        const char* text;
    } positions[] = {{1, "00001"}, {42, "00042"}, {99999, "99999"}, {100000, "00000"}, {100001, "00001"}};
    // Only the last five digits are kept, so 100000 gives "00000" and 100001 gives "00001" again:
    // positions are unique only up to 99999 siblings.
    for (const auto& c : positions)
        EXPECT_EQ(cKodyKVR::Pozice(c.poradi), QLatin1String(c.text)) << c.poradi;
}

TEST(KodyKVR, TreeWithCurrentEndedAndFutureTenancies)
{
    auto db = KodyTestDatabase(QStringLiteral("kody.mdb"));
    KodyTestStrom(*db);
    QList<cKodyKVR::Kod> kody;
    jet::Error chyba;
    int pasporty = 0;
    ASSERT_TRUE(cKodyKVR::Vytvor(*db, kKodyDnes, &kody, &chyba, &pasporty)) << chyba.description.toStdString();
    ExpectKody(kody, kKodyStromu);
    // The orphan and the unit's child are read but get no code.
    EXPECT_EQ(pasporty, 10);
    // A day later the tenancy of Byt 4 has ended.
    ASSERT_TRUE(cKodyKVR::Vytvor(*db, kKodyDnes.addDays(1), &kody, &chyba));
    // Index 7 is Byt 4, whose tenancy has kKodyDnes as its last day and still counted on it. The
    // caption is the same on both days, so only the Null tenant shows that the tenancy is over.
    EXPECT_TRUE(kody[7].Najemce.isNull());
    EXPECT_EQ(kody[7].NajemceCaption, QStringLiteral("Byt 4"));
}

TEST(KodyKVR, ReplacedWholeOrLeftAsItWas)
{
    auto db = KodyTestDatabase(QStringLiteral("kody.mdb"));
    KodyTestStrom(*db);
    QList<cKodyKVR::Kod> kody;
    jet::Error chyba;
    ASSERT_TRUE(cKodyKVR::Vytvor(*db, kKodyDnes, &kody, &chyba));
    // A row that belongs to no code in the list. The replacement has to remove it, which the size
    // check in ExpectKody confirms.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO ZelorKVRID (Pasport, ItemIDString) VALUES (77, '77')")));
    ASSERT_TRUE(cKodyKVR::Nahrad(*db, kody, &chyba)) << chyba.description.toStdString();
    QList<cKodyKVR::Kod> stored;
    ASSERT_TRUE(cKodyKVR::Nacti(*db, &stored, &chyba));
    ExpectKody(stored, kKodyStromu);

    // A code the table refuses (a caption over its 50 characters) half-way: nothing changes.
    QList<cKodyKVR::Kod> spatne = kody.mid(0, 3);
    // The third caption has 60 characters where 50 fit, and two valid codes stand before it, so a
    // replacement that stops there has to restore the former rows as well as drop the new ones.
    spatne[2].PasportCaption = QString(60, u'x');
    EXPECT_FALSE(cKodyKVR::Nahrad(*db, spatne, &chyba));
    EXPECT_NE(chyba.number, 0);
    ASSERT_TRUE(cKodyKVR::Nacti(*db, &stored, &chyba));
    ExpectKody(stored, kKodyStromu);
    // A transaction left open by the failure would take in whatever is done on this database next.
    EXPECT_EQ(db->transactionDepth(), 0);
}

TEST(KodyKVR, MissingTablesAreReported)
{
    // A database without any tables, so both reading the tree and replacing the codes have to
    // fail.
    auto db = jet::Database::create(kvrtest::path(QStringLiteral("prazdna.mdb")));
    QList<cKodyKVR::Kod> kody;
    jet::Error chyba;
    EXPECT_FALSE(cKodyKVR::Vytvor(*db, kKodyDnes, &kody, &chyba));
    EXPECT_NE(chyba.number, 0);
    // Reset so that a number other than 0 after the next call must come from Nahrad and not from
    // the failure before it.
    chyba = {};
    EXPECT_FALSE(cKodyKVR::Nahrad(*db, kKodyStromu, &chyba));
    EXPECT_NE(chyba.number, 0);
    // The failed replacement must end its transaction even when the target table itself is
    // missing.
    EXPECT_EQ(db->transactionDepth(), 0);
}

} // namespace
