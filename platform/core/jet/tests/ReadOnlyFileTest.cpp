// A data file whose read-write open is refused (a share mounted for reading, a file system that
// cannot write in place, no right to write) is opened for reading, with the reason in Czech, and
// a write to it is refused in Czech.
#include "platform/core/jet/Database.h"
#include "platform/core/jet/EngineMessages.h"
#include "platform/core/jet/tests/JetFixture.h"
#include "platform/testsupport/TestFiles.h"

#include <QDir>
#include <QFile>
#include <cerrno>

namespace {

class ReadOnlyFile : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        run({"CREATE TABLE T (ID LONG CONSTRAINT PK PRIMARY KEY, Val LONG)", "INSERT INTO T VALUES (1, 10)"});
        file = db->fileName();
        db.reset();
    }
    void TearDown() override { jet::Database::setWriteCheck({}); }

    QString file;
};

} // namespace

TEST_F(ReadOnlyFile, ARefusedWriteOpenIsReadWithItsReasonAndWritesAreRefusedInCzech)
{
    const struct {
        int refusal;
        const char* reason;
    } cases[] = {
        {EOPNOTSUPP, "souborový systém, na kterém leží, zápis nedovoluje"},
        {EROFS, "disk je připojen jen pro čtení"},
        {EACCES, "nemáte právo do něj zapisovat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        jet::Database::setWriteCheck([&c](const QString&) { return c.refusal; });
        jet::Error error;
        db = jet::Database::open(file, &error);
        ASSERT_TRUE(db) << error.description.toStdString();
        EXPECT_EQ(db->readOnlyReason(), QString::fromUtf8(c.reason));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Val FROM T WHERE ID = 1")).toInt(), 10);
        ASSERT_TRUE(db->beginTrans());
        EXPECT_FALSE(db->execute(QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")));
        EXPECT_EQ(db->lastError().number, jet::err::DiskIO);
        EXPECT_TRUE(db->lastError().description.startsWith(QStringLiteral("Soubor dat "))) << db->lastError().description.toStdString();
        EXPECT_TRUE(db->lastError().description.contains(QString::fromUtf8("lze jen číst")));
        db->rollbackTrans();
        db.reset();
    }
    jet::Database::setWriteCheck({});
    db = jet::Database::open(file);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->readOnlyReason(), QString());
    EXPECT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")));
}

// The reason for a refusal the system names otherwise still says that it refused.
TEST(ReadOnlyReason, EveryRefusalIsToldInCzech)
{
    EXPECT_EQ(jet::messages::readOnlyReason(EPERM), QString::fromUtf8("nemáte právo do něj zapisovat"));
    EXPECT_TRUE(jet::messages::readOnlyReason(EIO).startsWith(QString::fromUtf8("systém zápis odmítl: ")));
    EXPECT_EQ(jet::messages::readOnly(QStringLiteral("/srv/a.mdb"), QStringLiteral("x")),
              QString::fromUtf8("Soubor dat /srv/a.mdb lze jen číst (x). Změny v něm nelze ukládat."));
}

// A writer that ended in the middle of a save left its journal beside the file, and the file can
// only be read, so the journal cannot be rolled back: the clerk is told so in one message naming
// the journal, not that the file cannot be opened and can be read at once.
TEST_F(ReadOnlyFile, AStaleJournalOfAFileThatCanOnlyBeReadIsNamed)
{
    const QString stale = kvrtest::path(QStringLiteral("stale.mdb"));
    kvrtest::copyWithStaleJournal(file, stale, "UPDATE T SET Val = 11;");

    jet::Database::setWriteCheck([](const QString&) { return EACCES; });
    jet::Error error;
    db = jet::Database::open(stale, &error);
    QString message = error.description;
    if (db) {
        auto rows = db->query(QStringLiteral("SELECT Val FROM T"));
        if (rows) {
            EXPECT_FALSE(rows->next());
            message = rows->error().description;
        } else {
            message = db->lastError().description;
        }
    }
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(stale + QStringLiteral("-journal")))) << message.toStdString();
    EXPECT_FALSE(message.contains(QString::fromUtf8("lze jen číst"))) << message.toStdString();
}
