/*
 * Checks when Requery may keep the rows a recordset already holds and when it has to read them
 * again. The tests write through the recordset itself, another recordset, an SQL statement, a
 * second SQLite connection or a transaction that is then rolled back, and look at what the requery
 * shows. Where the way it got there matters, source->loads tells: 1 is the opening load alone. In
 * each case the rows must match the table as it stands after the write.
 */
#include "platform/core/jet/recordset/tests/RecordsetDatabaseFixture.h"

#include <sqlite3.h>

using namespace jet;

namespace {

class RecordsetRequery : public kvrtest::RecordsetDatabaseFixture {
protected:
    void SetUp() override
    {
        createDatabase({"CREATE TABLE Osoby (ID COUNTER NOT NULL, Jmeno TEXT(20), RowGUID TEXT(32))",
                        "CREATE UNIQUE INDEX PrimaryKey ON Osoby (ID) WITH PRIMARY",
                        "INSERT INTO Osoby (Jmeno, RowGUID) VALUES ('Hrad', 'A1')",
                        "INSERT INTO Osoby (Jmeno, RowGUID) VALUES ('Čáp', 'B2')"});
    }

    // Hides the fixture's own open, so the recordsets in these tests are counted and share one
    // cursor and lock type.
    std::shared_ptr<Recordset> open(const QString& sql = QStringLiteral("SELECT * FROM Osoby"))
    {
        return openCounted(sql, RecordsetOptions::ado(CursorTypeEnum::Static, LockTypeEnum::Optimistic));
    }

    static void add(Recordset& rs, const QString& name, const QString& guid)
    {
        ASSERT_TRUE(rs.AddNew());
        rs.setValue(QStringLiteral("Jmeno"), name);
        rs.setValue(QStringLiteral("RowGUID"), guid);
        ASSERT_TRUE(rs.Update()) << rs.lastError().description.toStdString();
    }

    // Find also returns true when nothing matches, leaving the cursor at end of file, so both are
    // tested. After a hit the cursor stays on the row, and callers may read its fields.
    static bool found(Recordset& rs, const QString& guid)
    {
        rs.MoveFirst();
        return rs.Find(QStringLiteral("RowGUID = '%1'").arg(guid)) && !rs.isEOF();
    }

};

TEST_F(RecordsetRequery, RowsWrittenOnlyByTheRecordsetItselfAreKept)
{
    auto rs = open();
    ASSERT_TRUE(rs);
    add(*rs, QStringLiteral("Dům"), QStringLiteral("C3"));
    rs->MoveFirst();
    ASSERT_TRUE(rs->Delete(AffectEnum::Current));
    ASSERT_TRUE(rs->Requery());
    // A plain SELECT * over the table keeps its rows after its own writes even without an ORDER
    // BY; with a WHERE or a computed column it does not, as the last test shows.
    EXPECT_EQ(source->loads, 1);
    // Two rows at the start, C3 added and A1 deleted, leaves B2 and C3.
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_FALSE(found(*rs, QStringLiteral("A1")));
    ASSERT_TRUE(found(*rs, QStringLiteral("C3")));
    EXPECT_EQ(rs->value(QStringLiteral("ID")).toInt(), 3);   // the autonumber the table gave
}

TEST_F(RecordsetRequery, ChangesByOthersAreReadAgain)
{
    auto rs = open();
    ASSERT_TRUE(rs);
    auto other = open();
    ASSERT_TRUE(other);
    add(*other, QStringLiteral("Dům"), QStringLiteral("C3"));
    ASSERT_TRUE(rs->Requery());
    EXPECT_TRUE(found(*rs, QStringLiteral("C3")));

    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Osoby SET RowGUID = 'X9' WHERE RowGUID = 'A1'")));
    ASSERT_TRUE(rs->Requery());
    EXPECT_TRUE(found(*rs, QStringLiteral("X9")));

    // A second connection to the file, as another process would write.
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(db->fileName().toUtf8().constData(), &outside), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(outside, "DELETE FROM Osoby WHERE ID = 2", nullptr, nullptr,
                           nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(outside);
    sqlite3_close(outside);
    ASSERT_TRUE(rs->Requery());
    // Of X9, B2 and C3 the outside connection deleted B2, the row with ID 2.
    EXPECT_EQ(rs->RecordCount(), 2);
    EXPECT_FALSE(found(*rs, QStringLiteral("B2")));
}

TEST_F(RecordsetRequery, RolledBackWritesAreGoneAfterRequery)
{
    auto rs = open();
    ASSERT_TRUE(rs);
    // The nested pass rolls back the inner transaction and commits the outer one, so the new row
    // must be gone although the last call was a commit.
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested);
        ASSERT_TRUE(db->beginTrans());
        if (nested) {
            ASSERT_TRUE(db->beginTrans());
        }
        add(*rs, QStringLiteral("Dům"), QStringLiteral("C3"));
        ASSERT_TRUE(db->rollbackTrans());
        if (nested) {
            ASSERT_TRUE(db->commitTrans());
        }
        // The recordset added C3 itself, so keeping its own writes without noticing the rollback
        // would still show a row the table no longer has.
        ASSERT_TRUE(rs->Requery());
        EXPECT_EQ(rs->RecordCount(), 2);
        EXPECT_FALSE(found(*rs, QStringLiteral("C3")));
    }
    // A full rollback issued as SQL.
    ASSERT_TRUE(db->executeNative(QStringLiteral("BEGIN")));
    add(*rs, QStringLiteral("Dům"), QStringLiteral("C3"));
    // This rollback doesn't go through rollbackTrans, so the requery has to notice it without that
    // call.
    ASSERT_TRUE(db->executeNative(QStringLiteral("ROLLBACK")));
    ASSERT_TRUE(rs->Requery());
    EXPECT_FALSE(found(*rs, QStringLiteral("C3")));
}

TEST_F(RecordsetRequery, OwnWritesWithoutAnOrderAreReadAgain)
{
    // Without ORDER BY, where SQLite puts a row is its own choice: only a load can tell.
    for (const char* sql : {"SELECT * FROM Osoby WHERE RowGUID <> 'C3'", "SELECT ID, Jmeno & '' AS J, RowGUID FROM Osoby"}) {
        SCOPED_TRACE(sql);
        auto rs = open(QString::fromUtf8(sql));
        ASSERT_TRUE(rs);
        ASSERT_TRUE(rs->Requery());
        EXPECT_EQ(source->loads, 1);   // nothing changed: kept
        // The first SELECT leaves C3 out, so the new row won't show there, yet a load is expected
        // all the same.
        add(*rs, QStringLiteral("Ať"), QStringLiteral("C3"));
        ASSERT_TRUE(rs->Requery());
        EXPECT_EQ(source->loads, 2);
        // Clears the row away so that the next SELECT starts from the same two rows.
        ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Osoby WHERE RowGUID = 'C3'")));
    }
    auto ordered = open(QStringLiteral("SELECT * FROM Osoby ORDER BY Jmeno"));
    add(*ordered, QStringLiteral("Ať"), QStringLiteral("C3"));
    ASSERT_TRUE(ordered->Requery());
    // Ať sorts before Čáp and Hrad, so the order puts it first although it was added last.
    ordered->MoveFirst();
    EXPECT_EQ(ordered->value(QStringLiteral("RowGUID")).toString(), QStringLiteral("C3"));
}

} // namespace
