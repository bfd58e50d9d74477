/*
 * Checks how cDataGridCols loads the column set of a grid and user, copies the defaults of user 0
 * for a user who has none, and saves changes back. SetUp stores the defaults, Set prepares a
 * collection without loading it, and each test then compares the columns held with the rows of
 * DataGrids, read by plain SQL through the base fixture. The totals expected from CountRows build
 * on the four rows stored by SetUp, so a row added there changes them.
 */
#include "KVRZaklad/core/tests/DataGridFixture.h"
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRZaklad/core/grid/cDataGridCols.h"

#include <gtest/gtest.h>

using namespace datagridtest;

namespace {


class DataGridColsTest : public DataGridTest {
protected:
    void SetUp() override
    {
        // Must come first, since it opens the connection and creates the table that the inserts
        // below need.
        DataGridTest::SetUp();
        // The first number is the user and the second the ItemID. User 0 owns the defaults, three
        // for kGrid and one for another grid, which must stay out of kGrid's sets.
        Insert(kGrid, {0, 1, QStringLiteral("DatumVystaveni"), QStringLiteral("Vystaveno"), true, 1080, true});
        Insert(kGrid, {0, 2, QStringLiteral("Celkem"), QStringLiteral("Náklady"), true, 1080, true});
        Insert(kGrid, {0, 3, QStringLiteral("Popis"), QStringLiteral("Popis"), false, 2500, false});
        Insert(QStringLiteral("frmJiny"), {0, 1, QStringLiteral("X"), QStringLiteral("Jiný"), true, 500, false});
    }

    std::unique_ptr<cDataGridCols> Set(int user)
    {
        auto set = std::make_unique<cDataGridCols>();
        set->setConnection(connection);
        set->setGridName(kGrid);
        set->setUser(user);
        return set;
    }

    static QStringList Captions(const cDataGridCols& set)
    {
        QStringList captions;
        for (const auto& item : set)
            captions << cDataGridCols::Typed(item)->ColCaption();
        return captions;
    }
};

} // namespace

TEST_F(DataGridColsTest, NewColumnStartsEmpty)
{
    cDataGridCol col;
    EXPECT_EQ(col.ID(), 0);
    EXPECT_TRUE(col.NewRecord());
    // -1 stands for a column without a place in the grid, since 0 is already a valid position.
    EXPECT_EQ(col.GridColIndex(), -1);
    EXPECT_EQ(col.Key(), u'G' + col.RowGUID());
    EXPECT_FALSE(col.ColVisible());
    EXPECT_FALSE(col.MustShow());
    EXPECT_EQ(col.ColWidth(), 0.0f);
    EXPECT_EQ(col.ColAllign(), kvrGridColAllign_Left);
    EXPECT_EQ(col.DataField(), QString());

    auto set = Set(4);
    set->Add(set->CreateItem(), QString());
    const auto second = set->CreateItem();
    EXPECT_EQ(second->GridName(), kGrid);
    EXPECT_EQ(second->User(), 4);
    // The order offered is one past the columns held: one is held, so 2. The new column itself is
    // not added, and the count stays 1.
    EXPECT_EQ(second->ColOrder(), 2);
    EXPECT_EQ(set->Count(), 1);
}

TEST_F(DataGridColsTest, FirstLoadCopiesTheDefaultsToTheUser)
{
    auto set = Set(5);
    const auto events = entitytest::RecordEvents(*set);
    ASSERT_TRUE(set->LoadData());
    EXPECT_EQ(Captions(*set), (QStringList{QStringLiteral("Vystaveno"), QStringLiteral("Náklady"), QStringLiteral("Popis")}));
    ASSERT_FALSE(events->isEmpty());
    EXPECT_EQ(events->last(), QStringLiteral("DataLoad"));
    // Reading the defaults and copying them counts as one load, with a single DataLoad at its end.
    EXPECT_EQ(events->count(QStringLiteral("DataLoad")), 1);

    // The user's own rows now exist, with the ItemIDs and settings of the defaults.
    EXPECT_EQ(Values(QStringLiteral("ItemID"), QStringLiteral("[User]=5")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Values(QStringLiteral("ColWidth"), QStringLiteral("[User]=5")),
              (QStringList{QStringLiteral("1080"), QStringLiteral("1080"), QStringLiteral("2500")}));
    // The copy leaves the defaults in place: three for kGrid and one for the other grid.
    EXPECT_EQ(CountRows(QStringLiteral("[User]=0")), 4);
    for (const auto& item : *set) {
        const auto col = cDataGridCols::Typed(item);
        EXPECT_EQ(col->User(), 5);
        EXPECT_EQ(col->GridName(), kGrid);
        EXPECT_FALSE(col->NewRecord());
    }
    // Copying the defaults is not a change made by the user.
    EXPECT_FALSE(set->WasModify());

    // A later load reads the user's own rows and copies nothing.
    Insert(kGrid, {0, 4, QStringLiteral("VS"), QStringLiteral("VS")});
    auto again = Set(5);
    ASSERT_TRUE(again->LoadData());
    EXPECT_EQ(Captions(*again), Captions(*set));
    // The default added above with ItemID 4 does not reach user 5, who already has rows.
    EXPECT_EQ(CountRows(QStringLiteral("[User]=5")), 3);
    EXPECT_EQ(again->Item(1)->ID(), Values(QStringLiteral("ID"), QStringLiteral("[User]=5")).first().toInt());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(DataGridColsTest, LoadRules)
{
    // User 0 reads the defaults and copies nothing.
    auto defaults = Set(0);
    ASSERT_TRUE(defaults->LoadData());
    EXPECT_EQ(defaults->Count(), 3);
    EXPECT_EQ(CountRows(), 4);

    // A loaded set reads nothing, answers False and still tells DataLoad.
    const auto events = entitytest::RecordEvents(*defaults);
    // Differs from cBankovniUcty, whose repeated load answers True.
    EXPECT_FALSE(defaults->LoadData());
    EXPECT_EQ(*events, QStringList{QStringLiteral("DataLoad")});

    // The arguments replace the set's own grid and user.
    cDataGridCols set;
    set.setConnection(connection);
    // User 9 has no rows for this grid, so its one default is copied, which makes the fifth row
    // counted at the end of the test.
    ASSERT_TRUE(set.LoadData(QStringLiteral("frmJiny"), 9));
    EXPECT_EQ(set.GridName(), QStringLiteral("frmJiny"));
    EXPECT_EQ(set.User(), 9);
    EXPECT_EQ(Captions(set), QStringList{QStringLiteral("Jiný")});

    // Without a connection nothing happens; a grid without any rows gives an empty set.
    cDataGridCols bezSpojeni;
    const auto none = entitytest::RecordEvents(bezSpojeni);
    EXPECT_FALSE(bezSpojeni.LoadData(kGrid, 1));
    EXPECT_TRUE(none->isEmpty());
    cDataGridCols prazdna;
    prazdna.setConnection(connection);
    // Finding no rows is a success and not a failure, even though there are no defaults to copy.
    EXPECT_TRUE(prazdna.LoadData(QStringLiteral("frmNikde"), 3));
    EXPECT_EQ(prazdna.Count(), 0);
    EXPECT_EQ(CountRows(), 5);   // 4 + the copy for user 9
}

TEST_F(DataGridColsTest, EmptyValuesLoadWithTheirDefaults)
{
    Insert(QStringLiteral("frmPrazdny"), {0, 1, QString(), QString(), QVariant(), QVariant(), QVariant()});
    // Insert cannot leave ColOrder Null, since it falls back to ItemID, and ColAllign starts as 0
    // in Row, so both are emptied afterwards.
    ASSERT_TRUE(connection->Execute(
        QStringLiteral("UPDATE DataGrids SET ColOrder=NULL, ColAllign=NULL WHERE GridName='frmPrazdny'")));
    cDataGridCols set;
    set.setConnection(connection);
    ASSERT_TRUE(set.LoadData(QStringLiteral("frmPrazdny"), 0));
    ASSERT_EQ(set.Count(), 1);
    const auto col = set.Item(1);
    // Flags inserted as NULL load as True, the opposite of a new cDataGridCol, whose flags start
    // False.
    EXPECT_TRUE(col->ColVisible());
    EXPECT_TRUE(col->MustShow());
    EXPECT_EQ(col->ColOrder(), 0);
    EXPECT_EQ(col->ColAllign(), kvrGridColAllign_Left);
    EXPECT_EQ(col->ColWidth(), 0.0f);
    EXPECT_EQ(col->DataField(), QString());
}

TEST_F(DataGridColsTest, WidthsAndVisibilityAreSavedBack)
{
    auto set = Set(5);
    ASSERT_TRUE(set->LoadData());
    // Widths are set by grid position and not by order in the set. With columns 1 and 3 placed at
    // 0 and 1, setting the width at position 1 must reach Item(3).
    set->Item(1)->setGridColIndex(0);
    set->Item(3)->setGridColIndex(1);

    set->setColWidth(7, 999.0f);   // no column at that grid position
    EXPECT_FALSE(set->WasModify());
    set->setColWidth(1, 3000.0f);
    EXPECT_TRUE(set->WasModify());
    EXPECT_EQ(set->Item(3)->ColWidth(), 3000.0f);
    // Here 2 means the second column, although it was given no grid position.
    set->setSetVisible(2, false);
    EXPECT_FALSE(set->Item(2)->ColVisible());

    // An empty key, no item and True save all the columns held in one batch.
    ASSERT_TRUE(set->SaveData(QString(), nullptr, true));
    EXPECT_EQ(Values(QStringLiteral("ColWidth"), QStringLiteral("[User]=5")),
              (QStringList{QStringLiteral("1080"), QStringLiteral("1080"), QStringLiteral("3000")}));
    EXPECT_EQ(Values(QStringLiteral("ColVisible"), QStringLiteral("[User]=5 AND ItemID=2")), QStringList{QStringLiteral("false")});
    // Saving does not reset the mark, so it tells that the set was changed, not that changes are
    // still unsaved.
    EXPECT_TRUE(set->WasModify());

    // One column saved on its own is found by its row.
    set->Item(1)->setColCaption(QStringLiteral("Vystaveno dne"));
    ASSERT_TRUE(set->SaveData(set->Item(1)->Key()));
    EXPECT_EQ(Values(QStringLiteral("ColCaption"), QStringLiteral("[User]=5 AND ItemID=1")),
              QStringList{QStringLiteral("Vystaveno dne")});
}

TEST_F(DataGridColsTest, BatchWithAMissingRowWritesNothing)
{
    auto set = Set(5);
    ASSERT_TRUE(set->LoadData());
    ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE FROM DataGrids WHERE [User]=5 AND ItemID=2")));
    // All three columns get a new width, so any partial write would show in the two rows left.
    for (const auto& item : *set)
        cDataGridCols::Typed(item)->setColWidth(1234.0f);
    // One row missing fails the whole batch, and the other two keep 1080 and 2500.
    EXPECT_FALSE(set->SaveData(QString(), nullptr, true));
    EXPECT_EQ(Values(QStringLiteral("ColWidth"), QStringLiteral("[User]=5")),
              (QStringList{QStringLiteral("1080"), QStringLiteral("2500")}));

    cDataGridCols prazdna;
    prazdna.setConnection(connection);
    // An empty set has nothing to write and counts as saved.
    EXPECT_TRUE(prazdna.SaveData(QString(), nullptr, true));
}

TEST_F(DataGridColsTest, LookupsAndDelete)
{
    auto set = Set(0);
    ASSERT_TRUE(set->LoadData());
    const auto events = entitytest::RecordEvents(*set);
    // 0 and 4 lie just outside the positions 1 to 3, and the text is an unknown key. Item gives
    // null for them and Remove changes nothing.
    for (const QVariant& index : {QVariant(0), QVariant(4), QVariant(QStringLiteral("Gnic"))}) {
        EXPECT_EQ(set->Item(index), nullptr);
        set->Remove(index);
    }
    EXPECT_EQ(set->Count(), 3);
    EXPECT_EQ(set->FindByItemID(2)->ColCaption(), QStringLiteral("Náklady"));
    EXPECT_EQ(set->FindByItemID(42), nullptr);

    set->setGridName(QStringLiteral("frmJinde"));
    set->setUser(8);
    // A new grid or user on the set is passed on to the columns it already holds.
    EXPECT_EQ(set->Item(3)->GridName(), QStringLiteral("frmJinde"));
    EXPECT_EQ(set->Item(3)->User(), 8);

    set->ClearGridIndexs();
    // Clearing gives 0 and not the -1 of a new column.
    EXPECT_EQ(set->Item(2)->GridColIndex(), 0);

    EXPECT_FALSE(set->DeleteRecord(QStringLiteral("Gnic")));
    // Read before the delete, after which Item(1) is a different column.
    const int id = set->Item(1)->ID();
    EXPECT_TRUE(set->DeleteRecord(set->Item(1)->Key()));
    // The stored row still has the old grid and user, as the new ones were never saved, and it is
    // deleted all the same.
    EXPECT_EQ(CountRows(QStringLiteral("ID=%1").arg(id)), 0);
    EXPECT_EQ(set->Count(), 2);
    // Only the successful delete raised events; the lookups, the removals that found nothing and
    // the failed delete raised none.
    EXPECT_EQ(events->size(), 2);
    EXPECT_TRUE(events->at(0).startsWith(QStringLiteral("ItemRemoved")));
    EXPECT_TRUE(events->at(1).startsWith(QStringLiteral("ItemDeleted")));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
