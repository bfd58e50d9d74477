/*
 * Runs the two rounding helpers side by side on the same doubles, one sending halves to the even
 * digit and the other away from zero, and checks that a negative digit count raises an error.
 */
#include "platform/core/vb/tests/VbTestUtil.h"
#include "platform/core/vb/VbRound.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbRound, BothRulesOnBinaryDoubles)
{
    // The columns part only at a half: 0.125 is exact in binary and gives 0.12 or 0.13, while
    // 0.375 gives 0.38 both ways.
    const struct {
        double x;
        int digits;
        double even, away;
    } cases[] = {
        {2.5, 0, 2, 3},            {3.5, 0, 4, 4},           {-2.5, 0, -2, -3},
        {0.125, 2, 0.12, 0.13},    {0.375, 2, 0.38, 0.38},   {1234.5678, 2, 1234.57, 1234.57},
        // 2.675 and 1.005 are held a hair below the half: the binary value rounds down, the
        // helper's double arithmetic (267.5, 100.49999999999999) decides otherwise.
        {2.675, 2, 2.67, 2.68},    {1.005, 2, 1.0, 1.0},      {0.285, 2, 0.28, 0.28},
        {0.05, 1, 0.1, 0.1},       {-0.5, 0, 0, -1},         {1e300, 2, 1e300, 1e300},
        {123.456, 0, 123, 123},    {-123.556, 1, -123.6, -123.6},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundHalfEven(c.x, c.digits), c.even) << c.x << " @" << c.digits;
        EXPECT_DOUBLE_EQ(RoundHalfAway(c.x, c.digits), c.away) << c.x << " @" << c.digits;
    }
    EXPECT_EQ(ErrorNumberOf([] { RoundHalfEven(1.5, -1); }), err::InvalidProcedureCall);
}
