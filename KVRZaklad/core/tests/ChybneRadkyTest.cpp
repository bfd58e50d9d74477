/*
 * Feeds raw bytes to cChybneRadky and checks which lines reach the callback, which are counted as
 * refused and how their listing is cut short.
 */
#include "KVRZaklad/core/cChybneRadky.h"

#include <gtest/gtest.h>

TEST(ChybneRadky, EveryLineIsNumberedAndTheRefusedAreListedFiveAtMost)
{
    QByteArray bytes;
    for (int i = 1; i <= 8; ++i)
        bytes += (i % 4 == 0 ? QByteArray("ok ") : QByteArray("bad ")) + QByteArray::number(i) + "\r\n";
    cChybneRadky chyby;
    QList<qsizetype> seen;
    const bool text = chyby.Projdi(bytes, [&seen](qsizetype index, const QString& line, QString& duvod) {
        seen << index;
        duvod = QStringLiteral("nečitelný řádek „%1“").arg(line);
        return line.startsWith(QLatin1String("ok"));
    });
    EXPECT_TRUE(text);
    // The callback's index counts from 0, while Radky gives line numbers from 1.
    EXPECT_EQ(seen, (QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(chyby.Count(), 6);
    EXPECT_EQ(chyby.Radky(), (QList<int>{1, 2, 3, 5, 6, 7}));
    const QStringList lines = chyby.Text().split(u'\n');
    // Five refused lines are listed, and a sixth entry gives the total.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.first(), QStringLiteral("řádek 1: nečitelný řádek „bad 1“"));
    EXPECT_EQ(lines.at(4), QStringLiteral("řádek 6: nečitelný řádek „bad 6“"));
    EXPECT_EQ(lines.last(), QStringLiteral("a další (chybných řádků je celkem 6)"));
}

TEST(ChybneRadky, BytesThatAreNoTextGiveNoLines)
{
    cChybneRadky chyby;
    bool called = false;
    // The length is given because the text holds a zero byte, at which the constructor would
    // otherwise stop.
    const QByteArray bytes("AB\0CD\r\n", 7);
    EXPECT_FALSE(chyby.Projdi(bytes, [&called](qsizetype, const QString&, QString&) { return called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(chyby.isEmpty());
}
