/*
 * Checks how cBankovniUcty loads, saves, deletes and raises events against tables in a data file.
 * Insert writes rows by plain SQL and Column reads them back the same way, so a test can compare
 * what the collection holds with what is stored. Events turns the collection's signals into a list
 * of strings, which lets one comparison cover both the events raised and their order. Refusals and
 * failures are read from the recorded prompts and the log. The tests share state through the
 * fixture's connection alone, which SetUp must open first.
 */
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cBankovniUcty.h"
#include "platform/core/guid/modGUID.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

class BankovniUctyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = NewDataFile();
        ASSERT_TRUE(connection->Execute(QStringLiteral(
            "CREATE TABLE BankovniUcty (ID COUNTER, RowGUID TEXT(32), Ucet TEXT(20), SmerovyKod TEXT(4), "
            "NazevUctu TEXT(50), NazevBanky TEXT(50), SidloBanky TEXT(50))")));
        // The rows that name an account: buildings and prescriptions.
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Pasporty (ID COUNTER, BankovniUcet LONG)")));
        ASSERT_TRUE(connection->Execute(QStringLiteral("CREATE TABLE Predpisy (ID COUNTER, BankovniUcet LONG)")));
    }

    // The row goes straight into the table, so a collection already loaded does not learn of it.
    // ucet is put between quotes as it is and must hold no apostrophe. The name and seat columns
    // stay Null, which the tests on reading Null rely on. A failed ASSERT_TRUE leaves only this
    // helper, not the calling test.
    void Insert(const QString& ucet, bool withGuid = true)
    {
        // The quotes belong to the value and not to the statement, so that NULL can take the same
        // place unquoted.
        const QString guid = withGuid ? u'\'' + NewGuidString() + u'\'' : QStringLiteral("NULL");
        ASSERT_TRUE(connection->Execute(
            QStringLiteral("INSERT INTO BankovniUcty (RowGUID, Ucet, SmerovyKod) VALUES (%1, '%2', '0100')")
                .arg(guid, ucet)));
    }

    // Values of one column in the table's rows, ordered by ID; Null as "<null>".
    QStringList Column(const QString& name)
    {
        cADODBRecordset rs;
        rs.setMainConnection(connection);
        // ID order is the order of insertion, which differs from the account number order in which
        // the collection loads.
        rs.OpenRecordset(QStringLiteral("SELECT * FROM BankovniUcty ORDER BY ID"));
        QStringList values;
        for (; !rs.isEOF(); rs.MoveNext(true)) {
            const QVariant value = rs.Fields()->Item(name).Value();
            // Null must stay distinct from an empty text here, because the collection reads both
            // as empty and only this helper shows which one was stored.
            values << (vb::isNull(value) ? QStringLiteral("<null>") : value.toString());
        }
        rs.CloseMe();
        return values;
    }

    // The load is checked with EXPECT_TRUE because the ASSERT macros return without a value and do
    // not compile in a function that returns one.
    std::unique_ptr<cBankovniUcty> Loaded()
    {
        auto ucty = std::make_unique<cBankovniUcty>();
        ucty->setConnection(connection);
        EXPECT_TRUE(ucty->LoadData());
        return ucty;
    }

    // The events as "DataLoad", "NewRecord:<Ucet>", ...
    static std::shared_ptr<QStringList> Events(cBankovniUcty& ucty)
    {
        // The handlers keep the bare pointer, not the shared one, so the caller must hold the
        // returned list for as long as the collection may raise events.
        auto events = std::make_shared<QStringList>();
        // Captured by copy in the handlers, since this local is gone by the time an event is
        // raised.
        const auto name = [](const cEntityCollectionBase::ItemPtr& item) {
            return cBankovniUcty::Typed(item)->Ucet();
        };
        ucty.DataLoad.Connect([e = events.get()] { *e << QStringLiteral("DataLoad"); });
        ucty.NewRecord.Connect([e = events.get(), name](const auto& item, const auto&) { *e << QStringLiteral("NewRecord:") + name(item); });
        ucty.ItemChanged.Connect([e = events.get(), name](const auto& item) { *e << QStringLiteral("ItemChanged:") + name(item); });
        ucty.ItemRemoved.Connect([e = events.get(), name](const auto& item) { *e << QStringLiteral("ItemRemoved:") + name(item); });
        ucty.ItemDeleted.Connect([e = events.get(), name](const auto& item) { *e << QStringLiteral("ItemDeleted:") + name(item); });
        ucty.Cleared.Connect([e = events.get()] { *e << QStringLiteral("Cleared"); });
        return events;
    }

    std::shared_ptr<cConnection> connection;
};

// Follows the collection's own iteration order, so comparing the result also checks the order of
// loading.
QStringList Accounts(const cBankovniUcty& ucty)
{
    QStringList accounts;
    for (const auto& item : ucty)
        accounts << cBankovniUcty::Typed(item)->Ucet();
    return accounts;
}

} // namespace

// CreateItem does not put the item into the collection, hence the count of 0. The key is G
// followed by the 32 characters of the GUID, so it exists before the first save, while ID is still
// 0.
TEST_F(BankovniUctyTest, NewItemStartsEmptyAndNew)
{
    cBankovniUcty ucty;
    const auto item = ucty.CreateItem();
    EXPECT_TRUE(item->NewRecord());
    EXPECT_EQ(item->ID(), 0);
    EXPECT_EQ(item->Key(), u'G' + item->RowGUID());
    EXPECT_EQ(item->RowGUID().size(), 32);
    EXPECT_EQ(item->Ucet(), QString());
    EXPECT_EQ(ucty.Count(), 0);
}

TEST_F(BankovniUctyTest, LoadReadsByAccountNumberOnceWithEventsInOrder)
{
    // Inserted in the exact reverse of the expected order, so a load ordered by ID would fail the
    // test.
    Insert(QStringLiteral("27-1234567"));
    Insert(QStringLiteral("199"));
    Insert(QStringLiteral("1000200030"));

    cBankovniUcty ucty;
    const auto events = Events(ucty);
    EXPECT_FALSE(ucty.LoadData());   // no connection: nothing, no event
    EXPECT_TRUE(events->isEmpty());

    ucty.setConnection(connection);
    ASSERT_TRUE(ucty.LoadData());
    // Text order: a number beginning with 1 before one beginning with 2, whatever the lengths.
    EXPECT_EQ(Accounts(ucty), (QStringList{QStringLiteral("1000200030"), QStringLiteral("199"), QStringLiteral("27-1234567")}));
    // NewRecord comes once for each row as it is taken in, and DataLoad closes the load.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("NewRecord:1000200030"), QStringLiteral("NewRecord:199"),
                                    QStringLiteral("NewRecord:27-1234567"), QStringLiteral("DataLoad")}));
    // Positions count from 1, so this is account 1000200030, the last one inserted.
    const auto first = ucty.Item(1);
    EXPECT_FALSE(first->NewRecord());
    EXPECT_GT(first->ID(), 0);
    EXPECT_EQ(first->SmerovyKod(), QStringLiteral("0100"));
    EXPECT_EQ(first->NazevUctu(), QString());   // Null reads as empty
    EXPECT_EQ(ucty.FindItem(first->ID()), first);
    // 0 is the ID of an item not yet stored. Like an unknown ID it finds nothing and gives null.
    EXPECT_EQ(ucty.FindItem(0), nullptr);
    EXPECT_EQ(ucty.FindItem(99999), nullptr);

    // Loaded: nothing is read again, DataLoad alone is raised.
    Insert(QStringLiteral("3"));
    events->clear();
    EXPECT_TRUE(ucty.LoadData());
    // The table now has four rows, but the loaded collection keeps its three.
    EXPECT_EQ(ucty.Count(), 3);
    EXPECT_EQ(*events, QStringList{QStringLiteral("DataLoad")});
}

TEST_F(BankovniUctyTest, EventSwitchOffRaisesNothing)
{
    Insert(QStringLiteral("1"));
    cBankovniUcty ucty;
    ucty.setConnection(connection);
    const auto events = Events(ucty);
    // The handlers are already connected, so the empty list is the work of the switch. Loading
    // still succeeds with the events off.
    ucty.setEnableEvents(false);
    EXPECT_TRUE(ucty.LoadData());
    ucty.Clear();
    EXPECT_TRUE(events->isEmpty());
}

TEST_F(BankovniUctyTest, RowWithoutGuidIsSkippedWithAMessage)
{
    Insert(QStringLiteral("1"));
    Insert(QStringLiteral("2"), false);
    Insert(QStringLiteral("3"));
    auto ucty = Loaded();
    // The row without a GUID drops out alone: loading goes on to the row after it, and LoadData
    // still answers True, as Loaded expects.
    EXPECT_EQ(Accounts(*ucty), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    // The log entry names the item's class and not the collection's, which tells that a single row
    // failed.
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cBankovniUctyItem.LoadData: ")))
        << LogMessages().last().toStdString();
}

TEST_F(BankovniUctyTest, NewItemIsInsertedWithNullsAndItsAutonumberReadBack)
{
    auto ucty = Loaded();
    // Connected after the load, so its DataLoad is not in the list.
    const auto events = Events(*ucty);
    auto item = ucty->CreateItem();
    item->setUcet(QStringLiteral("123456789"));
    item->setSmerovyKod(QStringLiteral("0800"));
    item->setNazevBanky(QStringLiteral("Česká spořitelna"));
    // With an empty key the item itself is passed in, and the save both adds it to the collection
    // and inserts its row.
    ASSERT_TRUE(ucty->SaveData(QString(), item));
    EXPECT_FALSE(item->NewRecord());
    EXPECT_GT(item->ID(), 0);
    // Saving leaves the key as it was, since it is built from the GUID and not from the
    // autonumber.
    EXPECT_EQ(ucty->Item(item->Key()), item);
    EXPECT_EQ(*events, QStringList{QStringLiteral("NewRecord:123456789")});
    EXPECT_EQ(Column(QStringLiteral("NazevBanky")), QStringList{QStringLiteral("Česká spořitelna")});
    // NazevUctu was never set, and an empty text is stored as Null.
    EXPECT_EQ(Column(QStringLiteral("NazevUctu")), QStringList{QStringLiteral("<null>")});
    EXPECT_EQ(Column(QStringLiteral("RowGUID")), QStringList{item->RowGUID()});

    // Saved again under its key: the same row is updated, found by the new ID.
    item->setNazevUctu(QStringLiteral("Provozní"));
    // Emptying a text that was stored before must put Null back into its column, as checked below.
    item->setNazevBanky(QString());
    events->clear();
    ASSERT_TRUE(ucty->SaveData(item->Key()));
    EXPECT_EQ(*events, QStringList{QStringLiteral("ItemChanged:123456789")});
    EXPECT_EQ(Column(QStringLiteral("NazevUctu")), QStringList{QStringLiteral("Provozní")});
    EXPECT_EQ(Column(QStringLiteral("NazevBanky")), QStringList{QStringLiteral("<null>")});

    // Re-read by a fresh collection: empty texts come back empty.
    cBankovniUcty znovu;
    znovu.setConnection(connection);
    ASSERT_TRUE(znovu.LoadData());
    ASSERT_EQ(znovu.Count(), 1);
    EXPECT_EQ(znovu.Item(1)->Key(), item->Key());
    EXPECT_EQ(znovu.Item(1)->NazevBanky(), QString());
    EXPECT_EQ(znovu.Item(1)->NazevUctu(), QStringLiteral("Provozní"));
}

TEST_F(BankovniUctyTest, StoredItemWithoutIdIsFoundByItsGuid)
{
    Insert(QStringLiteral("1"));
    Insert(QStringLiteral("2"));
    auto ucty = Loaded();
    const auto item = ucty->Item(2);
    // With ID 0 on an item that is not new, the save can reach the row only through its RowGUID.
    // The Null kept in the first row shows that no other row was touched.
    item->NewID(0);
    item->setSidloBanky(QStringLiteral("Praha"));
    ASSERT_TRUE(ucty->SaveData(item->Key()));
    EXPECT_EQ(Column(QStringLiteral("SidloBanky")), (QStringList{QStringLiteral("<null>"), QStringLiteral("Praha")}));
}

TEST_F(BankovniUctyTest, SaveAllAndFailures)
{
    auto ucty = Loaded();
    EXPECT_TRUE(ucty->SaveData());   // nothing to save
    // Without a connection saving fails silently, while DeleteRecord in the same state shows a
    // message.
    cBankovniUcty bezSpojeni;
    EXPECT_FALSE(bezSpojeni.SaveData());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());

    // A text longer than its column fails with the message; the new item is held all the same.
    auto item = ucty->CreateItem();
    item->setUcet(QStringLiteral("1"));
    // Six characters for a column of TEXT(4), so the insert is refused by the database.
    item->setSmerovyKod(QStringLiteral("012345"));
    EXPECT_FALSE(ucty->SaveData(QString(), item));
    // The item must stay new with ID 0 after the failure, or the next save would look for a row to
    // update instead of inserting one.
    EXPECT_TRUE(item->NewRecord());
    EXPECT_EQ(item->ID(), 0);
    EXPECT_EQ(ucty->Count(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(Column(QStringLiteral("Ucet")).isEmpty());

    // Mended, saving all inserts it.
    item->setSmerovyKod(QStringLiteral("0100"));
    // Without arguments the save goes over the items held, and this one is among them despite its
    // failed insert.
    EXPECT_TRUE(ucty->SaveData());
    EXPECT_GT(item->ID(), 0);
    EXPECT_EQ(Column(QStringLiteral("Ucet")), QStringList{QStringLiteral("1")});
}

TEST_F(BankovniUctyTest, AddOfAHeldKeyFails)
{
    auto ucty = Loaded();
    const auto events = Events(*ucty);
    auto item = ucty->CreateItem();
    item->setUcet(QStringLiteral("5"));
    // An empty key is accepted, and the item is then held under its own key. That is why the
    // second Add, which gives that key, collides, raises no event and shows one message.
    ucty->Add(item, QString());
    ucty->Add(item, item->Key());
    EXPECT_EQ(ucty->Count(), 1);
    EXPECT_EQ(*events, QStringList{QStringLiteral("NewRecord:5")});
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cBankovniUcty.Add: ")));
}

// An account a building or prescriptions name is not deleted: the refusal counts its uses, and
// nothing is left naming an account that is gone. One nobody names goes.
TEST_F(BankovniUctyTest, AnAccountInUseIsRefusedNamingItsUse)
{
    Insert(QStringLiteral("1"));
    Insert(QStringLiteral("2"));
    auto ucty = Loaded();
    const auto used = ucty->Item(1);
    // One building and two prescriptions name the account, which gives the counts 1 and 2 in the
    // expected text.
    for (const QString& sql : {QStringLiteral("INSERT INTO Pasporty (BankovniUcet) VALUES (%1)"),
                               QStringLiteral("INSERT INTO Predpisy (BankovniUcet) VALUES (%1)"),
                               QStringLiteral("INSERT INTO Predpisy (BankovniUcet) VALUES (%1)")})
        ASSERT_TRUE(connection->Execute(sql.arg(used->ID())));
    const QString blokace = QStringLiteral("Záznam nelze odstranit, je použit:\r\ndomy: 1\r\npředpisy: 2");
    EXPECT_EQ(ucty->Blokace(used->Key()), blokace);
    // Emptied so that the next check sees only the message of DeleteRecord, which must equal the
    // answer of Blokace.
    kvrtest::prompt().clear();
    EXPECT_FALSE(ucty->DeleteRecord(used->Key()));
    EXPECT_EQ(kvrtest::prompt().texts(), QStringList{blokace});
    EXPECT_EQ(Column(QStringLiteral("Ucet")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ucty->Count(), 2);
    // Counts the rows of both tables whose account no longer exists. Null and 0 both mean that no
    // account is named and are left out. Had account 1 been deleted, the result would be 3: one
    // building and two prescriptions.
    const auto orphans = [&] {
        int n = 0;
        for (const char* table : {"Pasporty", "Predpisy"}) {
            cADODBRecordset rs;
            rs.setMainConnection(connection);
            rs.OpenRecordset(QStringLiteral("SELECT Count(*) FROM %1 WHERE Nz(BankovniUcet, 0) <> 0 AND BankovniUcet NOT IN "
                                            "(SELECT ID FROM BankovniUcty)").arg(QLatin1String(table)));
            n += rs.Fields()->Item(0).Value().toInt();
            rs.CloseMe();
        }
        return n;
    };
    EXPECT_EQ(orphans(), 0);
    const auto unused = ucty->Item(2);
    // An empty text means that nothing stands in the way of deleting.
    EXPECT_EQ(ucty->Blokace(unused->Key()), QString());
    EXPECT_TRUE(ucty->DeleteRecord(unused->Key()));
    EXPECT_EQ(Column(QStringLiteral("Ucet")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(orphans(), 0);
}

TEST_F(BankovniUctyTest, DeleteAndClearRaiseTheirEvents)
{
    Insert(QStringLiteral("1"));
    Insert(QStringLiteral("2"));
    Insert(QStringLiteral("3"));
    auto ucty = Loaded();
    const auto events = Events(*ucty);

    // An unknown key gives False without a message, unlike a refused or failed delete.
    EXPECT_FALSE(ucty->DeleteRecord(QStringLiteral("Gnikde")));
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    EXPECT_TRUE(ucty->DeleteRecord(ucty->Item(2)->Key()));
    // The item leaves the collection first and ItemDeleted follows. Clear below raises ItemRemoved
    // for each item too, but no ItemDeleted.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("ItemRemoved:2"), QStringLiteral("ItemDeleted:2")}));
    EXPECT_EQ(Column(QStringLiteral("Ucet")), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));

    events->clear();
    ucty->Clear();
    EXPECT_EQ(*events, (QStringList{QStringLiteral("ItemRemoved:1"), QStringLiteral("ItemRemoved:3"), QStringLiteral("Cleared")}));
    EXPECT_EQ(ucty->Count(), 0);

    // Without a connection a delete fails with the message and keeps the item.
    cBankovniUcty bezSpojeni;
    auto item = bezSpojeni.CreateItem();
    bezSpojeni.Add(item, item->Key());
    EXPECT_FALSE(bezSpojeni.DeleteRecord(item->Key()));
    EXPECT_EQ(bezSpojeni.Count(), 1);
    EXPECT_EQ(kvrtest::prompt().shown().size(), 1u);
}
