/*
 * Replaces the load callbacks of a cAgendaData with counters, so that a test can tell a cached
 * code book from a fresh read by the number of loads and by comparing pointers. The tests ask for
 * a book, close it by index or clear everything, then ask again and check which books were read
 * anew. They also pin down what a failed load leaves behind, which differs between books. The last
 * test drives a single CodeBookSlot directly, with a fake book that records how it was closed.
 */
#include "KVR/session/cAgendaData.h"

#include <gtest/gtest.h>

namespace {

struct CacheFixture : ::testing::Test {
    CacheFixture()
    {
        data.LoadBankovniUcty = [this](cBankovniUcty&) { ++bankLoads; return bankResult; };
        data.LoadMajetkoveSkupiny = [this](cMajetkoveSkupiny&) { ++groupLoads; return false; };
        data.LoadVlivPolohyMistnosti = [this](cVlivPolohyMistnosti&) { ++vlivLoads; return true; };
        // The list keeps the argument of each load in order, so its size doubles as the load
        // counter.
        data.LoadKonstrukceTypy = [this](cKonstrukceTypy&, int kind) { kinds << kind; return true; };
    }
    cAgendaData data;
    int bankLoads = 0;
    bool bankResult = true;
    int groupLoads = 0;
    int vlivLoads = 0;
    QList<int> kinds;
};

} // namespace

TEST_F(CacheFixture, ACodeBookIsReadOnceAndShared)
{
    auto first = data.BankovniUcty();
    auto second = data.BankovniUcty();
    EXPECT_EQ(first, second);
    EXPECT_EQ(bankLoads, 1);
}

// The group loader always reports failure, yet the caller gets an object and the second request
// returns the same one without a retry.
TEST_F(CacheFixture, AFailedLoadStaysCached)
{
    auto first = data.MajetkoveSkupiny();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(data.MajetkoveSkupiny(), first);
    EXPECT_EQ(groupLoads, 1);
}

// Kinds 1 to 3 have a slot each; 0 and 4 give null and never reach the loader. One index closes
// the construction types, and asking for kind 2 again makes the fourth load: 1, 2, 3, 2.
TEST_F(CacheFixture, ConstructionTypesOnePerKind)
{
    auto budova = data.KonstrukceTypy(1);
    auto byt = data.KonstrukceTypy(2);
    auto prostor = data.KonstrukceTypy(3);
    EXPECT_NE(budova, byt);
    EXPECT_NE(byt, prostor);
    EXPECT_EQ(data.KonstrukceTypy(2), byt);
    EXPECT_EQ(kinds, (QList<int>{1, 2, 3}));
    EXPECT_EQ(data.KonstrukceTypy(0), nullptr);
    EXPECT_EQ(data.KonstrukceTypy(4), nullptr);
    data.CloseObject(cAgendaData::idxKonstrukceTypy);
    EXPECT_NE(data.KonstrukceTypy(2), byt);
    EXPECT_EQ(kinds.size(), 4);
}

TEST_F(CacheFixture, CloseObjectOutsideTheTableChangesNothing)
{
    auto bank = data.BankovniUcty();
    for (int index : {-1, 0, 1, 9, 2, 5, 7})   // 5: the templates, none held
        data.CloseObject(index);
    EXPECT_EQ(data.BankovniUcty(), bank);
    data.CloseObject(cAgendaData::idxBankovniUcty);
    EXPECT_NE(data.BankovniUcty(), bank);
    EXPECT_EQ(bankLoads, 2);
}

// The second Clear meets slots that are already empty. Each book then loads once more, so every
// counter stands at 2: one load before the clearing and one after.
TEST_F(CacheFixture, ClearLeavesEverySlotUsable)
{
    data.BankovniUcty();
    data.VlivPolohyMistnosti();
    data.KonstrukceTypy(1);
    data.Clear();
    data.Clear();
    EXPECT_EQ(data.DAODB(), nullptr);
    EXPECT_NE(data.BankovniUcty(), nullptr);
    EXPECT_NE(data.VlivPolohyMistnosti(), nullptr);
    EXPECT_NE(data.KonstrukceTypy(1), nullptr);
    EXPECT_EQ(bankLoads, 2);
    EXPECT_EQ(vlivLoads, 2);
    EXPECT_EQ(kinds.size(), 2);
}

// Unlike the groups, a failed read gives null and is not kept. The loads run 1 failed, 2
// successful and then cached, 3 after Clear; closing each index in the range between adds none.
TEST_F(CacheFixture, KindsOfServicesAreReadAgainAfterAFailureAndOnlyClearClosesThem)
{
    int kindLoads = 0;
    bool kindsRead = false;
    // Captures locals by reference, so it may be called only while this test body runs.
    data.LoadDruhySluzeb = [&](cDruhySluzeb&) { ++kindLoads; return kindsRead; };
    EXPECT_EQ(data.DruhySluzeb(), nullptr);
    kindsRead = true;
    const auto kinds = data.DruhySluzeb();
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(data.DruhySluzeb(), kinds);
    for (int index = cAgendaData::idxNajemneNazvy; index <= cAgendaData::idxKonstrukceTypy; ++index)
        data.CloseObject(index);
    EXPECT_EQ(data.DruhySluzeb(), kinds);
    EXPECT_EQ(kindLoads, 2);
    data.Clear();
    EXPECT_NE(data.DruhySluzeb(), kinds);
    EXPECT_EQ(kindLoads, 3);
}

TEST_F(CacheFixture, RentTemplatesAreClosedByTheirIndex)
{
    int loads = 0;
    data.LoadNajemneDefinice = [&](cNajemneDefinice&) { ++loads; return true; };
    const auto templates = data.NajemneDefinice();
    EXPECT_EQ(data.NajemneDefinice(), templates);
    data.CloseObject(cAgendaData::idxBankovniUcty);
    EXPECT_EQ(data.NajemneDefinice(), templates);
    data.CloseObject(cAgendaData::idxNajemneDefinice);
    EXPECT_NE(data.NajemneDefinice(), templates);
    EXPECT_EQ(loads, 2);
}

TEST(CodeBookCacheReal, WithoutAConnectionTheLoadFailsQuietly)
{
    cAgendaData data;
    auto bank = data.BankovniUcty();
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->Count(), 0);
}

namespace {

// Has just the two calls the slot makes on a book when closing it.
struct FakeBook {
    int clears = 0;
    bool detached = false;
    void Clear() { ++clears; }
    void setConnection(std::nullptr_t) { detached = true; }
};

} // namespace

TEST(CodeBookSlot, AFailedLoadIsDroppedWhenAskedAndTriedAgain)
{
    // The kinds of services: a failed load gives no object, the next request loads anew.
    CodeBookSlot<FakeBook> slot;
    int loads = 0;
    bool result = false;
    const auto load = [&](FakeBook&) { ++loads; return result; };
    EXPECT_EQ(slot.Get(load, true), nullptr);
    EXPECT_TRUE(slot.IsEmpty());
    result = true;
    auto book = slot.Get(load, true);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(slot.Get(load, true), book);
    EXPECT_EQ(loads, 2);
    // Closing clears and detaches the book itself, even though the test still holds it; that
    // shared hold is what lets its fields be read afterwards.
    slot.Close();
    EXPECT_EQ(book->clears, 1);
    EXPECT_TRUE(book->detached);
    EXPECT_TRUE(slot.IsEmpty());
}
