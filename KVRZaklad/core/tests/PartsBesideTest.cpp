#include "KVRZaklad/core/bulk/PartsBeside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Outcome {
    std::vector<int> written;   // the parts the writer took, in order
    bool ended = false;
    int handed = 0;             // parts the maker handed over before it ended
    std::string raised;
};

// A maker of parts 1..count, failing instead of making failMake; a writer failing on failWrite.
Outcome Store(int count, int failMake, int failWrite, bool apart = true)
{
    Outcome outcome;
    const auto make = [&](const PartsBeside<int>::Hand& hand) {
        for (int part = 1; part <= count; ++part) {
            if (part == failMake)
                throw std::runtime_error("make");
            if (!hand(int(part)))
                return;
            ++outcome.handed;
        }
    };
    const auto write = [&](int&& part) {
        if (part == failWrite)
            throw std::runtime_error("write");
        outcome.written.push_back(part);
    };
    try {
        PartsBeside<int>::Run(make, write, [&] { outcome.ended = true; }, apart);
    } catch (const std::runtime_error& error) {
        outcome.raised = error.what();
    }
    return outcome;
}

} // namespace

// Every part is written in the order made and the end comes after the last; a failing maker
// leaves the end out, and a failing writer stops the maker.
TEST(PartsBeside, PartsAreWrittenInOrderAndAFailureOnEitherSideStopsTheOther)
{
    const Outcome all = Store(50, 0, 0);
    EXPECT_EQ(all.written.size(), 50u);
    EXPECT_TRUE(std::is_sorted(all.written.begin(), all.written.end()));
    EXPECT_TRUE(all.ended);
    EXPECT_EQ(all.raised, "");

    const Outcome makeFails = Store(50, 7, 0);
    EXPECT_EQ(makeFails.raised, "make");
    EXPECT_FALSE(makeFails.ended);
    EXPECT_LE(makeFails.written.size(), 6u);

    // The maker would wait for ever on a full queue if the failed writer did not stop it.
    const Outcome writeFails = Store(1000, 0, 3);
    EXPECT_EQ(writeFails.raised, "write");
    EXPECT_FALSE(writeFails.ended);
    EXPECT_EQ(writeFails.written, (std::vector<int>{1, 2}));
    EXPECT_LT(writeFails.handed, 1000);

    // Both sides on one file: each part is written as it is handed over, in turn.
    const Outcome inTurn = Store(50, 0, 0, false);
    EXPECT_EQ(inTurn.written.size(), 50u);
    EXPECT_TRUE(inTurn.ended);
    const Outcome inTurnFails = Store(50, 0, 3, false);
    EXPECT_EQ(inTurnFails.raised, "write");
    EXPECT_EQ(inTurnFails.handed, 2);
}

// A machine that refuses threads: the parts are written in turn as they are handed over, not
// left waiting on a full queue for a writer that never starts.
TEST(PartsBeside, WithoutAThreadThePartsAreWrittenInTurn)
{
    const SideBySide::WithoutThreads none;
    const Outcome all = Store(50, 0, 0);
    EXPECT_EQ(all.written.size(), 50u);
    EXPECT_TRUE(std::is_sorted(all.written.begin(), all.written.end()));
    EXPECT_TRUE(all.ended);
    const Outcome writeFails = Store(50, 0, 3);
    EXPECT_EQ(writeFails.raised, "write");
    EXPECT_EQ(writeFails.handed, 2);
}
