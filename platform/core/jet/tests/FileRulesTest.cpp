// A data file's own rules (a CHECK, an index or a default the engine's functions compute) that
// stop a write are told in Czech by the table they refused; a value its column's type cannot hold
// (money beyond its range) is read as damage, named by its table, column and row.
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/Statement.h"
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
        // The marking functions and Now called with another count than their own.
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER); CREATE INDEX Kratky ON Pokus (jet_d())",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Chybný počet argumentů“ (450)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER); CREATE INDEX Kratky ON Pokus (jet_c(Kod, Kod))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Chybný počet argumentů“ (450)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER, CHECK (jet_neg() < 0))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Chybný počet argumentů“ (450)"},
        {"CREATE TABLE Pokus (ID INTEGER PRIMARY KEY, Kod INTEGER); CREATE INDEX Kratky ON Pokus (jet_now(1))",
         "INSERT INTO Pokus (ID, Kod) VALUES (1, 1)", "skončil chybou „Chybný počet argumentů“ (450)"},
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
        reopen();
        ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1 WHERE ID = %1").arg(id)));
    }
    // A sum beyond the range, of no table's column: the query's calculation fails.
    jet::Error error;
    ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1e300 WHERE ID = 1")));
    EXPECT_FALSE(jet::Recordset::open(db, QStringLiteral("SELECT Sum(Castka) AS Celkem FROM Platby"), jet::RecordsetOptions::ado(),
                                      {}, &error));
    EXPECT_EQ(error.description,
              QStringLiteral("Záznam dotazu (řádek 1) nelze načíst: výpočet pole Celkem skončil chybou „Přetečení“ (6)."));
    ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET Castka = 1 WHERE ID = 1")));
    EXPECT_TRUE(jet::Recordset::open(db, QStringLiteral("Platby"), jet::RecordsetOptions::ado(), {}, &error)) << error.description.toStdString();
}

// A value in a table's column that its type cannot hold is never read as another (a Long of
// 4294967297 as 1, the text 'hodne' as no amount, 'zitra' as no date, a period of ten characters
// in a column of six): the rows are refused as damage, naming the table, the column and the row.
TEST_F(FileRules, AStoredValueOfAnotherKindIsReadAsDamageNamingTheRow)
{
    run({"CREATE TABLE Platby (ID LONG CONSTRAINT PK PRIMARY KEY, NajemnikID LONG, Castka CURRENCY, Datum DATETIME, "
         "Lhuta LONG, Typ SHORT, Pocet SINGLE, Hotovo BIT, Obdobi TEXT(6))"});
    ASSERT_TRUE(db->executeNative(QStringLiteral(
        "INSERT INTO Platby VALUES (1, 1, 10, 46000, 12, 1, 2.5, -1, '202612'), (2, 2, 20, 46001.5, 24, 2, 3, 0, '202611')")));
    // As another program writes, past the table's own checks.
    ASSERT_TRUE(db->executeNative(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
    const struct {
        const char* column;
        const char* value;
        const char* told;
    } cases[] = {
        {"NajemnikID", "4294967297", "hodnota pole NajemnikID je mimo rozsah"},
        {"NajemnikID", "'12,5'", "pole NajemnikID nemá hodnotu svého typu"},
        {"NajemnikID", "12.5", "pole NajemnikID nemá hodnotu svého typu"},
        {"Castka", "X'0102'", "pole Castka nemá hodnotu svého typu"},
        {"Castka", "'hodne'", "pole Castka nemá hodnotu svého typu"},
        {"Datum", "'zitra'", "pole Datum nemá hodnotu svého typu"},
        {"Datum", "1e300", "hodnota pole Datum je mimo rozsah"},
        {"Lhuta", "9223372036854775807", "hodnota pole Lhuta je mimo rozsah"},
        {"Typ", "70000", "hodnota pole Typ je mimo rozsah"},
        {"Pocet", "1e300", "hodnota pole Pocet je mimo rozsah"},
        {"Hotovo", "5", "hodnota pole Hotovo je mimo rozsah"},
        {"Obdobi", "'2026120101'", "text pole Obdobi je delší, než sloupec dovoluje"},
        // Bytes in a column of texts, which would read as "�(".
        {"Obdobi", "x'c328'", "pole Obdobi nemá hodnotu svého typu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.value);
        const QString column = QString::fromUtf8(c.column);
        auto held = db->queryNative(QStringLiteral("SELECT %1 FROM Platby WHERE ID = 2").arg(column));
        ASSERT_TRUE(held && held->next());
        const QVariant before = held->value(0);
        held.reset();
        ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET %1 = %2 WHERE ID = 2").arg(column, QString::fromUtf8(c.value))));
        const QString told = QStringLiteral("Záznam tabulky Platby (ID 2) nelze načíst, %1. Soubor dat je poškozen, obnovte "
                                            "jej prosím ze zálohy.")
                                 .arg(QString::fromUtf8(c.told));
        // Read row by row as the exports read: the damaged row ends the rows with the same words.
        auto rows = db->query(QStringLiteral("SELECT %1, ID FROM Platby ORDER BY ID").arg(column), jet::Dialect::Ado);
        ASSERT_TRUE(rows && rows->next());
        EXPECT_FALSE(rows->next());
        EXPECT_EQ(rows->error().description, told);
        rows.reset();
        jet::Error error;
        EXPECT_FALSE(jet::Recordset::open(db, QStringLiteral("SELECT * FROM Platby ORDER BY ID"), jet::RecordsetOptions::ado(), {}, &error));
        EXPECT_EQ(error.description, told);
        // Nothing more is written into the file until it is opened anew (repaired or restored).
        EXPECT_FALSE(db->executeNative(QStringLiteral("UPDATE Platby SET Obdobi = '202601' WHERE ID = 1")));
        EXPECT_EQ(db->lastError().description,
                  QStringLiteral("Soubor dat %1 lze jen číst (program v něm při čtení našel poškozenou hodnotu a do poškozeného "
                                 "souboru nezapisuje; obnovte jej ze zálohy, nebo jej opravte v Údržbě databáze). Změny v něm "
                                 "nelze ukládat.")
                      .arg(db->fileName()));
        reopen();
        ASSERT_TRUE(db->executeNative(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
        ASSERT_TRUE(db->executeNative(QStringLiteral("UPDATE Platby SET %1 = ? WHERE ID = 2").arg(column), {before}));
        EXPECT_TRUE(jet::Recordset::open(db, QStringLiteral("Platby"), jet::RecordsetOptions::ado(), {}, &error))
            << error.description.toStdString();
    }
    // What a query computes is left as it computes.
    jet::Error error;
    EXPECT_TRUE(jet::Recordset::open(db, QStringLiteral("SELECT NajemnikID / 4 AS Podil, Pocet * 1e300 AS Mnoho FROM Platby"),
                                     jet::RecordsetOptions::ado(), {}, &error)) << error.description.toStdString();
    // A text that spells a number or a date of its column (an untyped parameter stores it so) is that value.
    // Six letters of two bytes each are six characters of a column of six.
    ASSERT_TRUE(db->executeNative(
        QStringLiteral("UPDATE Platby SET NajemnikID = '12', Castka = '0,5', Datum = '1.2.2026', Obdobi = 'ěščřžý' WHERE ID = 2")));
    auto rows = db->query(QStringLiteral("SELECT NajemnikID, Castka, Datum, Obdobi FROM Platby WHERE ID = 2"), jet::Dialect::Ado);
    ASSERT_TRUE(rows && rows->next()) << rows->error().description.toStdString();
    EXPECT_EQ(rows->value(0), QVariant(12));
    EXPECT_EQ(rows->value(1), QVariant::fromValue(vb::Currency::fromDouble(0.5)));
    EXPECT_EQ(rows->value(2).toDate(), QDate(2026, 2, 1));
    EXPECT_EQ(rows->value(3), QVariant(QStringLiteral("ěščřžý")));
    rows.reset();
    EXPECT_TRUE(jet::Recordset::open(db, QStringLiteral("Platby"), jet::RecordsetOptions::ado(), {}, &error)) << error.description.toStdString();
}

// What a query computes beyond its type is VB's overflow in the query, not damage of the file.
TEST_F(FileRules, AComputedValueBeyondItsTypeIsAnOverflowOfTheQuery)
{
    const struct {
        const char* sql;
        const char* told;
    } cases[] = {
        {"SELECT 1e308 * 10 AS Mnoho", "Záznam dotazu (řádek 1) nelze načíst: výpočet pole Mnoho skončil chybou „Přetečení“ (6)."},
        {"SELECT #1/1/2026# + 3000000 AS Pozde", "Záznam dotazu (řádek 1) nelze načíst: výpočet pole Pozde skončil chybou „Přetečení“ (6)."},
        {"SELECT DateAdd('yyyy', 9000, #1/1/2026#) AS Pozde", "Výpočet dotazu skončil chybou „Neplatné volání procedury nebo argument“ (5)."},
        {"SELECT CLng(1e10) AS Mnoho", "Výpočet dotazu skončil chybou „Přetečení“ (6)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        jet::Error error;
        EXPECT_FALSE(jet::Recordset::open(db, QString::fromUtf8(c.sql), jet::RecordsetOptions::ado(), {}, &error));
        EXPECT_EQ(error.description, QString::fromUtf8(c.told));
        EXPECT_TRUE(db->damage().isEmpty());
    }
}

// A write refused by a trigger of the file names the table and the trigger's word, not an index
// of duplicate values.
TEST_F(FileRules, AWriteRefusedByATriggerSaysSo)
{
    run({"CREATE TABLE Kody (ID LONG CONSTRAINT PK PRIMARY KEY, Kod TEXT(3))"});
    ASSERT_TRUE(db->executeNative(QStringLiteral("CREATE TRIGGER Hlidac BEFORE INSERT ON Kody BEGIN SELECT RAISE(ABORT, 'kód je zakázán'); END")));
    EXPECT_FALSE(db->executeNative(QStringLiteral("INSERT INTO Kody (ID, Kod) VALUES (2, 'AB')")));
    EXPECT_EQ(db->lastError().description, QStringLiteral("Do tabulky Kody nelze zapsat: zápis odmítla spoušť souboru dat („kód je zakázán“)."));
}
