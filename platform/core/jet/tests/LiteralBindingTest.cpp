// Statements that differ only in their literals share one prepared statement with the literals
// bound. Each statement here runs that way on one file and with its literals written into the
// SQL on a twin file; the files and the rows read must come out the same.
#include "platform/core/jet/tests/JetFixture.h"

#include <sqlite3.h>

namespace {

// Every value of every row with its SQLite storage class (and the Jet type of each column).
QString dump(jet::Statement& st, bool withTypes)
{
    // The first line holds name:type for each column, the others class=text for each value: an
    // integer 5 becomes 1=5, a text a becomes 3=a and a Null 5= with nothing after it. So 5 stored
    // as a number and '5' stored as text do not pass for the same.
    QStringList rows;
    QStringList header;
    for (int c = 0; c < st.columnCount(); ++c) {
        // A column may come without a Jet type; the part after its colon then stays empty, as it
        // does for every column when withTypes is false.
        const auto type = st.columnType(c);
        header << st.columnName(c) + u':' + (type && withTypes ? QString::number(int(type->type)) : QString());
    }
    rows << header.join(u'|');
    while (st.next()) {
        QStringList values;
        for (int c = 0; c < st.columnCount(); ++c)
            values << QString::number(sqlite3_column_type(st.handle(), c)) + u'='
                    + QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), c)));
        rows << values.join(u'|');
    }
    return rows.join(u'\n');
}

// Holds two files with the same table T: db from the base fixture takes statements with bound
// literals, written takes them with the literals in the SQL. A test that compares the files must
// send each change to both, or the counter values in ID drift apart and rows ordered by ID no
// longer pair up.
class LiteralBinding : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        written = jet::Database::create(kvrtest::path(QStringLiteral("written.mdb")));
        ASSERT_TRUE(written);
        for (jet::Database* d : {db.get(), written.get()})
            ASSERT_TRUE(d->execute(QStringLiteral("CREATE TABLE T (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Nazev TEXT(50),"
                                                  " Castka CURRENCY, Datum DATETIME, Uhrazeno BIT, Pocet LONG, Pomer DOUBLE)")));
    }

    // The statement run as callers run it, and with its literals written in on the twin file.
    void runBoth(const QString& statement)
    {
        // Success must agree, not be reached: a statement refused on both files passes. An empty
        // translation counts as a refusal and is not executed. The counts of changed rows are
        // compared only after the outcomes agree, because ASSERT_EQ leaves this function, though
        // not the test that called it.
        const bool bound = db->execute(statement);
        const QString sql = written->translate(statement);
        ASSERT_EQ(bound, !sql.isEmpty() && written->executeNative(sql)) << statement.toStdString();
        EXPECT_EQ(db->changes(), written->changes()) << statement.toStdString();
    }

    // BoundUntyped runs just as Bound does but leaves the Jet types out of the dump. It is the one
    // to hold against Written, whose dump has no types in its header either.
    enum class Run { Bound, BoundUntyped, Written, Native };
    // The rows of a statement run as callers run it, with its literals written in, or as SQLite SQL.
    QString read(jet::Database& d, const QString& select, Run run)
    {
        // Only Written passes through translate; Native hands the text to SQLite unchanged, which
        // is why it suits typeof.
        auto st = run == Run::Bound || run == Run::BoundUntyped ? d.query(select)
                                    : d.queryNative(run == Run::Written ? d.translate(select) : select);
        EXPECT_TRUE(st) << select.toStdString() << ": " << d.lastError().description.toStdString();
        // A statement that could not be prepared has been reported above and gives an empty text,
        // so a failure on both sides still fails the test.
        return st ? dump(*st, run == Run::Bound) : QString();
    }

    // Both files are read in the same way here, so a difference comes from what was stored and not
    // from the reading. The second select asks SQLite itself for the storage class of each value,
    // apart from any conversion by the column's Jet type.
    void expectSameFiles()
    {
        const QString all = QStringLiteral("SELECT * FROM T ORDER BY ID");
        EXPECT_EQ(read(*db, all, Run::Bound).toStdString(), read(*written, all, Run::Bound).toStdString());
        const QString classes = QStringLiteral(
            "SELECT typeof(Nazev), typeof(Castka), typeof(Datum), typeof(Uhrazeno), typeof(Pocet), typeof(Pomer) FROM T ORDER BY ID");
        EXPECT_EQ(read(*db, classes, Run::Native).toStdString(), read(*written, classes, Run::Native).toStdString());
    }

    std::shared_ptr<jet::Database> written;
};

} // namespace

// The values are chosen to pull statements of one shape apart: 3000000000 does not fit 32 bits and
// 12345678901234567890 does not fit a signed 64-bit integer, while the next statement puts 3 and 4
// in the same places. Likewise one DateAdd adds a month and the next takes off a day, so a literal
// kept from the earlier run would show in the file.
TEST_F(LiteralBinding, ActionStatementsChangeTheFileAsWrittenLiteralsDo)
{
    // Neighbours share a shape, so the later ones run on the statement the first prepared.
    for (const char* statement : {
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet, Pomer) VALUES ('Nájemné 1', 2.25, #3/15/2003#, True, 5, -1.5)",
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet, Pomer) VALUES ('Žluťoučký kůň', 1.5, #12/31/2026 23:59:59#, True, 7, 1E3)",
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet, Pomer) VALUES ('it''s', -3, #1/1/1899 6:00 PM#, False, -7, .5)",
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet, Pomer) VALUES (Null, Null, Null, Null, Null, Null)",
             "INSERT INTO T (Nazev, Pocet, Pomer) VALUES ('velké', 3000000000, 12345678901234567890)",
             "INSERT INTO T (Nazev, Pocet, Pomer) VALUES ('malé', 3, 4)",
             "INSERT INTO T (Nazev, Castka, Pocet) VALUES ('č. ' & 5 & Null, 10 \\ 3 + 0.0001, -(2 ^ 3))",
             "INSERT INTO T (Nazev, Datum) VALUES (Format(#2/1/2003#, 'yyyymm'), DateAdd('m', 1, #1/31/2003 10:30:00#))",
             "INSERT INTO T (Nazev, Datum) VALUES (Format(#2/1/2003#, 'dd.mm.yyyy'), DateAdd('d', -1, #1/31/2003 10:30:00#))",
             "UPDATE T SET Nazev = Nazev & '!', Castka = Castka * 1.5 WHERE Nazev Like 'Ž*' OR Pocet = 5",
             "UPDATE T SET Nazev = Nazev & '?', Castka = Castka * 2 WHERE Nazev Like 'n*' OR Pocet = -7",
             "UPDATE T SET Uhrazeno = IIf(Castka > 1, True, False) WHERE Datum < #1/1/2004# AND Pocet IN (5, -7)",
             "DELETE FROM T WHERE Nazev = 'MALÉ'",
             "DELETE FROM T WHERE Nazev = 'nikdo'",
         })
        runBoth(QString::fromUtf8(statement));
    // The counts compared in runBoth say how many rows changed, not what was written into them;
    // that is checked here.
    expectSameFiles();
}

TEST_F(LiteralBinding, QueriesReadWhatWrittenLiteralsRead)
{
    for (const char* statement : {
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet) VALUES ('Čáp', 2.5, #3/15/2003 12:00:00#, True, 5)",
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet) VALUES ('cukr', 10, #3/16/2003#, False, 2)",
             "INSERT INTO T (Nazev, Castka, Datum, Uhrazeno, Pocet) VALUES ('Dům', -1.25, #4/1/2003#, True, 9)"})
        runBoth(QString::fromUtf8(statement));
    // The two IIf selects show what a stale literal would do. With 3 and noon of 3/15 all three
    // rows come, the first exactly on the bound, as velký, malý, velký. With 8 and 3/16 the first
    // row drops out and malý, velký remain.
    for (const char* select : {
             "SELECT TOP 2 Nazev, Pocet + 1 AS P FROM T ORDER BY 2 DESC",
             "SELECT TOP 1 Nazev, Pocet + 1 AS P FROM T ORDER BY 1",
             "SELECT Nazev, IIf(Pocet > 3, 'velký', 'malý') AS V, Castka * 2 FROM T WHERE Datum >= #3/15/2003 12:00:00# ORDER BY ID",
             "SELECT Nazev, IIf(Pocet > 8, 'velký', 'malý') AS V, Castka * 3 FROM T WHERE Datum >= #3/16/2003# ORDER BY ID",
             "SELECT Count(*) AS N, Sum(Castka) AS S FROM T WHERE Nazev <> 'ČÁP' GROUP BY Uhrazeno ORDER BY Uhrazeno",
             "SELECT 'abc' = 'ABC' AS Same, 5 AS Five, 2.5 AS Half, #1/1/2003# AS D, 'x' & 1.5 AS Joined",
             "SELECT Nazev FROM T WHERE Pocet IN (5, 2) AND Nazev Like '[čc]*' ORDER BY Nazev",
             "SELECT Format(Datum, 'yyyymm') AS M, Year(Datum) - 2000 AS Y FROM T WHERE Castka BETWEEN -2 AND 3 ORDER BY ID",
         }) {
        const QString text = QString::fromUtf8(select);
        EXPECT_EQ(read(*db, text, Run::BoundUntyped).toStdString(), read(*written, text, Run::Written).toStdString()) << select;
    }
}

TEST_F(LiteralBinding, ParametersAndLiteralsTogether)
{
    runBoth(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES ('a', 1)"));
    runBoth(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES ('b', 2)"));
    // The caller's value and the literal 'x' both end up in one statement, and each must reach its
    // own place. With the two exchanged, Pocet would be compared with 'x' and no row would come.
    for (int pocet : {1, 2}) {
        auto st = db->query(QStringLiteral("SELECT Nazev FROM T WHERE Pocet = ? AND Nazev <> 'x'"), jet::Dialect::Dao, {pocet});
        ASSERT_TRUE(st) << db->lastError().description.toStdString();
        ASSERT_TRUE(st->next());
        EXPECT_EQ(st->value(0).toString(), pocet == 1 ? u"a" : u"b");
    }
}

// A long literal list costs in proportion to its length (and SQLite takes only so many parameters).
TEST_F(LiteralBinding, LongInListsRun)
{
    // Fills ID and Pocet with 1 to 1000. The recursive WITH is SQLite's own SQL, so it goes in
    // natively.
    ASSERT_TRUE(db->executeNative(QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000) "
                                                 "INSERT INTO T (ID, Pocet) SELECT x, x FROM n")));
    // Against the 1000 rows the lists must find 400, 600 and 1000, and their negations 600, 400
    // and 0. The last list is far longer than SQLite's default limit on parameters, so it cannot
    // run with one parameter for each number.
    for (const int count : {400, 600, 150000}) {
        QStringList ids;
        // The numbers run down from count to 1, so the list is not in the order of the keys.
        for (int i = 0; i < count; ++i)
            ids << QString::number(count - i);
        const QString in = QStringLiteral(" IN (") + ids.join(QStringLiteral(", ")) + u')';
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE ID") + in).toInt(),
                  scalar(QStringLiteral("SELECT Count(*) FROM T WHERE ID <= %1").arg(count)).toInt())
            << count;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE ID Not") + in).toInt(),
                  scalar(QStringLiteral("SELECT Count(*) FROM T WHERE ID > %1").arg(count)).toInt())
            << count;
    }
}

TEST_F(LiteralBinding, HexNumbersQuotesAndWrittenLiteralsOfOneShape)
{
    // The same value place gets &H1F, &HFF and a plain 7, and the text place gets both kinds of
    // quotes with a doubled quote inside. Each spelling has to be read into its value before it is
    // bound, as 31 for &H1F and a'b for 'a''b'.
    for (const char* statement : {
             "INSERT INTO T (Nazev, Pocet) VALUES ('a''b', &H1F)",
             "INSERT INTO T (Nazev, Pocet) VALUES (\"c\"\"d\", &HFF)",
             "INSERT INTO T (Nazev, Pocet) VALUES ('e', 7)",
             "INSERT INTO T (Nazev, Pocet) VALUES ('', 8)",
         })
        runBoth(QString::fromUtf8(statement));
    expectSameFiles();
    // ORDER BY n is written into the SQL: statements differing there must not share it.
    for (const char* select : {"SELECT TOP 2 Nazev, Pocet + 1 AS P FROM T ORDER BY 1", "SELECT TOP 2 Nazev, Pocet + 1 AS P FROM T ORDER BY 2",
                               "SELECT TOP 3 Nazev, Pocet + 2 AS P FROM T ORDER BY 1", "SELECT TOP 2 Nazev, Pocet + 3 AS P FROM T ORDER BY 2"}) {
        // A bound parameter in ORDER BY would be a constant to SQLite and sort nothing, so the
        // position has to stand in the SQL. By 1 the row a'b with 31 sorts ahead of e with 7; by 2
        // it comes after it.
        const QString text = QString::fromUtf8(select);
        EXPECT_EQ(read(*db, text, Run::BoundUntyped).toStdString(), read(*written, text, Run::Written).toStdString()) << select;
    }
}

// Statements that differ in their literals alone (a row's key in each) are prepared once.
TEST_F(LiteralBinding, StatementsOfOneShapeArePreparedOnce)
{
    // Walks SQLite's own list of the statements alive on this connection, so those kept for reuse
    // are counted along with any in use.
    const auto prepared = [this] {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db->handle(), nullptr); s; s = sqlite3_next_stmt(db->handle(), s))
            ++count;
        return count;
    };
    // Prepares the INSERT shape before the first count, so that the loop adds only the shapes of
    // its UPDATE and its SELECT.
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES ('x', 0)")));
    const int before = prepared();
    // One transaction spares a commit for each of the 1200 writes.
    ASSERT_TRUE(db->beginTrans());
    for (int i = 1; i <= 600; ++i) {
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES ('x%1', %1)").arg(i)));
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Castka = %1.5 WHERE ID = %1").arg(i)));
        auto row = db->query(QStringLiteral("SELECT Nazev, Castka FROM T WHERE Pocet = %1").arg(i));
        ASSERT_TRUE(row && row->next());
        EXPECT_EQ(row->value(0).toString(), QStringLiteral("x%1").arg(i));
    }
    ASSERT_TRUE(db->commitTrans());
    // The loop runs 1800 statements in three shapes, one of them already prepared, which leaves
    // room for two more.
    EXPECT_LE(prepared(), before + 2);
    // The row inserted before the loop took ID 1, so turn i updates the row that the turn before
    // it inserted. IDs 1 to 600 get their number and a half, and the last row, ID 601, keeps no
    // Castka.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE Castka = ID + 0.5")).toInt(), 600);
}

// A text run again is taken by its text before its shape is read: a text of parameters alone,
// and texts of one shape by turns, each still writes its own literals.
TEST_F(LiteralBinding, TextsRunAgainKeepTheirOwnLiterals)
{
    ASSERT_TRUE(db->beginTrans());
    // The first text is the same in all 40 turns and has no literal of its own. The second
    // alternates between 'q1' for odd i and 'q0' for even i, two texts of one shape that keep
    // replacing each other's literal.
    for (int i = 1; i <= 40; ++i) {
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES (?, ?)"), {QStringLiteral("p"), i},
                                jet::Dialect::Ado));
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Nazev, Pocet) VALUES ('q%1', ?)").arg(i % 2), {i},
                                jet::Dialect::Ado));
    }
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE Nazev = 'p'")).toInt(), 40);
    // The sum of 1 to 40 is 820; a parameter left over from an earlier turn would keep the count
    // of 40 but change this sum.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Sum(Pocet) FROM T WHERE Nazev = 'p'")).toInt(), 820);
    // Half of the 40 turns are odd. If a turn wrote the literal of the one before, q1 would stand
    // beside even numbers and this count would fall short of 20.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE Nazev = 'q1' AND Pocet Mod 2 = 1")).toInt(), 20);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T WHERE Nazev = 'q0' AND Pocet Mod 2 = 0")).toInt(), 20);
}
