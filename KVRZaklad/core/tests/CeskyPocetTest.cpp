// A count said with its noun in the form its number takes.
#include "KVRZaklad/core/CeskyPocet.h"

#include <gtest/gtest.h>

TEST(CeskyPocet, TheNounFollowsTheNumber)
{
    const struct {
        int pocet;
        const char* text;
    } cases[] = {{0, "0 záznamů"}, {1, "1 záznam"}, {2, "2 záznamy"}, {4, "4 záznamy"},
                 {5, "5 záznamů"}, {12, "12 záznamů"}, {22, "22 záznamů"}, {-1, "-1 záznam"}};
    for (const auto& c : cases)
        EXPECT_EQ(CeskyPocet::Pocet(c.pocet, QStringLiteral("záznam"), QStringLiteral("záznamy"), QStringLiteral("záznamů")),
                  QString::fromUtf8(c.text));
}
