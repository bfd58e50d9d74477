// Keys are found without regard to letter case whether the collection is short (searched in
// place) or long (hashed), and stay right through inserts and removals.
#include "KVRZaklad/core/KeyedCollection.h"

#include <gtest/gtest.h>

namespace {

using Keyed = KeyedCollection<int>;

QString KeyOf(int n)
{
    return QStringLiteral("Gab%1").arg(n);
}

Keyed Filled(int count)
{
    Keyed keyed;
    for (int n = 1; n <= count; ++n)
        keyed.Add(std::make_shared<int>(n), KeyOf(n));
    return keyed;
}

} // namespace

TEST(KeyedCollectionTest, KeysFoundIgnoringCaseShortAndLong)
{
    for (const int count : {3, 15, 16, 40}) {
        SCOPED_TRACE(count);
        Keyed keyed = Filled(count);
        keyed.Add(std::make_shared<int>(0));   // an item without a key
        EXPECT_EQ(*keyed.Find(KeyOf(count).toUpper()), count);
        EXPECT_EQ(keyed.PositionOf(QStringLiteral("gAB2")), 1);
        EXPECT_EQ(keyed.Find(QStringLiteral("Gab0")), nullptr);
        EXPECT_EQ(keyed.Find(QString()), nullptr);
        EXPECT_THROW(keyed.Add(std::make_shared<int>(99), KeyOf(1).toUpper()), vb::VbError);

        keyed.Remove(QStringLiteral("GAB1"));
        EXPECT_EQ(keyed.Find(KeyOf(1)), nullptr);
        EXPECT_EQ(keyed.PositionOf(KeyOf(2)), 0);
        keyed.Insert(0, std::make_shared<int>(1), KeyOf(1));
        EXPECT_EQ(*keyed.Item(QStringLiteral("gab1")), 1);
        EXPECT_EQ(*keyed.Item(1), 1);
        EXPECT_EQ(keyed.Count(), count + 1);
        keyed.Clear();
        EXPECT_EQ(keyed.Find(KeyOf(2)), nullptr);
        keyed.Add(std::make_shared<int>(2), KeyOf(2));
        EXPECT_EQ(*keyed.Find(KeyOf(2)), 2);
    }
}
