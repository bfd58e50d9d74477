/*
 * Drives cConnection over data files made for each case and watches what it reports. The helper
 * hands out a connection that knows its file name and nothing more, so the first Connection() call
 * does the opening, while Execute and BeginTrans refuse to work before that. A failure shows in up
 * to three places: the returned value with CallError, the collected log and the recorded prompts.
 * Which of these a case fills is as much a part of the expected behaviour as the result itself.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cConnection.h"

#include <QDir>
#include <QFile>

namespace {

std::shared_ptr<cConnection> connectionTo(const QString& file)
{
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(file);
    return connection;
}

} // namespace

TEST(cConnectionTest, ConnectionOpensLazilyAndCloses)
{
    auto c = connectionTo(accesstest::dataFileWithIds(QStringLiteral("a.mdb"), {1, 2}));
    EXPECT_EQ(c->State(), vsStateNoExist);
    EXPECT_FALSE(c->Execute(QStringLiteral("DELETE FROM Pokus")));   // never builds the connection
    EXPECT_EQ(c->CallError().number, jet::err::ObjectNotSet);
    EXPECT_EQ(c->State(), vsStateNoExist);

    const auto ado = c->Connection();
    ASSERT_TRUE(ado);
    EXPECT_EQ(c->State(), vsStateOpen);
    // A second call hands back the object already built; a new one here would lose the state of
    // the first.
    EXPECT_EQ(c->Connection(), ado);
    EXPECT_EQ(ado->CursorLocation(), adoUseClient);
    EXPECT_EQ(ado->Property(AdoConnection::systemDatabaseProperty()).toString(), kvrtest::path(QStringLiteral("system.mdw")));
    EXPECT_EQ(ado->Property(AdoConnection::engineTypeProperty()).toInt(), 4);

    QVariant affected;
    // Execute works now because Connection() has built the connection. Of the ids 1 and 2 one
    // matches, so the affected count is 1.
    EXPECT_TRUE(c->Execute(QStringLiteral("DELETE FROM Pokus WHERE ID = 1"), &affected));
    EXPECT_EQ(affected.toInt(), 1);

    c->CloseConnection();
    EXPECT_EQ(c->State(), vsStateNoExist);
    // Closing again with nothing open must be tolerated and leave no log entry, which the last
    // check of this test covers.
    c->CloseConnection();
    EXPECT_TRUE(c->Connection());   // the next use builds it again
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
}

TEST(cConnectionTest, EmptyFileNameFailsWithoutReport)
{
    cConnection c;
    EXPECT_FALSE(c.Connection());
    // No file name counts as an object not set, the same error as a statement without a
    // connection. It is not a failed open, hence neither log entry nor box.
    EXPECT_EQ(c.CallError().number, jet::err::ObjectNotSet);
    EXPECT_EQ(c.State(), vsStateNoExist);
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST(cConnectionTest, FailedOpenIsLoggedAndShownAtEveryAttempt)
{
    auto c = connectionTo(kvrtest::path(QStringLiteral("chybí.mdb")));
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(c->Connection());
        EXPECT_EQ(c->State(), vsStateNoExist);
        // The sizes equal the attempt number, so a failed open is not remembered: the second call
        // tries again and reports again. The assertion also has to stop the test before last()
        // reads an empty list.
        ASSERT_EQ(accesstest::logMessages().size(), attempt);
        // The entry carries the name of cADODBRecordset.NewConnection although the caller used
        // cConnection; anyone searching the log must look for that name.
        EXPECT_TRUE(accesstest::logMessages().last().startsWith(
            QStringLiteral("KVRdata.cADODBRecordset.NewConnection: 3024 - ")));
        ASSERT_EQ(kvrtest::prompt().shown().size(), size_t(attempt));
        EXPECT_EQ(kvrtest::prompt().shown().back().title, QStringLiteral("Chyba"));
    }
}

TEST(cConnectionTest, FileNameChangeDropsTheConnectionOnlyWhenItDiffers)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("b.mdb"), {1});
    auto c = connectionTo(file);
    const auto first = c->Connection();
    // Setting the name already held must not close anything, so the same object is returned below.
    c->setFileName(file);
    EXPECT_EQ(c->State(), vsStateOpen);
    EXPECT_EQ(c->Connection(), first);
    // The file part changes from b.mdb to B.mdb, a difference in case alone, and that is enough to
    // drop the open connection.
    c->setFileName(kvrtest::path(QStringLiteral("B.mdb")));
    EXPECT_EQ(c->State(), vsStateNoExist);
}

TEST(cConnectionTest, ManualWayOpensWithItsOwnString)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("c.mdb"), {1});
    cConnection c;
    EXPECT_EQ(c.CursorLocation(), adoUseNone);
    EXPECT_EQ(c.Provider(), QString());
    EXPECT_FALSE(c.setProperties(QStringLiteral("Data Source"), file));   // no connection yet
    // Setting the cursor location brings a closed connection object into being, so the state
    // becomes vsStateClose. Provider and properties can be set from here on; the same
    // setProperties call failed one line earlier.
    c.setCursorLocation(adoUseClient);
    EXPECT_EQ(c.State(), vsStateClose);
    EXPECT_TRUE(c.setProvider(QStringLiteral("Microsoft.Jet.OLEDB.4.0")));
    EXPECT_TRUE(c.setProperties(QStringLiteral("Jet OLEDB:Database Password"), QStringLiteral("x")));
    // A property name the connection does not know is refused with FieldNotFound instead of being
    // added.
    EXPECT_FALSE(c.setProperties(QStringLiteral("Neznámá"), 1));
    EXPECT_EQ(c.CallError().number, jet::err::FieldNotFound);
    // The string names the data source alone; the provider has been set separately above.
    EXPECT_TRUE(c.OpenConnection(QStringLiteral("Data Source=") + file + u';'));
    EXPECT_EQ(c.State(), vsStateOpen);
    EXPECT_EQ(c.CursorLocation(), adoUseClient);
}

TEST(cConnectionTest, TransactionsCoverStatements)
{
    auto c = connectionTo(accesstest::dataFileWithIds(QStringLiteral("d.mdb"), {1, 2, 3}));
    // BeginTrans does not open the connection on demand, so the Connection() call below has to
    // come first.
    EXPECT_FALSE(c->BeginTrans());
    ASSERT_TRUE(c->Connection());
    EXPECT_TRUE(c->BeginTrans());
    EXPECT_TRUE(c->Execute(QStringLiteral("DELETE FROM Pokus")));
    EXPECT_TRUE(c->RollbackTrans());
    QVariant affected;
    EXPECT_TRUE(c->Execute(QStringLiteral("UPDATE Pokus SET Nazev = 'x'"), &affected));
    // The update has no condition and touches every row. A count of 3 therefore proves that the
    // rollback brought back all three deleted rows.
    EXPECT_EQ(affected.toInt(), 3);
    // The rollback has already ended the one transaction, so there is nothing left to commit.
    EXPECT_FALSE(c->CommitTrans());
    EXPECT_EQ(c->CallError().number, jet::err::NoTransaction);
}

TEST(cConnectionTest, UserOfTheBuiltInAccountUnlessSet)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("e.mdb"), {1});
    auto c = connectionTo(file);
    c->setUserID(QStringLiteral("spravce"));
    ASSERT_TRUE(c->Connection());
    EXPECT_EQ(c->Connection()->UserID(), QStringLiteral("spravce"));
    c->setSystemMDW(QStringLiteral("/jinde/system.mdw"));
    // Closing makes the next Connection() build a new object, and that one carries the system
    // database path set just before.
    c->CloseConnection();
    EXPECT_EQ(c->Connection()->Property(AdoConnection::systemDatabaseProperty()).toString(), QStringLiteral("/jinde/system.mdw"));
}

// The path reaches the engine whole, whatever it holds (a ';' would end a connection string).
TEST(cConnectionTest, APathWithSemicolonsOpensThatFile)
{
    const QString folder = kvrtest::path(QStringLiteral("a;b"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString source = accesstest::dataFileWithIds(QStringLiteral("x.mdb"), {1, 2, 3});
    // Folder and file name both hold separators. Pasted into a connection string, the path would
    // end after "a" and "Provider=x" would be read as a setting of its own.
    const QString file = folder + QStringLiteral("/data;Provider=x;.mdb");
    // The file is made under a plain name and moved afterwards, so that the opening alone has to
    // cope with the odd path. The folder must exist by then, as rename does not create it.
    ASSERT_TRUE(QFile::rename(source, file));
    auto c = connectionTo(file);
    ASSERT_TRUE(c->Connection()) << c->CallError().description.toStdString();
    QVariant affected;
    EXPECT_TRUE(c->Execute(QStringLiteral("DELETE FROM Pokus WHERE ID > 1"), &affected));
    // Ids 2 and 3 go, which shows that the renamed file with its three rows was the one opened.
    EXPECT_EQ(affected.toInt(), 2);
    EXPECT_TRUE(accesstest::logMessages().isEmpty());
}
