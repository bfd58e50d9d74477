/*
 * Checks how a cursor moves over in-memory rows and what it reports on the way: end flags,
 * positions, record counts, bookmarks, fields and events. The options given to rstest::open pick
 * the object model, and the same rows give different positions, counts and type codes under ADO
 * and DAO. Clones share their rows with the original but keep a cursor of their own. Within a test
 * the steps build on where the step before left the cursor, so their order matters.
 */
#include "platform/core/jet/recordset/tests/MemoryRows.h"

#include <gtest/gtest.h>

using namespace jet;
using rstest::ids;

TEST(RecordsetNavigation, EmptySetIsAtBothEndsAndRefusesRelativeMoves)
{
    auto t = rstest::open({});
    Recordset& rs = *t.rs;
    EXPECT_TRUE(rs.isBOF());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_TRUE(rs.MoveFirst());
    EXPECT_TRUE(rs.MoveLast());
    // The absolute moves above succeed on an empty set, but a relative move needs a row to start
    // from.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_EQ(rs.lastError().number, err::NoCurrentRecord);
    EXPECT_FALSE(rs.MovePrevious());
    EXPECT_FALSE(rs.value(QStringLiteral("ID")).isValid());
    EXPECT_EQ(rs.lastError().number, err::NoCurrentRecord);
    // Both end flags are set here and the position reads -2; past the last row of a filled set it
    // is -3, as the next test shows.
    EXPECT_EQ(rs.AbsolutePosition(), -2);
}

TEST(RecordsetNavigation, OneRowWalksToEachEndAndBack)
{
    auto t = rstest::open({rstest::row(7, QStringLiteral("Ivan"), 1, 1, QDate(2024, 1, 1))});
    Recordset& rs = *t.rs;
    EXPECT_FALSE(rs.isBOF());
    EXPECT_FALSE(rs.isEOF());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_TRUE(rs.MoveNext());
    EXPECT_TRUE(rs.isEOF());
    EXPECT_FALSE(rs.isBOF());
    EXPECT_EQ(rs.AbsolutePosition(), -3);
    // Stepping onto the end succeeded, but a second step fails and leaves the cursor there, so one
    // MovePrevious is enough to reach row 7 again. The same holds at the other end below.
    EXPECT_FALSE(rs.MoveNext());
    EXPECT_TRUE(rs.MovePrevious());
    EXPECT_EQ(rs.value(0).toInt(), 7);
    EXPECT_TRUE(rs.MovePrevious());
    EXPECT_TRUE(rs.isBOF());
    EXPECT_FALSE(rs.MovePrevious());
    EXPECT_TRUE(rs.MoveNext());
    // The column is called Name; the lower-case spelling finds it too.
    EXPECT_EQ(rs.value(QStringLiteral("name")).toString(), QStringLiteral("Ivan"));
}

TEST(RecordsetNavigation, MoveAndAbsolutePositionCountFromEachObjectModelsBase)
{
    auto ado = rstest::open();
    // Counted from the current row: 1 + 2 lands on row 3.
    EXPECT_TRUE(ado.rs->Move(2));
    EXPECT_EQ(ado.rs->value(0).toInt(), 3);
    EXPECT_EQ(ado.rs->AbsolutePosition(), 3);
    // Counted from the first row instead of the current one: 1 + 1 is row 2, where a move from row
    // 3 would give 4.
    EXPECT_TRUE(ado.rs->Move(1, BookmarkEnum::First));
    EXPECT_EQ(ado.rs->value(0).toInt(), 2);
    // Ten rows on from row 2 is past the five there are; the move stops at end of file and still
    // counts as a success.
    EXPECT_TRUE(ado.rs->Move(10));
    EXPECT_TRUE(ado.rs->isEOF());
    // ADO positions run from 1, so 0 names no row.
    EXPECT_FALSE(ado.rs->setAbsolutePosition(0));
    EXPECT_TRUE(ado.rs->setAbsolutePosition(5));
    EXPECT_EQ(ado.rs->value(0).toInt(), 5);

    // DAO counts from 0: position 4 is the fifth row, and past the end the position is -1, not -3.
    auto dao = rstest::open(rstest::sampleRows(), RecordsetOptions::dao());
    EXPECT_EQ(dao.rs->AbsolutePosition(), 0);
    EXPECT_TRUE(dao.rs->setAbsolutePosition(4));
    EXPECT_EQ(dao.rs->value(0).toInt(), 5);
    dao.rs->MoveNext();
    EXPECT_EQ(dao.rs->AbsolutePosition(), -1);
}

TEST(RecordsetNavigation, RecordCountIsKnownWhenEachObjectModelKnowsIt)
{
    // A forward-only ADO cursor answers -1, count unknown, even after MoveLast. DAO dynasets and
    // snapshots count the rows reached so far, 1 at open and 5 once MoveLast has been through
    // them, while a table-type recordset knows all 5 at once.
    struct Case {
        RecordsetOptions options;
        int atOpen;
        int afterMoveLast;
    };
    const Case cases[] = {
        {RecordsetOptions::ado(), 5, 5},
        {RecordsetOptions::ado(CursorTypeEnum::ForwardOnly, LockTypeEnum::ReadOnly), -1, -1},
        {RecordsetOptions::dao(RecordsetTypeEnum::Dynaset), 1, 5},
        {RecordsetOptions::dao(RecordsetTypeEnum::Snapshot), 1, 5},
        {RecordsetOptions::dao(RecordsetTypeEnum::Table), 5, 5},
    };
    for (const Case& c : cases) {
        auto t = rstest::open(rstest::sampleRows(), c.options);
        EXPECT_EQ(t.rs->RecordCount(), c.atOpen) << int(c.options.api) << int(c.options.daoType);
        t.rs->MoveLast();
        EXPECT_EQ(t.rs->RecordCount(), c.afterMoveLast) << int(c.options.api) << int(c.options.daoType);
    }
}

TEST(RecordsetNavigation, ForwardOnlyRefusesToGoBack)
{
    auto t = rstest::open(rstest::sampleRows(), RecordsetOptions::dao(RecordsetTypeEnum::ForwardOnly));
    EXPECT_TRUE(t.rs->MoveNext());
    EXPECT_FALSE(t.rs->MovePrevious());
    EXPECT_EQ(t.rs->lastError().number, err::NotSupported);
    // The refused step back leaves the cursor on row 2.
    EXPECT_EQ(t.rs->value(0).toInt(), 2);
}

TEST(RecordsetNavigation, BookmarksSurviveFilterAndSortAndWorkInClones)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    rs.Move(2);
    // Taken before the sort and the filter, so it has to name the row itself: an index of 2 would
    // point at some other row once the view changes.
    const QVariant third = rs.Bookmark();
    ASSERT_TRUE(rs.setSort(QStringLiteral("Name DESC")));
    ASSERT_TRUE(rs.setFilter(QStringLiteral("GroupID = 10")));
    ASSERT_TRUE(rs.setBookmark(third));
    EXPECT_EQ(rs.value(0).toInt(), 3);

    auto clone = rs.Clone();
    ASSERT_TRUE(clone);
    EXPECT_EQ(ids(*clone), QList<int>({1, 2, 3, 4, 5}));   // a clone starts without filter and sort
    // The clone takes a bookmark that came from the original.
    ASSERT_TRUE(clone->setBookmark(third));
    EXPECT_EQ(clone->value(QStringLiteral("Name")).toString(), QStringLiteral("Chata"));

    rs.setFilter(QStringLiteral("GroupID = 20"));
    // Row 3 belongs to group 10. The new filter hides it, so its bookmark is refused although the
    // row still exists.
    EXPECT_FALSE(rs.setBookmark(third));
    EXPECT_EQ(rs.lastError().number, err::InvalidBookmark);
    EXPECT_FALSE(rs.setBookmark(QVariant(999.0)));
}

TEST(RecordsetNavigation, ClonesKeepTheirOwnCursorOverSharedRows)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    auto clone = rs.Clone();
    clone->MoveLast();
    EXPECT_EQ(rs.value(0).toInt(), 1);
    EXPECT_EQ(clone->value(0).toInt(), 5);

    // A change made through one cursor is seen through the other.
    rs.setValue(QStringLiteral("Name"), QStringLiteral("Hrádek"));
    ASSERT_TRUE(rs.Update());
    clone->MoveFirst();
    EXPECT_EQ(clone->value(QStringLiteral("Name")).toString(), QStringLiteral("Hrádek"));

    // A row deleted in the clone leaves the original; its cursor stays where it was.
    rs.Move(2);
    clone->MoveFirst();
    ASSERT_TRUE(clone->Delete());
    // With row 1 gone, ID 3 has become the second row instead of the third, so the cursor must
    // follow the row and not its index.
    EXPECT_EQ(rs.value(0).toInt(), 3);
    EXPECT_EQ(ids(rs), QList<int>({2, 3, 4, 5}));
}

TEST(RecordsetNavigation, FieldsByNameAndPositionWithTheirTypes)
{
    auto t = rstest::open();
    RecordsetFields fields = t.rs->fields();
    EXPECT_EQ(fields.Count(), 5);
    // Brackets and letter case are ignored in the lookup, while Name() gives the column's own
    // spelling.
    EXPECT_EQ(fields[QStringLiteral("[castka]")].Name(), QStringLiteral("Castka"));
    EXPECT_EQ(fields[3].Value().value<vb::Currency>(), vb::Currency::fromDouble(100.5));
    // Type() speaks the object model's own codes: ADO numbers here, DataType values for the same
    // Castka column in the DAO recordset below.
    EXPECT_EQ(fields[QStringLiteral("Castka")].Type(), 6);
    EXPECT_EQ(fields[QStringLiteral("Name")].Type(), 202);
    EXPECT_EQ(fields[QStringLiteral("Name")].DefinedSize(), 50);

    auto dao = rstest::open(rstest::sampleRows(), RecordsetOptions::dao());
    EXPECT_EQ(dao.rs->fields()[QStringLiteral("Castka")].Type(), int(DataType::Currency));
    EXPECT_EQ(dao.rs->fields()[QStringLiteral("Datum")].Type(), int(DataType::Date));

    // An unknown name gives an invalid field object whose value is invalid too, and the error is
    // left on the recordset.
    RecordsetField missing = fields[QStringLiteral("Nic")];
    EXPECT_FALSE(missing.isValid());
    EXPECT_FALSE(missing.Value().isValid());
    EXPECT_EQ(t.rs->lastError().number, err::FieldNotFound);
    // Five fields have positions 0 to 4, so 5 is one too far.
    EXPECT_FALSE(fields[5].isValid());
    EXPECT_TRUE(fields[QStringLiteral("ID")].isValid());
}

TEST(RecordsetNavigation, EventsReportMovesAndChanges)
{
    auto t = rstest::open();
    QList<EventReasonEnum> moves;
    QList<EventReasonEnum> changes;
    QObject::connect(t.rs.get(), &Recordset::MoveComplete,
                     [&](EventReasonEnum r, EventStatusEnum*) { moves << r; });
    QObject::connect(t.rs.get(), &Recordset::RecordChangeComplete,
                     [&](EventReasonEnum r, int, EventStatusEnum*) { changes << r; });
    t.rs->MoveNext();
    t.rs->MoveLast();
    t.rs->Delete();
    // Deleting the current row reports a change but no move, so the list of moves ends with
    // MoveLast.
    EXPECT_EQ(moves, QList<EventReasonEnum>({EventReasonEnum::MoveNext, EventReasonEnum::MoveLast}));
    EXPECT_EQ(changes, QList<EventReasonEnum>({EventReasonEnum::Delete}));
}
