/*
 * Checks how long cReadScope holds the read lock on a data file, and which account a new
 * connection is given. A second SQLite handle plays another station: whether its update succeeds
 * tells if the lock is held. The scope works on a connection that is already open, and loads
 * through a recordset on that connection fall under it.
 */
#include "KVRdata/testsupport/AccessFixture.h"
#include "platform/testsupport/TestHome.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRdata/access/cReadScope.h"
#include "platform/core/registry/Keys.h"
#include "platform/core/registry/Store.h"

#include <QFile>
#include <sqlite3.h>

namespace {

// Whether another handle on the file can commit a change at once (to a number: the texts'
// collation is the engine's own).
bool OtherStationCanWrite(const QString& file)
{
    sqlite3* db = nullptr;
    // No busy timeout is set on this handle, so a locked file makes the update fail at once
    // instead of waiting. Setting ID to itself needs the write lock but leaves the data as they
    // were.
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const bool written = sqlite3_exec(db, "UPDATE Pokus SET ID = ID WHERE ID = 1", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close_v2(db);
    return written;
}

} // namespace

TEST(cReadScope, LoadsWithinTheScopeShareTheLockAndLetItGoAtItsEnd)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("s.mdb"), {1, 2});
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(file);
    // The connection has to be open before the scope begins, because the scope does not open it.
    ASSERT_TRUE(connection->Connection());
    {
        cReadScope scope(connection);
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        rs.OpenRecordset(QStringLiteral("SELECT * FROM Pokus ORDER BY ID"));
        ASSERT_EQ(rs.RecordCount(), 2);
        EXPECT_FALSE(OtherStationCanWrite(file));
        // This connection's own write is committed at once, the lock given up for it.
        EXPECT_TRUE(connection->Execute(QStringLiteral("UPDATE Pokus SET Nazev = 'zde' WHERE ID = 2")));
        // The scope is still alive here, yet the other handle can write: the lock given up for the
        // update above has not been taken again.
        EXPECT_TRUE(OtherStationCanWrite(file));
    }
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    rs.OpenRecordset(QStringLiteral("SELECT Nazev FROM Pokus ORDER BY ID"));
    // With -1 all rows are returned, each closed by a semicolon: row 1 still has R1 after the
    // other handle's updates, row 2 has the text written inside the scope.
    EXPECT_EQ(rs.GetString(-1, QStringLiteral(","), QStringLiteral(";")), QStringLiteral("R1;zde;"));
}

TEST(cReadScope, AConnectionNotOpenIsLeftSo)
{
    auto connection = std::make_shared<cConnection>();
    connection->setFileName(accesstest::dataFileWithIds(QStringLiteral("n.mdb"), {1}));
    cReadScope scope(connection);
    EXPECT_EQ(connection->State(), vsStateNoExist);
    // A null connection is accepted, at construction and at the end of the scope.
    cReadScope none(nullptr);
}

TEST(cADODBRecordsetAccount, ANewConnectionNamesTheAccountAsTheSettingsHoldItThen)
{
    const QString file = accesstest::dataFileWithIds(QStringLiteral("u.mdb"), {1});
    cADODBRecordset builder;
    builder.setSource(file);
    ASSERT_TRUE(registry::Store::instance().setString(registry::configKey(), QStringLiteral("JetUser"), QStringLiteral("Účetní")));
    const auto first = builder.NewConnection(QString());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->UserID(), QStringLiteral("Účetní"));
    // The builder is the same object as before, so the new name can reach the second connection
    // only if the settings are read again at each build.
    ASSERT_TRUE(registry::Store::instance().setString(registry::configKey(), QStringLiteral("JetUser"), QStringLiteral("Správce")));
    const auto second = builder.NewConnection(QString());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->UserID(), QStringLiteral("Správce"));
    // An account set on the builder takes precedence, although the settings still hold the other
    // name.
    builder.setUserID(QStringLiteral("Host"));
    EXPECT_EQ(builder.NewConnection(QString())->UserID(), QStringLiteral("Host"));
}
