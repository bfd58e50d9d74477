/*
 * Tests the path from a column declaration to a stored value and back, then the statements and
 * calls that change a schema. Declared type names are first mapped to Jet types without a
 * database. A fixture with a table of typed columns then writes values and compares both what is
 * read back and the raw form in the file. The remaining tests run CREATE, ALTER and DROP
 * statements and the tableDefs objects against one database, where statements build on each other,
 * so their order and the counter values they produce matter.
 */
#include "platform/core/jet/tests/JetFixture.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/Schema.h"

#include <QDateTime>

using vb::Currency;

TEST(JetValue, DeclaredTypesTellTheJetType)
{
    struct Case {
        const char* decl;
        jet::DataType type;
        int size;
        bool counter;
    };
    // Names match in either case, and size counts for Text alone: TEXT(50) gives 50, a bare "text"
    // gives 255, other types give 0. Note the pairs that are easy to mix up: "Integer" declares a
    // Long while SHORT and smallint declare jet::DataType::Integer, and REAL is a Single while
    // FLOAT is a Double.
    const Case cases[] = {
        {"COUNTER", jet::DataType::Long, 0, true},       {"autoincrement", jet::DataType::Long, 0, true},
        {"LONG", jet::DataType::Long, 0, false},         {"Integer", jet::DataType::Long, 0, false},
        {"LONG INTEGER", jet::DataType::Long, 0, false}, {"SHORT", jet::DataType::Integer, 0, false},
        {"smallint", jet::DataType::Integer, 0, false},  {"BYTE", jet::DataType::Byte, 0, false},
        {"SINGLE", jet::DataType::Single, 0, false},     {"REAL", jet::DataType::Single, 0, false},
        {"DOUBLE", jet::DataType::Double, 0, false},     {"FLOAT", jet::DataType::Double, 0, false},
        {"CURRENCY", jet::DataType::Currency, 0, false}, {"money", jet::DataType::Currency, 0, false},
        {"DATETIME", jet::DataType::Date, 0, false},     {"date", jet::DataType::Date, 0, false},
        {"BIT", jet::DataType::Boolean, 0, false},       {"YESNO", jet::DataType::Boolean, 0, false},
        {"logical", jet::DataType::Boolean, 0, false},   {"TEXT(50)", jet::DataType::Text, 50, false},
        {"text", jet::DataType::Text, 255, false},       {"VarChar(10)", jet::DataType::Text, 10, false},
        {"char(3)", jet::DataType::Text, 3, false},      {"MEMO", jet::DataType::Memo, 0, false},
        {"LONGTEXT", jet::DataType::Memo, 0, false},     {"LONGBINARY", jet::DataType::LongBinary, 0, false},
        {"OLEOBJECT", jet::DataType::LongBinary, 0, false}, {"GUID", jet::DataType::Guid, 0, false},
    };
    for (const Case& c : cases) {
        const auto t = jet::columnTypeFromDecl(QString::fromLatin1(c.decl));
        // Stops here on an unknown name, because the lines below dereference the result.
        ASSERT_TRUE(t) << c.decl;
        EXPECT_EQ(t->type, c.type) << c.decl;
        EXPECT_EQ(t->size, c.size) << c.decl;
        EXPECT_EQ(t->autoIncrement, c.counter) << c.decl;
    }
    // An unknown name yields no type at all instead of a fallback, which matches the
    // InvalidFieldType that CREATE TABLE reports further down.
    EXPECT_FALSE(jet::columnTypeFromDecl(QStringLiteral("WHATEVER")));
}

// Gives each test its own empty Vse table, with a column for each type under test, and a helper
// that sends one value through one column.
class JetTypesTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        // The counter column lets roundTrip insert a single other column and still find its row by
        // number. Nazev is held to 30 characters, the limit the length test relies on.
        run({"CREATE TABLE Vse (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Kratky SHORT, Bajt BYTE, "
             "Dlouhy LONG, Jedn SINGLE, Dvoj DOUBLE, Castka CURRENCY, Datum DATETIME, Ano BIT, "
             "Nazev text(30), Poznamka MEMO, Data LONGBINARY, Guid GUID)"});
    }

    // Writes the value as a recordset does (bound as the column's Jet type) and reads it back.
    QVariant roundTrip(const QString& column, const QVariant& value)
    {
        const jet::ColumnInfo* c = db->schema().table(QStringLiteral("Vse"))->column(column);
        auto insert = db->queryNative(QStringLiteral("INSERT INTO Vse (%1) VALUES (?)").arg(column));
        EXPECT_TRUE(c && insert);
        // SQLite numbers parameters from 1. Type and size come from the schema entry, so the value
        // is converted for its column before it is stored.
        const jet::Error error = jet::bindValue(insert->handle(), 1, value, c->type, c->size);
        EXPECT_FALSE(error) << error.description.toStdString();
        // The insert runs only when it is stepped, so both the error check and lastInsertId() have
        // to come after this call.
        insert->next();
        EXPECT_FALSE(insert->error()) << insert->error().description.toStdString();
        return scalar(QStringLiteral("SELECT %1 FROM Vse WHERE ID = %2").arg(column).arg(db->lastInsertId()));
    }
};

TEST_F(JetTypesTest, ValuesComeBackAsTheirJetType)
{
    const QDateTime withTime(QDate(2003, 2, 28), QTime(13, 45, 10));
    struct Case {
        const char* column;
        QVariant in;
        QVariant out;
    };
    // Input and output differ where the column decides the form: 0,12345 is 1234.5 ten-thousandths
    // and goes to the even 1234, where rounding half up would give 1235. A double put into a
    // SINGLE comes back as a float, and a bare date comes back as a date and time at midnight. The
    // SHORT, BYTE and LONG cases sit at a limit of their range.
    const Case cases[] = {
        {"Nazev", QStringLiteral("Příliš žluťoučký kůň"), QStringLiteral("Příliš žluťoučký kůň")},
        {"Nazev", QVariant(), QVariant()},
        {"Poznamka", QStringLiteral("123"), QStringLiteral("123")},   // memo keeps digits as text
        {"Castka", QVariant::fromValue(Currency::fromRaw(12345678)), QVariant::fromValue(Currency::fromRaw(12345678))},
        {"Castka", QStringLiteral("0,12345"), QVariant::fromValue(Currency::fromRaw(1234))},   // four decimals, halves to even
        {"Jedn", 1.1, QVariant(1.1f)},
        {"Dvoj", 1.1, QVariant(1.1)},
        {"Datum", QDate(2003, 1, 31), QDateTime(QDate(2003, 1, 31), QTime(0, 0))},
        {"Datum", withTime, withTime},
        {"Ano", true, true},
        {"Ano", false, false},
        {"Kratky", -32768, -32768},
        {"Bajt", 255, 255},
        {"Dlouhy", 2147483647, 2147483647},
        {"Data", QByteArray("\x00\x01\xff", 3), QByteArray("\x00\x01\xff", 3)},
    };
    for (const Case& c : cases) {
        const QVariant got = roundTrip(QString::fromLatin1(c.column), c.in);
        EXPECT_EQ(got, c.out) << c.column << ' ' << c.in.toString().toStdString() << " -> " << got.toString().toStdString();
        // QVariant equality converts between numeric types, so an equal value could still have the
        // wrong type; the type is therefore compared separately.
        EXPECT_EQ(got.userType(), c.out.userType()) << c.column;
    }
}

TEST_F(JetTypesTest, StorageFollowsJet)
{
    // The date literal is month first: January 2, 1900 is day 3 counted from December 30, 1899,
    // while February 1 would be stored as 33.
    run({"INSERT INTO Vse (Ano, Datum, Castka) VALUES (True, #1/2/1900#, 10.5)"});
    auto raw = db->queryNative(QStringLiteral("SELECT Ano, Datum, Castka FROM Vse"));
    ASSERT_TRUE(raw && raw->next());
    EXPECT_EQ(jet::columnRaw(raw->handle(), 0), QVariant(qint64(-1)));   // Yes is -1
    EXPECT_EQ(jet::columnRaw(raw->handle(), 1).toDouble(), 3.0);          // OLE date
    EXPECT_EQ(jet::columnRaw(raw->handle(), 2).toDouble(), 10.5);
    // The literal True has to be compared as the stored -1; compared as 1 it would find no row.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Vse WHERE Ano = True").toInt(), 1);

    // An untyped parameter of Czech text still reads back as the column's number.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Vse (Castka) VALUES (?)"), {QStringLiteral("0,5")}, jet::Dialect::Dao));
    // Unlike in roundTrip, nothing told the binding which type the column has. 0.5 reads back as
    // 5000 ten-thousandths.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM Vse WHERE ID = %1").arg(db->lastInsertId())),
              QVariant::fromValue(Currency::fromRaw(5000)));
}

TEST_F(JetTypesTest, CurrencyStaysExactThroughSum)
{
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < 10; ++i)
        run({"INSERT INTO Vse (Castka) VALUES (0.1)"});
    run({"INSERT INTO Vse (Castka) VALUES (1234.5678)"});
    ASSERT_TRUE(db->commitTrans());
    // Ten times 0.1 plus 1234.5678 is 1235.5678, raw 12355678. Added as plain doubles, ten times
    // 0.1 gives 0.9999999999999999, so the sum must come back as a Currency with the exact raw
    // value.
    EXPECT_EQ(scalar("SELECT Sum(Castka) FROM Vse"), QVariant::fromValue(Currency::fromRaw(12355678)));
}

TEST_F(JetTypesTest, TextLongerThanTheFieldIsRefused)
{
    // The limit counts characters, not bytes: 31 letters are one too many for the column of 30.
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Vse (Nazev) VALUES ('%1')").arg(QString(31, u'ř'))), jet::err::FieldTooSmall);
    // Exactly 30 characters but 35 bytes in UTF-8, so a check that counted bytes would wrongly
    // refuse it.
    run({"INSERT INTO Vse (Nazev) VALUES ('přesně třicet znaků dlouhý tex')"});
    // The same limit holds for a bound parameter, whose length cannot be seen in the statement's
    // text.
    EXPECT_FALSE(db->execute(QStringLiteral("INSERT INTO Vse (Nazev) VALUES (?)"), {QString(31, u'a')}, jet::Dialect::Dao));
    EXPECT_EQ(db->lastError().number, jet::err::FieldTooSmall);
    // Only the text of 30 characters was stored; neither refused insert left a row.
    EXPECT_EQ(scalar("SELECT Count(*) FROM Vse").toInt(), 1);
}

TEST_F(JetTest, CounterNeverReusesANumber)
{
    run({"CREATE TABLE T (ID AUTOINCREMENT PRIMARY KEY, Name TEXT(10))",
         "INSERT INTO T (Name) VALUES ('a')", "INSERT INTO T (Name) VALUES ('b')", "INSERT INTO T (Name) VALUES ('c')",
         "DELETE FROM T WHERE ID >= 2", "INSERT INTO T (Name) VALUES ('d')"});
    // Numbers 2 and 3 were given out and deleted. Continuing from the highest remaining ID would
    // give 2; the counter goes on to 4.
    EXPECT_EQ(db->lastInsertId(), 4);
    EXPECT_EQ(column("SELECT ID FROM T ORDER BY ID"), (QVariantList{1, 4}));
}

TEST_F(JetTest, DdlRefusesWhatJetRefuses)
{
    run({"CREATE TABLE T (ID LONG)"});
    // The cases share one database and depend on each failure leaving nothing behind: had one
    // CREATE TABLE U succeeded, the next would report ObjectExists. X and x clash because field
    // names ignore case.
    const struct {
        const char* statement;
        int number;
    } cases[] = {
        {"CREATE TABLE T (X LONG)", jet::err::ObjectExists},
        {"CREATE TABLE U (X NOSUCHTYPE)", jet::err::InvalidFieldType},
        {"CREATE TABLE U (X LONG, x TEXT(5))", jet::err::FieldExists},
        {"CREATE TABLE U (X LONG", jet::err::SyntaxErrorInStatement},
        {"ALTER TABLE T ADD COLUMN ID TEXT(5)", jet::err::FieldExists},
        {"ALTER TABLE Nic ADD COLUMN A LONG", jet::err::TableNotFound},
        {"DROP TABLE Nic", jet::err::TableNotFound},
        {"DROP INDEX Nic ON T", jet::err::IndexNotFound},
        {"CREATE INDEX I ON T (Nic)", jet::err::FieldNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failure(QString::fromLatin1(c.statement)), c.number) << c.statement;
}

TEST_F(JetTest, SchemaChangesKeepTheRows)
{
    // Uhrada is dropped while an index still covers it. SQLite's own DROP COLUMN refuses an
    // indexed column, so the engine has to deal with the index as well. The final UPDATE fills
    // KUhrade in both rows, which the Required setting below depends on.
    run({"CREATE TABLE Predpisy (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Celkem CURRENCY, Uhrada CURRENCY, VS TEXT(10))",
         "CREATE INDEX Uhrada ON Predpisy (Uhrada)",
         "INSERT INTO Predpisy (Celkem, Uhrada, VS) VALUES (100, 50, '111')",
         "INSERT INTO Predpisy (Celkem, Uhrada, VS) VALUES (200.5, 0, '222')",
         "ALTER TABLE Predpisy DROP COLUMN Uhrada",
         "ALTER TABLE Predpisy ADD COLUMN KUhrade CURRENCY",
         "ALTER TABLE Predpisy ADD COLUMN Doklad Text(10)",
         "ALTER TABLE Predpisy ADD COLUMN CastecneDeleni BIT",
         "CREATE INDEX VS ON Predpisy (VS)",
         "UPDATE Predpisy SET Predpisy.KUhrade = [Celkem]"});
    EXPECT_EQ(column("SELECT KUhrade FROM Predpisy ORDER BY ID"),
              (QVariantList{QVariant::fromValue(Currency(100)), QVariant::fromValue(Currency::fromRaw(2005000))}));

    // Attributes changed on a table with rows: the table is rebuilt, rows, indexes and counter kept.
    auto table = db->tableDefs().Item(QStringLiteral("predpisy"));
    ASSERT_TRUE(table);
    table->Fields().Refresh();
    auto kUhrade = table->Fields().Item(QStringLiteral("KUhrade"));
    ASSERT_TRUE(kUhrade);
    // The default is set before Required, so the later inserts that leave out KUhrade get 0 and
    // not a refused Null.
    ASSERT_TRUE(kUhrade->setDefaultValue(0)) << db->lastError().description.toStdString();
    ASSERT_TRUE(kUhrade->setRequired(true)) << db->lastError().description.toStdString();
    auto doklad = table->Fields().Item(QStringLiteral("Doklad"));
    ASSERT_TRUE(doklad);
    // A text column added by ALTER TABLE refuses '' until told otherwise. This failed insert must
    // not use up a number: the next row is expected to have ID 3.
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Predpisy (Celkem, Doklad) VALUES (1, '')")), jet::err::ZeroLengthString);
    ASSERT_TRUE(doklad->setAllowZeroLength(true));
    run({"INSERT INTO Predpisy (Celkem, Doklad) VALUES (1, '')"});

    EXPECT_EQ(column("SELECT VS FROM Predpisy ORDER BY ID"), (QVariantList{QStringLiteral("111"), QStringLiteral("222"), QVariant()}));
    EXPECT_EQ(scalar("SELECT KUhrade FROM Predpisy WHERE ID = 3"), QVariant::fromValue(Currency(0)));
    EXPECT_EQ(column("SELECT ID FROM Predpisy ORDER BY ID"), (QVariantList{1, 2, 3}));
    EXPECT_EQ(failure(QStringLiteral("UPDATE Predpisy SET KUhrade = Null")), jet::err::RequiredNull);
    // The table is fetched anew, so this looks at the definition as it stands after the attribute
    // changes.
    EXPECT_TRUE(db->tableDefs().Item(QStringLiteral("Predpisy"))->Indexes().contains(QStringLiteral("VS")));
    EXPECT_FALSE(db->tableDefs().Item(QStringLiteral("Predpisy"))->Fields().contains(QStringLiteral("Uhrada")));

    // ALTER COLUMN changes the type; the data converts.
    run({"ALTER TABLE Predpisy ALTER COLUMN VS LONG"});
    // VS is still indexed when its type changes, and the text '222' has to come back as the number
    // 222.
    EXPECT_EQ(scalar("SELECT VS FROM Predpisy WHERE ID = 2"), QVariant(222));
}

// SQLite keeps index names unique across the whole database and apart from table names. Here two
// tables each have a PrimaryKey and a RowGUID, and one index is called Byty like a table, so the
// engine must keep the names per table.
TEST_F(JetTest, IndexNamesBelongToTheirTable)
{
    run({"CREATE TABLE Byty (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, RowGUID TEXT(32), Cislo LONG)",
         "CREATE TABLE Osoby (ID LONG, RowGUID TEXT(32), Byty LONG)",
         "CREATE UNIQUE INDEX PrimaryKey ON Osoby (ID) WITH PRIMARY",
         "CREATE INDEX RowGUID ON Byty (RowGUID)",
         "CREATE INDEX RowGUID ON Osoby (RowGUID)",
         "CREATE INDEX ID ON Byty (Cislo DESC)",
         "CREATE INDEX Byty ON Osoby (Byty) WITH IGNORE NULL",
         "INSERT INTO Osoby (ID) VALUES (1)"});
    EXPECT_EQ(failure(QStringLiteral("INSERT INTO Osoby (ID) VALUES (1)")), jet::err::DuplicateKey);
    // Within one table the name alone decides: RowGUID is taken even though this index would cover
    // another column.
    EXPECT_EQ(failure(QStringLiteral("CREATE INDEX RowGUID ON Osoby (ID)")), jet::err::IndexExists);

    auto indexes = db->tableDefs().Item(QStringLiteral("Osoby"))->Indexes().items();
    // PrimaryKey, RowGUID and Byty; the indexes of the other table must not be counted in.
    ASSERT_EQ(indexes.size(), 3);
    auto primary = db->tableDefs().Item(QStringLiteral("Osoby"))->Indexes().Item(QStringLiteral("primarykey"));
    ASSERT_TRUE(primary);
    EXPECT_TRUE(primary->Primary());
    EXPECT_TRUE(primary->Unique());
    EXPECT_TRUE(db->tableDefs().Item(QStringLiteral("Osoby"))->Indexes().Item(QStringLiteral("Byty"))->IgnoreNulls());

    // The second row with ID 1 goes in only because the unique index was dropped just before it.
    // The last statement removes RowGUID from Byty alone, and the index of that name on Osoby must
    // survive.
    run({"DROP INDEX PrimaryKey ON Osoby", "INSERT INTO Osoby (ID) VALUES (1)", "DROP INDEX RowGUID ON Byty"});
    EXPECT_TRUE(db->tableDefs().Item(QStringLiteral("Osoby"))->Indexes().contains(QStringLiteral("RowGUID")));
    EXPECT_FALSE(db->tableDefs().Item(QStringLiteral("Byty"))->Indexes().contains(QStringLiteral("RowGUID")));
}
