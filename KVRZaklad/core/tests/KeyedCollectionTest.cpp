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

// Keys with Czech letters fold as Unicode does; ASCII keys, lower case or not, fold alike.
TEST(KeyedCollectionTest, HashedKeysFoldCzechLettersAndAscii)
{
    Keyed keyed = Filled(20);
    keyed.Add(std::make_shared<int>(100), QStringLiteral("Žluťoučký"));
    keyed.Add(std::make_shared<int>(101), QStringLiteral("{ab-12-CD}"));
    const QList<std::pair<QString, int>> cases = {
        {QStringLiteral("ŽLUŤOUČKÝ"), 100}, {QStringLiteral("žluťoučký"), 100},
        {QStringLiteral("{AB-12-cd}"), 101}, {QStringLiteral("{ab-12-cd}"), 101},
        {QStringLiteral("gab7"), 7},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_NE(keyed.Find(key), nullptr);
        EXPECT_EQ(*keyed.Find(key), value);
    }
    EXPECT_EQ(keyed.Find(QStringLiteral("Zlutoucky")), nullptr);
}
