/*
 * Runs recordsets against a real data file and checks both what the recordset shows and what the
 * tables hold. SetUp builds and fills the tables before each test, which then opens a SELECT, a
 * table or a saved query, edits or refreshes it, and reads the outcome back. The helper scalar()
 * runs its own query for that, so a value kept only in the recordset's rows cannot pass for one
 * that was written. Changes by "another writer" are made with db->execute() behind an open
 * recordset, on the same handle. Later tests use results of over a thousand rows, where values are
 * shared and reading is split over threads.
 */
#include "platform/core/jet/recordset/tests/RecordsetDatabaseFixture.h"
#include "platform/core/currency/Currency.h"
#include "platform/core/jet/recordset/ParallelRows.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace jet;

namespace {

// Osoby.SkupinaID points at Skupiny.ID, which gives the joins something to join on. Poznamky has
// no index at all, for the rows that can only be found by their values.
class RecordsetDatabase : public kvrtest::RecordsetDatabaseFixture {
protected:
    void SetUp() override
    {
        // The inserts leave the counters out, so IDs follow the order of the statements: Hrad 1,
        // Čáp 2, Dům 3, and Výbor 1, Členové 2. The tests count on these numbers and on 4 for the
        // next person, so reordering or adding inserts breaks them. A failed statement here is a
        // fatal failure, and GoogleTest then skips the test body.
        createDatabase({
            "CREATE TABLE Skupiny (ID COUNTER NOT NULL, Nazev TEXT(30))",
            "CREATE UNIQUE INDEX PrimaryKey ON Skupiny (ID) WITH PRIMARY",
            "CREATE TABLE Osoby (ID COUNTER NOT NULL, Jmeno TEXT(20), SkupinaID LONG, Castka CURRENCY, "
            "Datum DATETIME, Aktivni BIT, RowGUID TEXT(32))",
            "CREATE UNIQUE INDEX PrimaryKey ON Osoby (ID) WITH PRIMARY",
            "CREATE INDEX RowGUID ON Osoby (RowGUID)",
            "CREATE UNIQUE INDEX Jmeno ON Osoby (Jmeno)",
            "CREATE TABLE Poznamky (Text TEXT(50), Cislo LONG)",
            "INSERT INTO Skupiny (Nazev) VALUES ('Výbor')",
            "INSERT INTO Skupiny (Nazev) VALUES ('Členové')",
            "INSERT INTO Osoby (Jmeno, SkupinaID, Castka, Datum, Aktivni, RowGUID) "
            "VALUES ('Hrad', 1, 10.5, #1/15/2024#, True, 'A1')",
            "INSERT INTO Osoby (Jmeno, SkupinaID, Castka, Datum, Aktivni, RowGUID) "
            "VALUES ('Čáp', 2, 20, #2/1/2024#, False, 'B2')",
            "INSERT INTO Osoby (Jmeno, SkupinaID, Castka, Datum, Aktivni, RowGUID) "
            "VALUES ('Dům', 2, 0, #3/1/2024#, True, 'C3')",
            "INSERT INTO Poznamky (Text, Cislo) VALUES ('jedna', 1)",
                 "INSERT INTO Poznamky (Text, Cislo) VALUES ('dvě', 2)",
        });
    }
};

} // namespace

TEST_F(RecordsetDatabase, FieldsCarryTheJetTypesOfTheColumns)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"));
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 3);
    auto f = rs->fields();
    // Currency is kept as a whole number of ten-thousandths, so 10.5 is 105000 and compares
    // exactly.
    EXPECT_EQ(f[QStringLiteral("Castka")].Value().value<vb::Currency>(), vb::Currency::fromDouble(10.5));
    EXPECT_EQ(f[QStringLiteral("Datum")].Value().toDateTime().date(), QDate(2024, 1, 15));
    EXPECT_EQ(f[QStringLiteral("Aktivni")].Value(), QVariant(true));
    // The size is the declared TEXT(20), not the four characters of the value in the row.
    EXPECT_EQ(f[QStringLiteral("Jmeno")].DefinedSize(), 20);
    EXPECT_EQ(f[QStringLiteral("ID")].Type(), 3);          // adInteger
    EXPECT_EQ(f[QStringLiteral("Aktivni")].Type(), 11);    // adBoolean
    EXPECT_EQ(f[QStringLiteral("Datum")].Type(), 7);       // adDate
}

// Adds, edits and deletes through one recordset in turn, so each step also shows that the one
// before left the cursor and the rows usable.
TEST_F(RecordsetDatabase, NewEditedAndDeletedRowsAreWrittenBack)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->AddNew());
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Ivan"));
    // Raw 12345 is 1.2345: all four decimals are in use, so rounding to fewer on the way to the
    // table would show.
    rs->setValue(QStringLiteral("Castka"), QVariant::fromValue(vb::Currency::fromRaw(12345)));
    rs->setValue(QStringLiteral("Aktivni"), true);
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    // The counter's value is in the recordset straight after Update, without a Requery. Three
    // persons were there, so the new one is 4.
    EXPECT_EQ(rs->value(QStringLiteral("ID")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM Osoby WHERE ID = 4")).value<vb::Currency>(),
              vb::Currency::fromRaw(12345));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Aktivni FROM Osoby WHERE ID = 4")), QVariant(true));

    rs->MoveFirst();
    // With these options an assignment starts the edit by itself; no Edit() is called first.
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Hrádek"));
    ASSERT_TRUE(rs->Update());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 1")).toString(), QStringLiteral("Hrádek"));

    rs->MoveNext();
    ASSERT_TRUE(rs->Delete());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby WHERE ID = 2")).toInt(), 0);
    // Three rows, one added and one deleted, leave three; the query before this one shows that it
    // was ID 2 that went.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby")).toInt(), 3);
}

// A refused Update must not throw the new row away: the recordset stays in Add mode, so a caller
// could correct the value and try again, and only CancelUpdate gives the row up.
TEST_F(RecordsetDatabase, EngineRefusalsComeBackWithJetNumbers)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby"));
    ASSERT_TRUE(rs);
    rs->AddNew();
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Hrad"));   // unique index Jmeno
    EXPECT_FALSE(rs->Update());
    EXPECT_EQ(rs->lastError().number, err::DuplicateKey);
    EXPECT_EQ(rs->EditMode(), EditModeEnum::Add);
    rs->CancelUpdate();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby")).toInt(), 3);
}

// One edit, one delete and one new row are collected, and none may reach the table before
// UpdateBatch.
TEST_F(RecordsetDatabase, BatchModeWritesAtUpdateBatchOnly)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby ORDER BY ID"),
                   RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    ASSERT_TRUE(rs);
    rs->setValue(QStringLiteral("Castka"), 99);
    // Moving off the row puts the edit of ID 1 into the batch; there is no Update for it.
    rs->MoveNext();
    rs->Delete();
    rs->AddNew();
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Nový"));
    rs->Update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby")).toInt(), 3);
    // The count is 3 before the batch is sent and 3 after it (3 - 1 + 1), so it cannot tell the
    // two states apart. The old amount here, and the new one after UpdateBatch, do.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM Osoby WHERE ID = 1")).value<vb::Currency>(),
              vb::Currency::fromDouble(10.5));
    ASSERT_TRUE(rs->UpdateBatch()) << rs->lastError().description.toStdString();
    EXPECT_EQ(rs->value(QStringLiteral("ID")).toInt(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby")).toInt(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM Osoby WHERE ID = 1")).value<vb::Currency>(),
              vb::Currency(99));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 4")).toString(), QStringLiteral("Nový"));
}

// The other writer changes Castka while this recordset edits Jmeno. The edit is refused all the
// same, so the check covers columns of the row that were read but not edited.
TEST_F(RecordsetDatabase, ARowChangedByAnotherWriterIsRefused)
{
    auto rs = open(QStringLiteral("SELECT ID, Jmeno, Castka FROM Osoby ORDER BY ID"));
    ASSERT_TRUE(rs);
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Castka = 77 WHERE ID = 1")));
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Můj"));
    EXPECT_FALSE(rs->Update());
    EXPECT_EQ(rs->lastError().number, err::WriteConflict);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 1")).toString(), QStringLiteral("Hrad"));
    // The refused edit is still pending. Without this the MoveNext below would try to save it
    // again instead of just moving to ID 2.
    rs->CancelUpdate();

    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Osoby WHERE ID = 2")));
    rs->MoveNext();
    // The row is still in the recordset but gone from the table. Deleting it finds nothing to
    // delete, and that counts as a conflict, not as success.
    EXPECT_FALSE(rs->Delete());
    EXPECT_EQ(rs->lastError().number, err::WriteConflict);

    // After Resync the row holds what the table holds, and edits go through again.
    rs->MoveFirst();
    ASSERT_TRUE(rs->Resync(AffectEnum::Current));
    // 77 is the amount the other writer stored, the one that made the first Update fail.
    EXPECT_EQ(rs->value(QStringLiteral("Castka")).value<vb::Currency>(), vb::Currency(77));
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Můj"));
    EXPECT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
}

// One Update has to write two tables: Jmeno goes to Osoby and Nazev to Skupiny. Skupiny.ID is not
// among the selected columns, and still the right group must be changed.
TEST_F(RecordsetDatabase, EditsThroughAJoinGoToTheTableOfEachColumn)
{
    const QString sql = QStringLiteral(
        "SELECT Osoby.ID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON Osoby.SkupinaID = Skupiny.ID "
        "ORDER BY Osoby.ID");
    auto rs = open(sql);
    ASSERT_TRUE(rs);
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Zámek"));
    rs->setValue(QStringLiteral("Nazev"), QStringLiteral("Rada"));
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 1")).toString(), QStringLiteral("Zámek"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nazev FROM Skupiny WHERE ID = 1")).toString(), QStringLiteral("Rada"));

    // With a unique table only that table is written, and a delete removes its row only.
    RecordsetOptions options;
    options.uniqueTable = QStringLiteral("Osoby");
    auto unique = open(sql, options);
    ASSERT_TRUE(unique);
    // The last row is Dům of group 2. Its deletion must take the person (3 to 2) and leave both
    // groups, since Čáp belongs to group 2 as well.
    unique->MoveLast();
    ASSERT_TRUE(unique->Delete());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Skupiny")).toInt(), 2);
}

TEST_F(RecordsetDatabase, RowsWithoutAKeyAreFoundByTheirValues)
{
    // Only Text is selected and the table has no key, so the value read is all there is to find
    // the row by.
    auto rs = open(QStringLiteral("SELECT Text FROM Poznamky"));
    ASSERT_TRUE(rs);
    rs->MoveLast();
    rs->setValue(0, QStringLiteral("tři"));
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    // Looked up by Cislo, which the recordset never read, to show that the changed row is the
    // second one and no other.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Text FROM Poznamky WHERE Cislo = 2")).toString(), QStringLiteral("tři"));
    rs->MoveFirst();
    ASSERT_TRUE(rs->Delete());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Poznamky")).toInt(), 1);
    rs->AddNew();
    rs->setValue(0, QStringLiteral("čtyři"));
    ASSERT_TRUE(rs->Update());
    // The new row gets a value for Text alone; Cislo was not in the SELECT and stays Null.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Poznamky WHERE Cislo Is Null")).toInt(), 1);
}

TEST_F(RecordsetDatabase, SavedQueriesAndTablesOpenUpdatable)
{
    ASSERT_TRUE(db->createQueryDef(QStringLiteral("qAktivni"),
                                   QStringLiteral("SELECT * FROM Osoby WHERE Aktivni = True ORDER BY Jmeno")));
    // Active persons are Hrad and Dům. Sorted by Jmeno, Dům comes first, so the recordset opens on
    // it and the edit below lands there.
    auto rs = open(QStringLiteral("qAktivni"), RecordsetOptions::dao());
    ASSERT_TRUE(rs);
    // DAO options need Edit() before an assignment; without it setValue is refused.
    ASSERT_TRUE(rs->Edit());
    rs->setValue(QStringLiteral("Castka"), 5);
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT Castka FROM Osoby WHERE Jmeno = 'Dům'")).value<vb::Currency>(),
              vb::Currency(5));

    auto table = open(QStringLiteral("Osoby"), RecordsetOptions::dao(RecordsetTypeEnum::Table));
    ASSERT_TRUE(table);
    // Seek looks along the current index, so the index has to be chosen first. The key is given as
    // "b2" and the row holds "B2": the comparison ignores case.
    ASSERT_TRUE(table->setIndex(QStringLiteral("RowGUID")));
    ASSERT_TRUE(table->Seek(QStringLiteral("="), {QStringLiteral("b2")}));
    EXPECT_FALSE(table->NoMatch());
    EXPECT_EQ(table->value(QStringLiteral("ID")).toInt(), 2);
}

// Follows a save from start to end: add a row in batch mode, send the batch, read the query again,
// then find the row by its RowGUID.
TEST_F(RecordsetDatabase, TheSavePatternFindsTheNewRowAfterRequery)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby WHERE SkupinaID = 2"),
                   RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    ASSERT_TRUE(rs);
    rs->AddNew();
    rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Ivan"));
    // The query selects SkupinaID = 2. With another group the row would be stored, but the Requery
    // would not bring it back.
    rs->setValue(QStringLiteral("SkupinaID"), 2);
    rs->setValue(QStringLiteral("RowGUID"), QStringLiteral("D4"));
    rs->Update();
    ASSERT_TRUE(rs->UpdateBatch());
    ASSERT_TRUE(rs->Requery());
    ASSERT_TRUE(rs->setSort(QStringLiteral("RowGUID")));
    // Find searches from the current row on, so each search starts from the top. Sorted by RowGUID
    // the rows are B2, C3, D4.
    rs->MoveFirst();
    ASSERT_TRUE(rs->Find(QStringLiteral("RowGUID LIKE 'D4'")));
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->value(QStringLiteral("ID")).toInt(), 4);
    rs->MoveFirst();
    // A search without a match still returns true and leaves the cursor at the end, so success has
    // to be told by isEOF(), not by the return value.
    ASSERT_TRUE(rs->Find(QStringLiteral("RowGUID='A1'")));
    EXPECT_TRUE(rs->isEOF());   // not in this SELECT
}

TEST_F(RecordsetDatabase, QualifiedColumnsOfNestedJoinsKeepTheirNamesAndWriteBack)
{
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Kraje (ID COUNTER NOT NULL, Kraj TEXT(20))")));
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Kraje (Kraj) VALUES ('Střední')")));
    // Three tables with an ID each; the query names the persons' ID and aliases the foreign key.
    auto rs = open(QStringLiteral("SELECT Osoby.ID, Osoby.Jmeno, Osoby.SkupinaID AS Skupina, Skupiny.Nazev, Kraje.Kraj "
                                  "FROM Kraje INNER JOIN (Skupiny INNER JOIN Osoby ON Skupiny.ID = Osoby.SkupinaID) "
                                  "ON Kraje.ID = Osoby.SkupinaID ORDER BY Osoby.Jmeno"));
    ASSERT_TRUE(rs);
    // Kraje has the single row ID 1, and it is joined on SkupinaID, so only Hrad of group 1 comes
    // through.
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("ID")).toInt(), 1);
    // The alias Skupina must lead back to the column SkupinaID. Group 2 has no row in Kraje, so
    // the edited row no longer fits the join, and the Update must go through even so.
    ASSERT_TRUE(rs->setValue(QStringLiteral("Skupina"), 2));
    ASSERT_TRUE(rs->setValue(QStringLiteral("Jmeno"), QStringLiteral("Hradec")));
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SkupinaID FROM Osoby WHERE ID = 1")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Jmeno FROM Osoby WHERE ID = 1")).toString(), QStringLiteral("Hradec"));
}

// Large results share equal values down a column; texts stop being shared once a column
// proves mostly different. Every row must still read what was written.
TEST_F(RecordsetDatabase, RepeatedAndDifferentValuesOfALargeResultReadAsWritten)
{
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Rady (Poradi LONG, Text TEXT(50), Opak TEXT(50), "
                                           "Datum DATETIME, Castka CURRENCY)")));
    // Rows 0 to 899 each have a text of their own and 900 to 1199 share one, so the column starts
    // out different and turns repetitive later.
    const auto textOf = [](int i) { return i < 900 ? QStringLiteral("různý %1").arg(i) : QStringLiteral("stejný"); };
    // The date advances by a day every 100 rows, which gives 12 dates; row 250 has January 3.
    const auto dateOf = [](int i) { return QDateTime(QDate(2024, 1, 1).addDays(i / 100), QTime(0, 0)); };
    // Multiples of 7 get an amount by their number, the others the same one: row 14 has raw 1750
    // (0.1750), row 15 has raw 875 (0.0875).
    const auto amountOf = [](int i) { return vb::Currency::fromRaw((i % 7 == 0 ? i : 7) * 125); };
    // One transaction around the inserts gives one commit instead of 1200.
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < 1200; ++i)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Rady (Poradi, Text, Opak, Datum, Castka) VALUES (?, ?, ?, ?, ?)"),
                                {i, textOf(i), i % 2 ? QVariant(QStringLiteral("lichý")) : QVariant(), dateOf(i),
                                 QVariant::fromValue(amountOf(i))},
                                Dialect::Dao))
            << db->lastError().description.toStdString();
    ASSERT_TRUE(db->commitTrans());
    auto rs = open(QStringLiteral("SELECT * FROM Rady ORDER BY Poradi"));
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 1200);
    for (int i = 0; i < 1200; ++i, rs->MoveNext()) {
        ASSERT_EQ(rs->value(1).toString(), textOf(i)) << i;
        ASSERT_EQ(rs->value(2).toString(), i % 2 ? QStringLiteral("lichý") : QString()) << i;
        ASSERT_EQ(rs->value(3).toDateTime(), dateOf(i)) << i;
        ASSERT_EQ(rs->value(4).value<vb::Currency>(), amountOf(i)) << i;
    }
    // Row 1 is edited and row 3 checked. Both are odd and held the same "lichý", so they may share
    // one value; the even row between them is Null and would show nothing.
    rs->MoveFirst();
    rs->MoveNext();
    ASSERT_TRUE(rs->Edit() && rs->setValue(2, QStringLiteral("změněný")) && rs->Update());
    rs->Move(2);
    EXPECT_EQ(rs->value(2).toString(), QStringLiteral("lichý")) << "an edit changes only its own row";
}

// A result longer than the rows read on one thread is read on two; every value of every row
// reads as the statement gives it by itself: Null, numbers, money, dates, texts repeated and
// different, binary data (none, empty and some) and computed columns.
TEST_F(RecordsetDatabase, ALongResultReadOnTwoCoresReadsAsTheStatementGivesIt)
{
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Dlouha (Poradi LONG, Text TEXT(50), Opak TEXT(50), Datum DATETIME, "
                                           "Castka CURRENCY, Cislo DOUBLE, Ano BIT, Data LONGBINARY)")));
    // Taken from the constant, so the result stays longer than the part read on one thread even if
    // that limit is changed.
    const int count = int(ParallelRows::FirstRows) + 2500;
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < count; ++i) {
        // Mixes Null, repeated and single texts: row 66 is Null, row 63 has the repeated "řádek
        // 13" (63 % 50), and row 65, a multiple of 13, has its own "řádek 65".
        const QVariant text = i % 11 == 0 ? QVariant() : QVariant(QStringLiteral("řádek %1").arg(i % 13 == 0 ? i : i % 50));
        const QVariant data = i % 3 == 0 ? QVariant() : QVariant(i % 3 == 1 ? QByteArray("") : QByteArray::number(i));
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Dlouha (Poradi, Text, Opak, Datum, Castka, Cislo, Ano, Data) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                {i, text, i % 5 ? QVariant(QStringLiteral("stejný")) : QVariant(),
                                 QDateTime(QDate(2024, 1, 1).addDays(i % 400), QTime(i % 24, 0)),
                                 QVariant::fromValue(vb::Currency::fromRaw(i * 37)), i / 7.0, i % 2 == 0, data},
                                Dialect::Dao))
            << db->lastError().description.toStdString();
    }
    ASSERT_TRUE(db->commitTrans());
    // The computed columns meet Null too: & takes a Null text as empty, so Vykrik is just "!"
    // there.
    const QString sql = QStringLiteral("SELECT *, [Poradi] * 2 AS Dvakrat, [Text] & '!' AS Vykrik FROM Dlouha");
    auto rs = open(sql);
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), count);
    auto st = db->query(sql);
    ASSERT_TRUE(st);
    // There is no ORDER BY, so rows are matched by position: the recordset must put the parts read
    // on different threads together in the order the statement gives.
    for (int row = 0; st->next(); ++row) {
        for (int c = 0; c < rs->fieldCount(); ++c) {
            const QVariant read = rs->value(row, c), expected = st->value(c);
            // Types are compared first, because QVariant's == converts between numbers: an int 1
            // equals a double 1.0.
            ASSERT_EQ(read.metaType(), expected.metaType()) << row << " " << c;
            ASSERT_EQ(read.isNull(), expected.isNull()) << row << " " << c;
            // A null and an empty QByteArray are equal under ==, so this difference needs its own
            // check.
            if (expected.typeId() == QMetaType::QByteArray) {
                ASSERT_EQ(read.toByteArray().isNull(), expected.toByteArray().isNull()) << row << " " << c;
            }
            ASSERT_TRUE(read == expected) << row << " " << c << " " << read.toString().toStdString();
        }
    }
}

// A statement that fails part way through the rows a reader thread reads fails the opening.
TEST_F(RecordsetDatabase, ALongResultThatFailsOnTheReaderThreadFailsTheOpening)
{
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Dlouha (Poradi LONG)")));
    ASSERT_TRUE(db->beginTrans());
    // The last number has to reach 6554, or no row would overflow and the opening would succeed.
    for (int i = 0; i < int(ParallelRows::FirstRows) + 3000; ++i)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Dlouha (Poradi) VALUES (?)"), {i}, Dialect::Dao));
    ASSERT_TRUE(db->commitTrans());
    Error e;
    // Opened directly, because the fixture's open() reports a missing recordset as a test failure
    // and here it is the expected result. CInt goes up to 32767: 6553 * 5 = 32765 still fits, 6554
    // * 5 = 32770 does not.
    const auto rs = Recordset::open(db, QStringLiteral("SELECT CInt([Poradi] * 5) AS Pet FROM Dlouha"), {}, {}, &e);
    EXPECT_FALSE(rs);
    EXPECT_TRUE(e) << "CInt overflows from row 6554 on";
}

TEST_F(RecordsetDatabase, AResyncCommandReadsOneRowOfASavedJoinAgainComputedColumnsIncluded)
{
    ASSERT_TRUE(db->createQueryDef(
        QStringLiteral("qOsoby"),
        QStringLiteral("SELECT Osoby.*, [Castka] * 2 AS Dvojnasobek, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON "
                       "Osoby.SkupinaID = Skupiny.ID ORDER BY Osoby.Jmeno")));
    auto rs = open(QStringLiteral("SELECT * FROM qOsoby"));
    ASSERT_TRUE(rs);
    rs->setDynamicProperty(QStringLiteral("Unique Table"), QStringLiteral("Osoby"));
    // The question mark takes the key of the unique table's row, so the command yields just the
    // one joined row to be read again.
    rs->setDynamicProperty(QStringLiteral("Resync Command"), QStringLiteral("SELECT * FROM qOsoby WHERE ID = ?"));
    ASSERT_TRUE(rs->setFilter(QStringLiteral("Aktivni = True")));
    // The filter leaves Hrad and Dům. Standing on Hrad, the recordset must not move while the
    // clone works on other rows.
    ASSERT_TRUE(rs->FindKey(QStringLiteral("Jmeno"), QStringLiteral("Hrad")));
    const QVariant standing = rs->Bookmark();
    // Three changes the recordset has not seen: an amount behind a computed column, a group name
    // from the joined table, and a deleted person.
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET Castka = 40 WHERE ID = 2")));
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Skupiny SET Nazev = 'Rada' WHERE ID = 2")));
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Osoby WHERE ID = 3")));

    // A clone reaches a row the filter hides; the row changes under its own bookmark, for
    // every cursor, while the other rows keep what they were read with.
    auto clone = rs->Clone();
    ASSERT_TRUE(clone && clone->FindKey(QStringLiteral("ID"), 2));
    ASSERT_TRUE(clone->Resync(AffectEnum::Current)) << clone->lastError().description.toStdString();
    EXPECT_EQ(clone->value(QStringLiteral("Dvojnasobek")).toDouble(), 80.0);
    EXPECT_EQ(clone->value(QStringLiteral("Nazev")).toString(), QStringLiteral("Rada"));
    EXPECT_EQ(clone->value(QStringLiteral("Castka")).value<vb::Currency>(), vb::Currency(40));
    ASSERT_TRUE(clone->FindKey(QStringLiteral("ID"), 3));
    // Dům is in group 2 as well, whose name is now Rada, but only the row of ID 2 was read again.
    EXPECT_EQ(clone->value(QStringLiteral("Nazev")).toString(), QString::fromUtf8("Členové"));

    // A row the query no longer yields goes.
    ASSERT_TRUE(clone->Resync(AffectEnum::Current)) << clone->lastError().description.toStdString();
    // FindKey returns true even when there is no such row; NoMatch() tells that the row is gone.
    ASSERT_TRUE(clone->FindKey(QStringLiteral("ID"), 3));
    EXPECT_TRUE(clone->NoMatch());
    EXPECT_EQ(rs->Bookmark(), standing);
    // Of the two active persons the filter showed, Dům went with the clone's Resync, so the count
    // drops to 1 without a Requery.
    EXPECT_EQ(rs->RecordCount(), 1);
    ASSERT_TRUE(rs->setFilter(QVariant()));
    ASSERT_TRUE(rs->FindKey(QStringLiteral("ID"), 2));
    // The clone did the reading, yet this recordset shows the 80 as well: both work on the same
    // rows.
    EXPECT_EQ(rs->value(QStringLiteral("Dvojnasobek")).toDouble(), 80.0);
}

TEST_F(RecordsetDatabase, AResyncCommandNeedsTheUniqueTablesKeyAndOneRowOfTheQuerysColumns)
{
    const QString sql = QStringLiteral("SELECT Osoby.ID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON "
                                       "Osoby.SkupinaID = Skupiny.ID ORDER BY Osoby.ID");
    struct Case {
        const char* uniqueTable;
        const char* command;
    };
    // The second command yields two columns where the query has three. The third has no join
    // condition, so one person comes back once for each of the two groups.
    const Case cases[] = {
        {"", "SELECT Osoby.ID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby INNER JOIN Skupiny ON Osoby.SkupinaID = Skupiny.ID "
             "WHERE Osoby.ID = ?"},
        {"Osoby", "SELECT Osoby.ID, Osoby.Jmeno FROM Osoby WHERE Osoby.ID = ?"},
        {"Osoby", "SELECT Osoby.ID, Osoby.Jmeno, Skupiny.Nazev FROM Osoby, Skupiny WHERE Osoby.ID = ?"},
    };
    for (const Case& c : cases) {
        // Opened anew for each case, so the properties set for one do not carry over to the next.
        auto rs = open(sql);
        ASSERT_TRUE(rs);
        rs->setDynamicProperty(QStringLiteral("Unique Table"), QString::fromUtf8(c.uniqueTable));
        rs->setDynamicProperty(QStringLiteral("Resync Command"), QString::fromUtf8(c.command));
        EXPECT_FALSE(rs->Resync(AffectEnum::Current)) << c.command;
        EXPECT_EQ(rs->lastError().number, err::InvalidOperation) << c.command;
        // A refused command must leave the recordset as it was: still on the first person with the
        // group name first read, and with all three rows.
        EXPECT_EQ(rs->value(QStringLiteral("Nazev")).toString(), QString::fromUtf8("Výbor")) << c.command;
        EXPECT_EQ(rs->RecordCount(), 3) << c.command;
    }
}
