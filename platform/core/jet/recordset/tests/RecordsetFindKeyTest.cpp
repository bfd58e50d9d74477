/*
 * Looks up rows of an in-memory recordset by column name and typed value. FindKey reports a miss
 * by setting NoMatch and going to end of file while still returning true; false is kept for a call
 * that can't be carried out, such as one naming an unknown column. Each test opens its own
 * recordset, so no cursor or error carries over between tests.
 */
#include "platform/core/jet/recordset/tests/MemoryRows.h"

#include <gtest/gtest.h>

using namespace jet;

TEST(RecordsetFindKey, FindsByTypedValueFromTheFirstRowWhateverTheCursor)
{
    auto t = rstest::open();
    Recordset& rs = *t.rs;
    // Starting on the last row shows that the search begins at the top: going on from here would
    // miss ID 3.
    rs.MoveLast();
    struct Case {
        QString column;
        QVariant value;
        int id;   // 0: no row
    };
    const Case cases[] = {
        {QStringLiteral("ID"), 3, 3},
        {QStringLiteral("ID"), 3.0, 3},
        {QStringLiteral("Name"), QStringLiteral("CHATA"), 3},   // text compares case-blind
        {QStringLiteral("Name"), QStringLiteral("Ch*"), 0},     // no wildcards
        {QStringLiteral("Name"), QStringLiteral("O'Brien"), 0},
        {QStringLiteral("GroupID"), QVariant(), 2},             // Null finds Null
        {QStringLiteral("GroupID"), 20, 4},
        {QStringLiteral("Castka"), QVariant::fromValue(vb::Currency::fromDouble(3.25)), 3},
        {QStringLiteral("Datum"), QDate(2024, 4, 5), 4},
        {QStringLiteral("ID"), 99, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(rs.FindKey(c.column, c.value)) << c.column.toStdString() << ' ' << rs.lastError().description.toStdString();
        EXPECT_EQ(rs.NoMatch(), c.id == 0) << c.column.toStdString();
        // The next case starts from the end of file this leaves, so the Null lookup after the
        // O'Brien miss finds row 2 from there.
        if (c.id == 0)
            EXPECT_TRUE(rs.isEOF());
        else
            EXPECT_EQ(rs.value(QStringLiteral("ID")).toInt(), c.id) << c.column.toStdString();
    }
}

TEST(RecordsetFindKey, ApostrophesStayInsideTheValueAndUnknownColumnsFail)
{
    auto rows = rstest::sampleRows();
    rows.push_back(rstest::row(6, QStringLiteral("O'Brien' OR 'a'='a"), 30, 1, QDate(2024, 6, 1)));
    auto t = rstest::open(rows);
    Recordset& rs = *t.rs;
    ASSERT_TRUE(rs.FindKey(QStringLiteral("Name"), QStringLiteral("O'Brien' OR 'a'='a")));
    EXPECT_EQ(rs.value(QStringLiteral("ID")).toInt(), 6);
    // If the value were pasted into a criteria string, 'a'='a' would hold for every row and give a
    // match; taken as plain text it equals no name.
    ASSERT_TRUE(rs.FindKey(QStringLiteral("Name"), QStringLiteral("x' OR 'a'='a")));
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_FALSE(rs.FindKey(QStringLiteral("Nikde"), 1));
    EXPECT_EQ(rs.lastError().number, err::FieldNotFound);
}

TEST(RecordsetFindKey, EmptyRecordsetIsAMiss)
{
    auto t = rstest::open({});
    ASSERT_TRUE(t.rs->FindKey(QStringLiteral("ID"), 1));
    EXPECT_TRUE(t.rs->NoMatch());
    EXPECT_TRUE(t.rs->isEOF());
}
