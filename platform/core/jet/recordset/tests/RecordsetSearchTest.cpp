/*
 * Checks how a jet Recordset over a few in-memory rows filters, sorts, finds, seeks and exports
 * them. Each test opens its own sample set through rstest::open and mostly compares lists of IDs
 * or the ID of the current row, so a wrong row, a wrong order and a wrong position all show. Find
 * that ends at EOF or BOF is tested apart from the DAO searches, which report through NoMatch and
 * are opened with RecordsetOptions::dao. Steps within a test build on the cursor position left by
 * the step before.
 */
#include "platform/core/jet/recordset/tests/MemoryRows.h"

#include <gtest/gtest.h>

using namespace jet;
using rstest::ids;

namespace {

// Sets the filter and returns the IDs left, in cursor order. A refused filter is reported with its
// text and the recordset's error, but the helper goes on, so the caller's own comparison still
// runs.
QList<int> filtered(Recordset& rs, const QVariant& filter)
{
    EXPECT_TRUE(rs.setFilter(filter)) << filter.toString().toStdString() << rs.lastError().description.toStdString();
    return ids(rs);
}

} // namespace

TEST(RecordsetSearch, FilterTakesTheCriteriaFormsTheCallersWrite)
{
    auto t = rstest::open();
    struct Case {
        QString criteria;
        QList<int> ids;
    };
    // GroupID = Null must find the rows without a group, 2 and 5. Text ignores letter case but not
    // accents: 'CUKR' finds cukr, while 'Cap' does not find Čáp and 'c%' leaves it out. Dates
    // between # signs are month first, so the range runs from 1 March up to, but not including, 1
    // May 2024.
    const Case cases[] = {
        {QStringLiteral("ID=5"), {5}},
        {QStringLiteral("(ID)=5"), {5}},
        {QStringLiteral("((GroupID)=10)"), {1, 3}},
        {QStringLiteral("((GroupID) = Null)"), {2, 5}},
        {QStringLiteral("GroupID <> Null"), {1, 3, 4}},
        {QStringLiteral("Name LIKE 'c%'"), {3, 4}},
        {QStringLiteral("Name LIKE 'cu%'"), {4}},
        {QStringLiteral("Name = 'CUKR'"), {4}},
        {QStringLiteral("Name = 'Cap'"), {}},
        {QStringLiteral("GroupID = 10 OR GroupID = 20"), {1, 3, 4}},
        {QStringLiteral("GroupID = 10 AND Castka > 50"), {1}},
        {QStringLiteral("Datum >= #3/1/2024# AND Datum < #5/1/2024#"), {3, 4}},
        {QStringLiteral("Name = 'Nikdo'"), {}},
    };
    // The cases share one recordset, so each filter must replace the one before it: after ID=5 the
    // third case still finds rows 1 and 3.
    for (const Case& c : cases)
        EXPECT_EQ(filtered(*t.rs, c.criteria), c.ids) << c.criteria.toStdString();
    EXPECT_EQ(filtered(*t.rs, int(FilterGroupEnum::None)), QList<int>({1, 2, 3, 4, 5}));
}

TEST(RecordsetSearch, EmptyFilterResultIsAtEofAndBadCriteriaFail)
{
    auto t = rstest::open();
    // A filter that fits no row is still a success; only the empty cursor, with EOF and BOF both
    // true, tells of it.
    ASSERT_TRUE(t.rs->setFilter(QStringLiteral("ID = 99")));
    EXPECT_TRUE(t.rs->isEOF());
    EXPECT_TRUE(t.rs->isBOF());
    EXPECT_EQ(t.rs->RecordCount(), 0);
    // An unknown column, and below it a comparison without its right side, make setFilter itself
    // fail.
    EXPECT_FALSE(t.rs->setFilter(QStringLiteral("Nikde = 1")));
    EXPECT_NE(t.rs->lastError().number, 0);
    EXPECT_FALSE(t.rs->setFilter(QStringLiteral("ID = ")));
}

TEST(RecordsetSearch, FilterOnBookmarksAndPendingRows)
{
    auto t = rstest::open(rstest::sampleRows(), RecordsetOptions::ado(CursorTypeEnum::Static,
                                                                      LockTypeEnum::BatchOptimistic));
    Recordset& rs = *t.rs;
    // The cursor starts on row 1, so Move(1) stands on row 2.
    rs.Move(1);
    const QVariant second = rs.Bookmark();
    rs.MoveLast();
    const QVariant last = rs.Bookmark();
    // The bookmarks are given as 5, 2, but the rows come back in recordset order.
    EXPECT_EQ(filtered(rs, QVariantList{last, second}), QList<int>({2, 5}));
    // With the filter off the cursor is on the first row again, so Move(2) reaches row 3.
    rs.setFilter(int(FilterGroupEnum::None));
    rs.Move(2);
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Chalupa"));
    // Under BatchOptimistic the change stays pending after Update, which is what PendingRecords
    // picks out.
    rs.Update();
    EXPECT_EQ(filtered(rs, int(FilterGroupEnum::PendingRecords)), QList<int>({3}));
    EXPECT_EQ(rs.Filter().toInt(), int(FilterGroupEnum::PendingRecords));
}

TEST(RecordsetSearch, SortOrdersTextInCzechAndKeepsNullsFirst)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    struct Case {
        QString sort;
        QList<int> ids;
    };
    // In Czech order Č follows C and Ch follows H, so Chata comes after Hrad. GroupID ASC, ID DESC
    // gives 5 and 2 (Null), then 3 and 1 (10), then 4 (20). Rows 1 and 4 both have Castka 100.5,
    // so the later Datum puts 4 first. An empty sort text brings back the original order.
    const Case cases[] = {
        {QStringLiteral("Name"), {4, 2, 5, 1, 3}},          // cukr Čáp Dům Hrad Chata
        {QStringLiteral("Name DESC"), {3, 1, 5, 2, 4}},
        {QStringLiteral("GroupID ASC, ID DESC"), {5, 2, 3, 1, 4}},
        {QStringLiteral("Castka DESC, [Datum] DESC"), {4, 1, 2, 3, 5}},
        {QString(), {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rs.setSort(c.sort)) << c.sort.toStdString();
        EXPECT_EQ(ids(rs), c.ids) << c.sort.toStdString();
        EXPECT_EQ(rs.Sort(), c.sort);
    }
    EXPECT_FALSE(rs.setSort(QStringLiteral("Nikde")));
    EXPECT_EQ(rs.lastError().number, err::FieldNotFound);
}

TEST(RecordsetSearch, FindSkipsSearchesBothWaysAndStartsAtABookmark)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    // With no rows skipped the current row counts too, so row 1 is found where the cursor stands;
    // skipping one row moves on to row 3.
    ASSERT_TRUE(rs.Find(QStringLiteral("GroupID = 10")));
    EXPECT_EQ(rs.value(0).toInt(), 1);
    ASSERT_TRUE(rs.Find(QStringLiteral("GroupID = 10"), 1));
    EXPECT_EQ(rs.value(0).toInt(), 3);
    // Finding nothing is not an error: Find returns true and leaves the cursor at EOF, or at BOF
    // when it searches backward.
    ASSERT_TRUE(rs.Find(QStringLiteral("GroupID = 10"), 1));
    EXPECT_TRUE(rs.isEOF());

    rs.MoveLast();
    ASSERT_TRUE(rs.Find(QStringLiteral("GroupID = 10"), 0, SearchDirectionEnum::Backward));
    EXPECT_EQ(rs.value(0).toInt(), 3);
    ASSERT_TRUE(rs.Find(QStringLiteral("Castka = 999"), 0, SearchDirectionEnum::Backward));
    EXPECT_TRUE(rs.isBOF());

    rs.MoveFirst();
    rs.Move(3);
    const QVariant fourth = rs.Bookmark();
    rs.MoveFirst();
    // Row 1, the current one, has Castka 100.5 as well, so a result of 4 proves that the search
    // began at the bookmark.
    ASSERT_TRUE(rs.Find(QStringLiteral("Castka = 100.5"), 0, SearchDirectionEnum::Forward, fourth));
    EXPECT_EQ(rs.value(0).toInt(), 4);

    // From EOF without a start there is no current row to search from.
    rs.MoveLast();
    rs.MoveNext();
    EXPECT_FALSE(rs.Find(QStringLiteral("ID = 1")));
    EXPECT_EQ(rs.lastError().number, err::NoCurrentRecord);
}

TEST(RecordsetSearch, FindByEqualityUsesTheCurrentSortAndFollowsEdits)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    struct Case {
        QString criteria;
        int id;   // 0: not found
    };
    const Case cases[] = {
        {QStringLiteral("ID=4"), 4},
        {QStringLiteral("(ID) = 4"), 4},
        {QStringLiteral("Name LIKE 'CHATA'"), 3},
        {QStringLiteral("Name = 'dům'"), 5},
        {QStringLiteral("Name LIKE 'Ch%'"), 3},
        {QStringLiteral("ID = 42"), 0},
    };
    ASSERT_TRUE(rs.setSort(QStringLiteral("Name DESC")));
    // Each search begins at the first row of the Name DESC order, which is row 3, so a hit must
    // not depend on the ID order.
    for (const Case& c : cases) {
        rs.MoveFirst();
        ASSERT_TRUE(rs.Find(c.criteria)) << c.criteria.toStdString();
        EXPECT_EQ(rs.isEOF() ? 0 : rs.value(0).toInt(), c.id) << c.criteria.toStdString();
    }
    // The value index follows a changed row.
    rs.MoveFirst();
    // Row 2 is Čáp; once renamed to Sova it must be found under the new name only, whatever the
    // letter case.
    rs.Find(QStringLiteral("ID = 2"));
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Sova"));
    ASSERT_TRUE(rs.Update());
    rs.MoveFirst();
    rs.Find(QStringLiteral("Name = 'Čáp'"));
    EXPECT_TRUE(rs.isEOF());
    rs.MoveFirst();
    rs.Find(QStringLiteral("Name = 'SOVA'"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
}

TEST(RecordsetSearch, DaoFindSetsNoMatchAndKeepsTheRowWhenNothingMatches)
{
    auto t = rstest::open(rstest::sampleRows(), RecordsetOptions::dao());
    Recordset& rs = *t.rs;
    // Like takes * as its wildcard here. Čáp in row 2 does not match C*, so the first hit is row
    // 3.
    ASSERT_TRUE(rs.FindFirst(QStringLiteral("Name Like 'C*'")));
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.value(0).toInt(), 3);
    ASSERT_TRUE(rs.FindNext(QStringLiteral("Name Like 'C*'")));
    EXPECT_EQ(rs.value(0).toInt(), 4);
    // A search without a hit still returns true. NoMatch reports it and the cursor stays on row 4,
    // where Find would have gone to EOF.
    ASSERT_TRUE(rs.FindNext(QStringLiteral("Name Like 'C*'")));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.value(0).toInt(), 4);
    ASSERT_TRUE(rs.FindLast(QStringLiteral("GroupID = 10")));
    EXPECT_EQ(rs.value(0).toInt(), 3);
    ASSERT_TRUE(rs.FindPrevious(QStringLiteral("GroupID = 10")));
    EXPECT_EQ(rs.value(0).toInt(), 1);
    ASSERT_TRUE(rs.FindFirst(QStringLiteral("GroupID Is Null")));
    EXPECT_EQ(rs.value(0).toInt(), 2);
}

TEST(RecordsetSearch, SeekFindsOnTheIndexOrder)
{
    auto t = rstest::open(rstest::sampleRows(), RecordsetOptions::dao(RecordsetTypeEnum::Table));
    Recordset& rs = *t.rs;
    // Seek needs a current index, so it fails before setIndex.
    EXPECT_FALSE(rs.Seek(QStringLiteral("="), {3}));
    ASSERT_TRUE(rs.setIndex(QStringLiteral("Name")));
    // The index also gives the recordset its order: cukr, Čáp, Dům, Hrad, Chata.
    EXPECT_EQ(ids(rs), QList<int>({4, 2, 5, 1, 3}));
    struct Case {
        QString op;
        QString key;
        int id;   // 0: NoMatch
    };
    // The keys are placed in that same order: 'E' lies between Dům and Hrad, so >= lands on Hrad
    // (1), < from Dům steps back to Čáp (2), and nothing follows Chata.
    const Case cases[] = {
        {QStringLiteral("="), QStringLiteral("hrad"), 1},
        {QStringLiteral("="), QStringLiteral("Hrádek"), 0},
        {QStringLiteral(">="), QStringLiteral("E"), 1},
        {QStringLiteral(">"), QStringLiteral("Dům"), 1},
        {QStringLiteral("<"), QStringLiteral("Dům"), 2},
        {QStringLiteral("<="), QStringLiteral("Dům"), 5},
        {QStringLiteral(">"), QStringLiteral("Chata"), 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rs.Seek(c.op, {c.key}));
        EXPECT_EQ(rs.NoMatch() ? 0 : rs.value(0).toInt(), c.id) << c.op.toStdString() << c.key.toStdString();
    }
    EXPECT_FALSE(rs.setIndex(QStringLiteral("Nic")));
}

TEST(RecordsetSearch, GetRowsAndGetStringReadFromTheCurrentRow)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    rs.Move(3);
    // -1 asks for all rows from the current one, 4, to the end. Fields may be given by name or by
    // position, and the result is indexed by field first, then by row.
    const auto rows = rs.GetRows(-1, {}, {QStringLiteral("ID"), 1});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], QVariantList({4, 5}));
    EXPECT_EQ(rows[1], QVariantList({QStringLiteral("cukr"), QStringLiteral("Dům")}));
    EXPECT_TRUE(rs.isEOF());
    rs.MoveFirst();
    // Reading two rows moves the cursor past them, to row 3.
    const auto two = rs.GetRows(2);
    ASSERT_EQ(two.size(), 5);
    EXPECT_EQ(two[0], QVariantList({1, 2}));
    EXPECT_EQ(rs.value(0).toInt(), 3);

    ASSERT_TRUE(rs.setFilter(QStringLiteral("ID <= 2")));
    // The row separator follows the last row too, and values are written in Czech form: 100,5 and
    // 15.1.2024.
    EXPECT_EQ(rs.GetString(-1, QStringLiteral("\t"), QStringLiteral("\r"), QStringLiteral("<null>")),
              QStringLiteral("1\tHrad\t10\t100,5\t15.1.2024\r2\tČáp\t<null>\t20\t1.2.2024\r"));
    EXPECT_TRUE(rs.isEOF());
}
