// Deletions on copies of the sample agenda, with the orphan check over the file after each: a
// unit with money on it is refused and left whole; a unit without it goes with every row of its
// own, and nothing points at it afterwards.
#include "KVRZaklad/passports/cPasportNovaJednotka.h"
#include "KVRZaklad/passports/cPasportOdstraneni.h"
#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "tools/samplegen/lib/SampleAgenda.h"
#include "tools/samplegen/lib/SampleOdkazy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds one small sample agenda for the whole suite and gives each test its own copy, so a
// deletion in one test can't reach the other. SetUpTestSuite makes the agenda once and records the
// outcome in made; SetUp copies the file, opens the copy through dao and requires it to start
// without orphans. Value, Count and Insert run SQL over that dao, while Orphans opens the same
// path again through jet. One test tries to delete a unit that has prescriptions and compares row
// counts; the other creates a unit, fills its tables and deletes it.
class SampleDeletion : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The variable takes the folder that holds the template file, not the file itself, and is
        // set before the sample is built.
        qputenv("KVR_SHARE", QFileInfo(QStringLiteral(KVR_TEMPLATE_FILE)).absolutePath().toUtf8());
        folder = new QTemporaryDir;
        // The outcome is just stored here; SetUp asserts it, so a failed build shows up in the
        // tests together with its error text.
        made = samplegen::VytvorUkazku(folder->filePath(QStringLiteral("Ukazka.mdb")), samplegen::SampleSize::Small(), &error);
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir also removes the folder with the agenda from the disk.
        delete folder;
        folder = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on an
        // open dao and an existing path.
        ASSERT_TRUE(made) << qPrintable(error);
        path = copy.filePath(QStringLiteral("Kopie.mdb"));
        ASSERT_TRUE(QFile::copy(folder->filePath(QStringLiteral("Ukazka.mdb")), path));
        dao = std::make_shared<cDAODBServices>();
        ASSERT_TRUE(dao->Init(path));
        // The starting point must be free of orphans, otherwise one found after a deletion
        // couldn't be blamed on that deletion.
        ASSERT_EQ(Orphans(), QStringList());
    }

    // First column of the first row. With no recordset or no row it gives an invalid QVariant,
    // which toInt() turns into 0, so an ID of 0 means nothing was found.
    QVariant Value(const QString& sql)
    {
        const auto rs = dao->OpenRecordset(sql, cDAODBServices::dbOpenSnapshot);
        const QVariant value = rs && !rs->isEOF() ? rs->value(0) : QVariant();
        if (rs)
            rs->Close();
        return value;
    }
    // The argument may carry a condition after the table: "Pasporty WHERE ID=5" becomes "SELECT
    // Count(*) FROM Pasporty WHERE ID=5".
    int Count(const QString& from) { return Value(QStringLiteral("SELECT Count(*) FROM ") + from).toInt(); }
    int Insert(const QString& sql)
    {
        EXPECT_TRUE(dao->Execute(sql)) << sql.toStdString();
        // The ID of the row just added: the highest of its table.
        const QString table = sql.section(u' ', 2, 2);
        // The table is the third word of the statement: "INSERT INTO Mistnosti (Pasport, ..."
        // split at spaces has Mistnosti at index 2. Statements passed in must keep single spaces
        // and a space before the bracket.
        return Value(QStringLiteral("SELECT Max(ID) FROM %1").arg(table)).toInt();
    }
    QStringList Orphans()
    {
        const auto db = jet::Database::open(path);
        // A file that can't be opened gives a non-empty list, so it fails the comparison with
        // QStringList() and isn't taken for a file without orphans.
        return db ? samplegen::Sirotci(*db) : QStringList{QStringLiteral("no file")};
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline bool made = false;
    static inline QString error;
    QTemporaryDir copy;
    QString path;
    std::shared_ptr<cDAODBServices> dao;
};

// Tables counted before and after the refused deletion. The two lists of counts are compared by
// position, so both loops must walk this same array.
const char* const kTables[] = {"Pasporty",    "Predpisy", "PredpisyPolozky", "PrijatePlatby", "PredpisyPlatby",
                               "Mistnosti",   "Meridla",  "MeridlaHodnoty",  "Najemce",       "Spolubydlici",
                               "Upominky",    "UpominkyPredpisy", "VyuctovaniPolozky", "PasportyHodnoty", "MeridlaProtokoly"};

} // namespace

TEST_F(SampleDeletion, AUnitWithMoneyOnItIsRefusedAndLeftWhole)
{
    // The unit with the most prescriptions. Its rows are sure to exist, since the ID comes from
    // Predpisy itself.
    const int byt = Value(QStringLiteral("SELECT TOP 1 Pasport FROM Predpisy GROUP BY Pasport ORDER BY Count(*) DESC")).toInt();
    ASSERT_GT(byt, 0);
    QList<int> before;
    for (const char* table : kTables)
        before << Count(QString::fromLatin1(table));
    QString duvod;
    EXPECT_FALSE(cPasportOdstraneni::Odstran(dao, byt, &duvod));
    EXPECT_TRUE(duvod.startsWith(QStringLiteral("Pasport nelze odstranit, eviduje:"))) << duvod.toStdString();
    // The number in the message has to agree with a count made here by the unit's ID: with 12
    // prescriptions the text must hold "předpisy: 12".
    EXPECT_TRUE(duvod.contains(QStringLiteral("předpisy: %1").arg(Count(QStringLiteral("Predpisy WHERE Pasport=%1").arg(byt)))))
        << duvod.toStdString();
    EXPECT_TRUE(duvod.contains(QStringLiteral("přijaté platby: "))) << duvod.toStdString();
    // Blokace asked directly must give the very text that Odstran handed back as its reason.
    EXPECT_EQ(cPasportOdstraneni::Blokace(*dao, byt), duvod);
    QList<int> after;
    for (const char* table : kTables)
        after << Count(QString::fromLatin1(table));
    EXPECT_EQ(after, before);
    EXPECT_EQ(Orphans(), QStringList());
    // A building holds floors: refused for them, whatever money it has.
    const int dum = Value(QStringLiteral("SELECT TOP 1 ID FROM Pasporty WHERE Level=3")).toInt();
    EXPECT_TRUE(cPasportOdstraneni::Blokace(*dao, dum).contains(QStringLiteral("podřízené pasporty: ")));
}

TEST_F(SampleDeletion, AUnitWithoutMoneyGoesWithEveryRowOfItsOwn)
{
    const int patro = Value(QStringLiteral("SELECT TOP 1 ID FROM Pasporty WHERE PasportType=4 ORDER BY ID")).toInt();
    // The parent of the chosen floor; the protocol below needs it for Pasport_objekt.
    const int dum = Value(QStringLiteral("SELECT ParentID FROM Pasporty WHERE ID=%1").arg(patro)).toInt();
    const auto novy = cPasportNovaJednotka::Vytvor(dao, patro, true, QStringLiteral("Byt k odstranění"), QString());
    ASSERT_TRUE(novy);
    const QString id = QString::number(novy->PasportID);
    // The person and the service are taken from the sample, so the rows added below refer to
    // records that exist and don't become orphans by themselves.
    const int osoba = Value(QStringLiteral("SELECT TOP 1 ID FROM Najemnici ORDER BY ID")).toInt();
    const int druh = Value(QStringLiteral("SELECT TOP 1 ID FROM DruhySluzeb ORDER BY ID")).toInt();
    // The rows a flat holds of its own, each kind once.
    const int mistnost = Insert(QStringLiteral("INSERT INTO Mistnosti (Pasport, Popis) VALUES (%1, 'Kuchyň')").arg(id));
    // Parents go in before children, because the returned ID is needed by the next statement: the
    // room's ID goes into the meter, the meter's into its reading.
    const int meridlo =
        Insert(QStringLiteral("INSERT INTO Meridla (Pasport, Popis, Mistnost) VALUES (%1, 'Vodoměr', %2)").arg(id).arg(mistnost));
    const int protokol = Insert(QStringLiteral("INSERT INTO MeridlaProtokoly (RowGUID, Pasport, Pasport_objekt, TypProtokolu, "
                                               "ObdobiOd, ObdobiDo) VALUES ('P1', %1, %2, 1, '202601', '202612')")
                                    .arg(id)
                                    .arg(dum));
    Insert(QStringLiteral("INSERT INTO MeridlaHodnoty (Meridlo, Odecet, Hodnota, Protokol) VALUES (%1, #12/31/2026#, 12, %2)")
               .arg(meridlo)
               .arg(protokol));
    const int obyvatele = Insert(QStringLiteral("INSERT INTO PocetObyvatel (Pasport, PocetObyvatel, PlatiOd, Protokol) VALUES "
                                                "(%1, 2, #01/01/2026#, %2)")
                                     .arg(id)
                                     .arg(protokol));
    // This row knows the unit just through its PocetObyvatel row, so a deletion going by the
    // Pasport column alone would leave it behind. The same holds for the rows of NajemneSlozky and
    // RevizePolozky.
    Insert(QStringLiteral("INSERT INTO PocetObyvatelSluzby (RowGUID, PocetObyvatel, DruhSluzby, Osoby) VALUES ('S1', %1, %2, 1)")
               .arg(obyvatele)
               .arg(druh));
    Insert(QStringLiteral("INSERT INTO Spolubydlici (Pasport, Jmeno) VALUES (%1, 'Nová Eva')").arg(id));
    Insert(QStringLiteral("INSERT INTO Najemce (Pasport, Najemnik, PlatiOd) VALUES (%1, %2, #01/01/2026#)").arg(id).arg(osoba));
    const int najemne = Insert(QStringLiteral("INSERT INTO Najemne (Pasport, PlatiOd) VALUES (%1, #01/01/2026#)").arg(id));
    Insert(QStringLiteral("INSERT INTO NajemneSlozky (Najemne, Nazev, Castka) VALUES (%1, 'Vodné', 100)").arg(najemne));
    const int revize = Insert(QStringLiteral("INSERT INTO Revize (Pasport, TypZarizeni, Nazev) VALUES (%1, 1, 'Kotel')").arg(id));
    Insert(QStringLiteral("INSERT INTO RevizePolozky (Revize, DatumRevize) VALUES (%1, #06/01/2026#)").arg(revize));
    for (const char* table : {"Klozet", "Koupelna", "Vytapeni", "VybaveniBytu", "Kategorie", "VztahNajemce"})
        Insert(QStringLiteral("INSERT INTO %1 (Pasport) VALUES (%2)").arg(QLatin1String(table), id));
    // An empty text means nothing blocks the deletion: a tenant, a rent and an inspection don't
    // count as money on the unit.
    ASSERT_EQ(cPasportOdstraneni::Blokace(*dao, novy->PasportID), QString());

    QString duvod;
    ASSERT_TRUE(cPasportOdstraneni::Odstran(dao, novy->PasportID, &duvod)) << duvod.toStdString();
    EXPECT_EQ(Count(QStringLiteral("Pasporty WHERE ID=%1").arg(id)), 0);
    // The indirect rows are looked up by the parent IDs remembered above, as the parent rows
    // should be gone by now and can't be joined.
    EXPECT_EQ(Count(QStringLiteral("PocetObyvatelSluzby WHERE PocetObyvatel=%1").arg(obyvatele)), 0);
    EXPECT_EQ(Count(QStringLiteral("MeridlaHodnoty WHERE Meridlo=%1").arg(meridlo)), 0);
    EXPECT_EQ(Count(QStringLiteral("RevizePolozky WHERE Revize=%1").arg(revize)), 0);
    EXPECT_EQ(Orphans(), QStringList());
}
