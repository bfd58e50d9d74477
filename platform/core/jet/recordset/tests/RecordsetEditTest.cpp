/*
 * Checks the editing rules of a recordset over rows held in memory, without a database. A test
 * compares what the recordset shows with source->rows(), which stands for what was written back,
 * and may change those rows itself to play another writer. ADO and DAO options differ in how an
 * edit starts, what a move does to it and where the cursor stands after AddNew; batch mode holds
 * changes back until UpdateBatch. The expected numbers rest on the five sample rows with IDs 1 to
 * 5.
 */
#include "platform/core/jet/recordset/tests/MemoryRows.h"

#include <gtest/gtest.h>

using namespace jet;
using rstest::ids;

TEST(RecordsetEdit, AddNewStandsOnTheNewRowInAdoAndKeepsTheRowInDao)
{
    auto ado = rstest::open();
    // Off the first row, so that staying on the new row cannot be mistaken for a return to the
    // start.
    ado.rs->Move(1);
    ASSERT_TRUE(ado.rs->AddNew());
    EXPECT_EQ(ado.rs->EditMode(), EditModeEnum::Add);
    ASSERT_TRUE(ado.rs->setValue(QStringLiteral("Name"), QStringLiteral("Ivan")));
    ASSERT_TRUE(ado.rs->Update());
    EXPECT_EQ(ado.rs->EditMode(), EditModeEnum::None);
    EXPECT_EQ(ado.rs->value(QStringLiteral("ID")).toInt(), 6);   // the autonumber is there after Update
    EXPECT_EQ(ado.rs->RecordCount(), 6);
    ASSERT_EQ(ado.source->rows().size(), 6u);
    EXPECT_EQ(ado.source->rows().back().value(1).toString(), QStringLiteral("Ivan"));

    auto dao = rstest::open(rstest::sampleRows(), RecordsetOptions::dao());
    dao.rs->MoveNext();
    // In DAO an assignment needs Edit() or AddNew() first; without one it is refused and nothing
    // changes.
    EXPECT_FALSE(dao.rs->setValue(QStringLiteral("Name"), QStringLiteral("x")));
    EXPECT_EQ(dao.rs->lastError().number, err::UpdateWithoutEdit);
    ASSERT_TRUE(dao.rs->AddNew());
    dao.rs->setValue(QStringLiteral("Name"), QStringLiteral("Ivan"));
    ASSERT_TRUE(dao.rs->Update());
    // After Update the cursor is back on ID 2, where it stood before AddNew. The new row has to be
    // reached through LastModified().
    EXPECT_EQ(dao.rs->value(0).toInt(), 2);
    ASSERT_TRUE(dao.rs->setBookmark(dao.rs->LastModified()));
    EXPECT_EQ(dao.rs->value(0).toInt(), 6);
}

TEST(RecordsetEdit, AssignmentConvertsToTheFieldTypeAndChecksIt)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    ASSERT_TRUE(rs.setValue(QStringLiteral("Castka"), 12.345678));
    // Currency keeps four decimals: 12.345678 is 123456.78 ten-thousandths and is rounded to
    // 123457.
    EXPECT_EQ(rs.value(QStringLiteral("Castka")).value<vb::Currency>(), vb::Currency::fromRaw(123457));
    EXPECT_EQ(rs.EditMode(), EditModeEnum::InProgress);
    EXPECT_FALSE(rs.setValue(QStringLiteral("Name"), QString(51, u'x')));
    EXPECT_EQ(rs.lastError().number, err::FieldTooSmall);
    EXPECT_FALSE(rs.setValue(QStringLiteral("GroupID"), QStringLiteral("abc")));
    EXPECT_EQ(rs.lastError().number, err::TypeMismatch);
    EXPECT_FALSE(rs.setValue(QStringLiteral("ID"), 77));
    EXPECT_EQ(rs.lastError().number, err::FieldNotUpdatable);
    // The three refused assignments did not end the edit that the amount began. Cancelling drops
    // that amount, and the field shows 100.5 again.
    ASSERT_TRUE(rs.CancelUpdate());
    EXPECT_EQ(rs.value(QStringLiteral("Castka")).value<vb::Currency>(), vb::Currency::fromDouble(100.5));
}

// Without an Update, the same move has opposite results: ADO writes the edit to the source, DAO
// drops it and still reports a successful move.
TEST(RecordsetEdit, MovingOffAnEditSavesItInAdoAndDropsItInDao)
{
    auto ado = rstest::open();
    ado.rs->setValue(QStringLiteral("Name"), QStringLiteral("Zámek"));
    ASSERT_TRUE(ado.rs->MoveNext());
    EXPECT_EQ(ado.source->rows()[0].value(1).toString(), QStringLiteral("Zámek"));

    auto dao = rstest::open(rstest::sampleRows(), RecordsetOptions::dao());
    ASSERT_TRUE(dao.rs->Edit());
    dao.rs->setValue(QStringLiteral("Name"), QStringLiteral("Zámek"));
    ASSERT_TRUE(dao.rs->MoveNext());
    dao.rs->MovePrevious();
    EXPECT_EQ(dao.rs->value(QStringLiteral("Name")).toString(), QStringLiteral("Hrad"));
    EXPECT_EQ(dao.source->rows()[0].value(1).toString(), QStringLiteral("Hrad"));
}

TEST(RecordsetEdit, DeleteLeavesTheCursorOnTheGapUntilItMoves)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    rs.Move(1);
    ASSERT_TRUE(rs.Delete());
    EXPECT_FALSE(rs.isEOF());
    // The deleted row keeps its place under the cursor: not the end, but no value to read either,
    // and reading it sets RecordDeleted.
    EXPECT_FALSE(rs.value(0).isValid());
    EXPECT_EQ(rs.lastError().number, err::RecordDeleted);
    ASSERT_TRUE(rs.MoveNext());
    // MoveNext leads from the gap to ID 3, the row right after the deleted one, and does not skip
    // it.
    EXPECT_EQ(rs.value(0).toInt(), 3);
    rs.MoveLast();
    ASSERT_TRUE(rs.Delete());
    // The last row, ID 5, is gone, so moving off its gap reaches the end.
    ASSERT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(ids(rs), QList<int>({1, 3, 4}));
    EXPECT_EQ(t.source->rows().size(), 3u);
}

TEST(RecordsetEdit, ReadOnlyRecordsetsRefuseChanges)
{
    // Two ways to a read-only recordset: by the lock type in ADO, by the Snapshot type in DAO.
    for (const auto& options : {RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::ReadOnly),
                                RecordsetOptions::dao(RecordsetTypeEnum::Snapshot)}) {
        auto t = rstest::open(rstest::sampleRows(), options);
        EXPECT_FALSE(t.rs->AddNew());
        EXPECT_EQ(t.rs->lastError().number, err::ReadOnly);
        EXPECT_FALSE(t.rs->Delete());
        EXPECT_FALSE(t.rs->Edit());
        EXPECT_EQ(t.source->rows().size(), 5u);
    }
}

TEST(RecordsetEdit, BatchModeKeepsChangesUntilUpdateBatch)
{
    auto t = rstest::open(rstest::sampleRows(),
                          RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    Recordset& rs = *t.rs;
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Hradec"));
    rs.Update();
    rs.MoveNext();
    rs.Delete();
    rs.AddNew();
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Nový"));
    rs.Update();
    EXPECT_TRUE(rs.value(0).isNull());   // no autonumber before the batch is sent
    EXPECT_EQ(t.source->rows().size(), 5u);
    EXPECT_EQ(t.source->rows()[0].value(1).toString(), QStringLiteral("Hrad"));

    ASSERT_TRUE(rs.UpdateBatch()) << rs.lastError().description.toStdString();
    EXPECT_EQ(rs.value(0).toInt(), 6);
    // Five rows, one deleted and one added, make five again, so the checks below look at which
    // rows they are: ID 3 has moved up to index 1 and the new row is last.
    ASSERT_EQ(t.source->rows().size(), 5u);
    EXPECT_EQ(t.source->rows()[0].value(1).toString(), QStringLiteral("Hradec"));
    EXPECT_EQ(t.source->rows()[1].value(0).toInt(), 3);
    EXPECT_EQ(t.source->rows()[4].value(1).toString(), QStringLiteral("Nový"));
    ASSERT_TRUE(rs.setFilter(FilterGroupEnum::PendingRecords));
    // Once sent, the changes no longer count as pending, so the filter finds no rows.
    EXPECT_TRUE(rs.isEOF());
}

TEST(RecordsetEdit, CancelBatchRestoresEveryPendingRow)
{
    auto t = rstest::open(rstest::sampleRows(),
                          RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    Recordset& rs = *t.rs;
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Hradec"));
    rs.MoveNext();   // saves the edit into the batch
    rs.Delete();
    rs.AddNew();
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Nový"));
    rs.Update();
    ASSERT_TRUE(rs.CancelBatch());
    // The deleted ID 2 is back in its place and the added row is gone; the edited name is checked
    // below.
    EXPECT_EQ(ids(rs), QList<int>({1, 2, 3, 4, 5}));
    rs.MoveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("Name")).toString(), QStringLiteral("Hrad"));
    EXPECT_EQ(t.source->rows().size(), 5u);
}

TEST(RecordsetEdit, ChangedUnderneathIsRefusedAndNamedAConflict)
{
    auto t = rstest::open(rstest::sampleRows(),
                          RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::BatchOptimistic));
    Recordset& rs = *t.rs;
    t.source->rows()[0][1] = QStringLiteral("Cizí");   // someone else's change
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Můj"));
    // The move only puts the edit into the batch. The conflict with the source comes to light at
    // UpdateBatch.
    rs.MoveNext();
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Čápek"));
    rs.Update();
    // One refused row makes the whole call return false, but the batch is not undone: the second
    // row has been written.
    EXPECT_FALSE(rs.UpdateBatch());
    EXPECT_EQ(rs.lastError().number, err::WriteConflict);
    EXPECT_EQ(t.source->rows()[0].value(1).toString(), QStringLiteral("Cizí"));
    EXPECT_EQ(t.source->rows()[1].value(1).toString(), QStringLiteral("Čápek"));   // the others went
    ASSERT_TRUE(rs.setFilter(FilterGroupEnum::ConflictingRecords));
    EXPECT_EQ(ids(rs), QList<int>({1}));
    rs.MoveFirst();
    // Original is the value as first read, underlying the one the source holds now. The difference
    // between them is the conflict.
    EXPECT_EQ(rs.OriginalValue(1).toString(), QStringLiteral("Hrad"));
    EXPECT_EQ(rs.UnderlyingValue(1).toString(), QStringLiteral("Cizí"));
    ASSERT_TRUE(rs.Resync(AffectEnum::Current));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("Cizí"));
}

TEST(RecordsetEdit, RequeryReadsTheSourceAgainWithSortAndFilterKept)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    rs.setSort(QStringLiteral("Name"));
    rs.setFilter(QStringLiteral("GroupID Is Not Null"));
    // Added straight to the source, so the recordset learns of it only by Requery.
    t.source->rows().push_back(rstest::row(9, QStringLiteral("Bota"), 30, 1, QDate(2024, 6, 1)));
    int resets = 0;
    QObject::connect(&rs, &Recordset::viewReset, [&] { ++resets; });
    ASSERT_TRUE(rs.Requery());
    // The new Bota passes the filter and sorts first by name. IDs 2 and 5 stay hidden by the
    // filter, which Requery has kept.
    EXPECT_EQ(ids(rs), QList<int>({9, 4, 1, 3}));
    // At least one reset must be signalled, so that a view reads its rows again; more than one is
    // allowed.
    EXPECT_GE(resets, 1);
}
