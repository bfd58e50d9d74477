// A copy of an open file's pages holds what was committed when it was read: not another
// station's write still under way, and nothing of a transaction of its own handle.
#include "platform/core/jet/tests/JetFixture.h"
#include "platform/core/jet/PageCopy.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/TestFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

class PageCopyTest : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        run({"CREATE TABLE T (ID LONG CONSTRAINT PK PRIMARY KEY, Val LONG)", "INSERT INTO T VALUES (1, 10)"});
    }

    // The copy written into a file of its own; its value of row 1 (-1 when it is no data file).
    int copiedValue(const QString& name)
    {
        const QString path = kvrtest::path(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        jet::Error error;
        EXPECT_TRUE(jet::PageCopy::copy(*db, [&](const char* data, qint64 size) { return out.write(data, size) == size; }, &error))
            << error.description.toStdString();
        out.close();
        auto copy = jet::Database::open(path);
        auto rows = copy ? copy->query(QStringLiteral("SELECT Val FROM T WHERE ID = 1")) : nullptr;
        return rows && rows->next() ? rows->value(0).toInt() : -1;
    }
};

} // namespace

TEST_F(PageCopyTest, TheCopyHoldsWhatWasCommitted)
{
    kvrtest::OtherStation other(db->fileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}), QString());
    EXPECT_EQ(copiedValue(QStringLiteral("copy1.mdb")), 10);
    ASSERT_EQ(other.Commit(), QString());
    EXPECT_EQ(copiedValue(QStringLiteral("copy2.mdb")), 11);
    EXPECT_EQ(db->transactionDepth(), 0);
    // The handle writes on after its copy.
    run({"UPDATE T SET Val = 12 WHERE ID = 1"});
}

TEST_F(PageCopyTest, NoCopyWithinATransactionNorAfterTheSinkStops)
{
    ASSERT_TRUE(db->beginTrans());
    run({"UPDATE T SET Val = 11 WHERE ID = 1"});
    jet::Error error;
    qint64 copied = 0;
    const auto count = [&](const char*, qint64 size) { return (copied += size) > 0; };
    EXPECT_FALSE(jet::PageCopy::copy(*db, count, &error));
    EXPECT_TRUE(error);
    EXPECT_EQ(copied, 0);
    ASSERT_TRUE(db->rollbackTrans());

    EXPECT_FALSE(jet::PageCopy::copy(*db, [](const char*, qint64) { return false; }, &error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(jet::PageCopy::copy(*db, count, &error));
    EXPECT_EQ(copied, QFileInfo(db->fileName()).size());
    run({"UPDATE T SET Val = 12 WHERE ID = 1"});
}
