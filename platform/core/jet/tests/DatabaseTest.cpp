#include "platform/core/jet/tests/JetFixture.h"
#include "platform/core/jet/Schema.h"
#include "platform/core/jet/sql/JetFunctions.h"
#include "platform/testsupport/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

using jet::Database;

TEST(JetDatabase, OpeningAndCreatingFailWithJetNumbers)
{
    const QString file = kvrtest::path(QStringLiteral("data.mdb"));
    jet::Error error;
    EXPECT_FALSE(Database::open(file, &error));
    EXPECT_EQ(error.number, jet::err::FileNotFound);

    auto db = Database::create(file, &error);
    ASSERT_TRUE(db);
    EXPECT_FALSE(Database::create(file, &error));
    EXPECT_EQ(error.number, jet::err::FileExists);
    // One handle per file: the ADO and the DAO side share it.
    EXPECT_EQ(Database::open(file).get(), db.get());

    QFile text(kvrtest::path(QStringLiteral("text.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("This is not a database file at all, just some text.\n").repeated(100));
    text.close();
    EXPECT_FALSE(Database::open(text.fileName(), &error));
    EXPECT_EQ(error.number, jet::err::NotADatabase);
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
    EXPECT_EQ(db->lastError().number, jet::err::NoTransaction);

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
        EXPECT_EQ(db->lastError().number, jet::err::DatabaseInUse);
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
        EXPECT_EQ(db->lastError().number, jet::err::Corrupt);
    } else {
        EXPECT_EQ(error.number, jet::err::Corrupt) << error.description.toStdString();
    }
    EXPECT_FALSE(Database::repairDatabase(file, &error));
    EXPECT_EQ(error.number, jet::err::Corrupt);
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
        EXPECT_EQ(error.number, jet::err::NotADatabase) << content.size();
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
    EXPECT_EQ(db->lastError().number, jet::err::NotADatabase);
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    // A new file is a data file from its first moment.
    EXPECT_TRUE(Database::open(kvrtest::path(QStringLiteral("ok.mdb"))));
}

// Opening a file of another program, reading its schema and its rows leaves it as it was: the
// engine's own tables come with the first change of the schema.
TEST(JetDatabase, ReadingAnotherProgramsFileLeavesItUnchanged)
{
    const QString name = kvrtest::path(QStringLiteral("cizi.db"));
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(name).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE Zbozi (ID INTEGER PRIMARY KEY, Nazev TEXT, Cena REAL);"
                                "CREATE INDEX ZboziNazev ON Zbozi (Nazev);"
                                "INSERT INTO Zbozi (Nazev, Cena) VALUES ('Hřebík', 1.5), ('Šroub', 2)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const QByteArray before = kvrtest::readFile(name);
    {
        jet::Error error;
        auto db = Database::open(name, &error);
        ASSERT_TRUE(db) << error.description.toStdString();
        EXPECT_TRUE(db->tableDefs().contains(QStringLiteral("Zbozi")));
        auto rows = db->query(QStringLiteral("SELECT Nazev FROM Zbozi WHERE Cena > 1.75"));
        ASSERT_TRUE(rows && rows->next());
        EXPECT_EQ(rows->value(0).toString(), QStringLiteral("Šroub"));
    }
    EXPECT_EQ(kvrtest::readFile(name), before);
    EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral("-journal")));
    // A change of its schema makes it the engine's file.
    auto db = Database::open(name);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Sklad (ID COUNTER, Mnozstvi LONG)")));
    db.reset();
    db = Database::open(name);
    ASSERT_TRUE(db);
    const jet::TableInfo* sklad = db->schema().table(QStringLiteral("Sklad"));
    ASSERT_TRUE(sklad);
    EXPECT_TRUE(sklad->columns.first().autoIncrement());
    EXPECT_EQ(db->schema().table(QStringLiteral("Zbozi"))->columns.size(), 3);
}

// The engine's files keep their journal file between writes, empty. The files as a writer killed
// inside a transaction leaves them (part of the transaction in the file, the journal beside it)
// open as they were before the transaction.
TEST(JetDatabase, AWriterKilledInsideATransactionLeavesTheFileAsBefore)
{
    const QString name = kvrtest::path(QStringLiteral("zapis.mdb"));
    {
        auto db = Database::create(name);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE T (ID LONG, Text MEMO)")));
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (1, 'před')")));
        auto mode = db->queryNative(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(mode && mode->next());
        EXPECT_EQ(mode->value(0).toString(), QStringLiteral("truncate"));
        mode.reset();
        EXPECT_TRUE(QFileInfo::exists(name + QStringLiteral("-journal")));
        EXPECT_EQ(QFileInfo(name + QStringLiteral("-journal")).size(), 0);
    }
    // The last user of the file takes its kept journal away.
    EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral("-journal")));
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(name).constData(), &writer), SQLITE_OK);
    ASSERT_EQ(jet::sql::registerJetFunctions(writer), SQLITE_OK);   // the collation of the text column
    ASSERT_EQ(sqlite3_exec(writer, "PRAGMA journal_mode=TRUNCATE; PRAGMA cache_size=5; BEGIN;"
                                   "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                                   " INSERT INTO T SELECT i, printf('%.500c', 'x') FROM n;"
                                   "UPDATE T SET Text = 'po' WHERE ID = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // What is on the disk at this moment is what a kill leaves.
    const QString copy = kvrtest::path(QStringLiteral("zabity.mdb"));
    for (const QString& suffix : {QString(), QStringLiteral("-journal")})
        ASSERT_TRUE(QFile::copy(name + suffix, copy + suffix));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    EXPECT_NE(kvrtest::readFile(copy), kvrtest::readFile(name));   // the transaction had reached the file

    auto db = Database::open(copy);
    ASSERT_TRUE(db);
    auto rows = db->query(QStringLiteral("SELECT Count(*), Max(Text) FROM T"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->value(0).toInt(), 1);
    EXPECT_EQ(rows->value(1).toString(), QStringLiteral("před"));
    rows.reset();
    EXPECT_TRUE(db->repair());
}

// What a change or a delete replaced stays neither in the journal nor in the file's free space
// once the change is committed: not a former password, not a deleted person.
TEST(JetDatabase, NoOldContentStaysBehindACommit)
{
    const QString name = kvrtest::path(QStringLiteral("stare.mdb"));
    const QByteArray password("Heslo-v-otevrene-podobe-4711");
    const QByteArray person("Bohuslav Zapomenuty-Vymazal");
    auto db = Database::create(name);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Uzivatele (ID LONG, Heslo TEXT(255))")));
    ASSERT_TRUE(db->execute(QStringLiteral("CREATE TABLE Osoby (ID LONG, Jmeno TEXT(255), Poznamka MEMO)")));
    ASSERT_TRUE(db->beginTrans());
    ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Uzivatele VALUES (1, ?)"), {QString::fromLatin1(password)}, jet::Dialect::Dao));
    for (int id = 1; id <= 200; ++id)
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO Osoby VALUES (?, ?, ?)"),
                                {id, QString::fromLatin1(person) + QString::number(id), QString(300, u'p')}, jet::Dialect::Dao));
    ASSERT_TRUE(db->commitTrans());

    // The larger write first: the journal of the smaller one would cover only its beginning.
    ASSERT_TRUE(db->execute(QStringLiteral("DELETE FROM Osoby")));
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Uzivatele SET Heslo = 'pbkdf2$hash' WHERE ID = 1")));
    // Read while the file is still open, as another program of the computer could.
    const QByteArray journal = kvrtest::readFile(name + QStringLiteral("-journal"));
    const QByteArray file = kvrtest::readFile(name);
    for (const QByteArray& gone : {password, person}) {
        EXPECT_FALSE(journal.contains(gone)) << gone.constData();
        EXPECT_FALSE(file.contains(gone)) << gone.constData();
    }
    // An empty journal: a read of another connection has nothing to look at.
    EXPECT_EQ(journal.size(), 0);
}

// A statement kept from before a change of the schema is not run against the old shape.
TEST_F(JetTest, KeptStatementsFollowChangesOfTheSchema)
{
    run({"CREATE TABLE T (ID LONG, Jmeno TEXT(20))", "INSERT INTO T VALUES (1, 'a')"});
    const QString select = QStringLiteral("SELECT * FROM T WHERE ID = 1");
    for (int i = 0; i < 2; ++i) {
        auto rows = db->query(select);
        ASSERT_TRUE(rows && rows->next());
        EXPECT_EQ(rows->columnCount(), 2);
    }
    run({"ALTER TABLE T ADD COLUMN Castka CURRENCY", "UPDATE T SET Castka = 12.5 WHERE ID = 1"});
    auto rows = db->query(select);
    ASSERT_TRUE(rows && rows->next());
    ASSERT_EQ(rows->columnCount(), 3);
    EXPECT_EQ(rows->columnType(2)->type, jet::DataType::Currency);
    rows.reset();
    // The same text reads another table once T is gone and a saved query takes its name.
    run({"CREATE TABLE U (ID LONG)", "INSERT INTO U VALUES (7)"});
    EXPECT_EQ(scalar(QStringLiteral("T")).toInt(), 1);
    run({"DROP TABLE T"});
    ASSERT_TRUE(db->createQueryDef(QStringLiteral("T"), QStringLiteral("SELECT ID FROM U")));
    EXPECT_EQ(scalar(QStringLiteral("T")).toInt(), 7);
    EXPECT_TRUE(column(select).isEmpty());
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM T WHERE ID = 7")), QVariantList{7});
}

// What SQLite finds too deep or too long is the engine's "too complex" as well, never a crash.
TEST_F(JetTest, StatementsTooComplexForSQLiteSayso)
{
    run({"CREATE TABLE T (ID LONG)", "INSERT INTO T VALUES (1)"});
    for (const int depth : {60, 100, 100000}) {
        QString nots;
        for (int i = 0; i < depth; ++i)
            nots += QStringLiteral("Not ");
        EXPECT_EQ(failure(QStringLiteral("SELECT ID FROM T WHERE ") + nots + QStringLiteral("ID = 1")), jet::err::QueryTooComplex)
            << depth << ": " << db->lastError().description.toStdString();
    }
}

TEST_F(JetTest, TextsOrderTheCzechWayDigitsByTheirCharacters)
{
    run({"CREATE TABLE T (ID LONG, Name TEXT(20))",
         "INSERT INTO T VALUES (1, 'chata')", "INSERT INTO T VALUES (2, 'Hrad')", "INSERT INTO T VALUES (3, 'čáp')",
         "INSERT INTO T VALUES (4, 'cukr')", "INSERT INTO T VALUES (5, '202612')", "INSERT INTO T VALUES (6, '202601')",
         "INSERT INTO T VALUES (7, '2026')", "INSERT INTO T VALUES (8, '202601')", "INSERT INTO T VALUES (9, '10')",
         "INSERT INTO T VALUES (10, '9')", "INSERT INTO T VALUES (11, 'hrad')"});
    EXPECT_EQ(column("SELECT ID FROM T ORDER BY Name, ID"),
              QVariantList({9, 7, 6, 8, 5, 10, 4, 3, 2, 11, 1}));
}

namespace {

int sqliteSchemaBytes(sqlite3* handle)
{
    int used = 0;
    int highest = 0;
    sqlite3_db_status(handle, SQLITE_DBSTATUS_SCHEMA_USED, &used, &highest, 0);
    return used;
}

QString pragma(sqlite3* handle, const char* name)
{
    sqlite3_stmt* stmt = nullptr;
    QString value;
    if (sqlite3_prepare_v2(handle, name, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return value;
}

} // namespace

// A statement that names no table reads no schema; the first that does gets the page cache and
// the kept journal before it runs.
TEST(JetDatabase, TheSchemaIsReadByTheFirstStatementThatNeedsIt)
{
    const QString name = kvrtest::path(QStringLiteral("lazy.mdb"));
    {
        auto db = Database::create(name);
        ASSERT_TRUE(db && db->execute(QStringLiteral("CREATE TABLE T (ID LONG, Name TEXT(20))")));
        ASSERT_TRUE(db->execute(QStringLiteral("INSERT INTO T VALUES (1, 'jedna')")));
    }
    auto db = Database::open(name);
    ASSERT_TRUE(db);
    auto one = db->query(QStringLiteral("SELECT 1 + 1"));
    ASSERT_TRUE(one && one->next());
    EXPECT_EQ(one->value(0).toInt(), 2);
    one.reset();
    EXPECT_EQ(sqliteSchemaBytes(db->handle()), 0);

    auto rows = db->query(QStringLiteral("SELECT Name FROM T"));
    ASSERT_TRUE(rows && rows->next());
    EXPECT_EQ(rows->value(0).toString(), QStringLiteral("jedna"));
    rows.reset();
    EXPECT_EQ(pragma(db->handle(), "PRAGMA cache_size"), QStringLiteral("-32768"));
    EXPECT_EQ(pragma(db->handle(), "PRAGMA journal_mode"), QStringLiteral("truncate"));
    EXPECT_EQ(pragma(db->handle(), "PRAGMA secure_delete"), QStringLiteral("1"));
    EXPECT_EQ(db->tableDefs().Item(QStringLiteral("T"))->Fields().Count(), 2);
}

// A file whose schema cannot be read opens (its header is sound) and says it is damaged at its
// first statement.
TEST(JetDatabase, ADamagedSchemaIsReportedAtTheFirstStatement)
{
    const QString name = kvrtest::path(QStringLiteral("schema.mdb"));
    {
        auto db = Database::create(name);
        ASSERT_TRUE(db && db->execute(QStringLiteral("CREATE TABLE T (ID LONG)")));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(name).constData(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql = 'CREATE TABLE T (' WHERE name = 'T'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);

    jet::Error error;
    auto db = Database::open(name, &error);
    if (!db) {
        EXPECT_EQ(error.number, jet::err::Corrupt);
        return;
    }
    EXPECT_FALSE(db->query(QStringLiteral("SELECT ID FROM T")));
    EXPECT_EQ(db->lastError().number, jet::err::Corrupt) << db->lastError().description.toStdString();
    EXPECT_FALSE(db->execute(QStringLiteral("DELETE FROM T")));
    EXPECT_EQ(db->lastError().number, jet::err::Corrupt) << db->lastError().description.toStdString();
}
