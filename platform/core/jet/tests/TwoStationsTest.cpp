// Two workstations on one data file: a transaction takes the file's write lock before it reads,
// waits for another station's write, and a write held longer than the wait is refused in the
// clerk's words with nothing lost.
#include "platform/core/jet/tests/JetFixture.h"
#include "platform/testsupport/OtherStation.h"
#include "platform/testsupport/OtherStationProcess.h"
#include "platform/testsupport/ScriptedPrompt.h"
#include "platform/core/prompt/Prompt.h"


namespace {

class TwoStations : public JetTest {
protected:
    void SetUp() override
    {
        JetTest::SetUp();
        run({"CREATE TABLE T (ID LONG CONSTRAINT PK PRIMARY KEY, Val LONG)", "INSERT INTO T VALUES (1, 10)",
             "INSERT INTO T VALUES (2, 20)"});
    }
    void TearDown() override { jet::Database::setLockWait(wait); }

    int val(int id) { return scalar(QStringLiteral("SELECT Val FROM T WHERE ID = %1").arg(id)).toInt(); }

    const int wait = jet::Database::lockWait();
};

bool isBusyMessage(const jet::Error& error)
{
    return error.number == 3260
        && error.description == QString::fromUtf8("Soubor dat právě zapisuje jiná pracovní stanice. Nic nebylo ztraceno, "
                                                  "zkuste to prosím za chvíli znovu.");
}

} // namespace

TEST_F(TwoStations, ATransactionThatReadsBeforeItWritesWaitsForTheOtherStationAndReadsItsWork)
{
    kvrtest::OtherStation other(db->fileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}), QString());
    other.CommitAfter(300);
    ASSERT_TRUE(db->beginTrans()) << db->lastError().description.toStdString();
    // Read under the lock: the other station's work is there, and what is written on it stays.
    const int read = val(1);
    EXPECT_EQ(read, 11);
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = %1 WHERE ID = 2").arg(read + 100)))
        << db->lastError().description.toStdString();
    ASSERT_TRUE(db->commitTrans()) << db->lastError().description.toStdString();
    EXPECT_EQ(db->transactionDepth(), 0);
    EXPECT_EQ(other.Value(QStringLiteral("SELECT Val FROM T WHERE ID = 2")), QStringLiteral("111"));
}

TEST_F(TwoStations, AWriteHeldLongerThanTheWaitIsRefusedInCzechAndNothingIsLost)
{
    jet::Database::setLockWait(100);
    kvrtest::OtherStation other(db->fileName());
    ASSERT_EQ(other.Hold({QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}), QString());
    EXPECT_FALSE(db->beginTrans());
    EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    EXPECT_EQ(db->transactionDepth(), 0);
    // A single statement outside a transaction waits and is refused the same way.
    EXPECT_FALSE(db->execute(QStringLiteral("UPDATE T SET Val = 21 WHERE ID = 2")));
    EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    ASSERT_EQ(other.Commit(), QString());
    // The other station's work stands; this one's is done again once the file is free.
    EXPECT_EQ(val(1), 11);
    EXPECT_EQ(val(2), 20);
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 21 WHERE ID = 2")));
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(val(2), 21);
}

// The commit waits for readers to leave the file; one that stays longer leaves the transaction
// rolled back, not open to swallow the handle's later work.
TEST_F(TwoStations, ACommitThatCannotHaveTheFileIsRolledBack)
{
    jet::Database::setLockWait(100);
    kvrtest::OtherStation other(db->fileName());
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 12 WHERE ID = 1")));
    ASSERT_EQ(other.HoldRead(QStringLiteral("SELECT * FROM T")), QString());
    EXPECT_FALSE(db->commitTrans());
    EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    EXPECT_EQ(db->transactionDepth(), 0);
    other.Rollback();
    EXPECT_EQ(val(1), 10);
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 13 WHERE ID = 1")));
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(other.Value(QStringLiteral("SELECT Val FROM T WHERE ID = 1")), QStringLiteral("13"));
}

// Inner levels roll back alone; the outermost commits what they kept.
TEST_F(TwoStations, NestedLevelsInsideTheLockedTransaction)
{
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 30 WHERE ID = 1")));
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 40 WHERE ID = 2")));
    ASSERT_TRUE(db->rollbackTrans());
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (3, 50)")));
    ASSERT_TRUE(db->commitTrans());
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(column(QStringLiteral("SELECT Val FROM T ORDER BY ID")), (QVariantList{30, 20, 50}));
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM T")));
    ASSERT_TRUE(db->rollbackTrans());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Count(*) FROM T")).toInt(), 3);
    EXPECT_FALSE(db->rollbackTrans());
    EXPECT_EQ(db->lastError().number, 3034);
}

// A file that a statement reads through a link stays free for the station that writes it (it
// may be this process's own other handle).
TEST_F(TwoStations, AFileReadThroughALinkIsNotLockedByATransaction)
{
    const QString linked = kvrtest::path(QStringLiteral("druhy.mdb"));
    {
        auto second = jet::Database::create(linked);
        ASSERT_TRUE(second);
        ASSERT_TRUE(second->execute(QStringLiteral("CREATE TABLE U (ID LONG, Val LONG)")));
        ASSERT_TRUE(second->execute(QStringLiteral("INSERT INTO U VALUES (1, 5)")));
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT Val FROM U IN '%1'").arg(linked)).toInt(), 5);
    ASSERT_TRUE(db->beginTrans());
    const int read = scalar(QStringLiteral("SELECT Val FROM U IN '%1'").arg(linked)).toInt();
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = %1 WHERE ID = 1").arg(10 + read)));
    kvrtest::OtherStation linkedWriter(linked, 0);
    EXPECT_EQ(linkedWriter.Hold({QStringLiteral("UPDATE U SET Val = 6")}), QString());
    // The file itself is locked all the same.
    kvrtest::OtherStation writer(db->fileName(), 0);
    EXPECT_NE(writer.Hold(), QString());
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(linkedWriter.Commit(), QString());
    EXPECT_EQ(val(1), 15);
}

namespace {

// Counts the waits the engine tells of while a test runs.
class WaitNotices {
public:
    WaitNotices() { jet::Database::setWaitNotice([this] { ++count; }); }
    ~WaitNotices() { jet::Database::setWaitNotice({}); }
    int count = 0;
};

} // namespace

// The work of a transaction that another station's write kept from beginning is refused at once:
// it neither waits again statement by statement nor writes outside the transaction, even when
// the file comes free meanwhile.
TEST_F(TwoStations, WorkWhoseTransactionCouldNotBeginIsRefusedWithoutWaitingAgain)
{
    jet::Database::setLockWait(400);
    WaitNotices notices;
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(db->fileName(), {QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}), QString());
    EXPECT_FALSE(db->beginTrans());
    EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    EXPECT_EQ(notices.count, 1);
    db->refuseWork();
    const QString writes[] = {QStringLiteral("UPDATE T SET Val = 21 WHERE ID = 2"), QStringLiteral("INSERT INTO T VALUES (3, 30)")};
    for (const QString& write : writes) {
        EXPECT_FALSE(db->execute(write)) << write.toStdString();
        EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    }
    EXPECT_FALSE(db->beginTrans());
    EXPECT_EQ(notices.count, 1);
    ASSERT_EQ(other.Release(), QString());
    // Free now, the refused work still writes nothing.
    EXPECT_FALSE(db->execute(writes[0]));
    EXPECT_TRUE(isBusyMessage(db->lastError())) << db->lastError().description.toStdString();
    db->endRefusal();
    EXPECT_EQ(column(QStringLiteral("SELECT Val FROM T ORDER BY ID")), (QVariantList{11, 20}));
    ASSERT_TRUE(db->execute(writes[0])) << db->lastError().description.toStdString();
    EXPECT_EQ(val(2), 21);
}

// A wait is told once it has lasted a moment, and a write that comes free soon goes through.
TEST_F(TwoStations, AWaitForAnotherProcessIsToldAndEndsWhenItsWriteEnds)
{
    WaitNotices notices;
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(db->fileName(), {QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}), QString());
    other.ReleaseAfter(600);
    const bool written = db->execute(QStringLiteral("UPDATE T SET Val = 22 WHERE ID = 2"));
    ASSERT_EQ(other.Release(), QString());
    ASSERT_TRUE(written) << db->lastError().description.toStdString();
    EXPECT_EQ(notices.count, 1);
    EXPECT_EQ(column(QStringLiteral("SELECT Val FROM T ORDER BY ID")), (QVariantList{11, 22}));
}

// Opening while another station writes with the file to itself: the clerk is told that, in Czech.
TEST_F(TwoStations, OpeningDuringAnotherStationsExclusiveWriteSaysSo)
{
    jet::Database::setLockWait(300);
    const QString file = db->fileName();
    db.reset();
    kvrtest::OtherStationProcess other;
    ASSERT_EQ(other.Hold(file, {QStringLiteral("UPDATE T SET Val = 11 WHERE ID = 1")}, true), QString());
    jet::Error error;
    EXPECT_FALSE(jet::Database::open(file, &error));
    EXPECT_TRUE(isBusyMessage(error)) << error.description.toStdString();
    ASSERT_EQ(other.Release(), QString());
    db = jet::Database::open(file, &error);
    ASSERT_TRUE(db) << error.description.toStdString();
    EXPECT_EQ(val(1), 11);
}

// A box that only tells something waits for the end of the transaction, so that another
// station takes the lock at once while the clerk reads it; the boxes come in their order with
// their help topics, after a commit or a rollback, however deeply the transaction nested.
TEST_F(TwoStations, ABoxOfATransactionIsShownAfterItEndsWithTheFileFree)
{
    prompt::setHelpHandler([](int) {});
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "commit" : "rollback");
        auto& shown = kvrtest::prompt();
        shown.clear();
        QStringList locks;
        shown.whileShown([&] { locks = kvrtest::LocksAtOnce({db->fileName()}); });
        ASSERT_TRUE(db->beginTrans());
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE T SET Val = 12 WHERE ID = 1")));
        {
            const prompt::HelpTopic topic(7);
            prompt::msgBox(QStringLiteral("První"), prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Export"));
        }
        ASSERT_TRUE(db->beginTrans());
        prompt::error(QStringLiteral("Druhá"));
        ASSERT_TRUE(db->commitTrans());
        EXPECT_TRUE(shown.shown().empty());
        ASSERT_TRUE(commit ? db->commitTrans() : db->rollbackTrans());

        EXPECT_EQ(locks, QStringList{QString()});
        EXPECT_EQ(shown.texts(), QStringList({QStringLiteral("První"), QStringLiteral("Druhá")}));
        ASSERT_EQ(shown.shown().size(), 2u);
        EXPECT_EQ(shown.shown()[0].helpTopic, 7);
        EXPECT_EQ(shown.shown()[0].icon, prompt::Icon::Exclamation);
        EXPECT_EQ(shown.shown()[1].title, QStringLiteral("Chyba"));
        EXPECT_EQ(val(1), commit ? 12 : 10);
    }
    prompt::setHelpHandler({});
}

// A question decides what is written and is asked as it comes; the boxes kept before it wait
// for the transaction's end still, in their order.
TEST_F(TwoStations, AQuestionInATransactionIsAskedAtOnceAndTheBoxesWaitForItsEnd)
{
    auto& shown = kvrtest::prompt();
    ASSERT_TRUE(db->beginTrans());
    prompt::msgBox(QStringLiteral("Vynecháno"));
    shown.answer(prompt::Answer::No);
    EXPECT_FALSE(prompt::ask(QStringLiteral("Pokračovat ?")));
    prompt::msgBox(QStringLiteral("Konec"));
    EXPECT_EQ(shown.texts(), QStringList({QStringLiteral("Pokračovat ?")}));
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(shown.texts(), QStringList({QStringLiteral("Pokračovat ?"), QStringLiteral("Vynecháno"), QStringLiteral("Konec")}));
}
