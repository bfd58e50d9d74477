/*
 * Checks which noun form follows a count: the first for 1, the second for 2 to 4 and -2, the third
 * for 0, 5, 11 and 22.
 */
#include "platform/core/codepage/CzechCount.h"

#include <gtest/gtest.h>

TEST(CzechCount, TheNounFollowsTheNumber)
{
    const struct {
        qint64 count;
        const char* expected;
    } cases[] = {
        {0, "0 polí"}, {1, "1 pole"}, {2, "2 pole"}, {4, "4 pole"}, {5, "5 polí"},
        {11, "11 polí"}, {22, "22 polí"}, {-2, "-2 pole"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codepage::CzechCount(c.count, QStringLiteral("pole"), QStringLiteral("pole"), QStringLiteral("polí")).toStdString(),
                  c.expected);
    // The first two forms of pole are spelled alike; only znaky shows that the second is taken.
    EXPECT_EQ(codepage::CzechCount(3, QStringLiteral("znak"), QStringLiteral("znaky"), QStringLiteral("znaků")).toStdString(), "3 znaky");
}
