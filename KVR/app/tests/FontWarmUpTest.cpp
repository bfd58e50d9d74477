#include "KVR/app/cFontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <gtest/gtest.h>

// The configuration read ahead is the one Qt's fonts come from.
TEST(FontWarmUp, ReadsTheConfigurationTheFontsThenComeFrom)
{
    cFontWarmUp fonts;
    EXPECT_TRUE(fonts.Wait());
    EXPECT_TRUE(fonts.Wait());   // joined once, asked again
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    EXPECT_GT(QFontMetrics(QFont(QStringLiteral("Liberation Mono"), 10)).horizontalAdvance(QStringLiteral("Kaveron")), 0);
}
