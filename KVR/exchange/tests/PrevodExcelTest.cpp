// The recordset-to-text converter without a window: names, the overwrite question, the failure
// codes and the text of every value.
#include "KVR/exchange/cPrevodExcel.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/testsupport/TestFiles.h"
#include "platform/testsupport/TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Three records of a text, an amount, a date and a Null.
std::shared_ptr<jet::Database> PrevodDatabase()
{
    // Called again for each recordset, often several times in one test, so an existing file is
    // opened and only a missing one is created.
    const QString file = kvrtest::path(QStringLiteral("prevod.mdb"));
    auto db = QFile::exists(file) ? jet::Database::open(file) : jet::Database::create(file);
    // Creating the table fails when it is already there, and the rows are then left alone. However
    // often this runs, the table holds the same three records.
    if (db->execute(QStringLiteral("CREATE TABLE Radky (ID LONG PRIMARY KEY, Nazev TEXT(30), Castka CURRENCY, "
                                   "Datum DATETIME, Poznamka TEXT(10));"))) {
        // Dates between # signs are written month first, so this is 1 February 2027 and must come
        // out as 1.2.2027.
        EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Radky VALUES (1, 'Žluťoučký kůň', 1250.5, #02/01/2027#, Null)")));
        EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Radky VALUES (2, 'Novák', 10, Null, 'a;b')")));
        EXPECT_TRUE(db->execute(QStringLiteral("INSERT INTO Radky VALUES (3, 'Malá', -0.25, #12/31/2026#, Null)")));
    }
    return db;
}

std::shared_ptr<jet::Recordset> PrevodDao(const QString& sql)
{
    // Each recordset gets its own database object, so the one a converter closes does not affect
    // the next.
    return jet::Recordset::open(PrevodDatabase(), sql, jet::RecordsetOptions::dao());
}

// The expected file, byte for byte: text in Windows-1250, decimal commas, days and months without
// leading zeros, and CR LF after each record. A Null leaves its field empty, which is why the
// first line ends with a semicolon.
const QByteArray kPrevodRadky = "1;\x8elu\x9dou\xe8k\xfd k\xf9\xf2;1250,5;1.2.2027;\r\n"
                                "2;Nov\xe1k;10;;a;b\r\n"
                                "3;Mal\xe1;-0,25;31.12.2026;\r\n";

TEST(PrevodExcel, NamesAreCompleted)
{
    QDir(kvrtest::home()).mkpath(QStringLiteral("out"));
    const QString folder = kvrtest::path(QStringLiteral("out"));
    // A name ending in a slash or backslash gets export.csv, one ending in .csv stays, and all
    // others get .CSV added, even after another extension: a.txt becomes a.txt.CSV.
    const struct {
        QString given;
        QString written;
    } cases[] = {{folder + u'/', folder + QStringLiteral("/export.csv")},
                 {folder + u'\\', folder + QStringLiteral("\\export.csv")},
                 {folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/a.txt.CSV")},
                 {folder + QStringLiteral("/b.csv"), folder + QStringLiteral("/b.csv")},
                 {folder + QStringLiteral("/c"), folder + QStringLiteral("/c.CSV")}};
    for (const auto& c : cases) {
        cPrevodExcel prevod;
        prevod.setDAO_Recordset(PrevodDao(QStringLiteral("SELECT * FROM Radky ORDER BY ID")));
        // MDBtoCSV() writes the completed name back into its argument, so it needs a variable of
        // its own and the file is then read under that name.
        QString name = c.given;
        const bool ok = prevod.MDBtoCSV(name);
        EXPECT_EQ(name, c.written);
        // A backslash is no folder separator here: that name is one file beside the folder.
        ASSERT_TRUE(ok) << name.toStdString();
        EXPECT_EQ(kvrtest::readFile(name), kPrevodRadky) << name.toStdString();
    }
    // The five names give five different new files, so the overwrite question must not appear.
    EXPECT_EQ(kvrtest::prompt().shown().size(), 0U);
}

TEST(PrevodExcel, AdoSourceSeparatorAndProgress)
{
    auto connection = std::make_shared<cConnection>();
    // Called only for its effect: it makes sure that the file and its rows exist before the
    // connection is pointed at them.
    PrevodDatabase();
    connection->setFileName(kvrtest::path(QStringLiteral("prevod.mdb")));
    auto ado = std::make_shared<cADODBRecordset>();
    ado->setMainConnection(connection);
    ado->OpenRecordset(QStringLiteral("SELECT ID, Nazev FROM Radky ORDER BY ID"));
    cPrevodExcel prevod;
    prevod.setSeparator(QStringLiteral("\t"));
    QList<int> positions;
    // The callback must come once per record and count from 1, so three records give 1, 2, 3.
    prevod.setChangePosition([&positions](int n) { positions << n; });
    prevod.setADO_Recordset(ado);
    QString name = kvrtest::path(QStringLiteral("ado"));
    ASSERT_TRUE(prevod.MDBtoCSV(name));
    EXPECT_EQ(kvrtest::readFile(name), QByteArray("1\t\x8elu\x9dou\xe8k\xfd k\xf9\xf2\r\n2\tNov\xe1k\r\n3\tMal\xe1\r\n"));
    EXPECT_EQ(positions, (QList<int>{1, 2, 3}));
    // The recordset was closed and released: a second call lacks its source.
    EXPECT_EQ(ado->State(), 0);
    // The name now holds the completed one of the file just written, so a Yes is ready should the
    // overwrite question come. The call must still fail for want of a recordset.
    kvrtest::prompt().answer(prompt::Answer::Yes);
    EXPECT_FALSE(prevod.MDBtoCSV(name));
    EXPECT_EQ(prevod.ErrorNr(), cPrevodExcel::kChybiParametr);
    EXPECT_EQ(prevod.ErrorDescription(), QStringLiteral("Chybí parametr"));
}

TEST(PrevodExcel, FailuresLeaveTheFileAlone)
{
    const QString path = kvrtest::path(QStringLiteral("stary.csv"));
    const QByteArray old(3000, 'x');
    // Three ways to fail: no source, an overwrite refused, and an overwrite allowed for a source
    // without records.
    const struct {
        const char* sql;                    // null: no recordset
        bool exists;
        prompt::Answer answer;
        int error;
        const char* text;
    } cases[] = {{nullptr, false, prompt::Answer::Yes, cPrevodExcel::kChybiParametr, "Chybí parametr"},
                 {"SELECT * FROM Radky", true, prompt::Answer::No, cPrevodExcel::kSouborExistuje, "Soubor již existuje"},
                 {"SELECT * FROM Radky WHERE ID = 0", true, prompt::Answer::Yes, cPrevodExcel::kBezZaznamu,
                  "Databáze neobsahuje žádné záznamy"}};
    for (const auto& c : cases) {
        // Texts and answers of the previous case are dropped, so each case sees only its own
        // question.
        kvrtest::prompt().clear();
        QFile::remove(path);
        if (c.exists) {
            kvrtest::writeFile(path, old);
            kvrtest::prompt().answer(c.answer);
        }
        cPrevodExcel prevod;
        if (c.sql)
            prevod.setDAO_Recordset(PrevodDao(QString::fromLatin1(c.sql)));
        // A copy is passed because the converter may change the name, while path is needed
        // unchanged for the checks.
        QString name = path;
        EXPECT_FALSE(prevod.MDBtoCSV(name)) << c.text;
        EXPECT_EQ(prevod.ErrorNr(), c.error);
        EXPECT_EQ(prevod.ErrorDescription(), QString::fromUtf8(c.text));
        // A failure must neither create the file nor remove one that was there.
        EXPECT_EQ(QFile::exists(path), c.exists);
        if (c.exists) {
            // This holds even in the last case, where Yes was answered: the converter has to find
            // out that there are no records before it touches the old file.
            EXPECT_EQ(kvrtest::readFile(path), old);
            EXPECT_EQ(kvrtest::prompt().texts(), QStringList{QStringLiteral("Soubor existuje! Přepsat ?")});
        }
    }
    // An empty name.
    cPrevodExcel prevod;
    prevod.setDAO_Recordset(PrevodDao(QStringLiteral("SELECT * FROM Radky")));
    QString empty;
    // An empty name is reported with the same code as a missing recordset, although a recordset is
    // set here.
    EXPECT_FALSE(prevod.MDBtoCSV(empty));
    EXPECT_EQ(prevod.ErrorNr(), cPrevodExcel::kChybiParametr);
}

TEST(PrevodExcel, ReplacesALongerFileAndReportsAFileItCannotMake)
{
    const QString path = kvrtest::path(QStringLiteral("novy.csv"));
    // The old file is longer than the new content, so any of its bytes left over at the end would
    // break the comparison.
    kvrtest::writeFile(path, QByteArray(5000, 'x'));
    kvrtest::prompt().answer(prompt::Answer::Yes);
    cPrevodExcel prevod;
    prevod.setDAO_Recordset(PrevodDao(QStringLiteral("SELECT * FROM Radky ORDER BY ID")));
    QString name = path;
    ASSERT_TRUE(prevod.MDBtoCSV(name));
    EXPECT_EQ(kvrtest::readFile(path), kPrevodRadky);

    kvrtest::prompt().clear();
    // The converter releases its recordset after a run, so each further call needs a new one;
    // otherwise it would fail for the missing source and not for the path.
    prevod.setDAO_Recordset(PrevodDao(QStringLiteral("SELECT * FROM Radky")));
    // The folder chybi does not exist, so the file cannot be created there.
    QString missing = kvrtest::path(QStringLiteral("chybi/x.csv"));
    EXPECT_FALSE(prevod.MDBtoCSV(missing));
    EXPECT_EQ(prevod.ErrorNr(), 75);
    EXPECT_EQ(prevod.ErrorDescription(), QStringLiteral("Chyba VB"));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1U);
    // Unlike the failures with codes of their own, this one is also shown to the user, with the
    // method's name and the error number in front.
    EXPECT_TRUE(kvrtest::prompt().shown().front().text.startsWith(QStringLiteral("KVR.cPrevodExcel.MDBtoCSV: 75 - ")));
    EXPECT_EQ(kvrtest::prompt().shown().front().title, QStringLiteral("Chyba"));
    // A later success keeps the code of the failure.
    prevod.setDAO_Recordset(PrevodDao(QStringLiteral("SELECT * FROM Radky")));
    QString again = kvrtest::path(QStringLiteral("znovu.csv"));
    ASSERT_TRUE(prevod.MDBtoCSV(again));
    EXPECT_EQ(prevod.ErrorNr(), 75);
}

} // namespace
