// Reads held under one shared lock: another workstation's writer still gets through, this
// handle's writes are committed as they are made, and what others commit is read again.
#include "platform/core/jet/recordset/tests/RecordsetDatabaseFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <atomic>
#include <sqlite3.h>
#include <thread>

namespace {

// Another workstation: its own handle on the same file.
class Station {
public:
    Station(const QString& file, int busyMs)
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        sqlite3_busy_timeout(db_, busyMs);
    }
    ~Station() { sqlite3_close_v2(db_); }
    int exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    int name(int id)
    {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT Val FROM T WHERE ID = ?", -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, id);
        const int value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

class ReadHold : public kvrtest::RecordsetDatabaseFixture {
protected:
    void SetUp() override
    {
        createDatabase({"CREATE TABLE T (ID LONG CONSTRAINT PK PRIMARY KEY, Val LONG)", "INSERT INTO T VALUES (1, 10)",
                        "INSERT INTO T VALUES (2, 20)"});
        file = db->fileName();
    }
    // One load: a recordset read whole, as the entity collections read theirs.
    int load(int id)
    {
        auto rs = open(QStringLiteral("SELECT Val FROM T WHERE ID = %1").arg(id), jet::RecordsetOptions::ado());
        return rs && !rs->isEOF() ? rs->value(0).toInt() : -1;
    }
    QString file;
};

} // namespace

TEST_F(ReadHold, TheLockIsHeldBetweenLoadsAndGivenUpAtTheEnd)
{
    Station other(file, 0);
    db->beginRead();
    EXPECT_EQ(load(1), 10);
    // The other station may read, but not commit, while the loads hold the lock.
    EXPECT_EQ(other.name(1), 10);
    ASSERT_EQ(other.exec("BEGIN; UPDATE T SET Val = 11 WHERE ID = 1"), SQLITE_OK);
    EXPECT_EQ(other.exec("COMMIT"), SQLITE_BUSY);
    db->endRead();
    EXPECT_EQ(other.exec("COMMIT"), SQLITE_OK);
    EXPECT_EQ(load(1), 11);
}

TEST_F(ReadHold, AWriterAtAnotherStationWaitsOnlyBriefly)
{
    db->beginRead();
    EXPECT_EQ(load(1), 10);
    std::atomic<int> result{-1};
    std::thread writer([&] {
        Station other(file, 10000);
        result = other.exec("UPDATE T SET Val = 12 WHERE ID = 1");
    });
    // The loads go on under the scope; a lock held for the whole scope would keep the writer
    // waiting until its timeout.
    QElapsedTimer loads;
    loads.start();
    while (result == -1 && loads.elapsed() < 30000)
        load(2);
    writer.join();
    EXPECT_EQ(result, SQLITE_OK);
    EXPECT_EQ(load(1), 12);   // the next load within the scope reads the commit
    db->endRead();
}

TEST_F(ReadHold, WritesWithinTheScopeAreCommittedAtOnce)
{
    Station other(file, 2000);
    db->beginRead();
    EXPECT_EQ(load(1), 10);
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 13 WHERE ID = 1")));
    EXPECT_EQ(other.name(1), 13);
    EXPECT_EQ(load(1), 13);

    // A recordset's own write-back.
    auto rs = open(QStringLiteral("SELECT * FROM T ORDER BY ID"), jet::RecordsetOptions::ado());
    ASSERT_TRUE(rs);
    ASSERT_TRUE(rs->setValue(QStringLiteral("Val"), 14));
    ASSERT_TRUE(rs->Update());
    EXPECT_EQ(other.name(1), 14);

    // A transaction of the program's own within the scope commits when it says so.
    EXPECT_EQ(load(2), 20);
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 21 WHERE ID = 2")));
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(other.name(2), 21);
    EXPECT_EQ(load(2), 21);
    db->endRead();
    EXPECT_EQ(db->transactionDepth(), 0);
}

TEST_F(ReadHold, CommitsOfOthersMoveTheDataGeneration)
{
    Station other(file, 2000);
    const quint64 before = db->dataGeneration();
    EXPECT_EQ(db->dataGeneration(), before);   // nothing changed: the same generation
    ASSERT_EQ(other.exec("UPDATE T SET Val = 15 WHERE ID = 1"), SQLITE_OK);
    const quint64 after = db->dataGeneration();
    EXPECT_NE(after, before);
    EXPECT_EQ(db->dataGeneration(), after);
    ASSERT_EQ(other.exec("UPDATE T SET Val = 16 WHERE ID = 1"), SQLITE_OK);
    EXPECT_NE(db->dataGeneration(), after);
}

TEST_F(ReadHold, CompactWithinTheScopeGivesTheLockUp)
{
    db->beginRead();
    EXPECT_EQ(load(1), 10);
    ASSERT_TRUE(db->compact()) << db->lastError().description.toStdString();
    EXPECT_EQ(load(1), 10);
    db->endRead();
    Station other(file, 0);
    EXPECT_EQ(other.exec("UPDATE T SET Val = 17 WHERE ID = 1"), SQLITE_OK);
}
