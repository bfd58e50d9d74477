// A preload hands each unit its rows as the unit's own SELECT would, and stops serving once
// the file may have changed.
#include "KVRZaklad/core/tests/EntityFixture.h"

#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRdata/access/cADODBRecordset.h"

#include <gtest/gtest.h>

using namespace entitytest;

namespace {

// Names in the order of the collection, so comparing two lists also compares the load order.
QStringList PreloadNames(const cEntityCollectionBase& collection)
{
    QStringList names;
    for (const auto& item : collection)
        names << item->Value(QStringLiteral("Nazev")).toString();
    return names;
}

class EntityPreloadTest : public EntityTest {
protected:
    void SetUp() override
    {
        // The base opens the connection that the inserts below need, so it goes first.
        EntityTest::SetUp();
        // The rows go in out of order on purpose: unit 8 comes before unit 7, and "druhy" before
        // the earlier "prvni". "druhy" and "treti" start on the same day, so their ID decides
        // between them.
        InsertRow(*connection, 8, QStringLiteral("osmička"), QStringLiteral("01/01/2024"));
        InsertRow(*connection, 7, QStringLiteral("druhy"), QStringLiteral("07/01/2025"));
        InsertRow(*connection, 7, QStringLiteral("prvni"), QStringLiteral("01/01/2025"), QStringLiteral("06/30/2025"));
        InsertRow(*connection, 7, QStringLiteral("treti"), QStringLiteral("07/01/2025"));
    }

    QStringList LoadedNames(int pasport)
    {
        // A fresh collection on each call, so no rows are left over from an earlier load.
        cPolozky polozky;
        polozky.setConnection(connection);
        EXPECT_TRUE(polozky.LoadData(pasport));
        for (const auto& item : polozky)
            EXPECT_EQ(item->ParentID(), pasport);
        return PreloadNames(polozky);
    }
};

} // namespace

TEST_F(EntityPreloadTest, ServesEachUnitItsRowsInLoadOrder)
{
    // Read before the preload exists, so these lists come from the file and serve as the measure
    // for the preloaded ones.
    const QStringList seven = LoadedNames(7);
    const QStringList eight = LoadedNames(8);
    ASSERT_EQ(seven, (QStringList{QStringLiteral("prvni"), QStringLiteral("druhy"), QStringLiteral("treti")}));

    cEntityPreload preload(connection, cPolozkaItem::Shape());
    ASSERT_TRUE(preload.Loaded());
    // Three rows of unit 7 and one of unit 8: the preload reads the whole table at once.
    EXPECT_EQ(preload.RowCount(), 4);
    EXPECT_EQ(cEntityPreload::Find(connection.get(), cPolozkaItem::Shape()), &preload);
    EXPECT_EQ(LoadedNames(7), seven);
    EXPECT_EQ(LoadedNames(8), eight);
    // A unit without rows gets an empty list.
    EXPECT_EQ(LoadedNames(9), QStringList());
    EXPECT_EQ(LoadedNames(7), seven);   // served again, from the same rows
}

TEST_F(EntityPreloadTest, ServesNothingOnceTheFileChanged)
{
    cEntityPreload preload(connection, cPolozkaItem::Shape());
    int served = 0;
    // The callback runs once per row of the unit, and Serve returns true when it could answer.
    EXPECT_TRUE(preload.Serve(7, [&](cADODBRecordset&) { ++served; }));
    EXPECT_EQ(served, 3);

    // A write through the preload's own connection is enough to make it out of date.
    InsertRow(*connection, 7, QStringLiteral("nova"), QStringLiteral("01/01/2026"));
    served = 0;
    // Serve refuses before the first callback, so a caller never gets half of the old rows and can
    // go on to read the file.
    EXPECT_FALSE(preload.Serve(7, [&](cADODBRecordset&) { ++served; }));
    EXPECT_EQ(served, 0);
    // The collection reads the file instead and sees the new row.
    EXPECT_EQ(LoadedNames(7).last(), QStringLiteral("nova"));
}

TEST_F(EntityPreloadTest, OnlyWhileItLivesAndOnlyForShapesItCanRead)
{
    {
        cEntityPreload preload(connection, cPolozkaItem::Shape());
        // The preload can be found from its construction until its destruction, by connection and
        // shape together; the other shape over the same table finds nothing.
        EXPECT_NE(cEntityPreload::Find(connection.get(), cPolozkaItem::Shape()), nullptr);
        EXPECT_EQ(cEntityPreload::Find(connection.get(), cCiselnikItem::Shape()), nullptr);
    }
    EXPECT_EQ(cEntityPreload::Find(connection.get(), cPolozkaItem::Shape()), nullptr);

    // A code book has no parent to sort by: nothing is read.
    cEntityPreload none(connection, cCiselnikItem::Shape());
    EXPECT_FALSE(none.Loaded());
    EXPECT_EQ(cEntityPreload::Find(connection.get(), cCiselnikItem::Shape()), nullptr);
    // Sorting by parent first keeps the rows of a unit together; start and then ID repeat the
    // order of the unit's own load.
    EXPECT_EQ(cEntityPreload::SQL(cPolozkaItem::Shape()),
              QStringLiteral("SELECT * FROM Polozky ORDER BY Polozky.Pasport, Polozky.PlatiOd, Polozky.ID;"));
}
