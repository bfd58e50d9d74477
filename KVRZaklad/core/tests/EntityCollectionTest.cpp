/*
 * Takes entity collections through load, add, save, delete and clear, and compares the items in
 * memory with the rows that CountRows finds in the table and the events that RecordEvents writes
 * down. An item starts new with a key made from its GUID, is found by that key or by its position
 * from 1, and gets its ID when SaveData has stored its row. Recording usually starts after the
 * set-up, so the lists hold what the tested calls raise, in order. For failures the tests also
 * look at the log and at the messages caught by kvrtest::prompt().
 */
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "platform/testsupport/TestHome.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace entitytest;

namespace {

class EntityCollectionTest : public EntityTest {
protected:
    QStringList Names(const cEntityCollectionBase& collection) const
    {
        QStringList names;
        for (const auto& item : collection)
            names << item->Value(QStringLiteral("Nazev")).toString();
        return names;
    }
};

} // namespace

TEST_F(EntityCollectionTest, NewItemHasItsOwnKeyAndStartValues)
{
    cPolozkaItem a;
    cPolozkaItem b;
    // The key is the GUID with G in front, 33 characters, and two items made in a row already
    // differ in it. It exists before the item has an ID, so an unsaved item can be held and found
    // by it.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(a.RowGUID()).hasMatch()) << a.RowGUID().toStdString();
    EXPECT_EQ(a.Key(), QStringLiteral("G") + a.RowGUID());
    EXPECT_NE(a.Key(), b.Key());
    EXPECT_TRUE(a.NewRecord());
    EXPECT_FALSE(a.Changed());
    EXPECT_EQ(a.ID(), 0);
    EXPECT_EQ(a.Nazev(), QString());
    EXPECT_EQ(a.Poradi(), 0);
    EXPECT_EQ(a.PlatiOdObdobi(), QString());
}

// Plain TEST without the fixture: finding values by column name needs no connection and no
// collection.
TEST(EntityItemTest, ValuesAreFoundWhateverTheSpellingOfTheColumn)
{
    cPolozkaItem item;
    item.SetValue(QStringLiteral("NAZEV"), QStringLiteral("Sklep"));
    EXPECT_EQ(item.Nazev(), QStringLiteral("Sklep"));
    item.setNazev(QStringLiteral("Půda"));
    EXPECT_EQ(item.Value(QStringLiteral("nazev")).toString(), QStringLiteral("Půda"));
    // A name outside the shape is held under its first spelling and found by any other.
    item.SetValue(QStringLiteral("Poznamka"), 5);
    item.SetValue(QStringLiteral("POZNAMKA"), 6);
    EXPECT_EQ(item.Value(QStringLiteral("poznamka")).toInt(), 6);
    EXPECT_FALSE(item.Value(QStringLiteral("Chybi")).isValid());
}

TEST_F(EntityCollectionTest, LoadReadsTheUnitsRowsInOrderOnce)
{
    // The dates are month first: 07/01/2025 is 1 July. The later start goes in first, so a load in
    // the order of insertion would give druhy before prvni.
    InsertRow(*connection, 7, QStringLiteral("druhy"), QStringLiteral("07/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2025"), QStringLiteral("06/30/2025"));
    InsertRow(*connection, 8, QStringLiteral("cizi"), QStringLiteral("01/01/2024"));

    cPolozky polozky;
    const auto events = RecordEvents(polozky);
    // Though it fails, the call leaves 7 as the collection's parent: the LoadData without an
    // argument below reads that unit's rows and not cizi.
    EXPECT_FALSE(polozky.LoadData(7));   // no connection yet: nothing read, nothing raised
    EXPECT_TRUE(events->isEmpty());
    polozky.setConnection(connection);
    ASSERT_TRUE(polozky.LoadData());
    EXPECT_EQ(Names(polozky), (QStringList{QStringLiteral("prvni"), QStringLiteral("druhy")}));
    // An entry gives the event, the item's name and the item it goes in front of, with - for none.
    // DataLoad comes once, after the items.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("NewRecord:prvni:-"), QStringLiteral("NewRecord:druhy:-"),
                                    QStringLiteral("DataLoad")}));

    const auto prvni = polozky.Item(1);
    EXPECT_FALSE(prvni->NewRecord());
    EXPECT_GT(prvni->ID(), 0);
    EXPECT_EQ(prvni->ParentID(), 7);
    EXPECT_EQ(prvni->PlatiOdObdobi(), QStringLiteral("202501"));
    EXPECT_EQ(prvni->PlatiDoObdobi(), QStringLiteral("202506"));
    EXPECT_EQ(polozky.Item(prvni->Key().toLower()), prvni);   // keys ignore letter case
    EXPECT_EQ(polozky.FindItem(prvni->ID()), prvni);

    // A collection that holds items reads nothing more but tells its listeners again.
    InsertRow(*connection, 7, QStringLiteral("treti"), QStringLiteral("01/01/2026"));
    events->clear();
    EXPECT_TRUE(polozky.LoadData());
    EXPECT_EQ(polozky.Count(), 2);
    EXPECT_EQ(*events, QStringList{QStringLiteral("DataLoad")});
}

TEST_F(EntityCollectionTest, ParentIsSetOnceAndStampsItems)
{
    InsertRow(*connection, 7, QStringLiteral("sedm"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 9, QStringLiteral("devet"), QStringLiteral("01/01/2025"));
    cPolozky polozky;
    polozky.setConnection(connection);
    // Added while the collection has no parent yet; setParentID has to stamp the items already
    // held as well as those that CreateItem makes later.
    auto volna = std::make_shared<cPolozkaItem>();
    polozky.Add(volna, volna->Key());
    polozky.setParentID(7);
    polozky.setParentID(9);
    EXPECT_EQ(polozky.ParentID(), 7);
    EXPECT_EQ(volna->ParentID(), 7);
    EXPECT_EQ(polozky.CreateItem()->ParentID(), 7);
    polozky.Clear();
    // The 9 is ignored here too, since Clear empties the items but keeps the parent.
    ASSERT_TRUE(polozky.LoadData(9));
    EXPECT_EQ(Names(polozky), QStringList{QStringLiteral("sedm")});
}

TEST_F(EntityCollectionTest, LookupsOfMissingIndexesGiveNothing)
{
    auto polozky = Loaded();
    auto item = polozky->CreateItem();
    polozky->Add(item, item->Key());
    const auto events = RecordEvents(*polozky);
    // Positions run from 1, so with one item held 0, 2 and -1 all miss, and Gxyz is a key that no
    // item has. A miss is an answer and not an error: no event, no message.
    for (const QVariant& index : {QVariant(0), QVariant(2), QVariant(-1), QVariant(QStringLiteral("Gxyz"))}) {
        EXPECT_EQ(polozky->Item(index), nullptr) << index.toString().toStdString();
        polozky->Remove(index);
    }
    EXPECT_EQ(polozky->Count(), 1);
    EXPECT_EQ(polozky->Item(1), item);
    EXPECT_TRUE(events->isEmpty());
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(EntityCollectionTest, SaveNewItemReadsBackItsAutonumber)
{
    auto polozky = Loaded();
    const auto events = RecordEvents(*polozky);
    auto item = polozky->CreateItem();
    item->setNazev(QStringLiteral("nova"));
    item->setPlatiOd(QDate(2025, 3, 1));
    EXPECT_TRUE(item->Changed());
    // An empty key with an item adds that item and saves it in one call, so the only event is the
    // NewRecord of the adding, with no ItemChanged for the insert.
    ASSERT_TRUE(polozky->SaveData(QString(), item));

    EXPECT_GT(item->ID(), 0);
    EXPECT_FALSE(item->NewRecord());
    EXPECT_FALSE(item->Changed());
    EXPECT_EQ(polozky->Item(1), item);
    EXPECT_EQ(*events, QStringList{QStringLiteral("NewRecord:nova:-")});
    // PlatiDo was never given and has to arrive as Null, not as the first day of the date scale.
    EXPECT_EQ(CountRows(*connection, QStringLiteral("ID=%1 AND Pasport=7 AND Nazev='nova' AND PlatiDo IS NULL").arg(item->ID())), 1);

    // Read back by a fresh collection, the stored row is the same item.
    cPolozky znovu;
    znovu.setConnection(connection);
    ASSERT_TRUE(znovu.LoadData(7));
    const auto loaded = znovu.FindItem(item->ID());
    ASSERT_TRUE(loaded);
    // The GUID is stored with the row, so the key stays the same from one collection to the next,
    // unlike a position.
    EXPECT_EQ(loaded->Key(), item->Key());
    EXPECT_EQ(loaded->PlatiOd().toDate(), QDate(2025, 3, 1));
    EXPECT_TRUE(vb::isNull(loaded->PlatiDo()));
}

TEST_F(EntityCollectionTest, SaveStoredItemUpdatesItsRow)
{
    InsertRow(*connection, 7, QStringLiteral("stara"), QStringLiteral("01/01/2025"));
    auto polozky = Loaded();
    const auto events = RecordEvents(*polozky);
    const auto item = polozky->Item(1);
    item->setNazev(QString());   // an empty text is stored as Null
    item->setPoradi(5);
    ASSERT_TRUE(polozky->SaveData(item->Key()));
    EXPECT_FALSE(item->Changed());
    EXPECT_EQ(*events, QStringList{QStringLiteral("ItemChanged:")});
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev IS NULL AND Poradi=5")), 1);

    // The row deleted meanwhile: nothing is written, nothing is shown.
    ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE FROM Polozky")));
    item->setPoradi(6);
    // The item still counts as stored, so the save must fail when its row is gone and not put a
    // new one in; the empty table afterwards shows this.
    EXPECT_FALSE(polozky->SaveData(item->Key()));
    EXPECT_TRUE(item->Changed());
    EXPECT_EQ(CountRows(*connection), 0);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
}

TEST_F(EntityCollectionTest, FailedSaveKeepsTheItemsState)
{
    auto polozky = Loaded();
    const auto events = RecordEvents(*polozky);
    auto item = polozky->CreateItem();
    item->setNazev(QStringLiteral("o mnoho delsi nazev"));   // longer than the column
    item->setPlatiOd(QDate(2025, 1, 1));
    // The item is added before its row is written, so a refused row leaves it in the collection.
    // It has to stay new, changed and without an ID for the second SaveData below to insert it.
    EXPECT_FALSE(polozky->SaveData(QString(), item));

    EXPECT_TRUE(item->NewRecord());
    EXPECT_TRUE(item->Changed());
    EXPECT_EQ(item->ID(), 0);
    EXPECT_EQ(polozky->Count(), 1);   // held all the same, and announced
    EXPECT_EQ(events->size(), 1);
    EXPECT_EQ(CountRows(*connection), 0);
    ASSERT_FALSE(LogMessages().isEmpty());
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cPolozkaItem.SaveData: ")))
        << LogMessages().last().toStdString();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_EQ(kvrtest::prompt().shown()[0].title, QStringLiteral("Chyba"));

    // Mended, the same item goes in as a new row.
    item->setNazev(QStringLiteral("kratsi"));
    // Saved by its key this time, because the first call already put it into the collection.
    EXPECT_TRUE(polozky->SaveData(item->Key()));
    EXPECT_GT(item->ID(), 0);
    EXPECT_EQ(CountRows(*connection), 1);
}

namespace {

// Polozky with the number before the name, so that a refused name comes after a value
// already taken into the row's edit.
class cCisloNazevItem : public cEntityItem {
public:
    // Used by the shape and by the setters, so both spell a column the same way.
    struct Col {
        static inline const QString Poradi = QStringLiteral("Poradi");
        static inline const QString Nazev = QStringLiteral("Nazev");
    };
    cCisloNazevItem() : cEntityItem(Shape()) {}
    static const EntityShape& Shape()
    {
        // Made at the first call and kept until the program ends, so all items share one shape and
        // the reference returned stays valid.
        static const EntityShape shape{
            .ItemClass = QStringLiteral("cCisloNazevItem"),
            .CollectionClass = QStringLiteral("cCislaNazvy"),
            .Table = QStringLiteral("Polozky"),
            .ParentColumn = QStringLiteral("Pasport"),
            .Columns = {{Col::Poradi, EntityType::Long, 0}, {Col::Nazev, EntityType::TextNull}},
            .OrderColumn = Col::Poradi,
        };
        return shape;
    }
    void setPoradi(int value) { SetValue(Col::Poradi, value); }
    void setNazev(const QString& value) { SetValue(Col::Nazev, value); }
};

// Needs no code of its own: table, parent column and order come from the item's shape, so it reads
// the rows of Polozky by Pasport, sorted by Poradi instead of the start date.
class cCislaNazvy : public cEntityCollection<cCisloNazevItem> {};

} // namespace

TEST_F(EntityCollectionTest, UpdateWithATextTooLongReportsTheEngineErrorAndKeepsTheRow)
{
    InsertRow(*connection, 7, QStringLiteral("stara"), QStringLiteral("01/01/2025"));
    cCislaNazvy polozky;
    polozky.setConnection(connection);
    polozky.setParentID(7);
    ASSERT_TRUE(polozky.LoadData());
    const auto item = polozky.Item(1);
    item->setPoradi(5);
    item->setNazev(QStringLiteral("o mnoho delsi nazev"));   // longer than TEXT(10)

    EXPECT_FALSE(polozky.SaveData(item->Key()));
    EXPECT_TRUE(item->Changed());
    ASSERT_FALSE(LogMessages().isEmpty());
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral(
        "KVRZaklad.cCisloNazevItem.SaveData: 3163 - The field is too small to accept the amount of data")))
        << LogMessages().last().toStdString();
    ASSERT_EQ(kvrtest::prompt().shown().size(), 1u);
    EXPECT_TRUE(kvrtest::prompt().shown()[0].text.contains(QStringLiteral("3163"))) << kvrtest::prompt().shown()[0].text.toStdString();
    // Nothing of the edit reached the row, the number taken before the refusal neither.
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='stara' AND Poradi=0")), 1);

    // Mended, the same item saves both values.
    item->setNazev(QStringLiteral("nova"));
    // Poradi is not set again: the item kept its 5 through the failed save, and Changed stayed
    // true.
    EXPECT_TRUE(polozky.SaveData(item->Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='nova' AND Poradi=5")), 1);
}

TEST_F(EntityCollectionTest, SaveOfAKeyNotHeldFails)
{
    auto polozky = Loaded();
    // With no such item the error is logged under the collection's class, not under the item's as
    // when a row is refused.
    EXPECT_FALSE(polozky->SaveData(QStringLiteral("Gnikde")));
    ASSERT_FALSE(LogMessages().isEmpty());
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cPolozky.SaveData: ")));
    EXPECT_TRUE(polozky->SaveData());   // all of nothing
    cPolozky bezSpojeni;
    // Without a connection even an empty collection fails to save, whereas a connected one with
    // nothing to save succeeds.
    EXPECT_FALSE(bezSpojeni.SaveData());
}

TEST_F(EntityCollectionTest, SaveAllAndBatchModeGiveEveryNewRowItsID)
{
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        // Both passes work on the same table, so the rows of the first have to go before the
        // second starts.
        ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE FROM Polozky")));
        auto polozky = Loaded();
        QList<std::shared_ptr<cPolozkaItem>> items;
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            items << polozky->CreateItem();
            items.last()->setNazev(name);
            items.last()->setPlatiOd(QDate(2025, 1, 1));
            polozky->Add(items.last(), items.last()->Key());
        }
        // An empty key and no item mean the whole collection. The new IDs have to come back to the
        // right items, which is why each ID is looked up below together with the item's name and
        // not just checked for being set.
        ASSERT_TRUE(polozky->SaveData(QString(), nullptr, batch));
        QSet<int> ids;
        for (const auto& item : items) {
            EXPECT_FALSE(item->NewRecord());
            EXPECT_GT(item->ID(), 0);
            ids << item->ID();
            EXPECT_EQ(CountRows(*connection, QStringLiteral("ID=%1 AND Nazev='%2'").arg(item->ID()).arg(item->Nazev())), 1);
        }
        EXPECT_EQ(ids.size(), 3);
        EXPECT_FALSE(connection->CommitTrans());   // no transaction left open
    }
}

TEST_F(EntityCollectionTest, BatchSaveOfANewItemAnnouncesItBeforeItsID)
{
    auto polozky = Loaded();
    // Starts at -1, so that an event that never came is not taken for one that found the ID still
    // 0.
    int idAtAnnouncement = -1;
    polozky->NewRecord.Connect([&](const auto& item, const auto&) { idAtAnnouncement = item->ID(); });
    auto item = polozky->CreateItem();
    item->setNazev(QStringLiteral("davka"));
    item->setPlatiOd(QDate(2025, 1, 1));
    ASSERT_TRUE(polozky->SaveData(QString(), item, true));
    EXPECT_EQ(idAtAnnouncement, 0);
    EXPECT_GT(item->ID(), 0);
}

TEST_F(EntityCollectionTest, DeleteRemovesTheRowAndTellsTwice)
{
    InsertRow(*connection, 7, QStringLiteral("pryc"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("zustava"), QStringLiteral("02/01/2025"));
    auto polozky = Loaded();
    auto nikdy = polozky->CreateItem();
    nikdy->setNazev(QStringLiteral("nikdy"));
    polozky->Add(nikdy, nikdy->Key());
    // Recorded only from here, so the NewRecord of nikdy is not in the list.
    const auto events = RecordEvents(*polozky);

    EXPECT_FALSE(polozky->DeleteRecord(QStringLiteral("Gnikde")));
    EXPECT_TRUE(polozky->DeleteRecord(polozky->Item(1)->Key()));
    EXPECT_TRUE(polozky->DeleteRecord(nikdy->Key()));   // never stored: removed only
    // Both deletions raise ItemRemoved first and ItemDeleted after it. A listener can't tell from
    // the events whether there was a row: nikdy, never stored, raises the same pair as pryc.
    EXPECT_EQ(*events, (QStringList{QStringLiteral("ItemRemoved:pryc"), QStringLiteral("ItemDeleted:pryc"),
                                    QStringLiteral("ItemRemoved:nikdy"), QStringLiteral("ItemDeleted:nikdy")}));
    EXPECT_EQ(Names(*polozky), QStringList{QStringLiteral("zustava")});
    EXPECT_EQ(CountRows(*connection), 1);
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='zustava'")), 1);
}

TEST_F(EntityCollectionTest, ClearAndEventSwitch)
{
    InsertRow(*connection, 7, QStringLiteral("a"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("b"), QStringLiteral("02/01/2025"));
    auto polozky = Loaded();
    const auto events = RecordEvents(*polozky);
    polozky->Clear();
    EXPECT_EQ(*events, (QStringList{QStringLiteral("ItemRemoved:a"), QStringLiteral("ItemRemoved:b"),
                                    QStringLiteral("Cleared")}));
    EXPECT_EQ(CountRows(*connection), 2);   // memory only

    // With events off no member raises anything.
    events->clear();
    polozky->setEnableEvents(false);
    // Clear left the collection empty, so this reads both rows again instead of stopping at the
    // items held.
    ASSERT_TRUE(polozky->LoadData());
    polozky->Item(1)->setPoradi(3);
    ASSERT_TRUE(polozky->SaveData(polozky->Item(1)->Key()));
    auto nova = polozky->CreateItem();
    nova->setPlatiOd(QDate(2025, 5, 1));
    ASSERT_TRUE(polozky->SaveData(QString(), nova));
    ASSERT_TRUE(polozky->DeleteRecord(nova->Key()));
    polozky->Remove(1);
    polozky->Clear();
    EXPECT_TRUE(events->isEmpty()) << events->join(u',').toStdString();
}

TEST_F(EntityCollectionTest, AddWithReorderPlacesByStartDate)
{
    struct Case {
        QDate start;
        int position;          // where the new item lands, from 1
        QString before;        // the item announced as BeforeItem
    };
    // A new item goes in front of the first one that starts later. For 1 March, leden (1 January)
    // is not later but cervenec (1 July) is, so it lands at 2 with cervenec as BeforeItem. 1 July
    // finds nothing later and lands at 3, announced with -.
    const Case cases[] = {
        {QDate(2024, 12, 31), 1, QStringLiteral("leden")},
        {QDate(2025, 1, 1), 2, QStringLiteral("cervenec")},   // the same day goes after
        {QDate(2025, 3, 1), 2, QStringLiteral("cervenec")},
        {QDate(2025, 7, 1), 3, QStringLiteral("-")},
        {QDate(2026, 1, 1), 3, QStringLiteral("-")},
    };
    InsertRow(*connection, 7, QStringLiteral("leden"), QStringLiteral("01/01/2025"));
    InsertRow(*connection, 7, QStringLiteral("cervenec"), QStringLiteral("07/01/2025"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString(Qt::ISODate).toStdString());
        // The new item is never saved, so each case starts from the same two rows.
        auto polozky = Loaded();
        const auto events = RecordEvents(*polozky);
        auto item = polozky->CreateItem();
        item->setNazev(QStringLiteral("nova"));
        item->setPlatiOd(c.start);
        polozky->Add(item, item->Key(), true);
        EXPECT_EQ(polozky->Item(c.position), item);
        EXPECT_EQ(*events, QStringList{QStringLiteral("NewRecord:nova:") + c.before});
    }
}

TEST_F(EntityCollectionTest, AddRefusesAHeldKeyAndANullStart)
{
    InsertRow(*connection, 7, QStringLiteral("leden"), QStringLiteral("01/01/2025"));
    auto polozky = Loaded();
    const auto events = RecordEvents(*polozky);
    // Even the very item already held is refused under its own key. The second Add fails for
    // another reason: a Null start gives no place in the order. Either refusal shows its message,
    // two in all, and leaves the collection and its listeners alone.
    polozky->Add(polozky->Item(1), polozky->Item(1)->Key());
    auto bezData = polozky->CreateItem();
    bezData->setPlatiOd(QVariant());
    polozky->Add(bezData, bezData->Key(), true);
    EXPECT_EQ(polozky->Count(), 1);
    EXPECT_TRUE(events->isEmpty());
    EXPECT_EQ(kvrtest::prompt().shown().size(), 2u);
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cPolozky.Add: ")));

    // A start never given counts as the first day of the date scale.
    auto nezadana = polozky->CreateItem();
    polozky->Add(nezadana, nezadana->Key(), true);
    EXPECT_EQ(polozky->Item(1), nezadana);
}

TEST_F(EntityCollectionTest, CodeBookOrdersByCodeIgnoringCase)
{
    cCiselnik ciselnik;
    const auto events = RecordEvents(ciselnik);
    // These go in without reordering and so must be in order already, as the places found for the
    // later codes depend on it.
    for (const QString& kod : {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("b")}) {
        auto item = ciselnik.CreateItem();
        item->SetValue(QStringLiteral("Nazev"), kod);
        ciselnik.Add(item, item->Key());
    }
    events->clear();
    for (const QString& kod : {QStringLiteral("02"), QStringLiteral("04"), QStringLiteral("A"), QStringLiteral("C")}) {
        auto item = ciselnik.CreateItem();
        item->SetValue(QStringLiteral("Nazev"), kod);
        ciselnik.Add(item, item->Key(), true);
    }
    // Ignoring case puts A before b and C after it. By character codes both capitals would stand
    // before b, as A is 65, C is 67 and b is 98.
    EXPECT_EQ(Names(ciselnik), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                            QStringLiteral("04"), QStringLiteral("A"), QStringLiteral("b"),
                                            QStringLiteral("C")}));
    EXPECT_EQ(events->first(), QStringLiteral("NewRecord:02:03"));
    EXPECT_EQ(events->at(1), QStringLiteral("NewRecord:04:b"));
}

TEST_F(EntityCollectionTest, RowsThatFailToLoadAreSkipped)
{
    InsertRow(*connection, 7, QStringLiteral("dobry"), QStringLiteral("01/01/2025"));
    // No RowGUID is given, so the item has nothing to make its key from and its load fails with
    // error 94; the collection leaves it out and keeps the other row.
    ASSERT_TRUE(connection->Execute(QStringLiteral("INSERT INTO Polozky (Pasport, Nazev) VALUES (7, 'bezguid')")));
    auto polozky = Loaded();
    EXPECT_EQ(Names(*polozky), QStringList{QStringLiteral("dobry")});
    ASSERT_FALSE(LogMessages().isEmpty());
    EXPECT_TRUE(LogMessages().last().startsWith(QStringLiteral("KVRZaklad.cPolozkaItem.LoadData: 94 - ")))
        << LogMessages().last().toStdString();

    // At the end of the rows the item stays as it was, and nothing is reported.
    kvrtest::prompt().clear();
    cADODBRecordset rs;
    rs.setMainConnection(connection);
    // No row has ID 0, so the recordset is at its end as soon as it opens.
    rs.OpenRecordset(QStringLiteral("SELECT * FROM Polozky WHERE ID=0"), adoOpenForwardOnly, adoLockOptimistic);
    cPolozkaItem item;
    const QString key = item.Key();
    // False alone doesn't tell the end of the rows from an error; the empty list of messages below
    // does.
    EXPECT_FALSE(item.LoadData(rs));
    EXPECT_TRUE(item.NewRecord());
    EXPECT_EQ(item.Key(), key);
    EXPECT_TRUE(kvrtest::prompt().shown().empty());
    rs.CloseMe();
}

TEST_F(EntityCollectionTest, BatchSavedItemsAreLaterUpdatedAndDeletedByTheirRows)
{
    auto polozky = Loaded();
    auto a = polozky->CreateItem();
    a->setNazev(QStringLiteral("a"));
    a->setPlatiOd(QDate(2025, 1, 1));
    auto b = polozky->CreateItem();
    b->setNazev(QStringLiteral("b"));
    b->setPlatiOd(QDate(2025, 2, 1));
    ASSERT_TRUE(polozky->SaveData(QString(), a, true));
    polozky->Add(b, b->Key());
    // This batch meets a, which is stored already, and b, which is new. Both must hold the ID of
    // their own row for the update and the delete below to reach the right one.
    ASSERT_TRUE(polozky->SaveData(QString(), nullptr, true));
    ASSERT_GT(a->ID(), 0);
    ASSERT_GT(b->ID(), 0);

    a->setPoradi(11);
    ASSERT_TRUE(polozky->SaveData(a->Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("ID=%1 AND Poradi=11").arg(a->ID())), 1);
    ASSERT_TRUE(polozky->DeleteRecord(b->Key()));
    EXPECT_EQ(CountRows(*connection), 1);

    // A row gone meanwhile: the update fails, in a batch as alone.
    ASSERT_TRUE(connection->Execute(QStringLiteral("DELETE FROM Polozky")));
    a->setPoradi(12);
    EXPECT_FALSE(polozky->SaveData(a->Key(), nullptr, true));
    EXPECT_FALSE(polozky->SaveData(a->Key()));
}

TEST_F(EntityCollectionTest, TenThousandRowsLoadAndAreFoundByKey)
{
    constexpr int kRows = 10000;
    // One transaction around the ten thousand inserts, so that they are committed together and not
    // row by row.
    ASSERT_TRUE(connection->BeginTrans());
    for (int i = 0; i < kRows; ++i)
        InsertRow(*connection, 7, QString::number(i), QStringLiteral("01/01/2025"));
    ASSERT_TRUE(connection->CommitTrans());

    auto polozky = Loaded();
    ASSERT_EQ(polozky->Count(), kRows);
    int position = 0;
    for (const auto& item : *polozky) {
        ++position;
        // Three ways lead to the same item: its key, the key in lower case and its position.
        // ASSERT stops at the first mismatch, where EXPECT could report thirty thousand.
        ASSERT_EQ(polozky->Item(item->Key()), item);
        ASSERT_EQ(polozky->Item(item->Key().toLower()), item);
        ASSERT_EQ(polozky->Item(position), item);
    }
    // A copy of a held key is refused; the last one is removed by its key.
    polozky->Add(polozky->Item(kRows), polozky->Item(kRows)->Key());
    EXPECT_EQ(polozky->Count(), kRows);
    const QString last = polozky->Item(kRows)->Key();
    polozky->Remove(last);
    EXPECT_EQ(polozky->Item(last), nullptr);

    // Recorded from here on, so the removal by key above is not counted among the events of Clear.
    const auto events = RecordEvents(*polozky);
    polozky->Clear();
    EXPECT_EQ(events->size(), kRows);   // kRows - 1 removals and Cleared
    EXPECT_EQ(polozky->Count(), 0);
}
