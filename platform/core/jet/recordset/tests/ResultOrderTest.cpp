/*
 * Checks that taking the ORDER BY out of a statement and sorting its rows in memory gives the
 * order the database would give. ResultOrder::of decides whether a statement allows this and
 * rewrites it without its outer ORDER BY, each sort term added as a numbered kvr_order column. The
 * fixture fills a table with awkward names, amounts and Nulls, and the tests compare the IDs from
 * a plain query with those from a recordset on the same SQL. The last test checks that the added
 * columns stay hidden and that rows can still be edited.
 */
#include "platform/core/jet/recordset/ResultOrder.h"
#include "platform/core/jet/recordset/tests/RecordsetDatabaseFixture.h"
#include "platform/core/jet/Statement.h"

using namespace jet;

namespace {

// One statement and the text expected once its order has been taken out.
struct OrderCase {
    const char* sql;
    const char* unordered; // nullptr: the statement runs as it is
};

// Only the outer ORDER BY goes: the one inside the In subquery stays, since it decides which row
// TOP 1 takes. Terms are numbered from 1 and lose their ASC or DESC, a whole expression becomes
// one column, and a closing semicolon is kept.
TEST(ResultOrder, StatementsWhoseOrderIsDoneInMemory)
{
    // Among the refused ones, TOP 5 needs the order to choose its rows, ORDER BY 2 names a column
    // position and would turn into the constant 2, and ORDER BY Jmeno means the alias given to
    // Prijmeni, while an added column Jmeno would read another field.
    const OrderCase cases[] = {
        {"SELECT * FROM T ORDER BY Nazev", "SELECT *, Nazev AS [kvr_order1] FROM T"},
        {"SELECT a.X, b.Y FROM a INNER JOIN b ON a.ID = b.ID WHERE a.X > 1 ORDER BY a.X DESC, [b].[Y] ASC;",
         "SELECT a.X, b.Y, a.X AS [kvr_order1], [b].[Y] AS [kvr_order2] FROM a INNER JOIN b ON a.ID = b.ID WHERE a.X > 1;"},
        {"SELECT ID, Jmeno AS Krestni FROM T ORDER BY Prijmeni & ' ' & Jmeno, ID",
         "SELECT ID, Jmeno AS Krestni, Prijmeni & ' ' & Jmeno AS [kvr_order1], ID AS [kvr_order2] FROM T"},
        {"SELECT * FROM T WHERE ID IN (SELECT TOP 1 ID FROM U ORDER BY ID) ORDER BY Mid(Nazev, 2, 3)",
         "SELECT *, Mid(Nazev, 2, 3) AS [kvr_order1] FROM T WHERE ID IN (SELECT TOP 1 ID FROM U ORDER BY ID)"},
        // The order is part of what these mean, or the terms cannot stand as columns of their own.
        {"SELECT * FROM T", nullptr},
        {"SELECT * FROM (SELECT * FROM T ORDER BY ID)", nullptr},
        {"SELECT TOP 5 * FROM T ORDER BY ID", nullptr},
        {"SELECT DISTINCT Nazev FROM T ORDER BY Nazev", nullptr},
        {"SELECT Nazev FROM T UNION SELECT Nazev FROM U ORDER BY Nazev", nullptr},
        {"SELECT Nazev, Count(*) FROM T GROUP BY Nazev ORDER BY Nazev", nullptr},
        {"SELECT * FROM T ORDER BY 2", nullptr},
        {"SELECT * FROM T WHERE ID > ? ORDER BY ID", nullptr},
        {"PARAMETERS X Long; SELECT * FROM T WHERE ID > X ORDER BY ID", nullptr},
        {"SELECT * INTO U FROM T ORDER BY ID", nullptr},
        {"SELECT Prijmeni AS Jmeno, Jmeno AS Krestni FROM T ORDER BY Jmeno", nullptr},
        {"SELECT * FROM T ORDER BY ID; SELECT * FROM U", nullptr},
    };
    for (const OrderCase& c : cases) {
        const ResultOrder order = ResultOrder::of(QString::fromUtf8(c.sql));
        EXPECT_EQ(order.isValid(), c.unordered != nullptr) << c.sql;
        if (c.unordered && order.isValid()) {
            EXPECT_EQ(order.unorderedSql().toStdString(), c.unordered) << c.sql;
        }
    }
}

// Twenty rows that make sorting hard: names differing only in letter case or accent, Ch beside C
// and H, numbers stored as text, and Nulls.
class ResultOrderRows : public kvrtest::RecordsetDatabaseFixture {
protected:
    void SetUp() override
    {
        createDatabase({"CREATE TABLE Osoby (ID COUNTER NOT NULL, Nazev TEXT(30), Obdobi LONG, Castka DOUBLE)",
                        "CREATE UNIQUE INDEX PrimaryKey ON Osoby (ID) WITH PRIMARY"});
        const char* names[] = {"chata", "Cihla", "čáp", "hrad", "Hrad", "ábel", "Abel", "zebra", "Žába", "Šíp",
                               "sud", "202603", "20260", "9", "ch", "c", "Ďas", "dub", "Dub"};
        int i = 0;
        for (const char* name : names) {
            // Row i gets ID i from the counter, and the stable-order test relies on that. Obdobi
            // cycles through 202602, 202603 and 202601; Castka is Null on every fourth row and
            // else 0.5 * (i % 5), so row 7 gets 202602 and 1.
            ++i;
            ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Osoby (Nazev, Obdobi, Castka) VALUES ('%1', %2, %3)")
                                        .arg(QString::fromUtf8(name))
                                        .arg(202601 + i % 3)
                                        .arg(i % 4 == 0 ? QStringLiteral("Null") : QString::number(0.5 * (i % 5)))))
                << name << db->lastError().description.toStdString();
        }
        // Row 20 has neither name nor amount, so Null takes part in the sorts by Nazev too.
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Osoby (Nazev, Obdobi) VALUES (Null, 202602)")));
    }

    // The IDs in the order SQLite gives them, and in the order a recordset holds them.
    QList<int> sqliteOrder(const QString& sql)
    {
        QList<int> ids;
        // The SQL runs with its ORDER BY in place, so the database does the sorting.
        auto st = db->query(sql);
        while (st && st->next())
            ids << st->value(0).toInt();
        return ids;
    }
    QList<int> recordsetOrder(const QString& sql)
    {
        QList<int> ids;
        auto rs = open(sql);
        for (rs->MoveFirst(); rs && !rs->isEOF(); rs->MoveNext())
            ids << rs->value(0).toInt();
        return ids;
    }
};

// Every term ends with the ID, so that no two rows are level and both orders are one.
TEST_F(ResultOrderRows, RowsComeInTheOrderSqliteGivesThem)
{
    // The IIf terms mix kinds within one column: IIf(ID > 10, Nazev, ID) gives a number for rows 1
    // to 10 and a text after that, so the name 202603 of row 12 must sort as a text, behind those
    // numbers.
    const char* orders[] = {
        "Nazev, ID",
        "Nazev DESC, ID",
        "Obdobi, Nazev, ID",
        "Obdobi DESC, Castka, ID DESC",
        "Castka DESC, Nazev DESC, ID",
        "IIf(ID > 10, Nazev, ID), ID",        // numbers before texts
        "IIf(ID > 10, Castka, Nazev) DESC, ID", // texts, numbers, then Null
        "Nazev & 'x', ID",
        "Obdobi DESC, ID DESC",
        "ID DESC",
        "Castka, ID",
    };
    for (const char* order : orders) {
        const QString sql = QStringLiteral("SELECT ID, Nazev, Obdobi FROM Osoby ORDER BY %1").arg(QString::fromUtf8(order));
        // For a refused statement there is no in-memory sort, and the comparison would prove
        // nothing.
        ASSERT_TRUE(ResultOrder::of(sql).isValid()) << order;
        const QList<int> expected = sqliteOrder(sql);
        // Without the count, two empty lists would pass as equal.
        ASSERT_EQ(expected.size(), 20) << order;
        EXPECT_EQ(recordsetOrder(sql), expected) << order;
    }
}

// One or two terms of one kind are sorted by their keys, more terms cell by cell; two Null terms
// more change nothing, so both ways must give one order, level rows (equal names, equal
// periods) staying in the order they were read.
TEST_F(ResultOrderRows, LevelRowsKeepTheirOrderSortedByKeysAsCellByCell)
{
    const char* orders[] = {"Nazev", "Nazev DESC", "Obdobi", "Obdobi DESC, Nazev", "Nazev, Obdobi DESC"};
    for (const char* order : orders) {
        const QString sql = QStringLiteral("SELECT ID, Nazev, Obdobi FROM Osoby ORDER BY %1").arg(QString::fromUtf8(order));
        const QList<int> keyed = recordsetOrder(sql);
        ASSERT_EQ(keyed.size(), 20) << order;
        EXPECT_EQ(keyed, recordsetOrder(sql + QStringLiteral(", Null, Null"))) << order;
    }
    const QList<int> byPeriod = recordsetOrder(QStringLiteral("SELECT ID FROM Osoby ORDER BY Obdobi"));
    const QList<int> read = recordsetOrder(QStringLiteral("SELECT ID FROM Osoby"));
    QList<int> expected;
    // Builds the stable order by hand: for each period in turn, its IDs as the unsorted read gave
    // them. 202601 takes 3, 6, 9 and so on to 18; 202602 takes 1, 4, 7 and so on to 19, and also
    // 20. Row 20 has its own condition because it was inserted with 202602, while the formula
    // would give 202603.
    for (const int period : {202601, 202602, 202603})
        for (const int id : read)
            if ((id <= 19 && 202601 + id % 3 == period) || (id == 20 && period == 202602))
                expected << id;
    EXPECT_EQ(byPeriod, expected);
}

TEST_F(ResultOrderRows, HiddenColumnsNeverShowAndRowsStillWriteBack)
{
    auto rs = open(QStringLiteral("SELECT * FROM Osoby ORDER BY Nazev DESC, ID"),
                   RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::Optimistic));
    ASSERT_TRUE(rs);
    // The sort term travels as a fifth column, but only the table's own four may be seen.
    ASSERT_EQ(rs->fieldCount(), 4);
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("kvr_order1")), -1);
    // Nazev DESC puts Žába first, as Ž follows Z.
    rs->MoveFirst();
    EXPECT_EQ(rs->value(QStringLiteral("Nazev")).toString(), QStringLiteral("Žába"));
    ASSERT_TRUE(rs->setValue(QStringLiteral("Nazev"), QStringLiteral("Žížala")));
    ASSERT_TRUE(rs->Update()) << rs->lastError().description.toStdString();
    // A separate query reads the table, so the count shows that the change went beyond the
    // recordset's own copy of the row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM Osoby WHERE Nazev = 'Žížala'")).toInt(), 1);
}

} // namespace
