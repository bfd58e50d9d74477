// A data file's own rules (a CHECK, an index or a default the engine's functions compute) that
// stop a write are told in Czech by the table they refused; a value its column's type cannot hold
// (money beyond its range) is read as damage, named by its table, column and row.
#include "platform/core/jet/recordset/Recordset.h"
#include "platform/core/jet/tests/JetFixture.h"

namespace {

class FileRules : public JetTest {
protected:
    // The refusal of a Jet statement that must fail.
    QString refusal(const QString& statement)
    {
        EXPECT_FALSE(db->execute(statement)) << statement.toStdString();
        return db->lastError().description;
    }
};

} // namespace

TEST_F(FileRules, ARuleOfTheFileThatStopsAWriteNamesTheTableInCzech)
{
    const struct {
        const char* rule;   // SQLite statements that give the table its rule
        const char* write;
        const char* reason;
    } cases[] = {
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (Kod < 0))", "INSERT INTO Pokus (ID, Kod) VALUES (1, 5)",
         "záznam nesplňuje podmínku souboru dat „Kod < 0“"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (jet_intdiv(Kod, 0) = 0))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 5)", "skončil chybou „Dělení nulou“ (11)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (jet_intdiv(-9223372036854775807 - Kod, -1) <> 0))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Přetečení“ (6)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER); "
         "CREATE INDEX Cizi ON Pokus (jet_intdiv(-9223372036854775807 - Kod, -1))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Přetečení“ (6)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER DEFAULT (jet_intdiv(1, 0)))", "INSERT INTO Pokus (ID) VALUES (1)",
         "skončil chybou „Dělení nulou“ (11)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (length(zeroblob(Kod * 1000000000)) >= 0))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 5)", "hodnota, kterou by zápis uložil, je delší, než soubor dat dovoluje"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (Kod < 0)); INSERT INTO Pokus VALUES (1, -1)",
         "UPDATE Pokus SET Kod = 2 WHERE ID = 1", "záznam nesplňuje podmínku souboru dat „Kod < 0“"},
        // A statement's own calculation is not told as the file's.
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER); INSERT INTO Pokus VALUES (1, 1)",
         "UPDATE Pokus SET Kod = Kod \\ 0 WHERE ID = 1", "výpočet zápisu skončil chybou „Dělení nulou“ (11)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.write);
        fresh(QStringLiteral("pravidla.mdb"));
        for (const QString& statement : QString::fromUtf8(c.rule).split(QStringLiteral("; ")))
            ASSERT_TRUE(db->executeNative(statement)) << db->lastError().description.toStdString();
        const QString message = refusal(QString::fromUtf8(c.write));
        EXPECT_TRUE(message.startsWith(QStringLiteral("Do tabulky Pokus nelze zapsat: "))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.reason))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("Syntax error"))) << message.toStdString();
        db.reset();
        QFile::remove(kvrtest::path(QStringLiteral("pravidla.mdb")));
    }
}

// The window's save goes through a recordset: its refusal reads the same.
TEST_F(FileRules, ARecordsetSaveRefusedByARuleOfTheFileNamesTheTable)
{
    ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (jet_intdiv(Kod, 0) = 0))")));
    jet::Error error;
    auto rs = jet::Recordset::open(db, QStringLiteral("SELECT ID, Kod FROM Pokus"), jet::RecordsetOptions::ado(), {}, &error);
    ASSERT_TRUE(rs) << error.description.toStdString();
    ASSERT_TRUE(rs->AddNew());
    ASSERT_TRUE(rs->setValue(QStringLiteral("ID"), 1));
    ASSERT_TRUE(rs->setValue(QStringLiteral("Kod"), 5));
    EXPECT_FALSE(rs->Update());
    EXPECT_EQ(rs->lastError().description,
              QStringLiteral("Do tabulky Pokus nelze zapsat: výpočet, který soubor dat při zápisu provádí (podmínka, index nebo "
                             "výchozí hodnota), skončil chybou „Dělení nulou“ (11)."));
}

// An amount beyond the range of money (1e300 written by another program) is no amount: the rows
// are refused with the table, the column and the row's key, in the first rows and further on.
TEST_F(FileRules, MoneyBeyondItsRangeIsReadAsDamageNamingTheRow)
{
    run({"CREATE TABLE Platby (ID LONG CONSTRAINT PK PRIMARY KEY, Castka CURRENCY)"});
    ASSERT_TRUE(db->executeNative(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) INSERT INTO Platby SELECT i, i FROM n")));
    for (const int id : {2, 4500}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1e300 WHERE ID = %1").arg(id)));
        jet::Error error;
        for (const char* source : {"SELECT ID, Castka FROM Platby ORDER BY ID", "Platby"}) {
            EXPECT_FALSE(jet::Recordset::open(db, QString::fromUtf8(source), jet::RecordsetOptions::ado(), {}, &error)) << source;
            EXPECT_EQ(error.number, jet::err::NumericOverflow);
            EXPECT_EQ(error.description, QStringLiteral("Záznam tabulky Platby (ID %1) nelze načíst, hodnota pole Castka je mimo rozsah. "
                                                        "Soubor dat je poškozen, obnovte jej prosím ze zálohy.")
                                             .arg(id))
                << source;
        }
        ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1 WHERE ID = %1").arg(id)));
    }
    // A sum beyond the range, of no table's column.
    jet::Error error;
    ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1e300 WHERE ID = 1")));
    EXPECT_FALSE(jet::Recordset::open(db, QStringLiteral("SELECT Sum(Castka) AS Celkem FROM Platby"), jet::RecordsetOptions::ado(),
                                      {}, &error));
    EXPECT_EQ(error.description, QStringLiteral("Záznam dotazu (řádek 1) nelze načíst, hodnota pole Celkem je mimo rozsah. Soubor "
                                                "dat je poškozen, obnovte jej prosím ze zálohy."));
    ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1 WHERE ID = 1")));
    EXPECT_TRUE(jet::Recordset::open(db, QStringLiteral("Platby"), jet::RecordsetOptions::ado(), {}, &error)) << error.description.toStdString();
}
