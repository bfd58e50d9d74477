#include "platform/core/process/ProgressPace.h"

#include <gtest/gtest.h>

#include <QThread>

TEST(ProgressPace, ShowsTheFirstStepTheLastAndThenOnceAnInterval)
{
    platform::ProgressPace pace(60'000);
    EXPECT_TRUE(pace.due());      // nothing shown yet
    EXPECT_FALSE(pace.due());     // within the interval
    EXPECT_TRUE(pace.due(true));  // the last step always
    pace.shown();
    EXPECT_FALSE(pace.due());

    platform::ProgressPace quick(1);
    quick.shown();
    QThread::msleep(5);
    EXPECT_TRUE(quick.due());
}
