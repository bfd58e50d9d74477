/*
 * Runs cDAODBServices against data files made for each case: statements, error reporting,
 * workspace transactions, schema objects and linked tables. Statements open the file named by Init
 * when they need it, whereas BeginTrans and CreateTableDef want the database opened beforehand and
 * CreateDatabase wants a workspace. Errors have their own rules: failed statements reach the log
 * and a prompt, failed links reach the log alone, and a missing data file reaches neither. Row
 * counts taken through countOf show whether a change, a rollback or a new link really took effect.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cDAODBServices.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Relation.h"
#include "KVRdata/access/enmRelationTypes.h"

#include <QDir>
#include <QFile>

namespace {

// The result of Init is dropped here: for a missing file it is false, yet the name is kept, and
// the test of the missing file relies on getting such an object.
std::unique_ptr<cDAODBServices> servicesOn(const QString& file)
{
    auto services = std::make_unique<cDAODBServices>();
    services->Init(file);
    return services;
}

// Takes the first field of the first row, so the statement must return a single number. The value
// -1 marks a recordset that did not open, which keeps a failed query from passing for a count of
// 0.
int countOf(cDAODBServices& services, const QString& sql)
{
    const auto rs = services.OpenRecordset(sql, 4);
    return rs ? rs->value(0).toInt() : -1;
}

} // namespace

TEST(cDAODBServicesTest, MissingFileFailsWithoutTrace)
{
    auto s = servicesOn(kvrtest::path(QStringLiteral("chybí.mdb")));
    EXPECT_EQ(s->DatabaseName(), kvrtest::path(QStringLiteral("chybí.mdb")));
    EXPECT_FALSE(s->OpenRecordset(QStringLiteral("SELECT * FROM Pokus"), 2));
    EXPECT_FALSE(s->Execute(QStringLiteral("DELETE FROM Pokus")));
    EXPECT_FALSE(s->TableDefs());
    EXPECT_FALSE(s->JoinTable(QStringLiteral("Pokus"), kvrtest::path(QStringLiteral("x.mdb"))));
    // The error stays 0 after all these failures, so a caller learns of a missing file from the
    // false or null results and not from LastError.
    EXPECT_EQ(s->LastError(), 0);
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(cDAODBServicesTest, FailedStatementsAreLoggedTwiceAndShownOnce)
{
    auto s = servicesOn(accesstest::dataFileWithIds(QStringLiteral("a.mdb"), {1, 2}));
    const QString bad = QStringLiteral("SELECT * FROM Neni");
    EXPECT_FALSE(s->OpenRecordset(bad, 2));
    QStringList log = accesstest::logMessages();
    // One failure makes two entries, the message and then the statement that caused it. The box
    // shows the message alone, in the form shownOf derives from the log line.
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("KVRdata.objDBServices.OpenRecordset: 3078 - "))) << log.at(0).toStdString();
    EXPECT_EQ(log.at(1), QStringLiteral("SQL: ") + bad);
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown().at(0).text, accesstest::shownOf(log.at(0)));
    EXPECT_EQ(kvrtest::prompt().shown().at(0).title, QStringLiteral("Chyba"));

    EXPECT_FALSE(s->Execute(QStringLiteral("DELETE FROM Pokus WHERE (")));
    log = accesstest::logMessages();
    // The log and the prompts accumulate over the test: 2 entries and 1 box from the recordset, 2
    // entries and 1 box from this statement.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log.at(2).startsWith(QStringLiteral("KVRdata.objDBServices.Execute: ")));
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);

    EXPECT_TRUE(s->Execute(QStringLiteral("DELETE FROM Pokus WHERE ID = 1")));   // keeps the failure
    EXPECT_EQ(s->RecordsAffected(), 1);
    // Reading LastError clears it, so the second read gives 0. The description is kept apart: it
    // is still there after the number has been read, and its own first read empties it. Code that
    // needs either value twice must store it.
    EXPECT_NE(s->LastError(), 0);
    EXPECT_EQ(s->LastError(), 0);
    EXPECT_FALSE(s->ErrorDescription().isEmpty());
    EXPECT_EQ(s->ErrorDescription(), QString());

    EXPECT_FALSE(s->OpenRecordset(bad, 2));
    EXPECT_TRUE(s->OpenRecordset(QStringLiteral("Pokus"), 1));   // a success resets it
    EXPECT_EQ(s->LastError(), 0);
}

TEST(cDAODBServicesTest, TransactionsOfTheWorkspace)
{
    auto s = servicesOn(accesstest::dataFileWithIds(QStringLiteral("t.mdb"), {1, 2, 3}));
    EXPECT_FALSE(s->BeginTrans());   // no workspace yet
    EXPECT_FALSE(s->TransWork());
    EXPECT_FALSE(s->CommitTrans());
    ASSERT_TRUE(s->OpenDatabase());

    ASSERT_TRUE(s->BeginTrans());
    EXPECT_TRUE(s->TransWork());
    EXPECT_TRUE(s->Execute(QStringLiteral("DELETE FROM Pokus")));
    EXPECT_TRUE(s->RollBack());
    EXPECT_FALSE(s->TransWork());
    // All three rows are back, so the DELETE ran inside the workspace transaction and was undone
    // with it.
    EXPECT_EQ(countOf(*s, QStringLiteral("SELECT Count(*) FROM Pokus")), 3);

    ASSERT_TRUE(s->BeginTrans());
    // The second BeginTrans opens a nested level, so two commits are needed before the deletion is
    // final.
    ASSERT_TRUE(s->BeginTrans());
    EXPECT_TRUE(s->Execute(QStringLiteral("DELETE FROM Pokus WHERE ID = 1")));
    EXPECT_TRUE(s->CommitTrans());
    EXPECT_FALSE(s->TransWork());   // the flag does not count nesting
    // One level is still open although TransWork already says false; the commit with true ends it.
    // Of 3 rows the one with ID 1 is gone, which leaves 2.
    EXPECT_TRUE(s->CommitTrans(true));
    EXPECT_EQ(countOf(*s, QStringLiteral("SELECT Count(*) FROM Pokus")), 2);

    // Both levels are closed by now, so a further commit finds no transaction and the rollback
    // fails as well.
    EXPECT_FALSE(s->CommitTrans());
    EXPECT_EQ(s->CallError().number, jet::err::NoTransaction);
    EXPECT_FALSE(s->RollBack());
}

TEST(cDAODBServicesTest, ReleaseRollsBackWhatIsPending)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("p.mdb"), {1, 2});
    {
        // The block ends with the transaction still open and nobody calling RollBack. The rows can
        // be counted again below because destroying the object discards the pending deletion.
        auto s = servicesOn(file);
        ASSERT_TRUE(s->OpenDatabase());
        ASSERT_TRUE(s->BeginTrans());
        EXPECT_TRUE(s->Execute(QStringLiteral("DELETE FROM Pokus")));
    }
    auto again = servicesOn(file);
    EXPECT_EQ(countOf(*again, QStringLiteral("SELECT Count(*) FROM Pokus")), 2);
}

TEST(cDAODBServicesTest, InitKeepsTheOpenDatabaseUntilClosed)
{
    auto s = servicesOn(accesstest::dataFileWithIds(QStringLiteral("one.mdb"), {1}));
    const QString other = accesstest::dataFileWithIds(QStringLiteral("two.mdb"), {1, 2});
    ASSERT_TRUE(s->OpenDatabase());
    // Init accepts a new file while another database is open but does not switch to it: the count
    // below is still 1, from one.mdb.
    EXPECT_TRUE(s->Init(other));
    // A missing file gives false. The wanted name is then given once more, so that the reopening
    // after the close finds two.mdb.
    EXPECT_FALSE(s->Init(kvrtest::path(QStringLiteral("zadny.mdb"))));
    EXPECT_TRUE(s->Init(other));
    EXPECT_EQ(countOf(*s, QStringLiteral("SELECT Count(*) FROM Pokus")), 1);
    // Closing twice is allowed. The next statement opens the file last named by Init, hence 2 rows
    // instead of 1.
    s->CloseDatabase();
    s->CloseDatabase();
    EXPECT_EQ(countOf(*s, QStringLiteral("SELECT Count(*) FROM Pokus")), 2);
}

TEST(cDAODBServicesTest, CreateDatabaseNeedsAWorkspaceAndANewFile)
{
    cDAODBServices s;
    const QString file = kvrtest::path(QStringLiteral("novy.mdb"));
    // Without a workspace the call fails before anything is written, so no file may be left
    // behind.
    EXPECT_FALSE(s.CreateDatabase(file));
    EXPECT_FALSE(QFile::exists(file));
    // With no name given the workspace is called KVR_data; a given name is used as it stands, as
    // the second object shows.
    s.CreateWorkspace(QString(), QString(), QString());
    EXPECT_EQ(s.SpaceName(), QStringLiteral("KVR_data"));
    ASSERT_TRUE(s.CreateDatabase(file));
    // The new database is open straight away: the statement runs without Init or OpenDatabase.
    EXPECT_TRUE(s.Execute(QStringLiteral("CREATE TABLE T (ID COUNTER, Jmeno TEXT(20))")));

    // The whole file is kept as bytes to compare after the refused second creation, because an
    // existing file must be neither replaced nor altered.
    const QByteArray before = [&] { QFile f(file); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    cDAODBServices second;
    second.CreateWorkspace(QStringLiteral("Jiny"), QString(), QString());
    EXPECT_EQ(second.SpaceName(), QStringLiteral("Jiny"));
    EXPECT_FALSE(second.CreateDatabase(file));
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST(cDAODBServicesTest, SchemaFactories)
{
    auto s = servicesOn(accesstest::dataFileWithIds(QStringLiteral("s.mdb"), {1}));
    EXPECT_FALSE(s->CreateTableDef(QStringLiteral("X")));   // no opening on demand
    EXPECT_EQ(s->CallError().number, jet::err::ObjectNotSet);
    // Execute does open the database on demand, which is what lets the factories work from here
    // on. The primary key gives the relation below a unique column to refer to.
    ASSERT_TRUE(s->Execute(QStringLiteral("CREATE TABLE Hlava (ID LONG CONSTRAINT PrimaryKey PRIMARY KEY)")));

    auto table = s->CreateTableDef(QStringLiteral("Nova"));
    ASSERT_TRUE(table);
    // The field is made by the table and then appended to it. The table itself joins the database
    // with TableDefs()->Append, so its columns have to be complete by then.
    table->Fields().Append(table->CreateField(QStringLiteral("Hlava"), jet::DataType::Long));
    ASSERT_TRUE(s->TableDefs()->Append(table));
    EXPECT_TRUE(s->TableDefs()->contains(QStringLiteral("Nova")));

    auto relation = s->CreateRelation(QStringLiteral("HlavaNova"), QStringLiteral("Hlava"), QStringLiteral("Nova"));
    ASSERT_TRUE(relation);
    relation->setAttributes(kvrdbRelationDeleteCascade);
    // The field is named after the column of the primary table, and ForeignName gives its partner
    // in the other one: Hlava.ID is matched with Nova.Hlava. Here "Hlava" is both a table and a
    // column of Nova. Attributes and fields are set before the relation is appended.
    relation->Fields().Append(relation->CreateField(QStringLiteral("ID")));
    relation->Fields().Item(QStringLiteral("ID"))->setForeignName(QStringLiteral("Hlava"));
    ASSERT_TRUE(s->Relations()->Append(relation));
    EXPECT_EQ(s->Relations()->Item(QStringLiteral("HlavaNova"))->Attributes(), int(kvrdbRelationDeleteCascade));

    // A query created with a name is in QueryDefs at once, without an Append. The same name a
    // second time is therefore refused, whatever its SQL.
    ASSERT_TRUE(s->CreateQueryDef(QStringLiteral("sqlPokus"), QStringLiteral("SELECT ID FROM Pokus")));
    EXPECT_TRUE(s->QueryDefs()->contains(QStringLiteral("sqlPokus")));
    EXPECT_FALSE(s->CreateQueryDef(QStringLiteral("sqlPokus"), QStringLiteral("SELECT 1")));
    EXPECT_EQ(s->CallError().number, jet::err::ObjectNameExists);
    EXPECT_TRUE(s->CreateQueryDef());
}

TEST(cDAODBServicesTest, JoinTableOfAnotherDataFile)
{
    const QString source1 = accesstest::dataFileWithIds(QStringLiteral("zdroj1.mdb"), {1, 2});
    QDir().mkpath(kvrtest::path(QStringLiteral("jinde")));
    const QString source2 = accesstest::dataFileWithIds(QStringLiteral("jinde/zdroj2.mdb"), {1, 2, 3});
    cDAODBServices s;
    s.CreateWorkspace(QString(), QString(), QString());
    ASSERT_TRUE(s.CreateDatabase(kvrtest::path(QStringLiteral("sestavy.mdb"))));

    ASSERT_TRUE(s.JoinTable(QStringLiteral("Pokus"), source1));
    EXPECT_EQ(countOf(s, QStringLiteral("SELECT Count(*) FROM Pokus")), 2);
    // The connect string of a linked Jet table has nothing before the first semicolon, where a
    // dBase link names its format.
    EXPECT_EQ(s.TableDefs()->Item(QStringLiteral("Pokus"))->Connect(), QStringLiteral(";DATABASE=") + source1);
    // Joining the same source again succeeds and changes nothing. Another source under the same
    // name moves the link, so the count goes from 2 to 3.
    ASSERT_TRUE(s.JoinTable(QStringLiteral("Pokus"), source1));
    ASSERT_TRUE(s.JoinTable(QStringLiteral("Pokus"), source2));
    EXPECT_EQ(countOf(s, QStringLiteral("SELECT Count(*) FROM Pokus")), 3);

    ASSERT_TRUE(s.Execute(QStringLiteral("CREATE TABLE Mistni (ID LONG)")));
    // A local table of that name wins: the call reports success but leaves the table alone, and
    // its empty connect string shows that it is not a link. A true result therefore does not prove
    // that a link exists.
    EXPECT_TRUE(s.JoinTable(QStringLiteral("Mistni"), source1));
    EXPECT_TRUE(s.TableDefs()->Item(QStringLiteral("Mistni"))->Connect().isEmpty());

    // A table missing in the source makes one log entry, without the SQL line and the box that a
    // failed statement brings.
    EXPECT_FALSE(s.JoinTable(QStringLiteral("Chybi"), source1));
    const QStringList log = accesstest::logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("KVRdata.objDBServices.JoinTable: 3078 - "))) << log.at(0).toStdString();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(cDAODBServicesTest, JoinTableOfADbfFile)
{
    // The folder keeps its closing slash, since file names are appended to it directly and the
    // connect string below is expected to end with it.
    const QString folder = kvrtest::path(QStringLiteral("dbf/"));
    QDir().mkpath(folder);
    const QList<accesstest::DbfColumn> columns = {{"KLIC", 'C', 6}, {"POCET", 'N', 5}};
    accesstest::writeDbf(folder + QStringLiteral("SAZBY.A.DBF"), columns,
                         {{{"A1", "12"}}, {{"B2", "7"}, true}, {{"C3", "-3"}}});
    cDAODBServices s;
    s.CreateWorkspace(QString(), QString(), QString());
    ASSERT_TRUE(s.CreateDatabase(kvrtest::path(QStringLiteral("link.mdb"))));

    ASSERT_TRUE(s.JoinTable_dBase(folder + QStringLiteral("SAZBY.A.DBF")));
    // The link is named by the part before the first dot, so SAZBY.A.DBF becomes SAZBY, while
    // SourceTableName keeps the full file name.
    const auto table = s.TableDefs()->Item(QStringLiteral("SAZBY"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Connect(), QStringLiteral("dBase 5.0;HDR=NO;IMEX=2;DATABASE=") + folder);
    EXPECT_EQ(table->SourceTableName(), QStringLiteral("SAZBY.A.DBF"));
    // The sum is 12 - 3 = 9; with the deleted row's 7 it would be 16.
    EXPECT_EQ(countOf(s, QStringLiteral("SELECT Sum(POCET) FROM SAZBY")), 9);   // the deleted row is left out

    auto rs = s.OpenRecordset(QStringLiteral("SELECT KLIC FROM SAZBY WHERE POCET > 0 ORDER BY KLIC"), 8);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toString(), QStringLiteral("A1"));

    ASSERT_TRUE(s.JoinTable_dBase(folder + QStringLiteral("SAZBY.A.DBF")));   // same folder: unchanged
    // The FoxPro variant meets a link to the same folder and leaves it as it is, so the connect
    // string still starts with dBase.
    ASSERT_TRUE(s.JoinTable_FoxPro(folder + QStringLiteral("SAZBY.A.DBF")));
    EXPECT_TRUE(table->Connect().startsWith(QStringLiteral("dBase")));

    const QString moved = kvrtest::path(QStringLiteral("dbf2/"));
    QDir().mkpath(moved);
    accesstest::writeDbf(moved + QStringLiteral("SAZBY.A.DBF"), columns, {{{"D4", "100"}}});
    // The same file name in another folder does move the link: the sum is now 100 from the single
    // new row.
    ASSERT_TRUE(s.JoinTable_dBase(moved + QStringLiteral("SAZBY.A.DBF")));
    EXPECT_EQ(countOf(s, QStringLiteral("SELECT Sum(POCET) FROM SAZBY")), 100);

    // A missing file is logged with 3024, where a table missing in an existing data file gives
    // 3078.
    EXPECT_FALSE(s.JoinTable_dBase(folder + QStringLiteral("NENI.DBF")));
    const QStringList log = accesstest::logMessages();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log.at(0).startsWith(QStringLiteral("KVRdata.objDBServices.JoinTable_dBase: 3024 - "))) << log.at(0).toStdString();
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}
