// New items stored by many-row inserts get the rows and IDs that Insert gave them one by one,
// all or none, and stay guarded against the other station's changes as after Insert.
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "KVRZaklad/core/entity/EntityBulkInsert.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "platform/core/jet/Database.h"
#include "platform/core/jet/Statement.h"
#include "platform/testsupport/TestHome.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

using ItemList = QList<std::shared_ptr<cEntityItem>>;

// More rows than one statement takes, with Nulls and empty texts among them.
ItemList BulkItems(cPolozky& polozky, int count)
{
    // The remainders by 4, 3, 5 and 7 repeat together only after 420 items, so a list of 450 holds
    // every mix of set and unset columns. Item 0 gets parent 7, no name, no Poradi and no PlatiOd
    // but a PlatiDo; item 1 gets parent 8, n1, 1 and 2 January 2025, but no PlatiDo.
    ItemList items;
    for (int i = 0; i < count; ++i) {
        auto item = polozky.CreateItem();
        item->setParentID(i % 2 == 0 ? 7 : 8);
        item->setNazev(i % 7 == 0 ? QString() : QStringLiteral("n%1").arg(i));
        if (i % 5 != 0)
            item->setPoradi(i);
        if (i % 3 != 0)
            item->setPlatiOd(QDate(2025, 1, 1).addDays(i));
        if (i % 4 == 0)
            item->setPlatiDo(QDate(2026, 1, 1));
        items << item;
    }
    return items;
}

// Every row in ID order without its GUID, a line each, and whether each item holds its row's ID.
QStringList BulkRows(cConnection& connection, const ItemList& items, qint64 firstID)
{
    QStringList rows;
    jet::Database& database = *connection.Connection()->database();
    // ID and RowGUID serve only to match a row with its item; they differ between two stores of
    // equal items, so the lines start at column 2 and two lists can be compared whole. The ID has
    // no upper bound, so rows stored later are taken in too.
    auto rs = database.query(QStringLiteral("SELECT ID, RowGUID, Pasport, Nazev, Poradi, PlatiOd, PlatiDo FROM Polozky "
                                            "WHERE ID >= %1 ORDER BY ID;").arg(firstID));
    int i = 0;
    while (rs && rs->next()) {
        QStringList values;
        for (int column = 2; column < 7; ++column)
            values << (rs->value(column).isNull() ? QStringLiteral("Null") : rs->value(column).toString());
        // Row and item are paired by position, so IDs given in another order than the list's are
        // marked as well. A row beyond the end of the list fails the size test first and is marked
        // without reading an item.
        const bool own = i < items.size() && items.at(i)->RowGUID() == rs->value(1).toString()
            && items.at(i)->ID() == rs->value(0).toInt() && !items.at(i)->NewRecord();
        rows << values.join(u'|') + (own ? QString() : QStringLiteral(" (cizí)"));
        ++i;
    }
    return rows;
}

class EntityBulkInsertTest : public EntityTest {
protected:
    // Holds only until the next insert on this connection, so it has to be read after the rows of
    // the comparison and before Store.
    qint64 NextID() { return connection->Connection()->database()->lastInsertId() + 1; }
};

} // namespace

TEST_F(EntityBulkInsertTest, TheRowsAndIDsAreThoseOfInsertOneByOne)
{
    cPolozky polozky;
    polozky.setConnection(connection);
    const ItemList one = BulkItems(polozky, 450);
    for (const auto& item : one)
        ASSERT_TRUE(item->Insert(*connection));
    // Read before the second list is stored, as BulkRows would otherwise run on into its rows.
    const QStringList byOne = BulkRows(*connection, one, one.first()->ID());
    ASSERT_EQ(byOne.size(), 450);

    const ItemList bulk = BulkItems(polozky, 450);
    const qint64 next = NextID();
    {
        EntityTransaction transaction(connection);
        EntityBulkInsert::Store(*connection, bulk);
        ASSERT_TRUE(transaction.Commit());
    }
    EXPECT_EQ(bulk.first()->ID(), next) << "the IDs follow the table's last one";
    EXPECT_EQ(bulk.last()->ID(), next + 449);
    EXPECT_EQ(BulkRows(*connection, bulk, next), byOne);
    EXPECT_FALSE(bulk.first()->Changed());

    EntityBulkInsert::Store(*connection, {});   // nothing to store
    EXPECT_EQ(CountRows(*connection), 900);
}

TEST_F(EntityBulkInsertTest, ARefusedRowStoresNoneAndARepeatStoresThemAll)
{
    cPolozky polozky;
    polozky.setConnection(connection);
    const ItemList items = BulkItems(polozky, 300);
    // Thirteen characters where the column takes ten, in the 251st item, so that there are rows
    // ahead of the refused one which must not remain.
    std::static_pointer_cast<cPolozkaItem>(items.at(250))->setNazev(QStringLiteral("příliš dlouhý"));
    {
        EntityTransaction transaction(connection);
        EXPECT_ANY_THROW(EntityBulkInsert::Store(*connection, items));
    }
    EXPECT_EQ(CountRows(*connection), 0);
    for (const auto& item : items) {
        EXPECT_TRUE(item->NewRecord());
        EXPECT_EQ(item->ID(), 0);
    }

    std::static_pointer_cast<cPolozkaItem>(items.at(250))->setNazev(QStringLiteral("kratší"));
    EntityTransaction transaction(connection);
    EntityBulkInsert::Store(*connection, items);
    ASSERT_TRUE(transaction.Commit());
    // An empty table would pass this check too, so the count below belongs to it. Starting at ID 0
    // takes in every row without assuming which number the repeat began with.
    EXPECT_EQ(BulkRows(*connection, items, 0).filter(QStringLiteral("(cizí)")), QStringList());
    EXPECT_EQ(CountRows(*connection), 300);
}

TEST_F(EntityBulkInsertTest, ARollbackAroundItMakesTheItemsNewAgain)
{
    cPolozky polozky;
    polozky.setConnection(connection);
    const ItemList items = BulkItems(polozky, 3);
    {
        EntityTransaction transaction(connection);
        EntityBulkInsert::Store(*connection, items);
        // The ID is there before any Commit, so the zero found after the scope comes from the
        // rollback and not from a store that did nothing.
        EXPECT_NE(items.first()->ID(), 0);
    }
    EXPECT_EQ(CountRows(*connection), 0);
    for (const auto& item : items) {
        EXPECT_TRUE(item->NewRecord());
        EXPECT_EQ(item->ID(), 0);
        EXPECT_TRUE(item->Changed());
    }
}

TEST_F(EntityBulkInsertTest, AStoredRowIsNotOverwrittenOverTheOtherStation)
{
    cPolozky polozky;
    polozky.setConnection(connection);
    polozky.setParentID(7);
    auto item = polozky.CreateItem();
    item->setNazev(QStringLiteral("hromadny"));
    // Store is told of no collection, so the item has to be added before SaveData can find it by
    // its key.
    EntityBulkInsert::Store(*connection, {item});
    polozky.Add(item, item->Key());
    item->setPoradi(2);
    ASSERT_TRUE(polozky.SaveData(item->Key())) << "its own save follows";

    // A second connection to the same file plays the other station. It changes Poradi while the
    // save below changes only Nazev, and that save must be refused all the same.
    auto other = std::make_shared<cConnection>();
    other->setFileName(kvrtest::path(QStringLiteral("data.mdb")));
    ASSERT_TRUE(other->Connection());
    ASSERT_TRUE(other->Execute(QStringLiteral("UPDATE Polozky SET Poradi = 9 WHERE Nazev = 'hromadny'")));
    item->setNazev(QStringLiteral("zde"));
    EXPECT_FALSE(polozky.SaveData(item->Key()));
    EXPECT_EQ(CountRows(*connection, QStringLiteral("Nazev='hromadny' AND Poradi=9")), 1);
}
