/*
 * Checks new GUID strings and the helpers that read and change a list kept as text,
 * "Name=value;Name=value;". The list helpers take a string and return a value, a position or a new
 * string, so each expectation stands alone.
 */
#include "platform/core/guid/modGUID.h"
#include "platform/core/stringitems/modStringItems.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(GuidString, ThirtyTwoUpperHexDigitsOrDashedForm)
{
    const QString plain = NewGuidString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(plain).hasMatch()) << plain.toStdString();
    const QString dashed = NewGuidString(true);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(dashed).hasMatch()) << dashed.toStdString();
    // The form alone would also fit a constant; two calls have to differ.
    EXPECT_NE(NewGuidString(), plain);
}

TEST(StringItems, GetFindRemove)
{
    struct Case { const char* list; const char* name; QVariant expected; };
    const QVariant dflt(QStringLiteral("?"));
    // Names match in any letter case, and a value runs from the first "=" to the semicolon or the
    // end, so "B=x=y" gives "x=y". The default is for a missing name only: "A=;" gives an empty
    // string.
    const Case cases[] = {
        {"Level=3;ID=125;", "ID", QStringLiteral("125")},
        {"Level=3;ID=125;", "id", QStringLiteral("125")},
        {"Level=3;ID=125;", "Nazev", dflt},
        {"A=1;B=x=y", "B", QStringLiteral("x=y")},
        {"A=1;B=x=y", "A", QStringLiteral("1")},
        {"A=;B=2", "A", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetStringItem(QString::fromUtf8(c.list), QString::fromUtf8(c.name), dflt), c.expected) << c.list << " " << c.name;

    // Positions count from 1, and 0 means not found. The B inside "AB" does not count as a name,
    // so the answer is 6 and not 2.
    EXPECT_EQ(FindStringItem(QStringLiteral("AB=1;B=2;"), QStringLiteral("B")), 6);
    EXPECT_EQ(FindStringItem(QStringLiteral("AB=1;B=2;"), QStringLiteral("C")), 0);
    EXPECT_EQ(RemoveStringItem(QStringLiteral("A=1;B=2"), QStringLiteral("B")), QStringLiteral("A=1;"));
    EXPECT_EQ(RemoveStringItem(QStringLiteral("A=1;B=2"), QStringLiteral("C")), QStringLiteral("A=1;B=2"));
    EXPECT_EQ(RemoveStringItem(QStringLiteral("A=1;B=2;"), QStringLiteral("A")), QStringLiteral("B=2;"));
}

TEST(StringItems, SetAndJoin)
{
    // A changed item moves to the end and takes the spelling of the call: "Level=3" leaves the
    // front and "level=4" is appended.
    EXPECT_EQ(SetStringItem(QStringLiteral("Level=3;ID=12;"), QStringLiteral("level"), 4), QStringLiteral("ID=12;level=4;"));
    EXPECT_EQ(SetStringItem(QStringLiteral("A=1"), QStringLiteral("B"), 2), QStringLiteral("A=1;B=2;"));
    EXPECT_EQ(SetStringItem(QString(), QStringLiteral("B"), 2), QStringLiteral("B=2;"));
    // Setting an empty or a null value removes the item.
    EXPECT_EQ(SetStringItem(QStringLiteral("A=1;B=2;"), QStringLiteral("A"), QString()), QStringLiteral("B=2;"));
    EXPECT_EQ(SetStringItem(QStringLiteral("A=1;B=2;"), QStringLiteral("A"), QVariant()), QStringLiteral("B=2;"));
    EXPECT_EQ(JoinStringItems({QStringLiteral("A"), 1, QStringLiteral("B"), 2}), QStringLiteral("A=1;B=2;"));
    // A last name without a value is dropped, and a repeated name keeps its later value.
    EXPECT_EQ(JoinStringItems({QStringLiteral("A"), 1, QStringLiteral("B")}), QStringLiteral("A=1;"));
    EXPECT_EQ(JoinStringItems({QStringLiteral("A"), 1, QStringLiteral("A"), 2}), QStringLiteral("A=2;"));
}
