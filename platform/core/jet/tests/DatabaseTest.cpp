#include "platform/core/jet/tests/JetFixture.h"

#include <QFile>
#include <QFileInfo>

using jet::Database;
namespace err = jet::err;

TEST(JetDatabase, OpeningAndCreatingFailWithJetNumbers)
{
    const QString file = kvrtest::path(QStringLiteral("data.mdb"));
    jet::Error error;
    EXPECT_FALSE(Database::open(file, &error));
    EXPECT_EQ(error.number, err::FileNotFound);

    auto db = Database::create(file, &error);
    ASSERT_TRUE(db);
    EXPECT_FALSE(Database::create(file, &error));
    EXPECT_EQ(error.number, err::FileExists);
    // One handle per file: the ADO and the DAO side share it.
    EXPECT_EQ(Database::open(file).get(), db.get());

    QFile text(kvrtest::path(QStringLiteral("text.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("This is not a database file at all, just some text.\n").repeated(100));
    text.close();
    EXPECT_FALSE(Database::open(text.fileName(), &error));
    EXPECT_EQ(error.number, err::NotADatabase);
}

TEST_F(JetTest, NestedTransactionsRollBackOnlyTheInnerLevel)
{
    run({"CREATE TABLE T (ID LONG, Name TEXT(20))"});
    ASSERT_TRUE(db->beginTrans());
    run({"INSERT INTO T VALUES (1, 'vnější')"});
    ASSERT_TRUE(db->beginTrans());   // a DAO transaction inside an ADO one
    EXPECT_EQ(db->transactionDepth(), 2);
    run({"INSERT INTO T VALUES (2, 'vnitřní')"});
    ASSERT_TRUE(db->rollbackTrans());
    ASSERT_TRUE(db->commitTrans());
    EXPECT_EQ(column("SELECT ID FROM T"), QVariantList{1});

    EXPECT_FALSE(db->commitTrans());
    EXPECT_EQ(db->lastError().number, err::NoTransaction);

    ASSERT_TRUE(db->beginTrans());
    run({"INSERT INTO T VALUES (3, 'zpět')"});
    ASSERT_TRUE(db->rollbackTrans());
    EXPECT_EQ(column("SELECT ID FROM T"), QVariantList{1});
}

TEST_F(JetTest, CompactKeepsDataAndTheSchema)
{
    run({"CREATE TABLE T (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(20))",
         "CREATE INDEX Name ON T (Name)"});
    ASSERT_TRUE(db->beginTrans());
    for (int i = 0; i < 500; ++i)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T (Name) VALUES ('jméno %1')").arg(i % 10)));
    ASSERT_TRUE(db->commitTrans());
    run({"DELETE FROM T WHERE ID > 10"});
    const qint64 before = QFileInfo(db->fileName()).size();

    // Refused while a reader is open on the handle.
    {
        auto rows = db->query(QStringLiteral("SELECT * FROM T"));
        ASSERT_TRUE(rows && rows->next());
        EXPECT_FALSE(db->compact());
        EXPECT_EQ(db->lastError().number, err::DatabaseInUse);
    }
    ASSERT_TRUE(db->compact()) << db->lastError().description.toStdString();
    EXPECT_LT(QFileInfo(db->fileName()).size(), before);
    EXPECT_EQ(scalar("SELECT Count(*) FROM T").toInt(), 10);
    // The counter goes on after the highest number ever given.
    run({"INSERT INTO T (Name) VALUES ('nový')"});
    EXPECT_EQ(scalar("SELECT Max(ID) FROM T").toInt(), 501);
    EXPECT_TRUE(db->tableDefs().Item(QStringLiteral("T"))->Indexes().contains(QStringLiteral("Name")));
    EXPECT_TRUE(db->repair());
}

TEST(JetDatabase, DamagedFileGivesAClearError)
{
    const QString file = kvrtest::path(QStringLiteral("damaged.mdb"));
    {
        auto db = Database::create(file);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE T (ID LONG, Name TEXT(100))")));
        ASSERT_TRUE(db->beginTrans());
        for (int i = 0; i < 2000; ++i)
            ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (%1, 'řádek číslo %1 s trochou textu navíc')").arg(i)));
        ASSERT_TRUE(db->commitTrans());
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    // Scribble over the pages after the schema page.
    for (qint64 pos = 4096 * 2; pos < size; pos += 4096) {
        f.seek(pos);
        f.write(QByteArray(64, '\xA5'));
    }
    f.close();

    jet::Error error;
    auto db = Database::open(file, &error);
    if (db) {
        EXPECT_FALSE(db->repair());
        EXPECT_EQ(db->lastError().number, err::Corrupt);
    } else {
        EXPECT_EQ(error.number, err::Corrupt) << error.description.toStdString();
    }
    EXPECT_FALSE(Database::repairDatabase(file, &error));
    EXPECT_EQ(error.number, err::Corrupt);
}

// SQLite takes an empty or very short file for an empty database and writes into it: whatever its
// size, a file that is not a data file is refused and left as it was.
TEST(JetDatabase, AFileThatIsNoDataFileIsRefusedUnchanged)
{
    const QList<QByteArray> contents = {QByteArray(), QByteArray("ahoj"), QByteArray(99, 'x'),
                                        QByteArray("SQLite format 2").append('\0'), QByteArray(5000, '\0')};
    for (const QByteArray& content : contents) {
        const QString name = kvrtest::path(QStringLiteral("ne%1.mdb").arg(content.size()));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        jet::Error error;
        EXPECT_FALSE(Database::open(name, &error)) << content.size();
        EXPECT_EQ(error.number, err::NotADatabase) << content.size();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
        file.close();
    }
    // Nor is one reached through IN 'file'.
    const QString empty = kvrtest::path(QStringLiteral("ne0.mdb"));
    auto db = Database::create(kvrtest::path(QStringLiteral("ok.mdb")));
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->execute(QStringLiteral("SELECT * INTO T IN '%1' FROM MSysObjects").arg(empty)));
    EXPECT_FALSE(db->query(QStringLiteral("SELECT * FROM T IN '%1'").arg(empty)));
    EXPECT_EQ(db->lastError().number, err::NotADatabase);
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    // A new file is a data file from its first moment.
    EXPECT_TRUE(Database::open(kvrtest::path(QStringLiteral("ok.mdb"))));
}

// What SQLite finds too deep or too long is the engine's "too complex" as well, never a crash.
TEST_F(JetTest, StatementsTooComplexForSQLiteSayso)
{
    run({"CREATE TABLE T (ID LONG)", "INSERT INTO T VALUES (1)"});
    for (const int depth : {60, 100, 100000}) {
        QString nots;
        for (int i = 0; i < depth; ++i)
            nots += QStringLiteral("Not ");
        EXPECT_EQ(failure(QStringLiteral("SELECT ID FROM T WHERE ") + nots + QStringLiteral("ID = 1")), err::QueryTooComplex)
            << depth << ": " << db->lastError().description.toStdString();
    }
}
