#include "platform/core/jet/QueuedReader.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

struct QueuedCase {
    int batches;    // what the reader would push
    int failAt;     // -1: the reader does not throw
    int stopAt;     // -1: the taker takes every batch
    int taken;
    bool throws;
};

TEST(QueuedReader, HandsTheBatchesOverInOrderAndEndsTheReaderWithTheTaker)
{
    const QueuedCase cases[] = {
        {0, -1, -1, 0, false},        // nothing read
        {100, -1, -1, 100, false},    // more than the queue holds
        {100, -1, 3, 3, false},       // the taker stops: the reader's push fails, no failure
        {100, 40, -1, 40, true},      // the reader throws: what it pushed is taken, then the throw
    };
    for (const QueuedCase& c : cases) {
        int pushed = 0;
        int taken = 0;
        bool inOrder = true;
        bool threw = false;
        try {
            const bool beside = jet::QueuedReader<int>::run(
                4,
                [&](jet::BatchQueue<int>& queue) {
                    for (int i = 0; i < c.batches; ++i) {
                        if (i == c.failAt)
                            throw std::runtime_error("poškozená stránka");
                        if (!queue.push(i))
                            return;
                        ++pushed;
                    }
                },
                [&](int batch) {
                    inOrder = inOrder && batch == taken;
                    return ++taken != c.stopAt;
                });
            EXPECT_TRUE(beside);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(taken, c.taken) << c.batches << " " << c.failAt << " " << c.stopAt;
        EXPECT_EQ(threw, c.throws) << c.batches << " " << c.failAt << " " << c.stopAt;
        EXPECT_TRUE(inOrder);
        if (c.stopAt > 0) {
            EXPECT_LT(pushed, c.batches);   // the reader ended with the taker, the queue full
        }
    }
}

// A taker that throws ends the reader too, and its own failure is the one that arrives.
TEST(QueuedReader, ATakersFailureStopsTheReader)
{
    int pushed = 0;
    EXPECT_THROW(jet::QueuedReader<int>::run(
                     2,
                     [&](jet::BatchQueue<int>& queue) {
                         while (queue.push(pushed))
                             ++pushed;
                     },
                     [](int) -> bool { throw std::logic_error("zápis selhal"); }),
                 std::logic_error);
    EXPECT_LE(pushed, 3);
}

} // namespace
