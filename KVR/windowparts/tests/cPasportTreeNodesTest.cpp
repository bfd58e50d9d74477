/*
 * Checks the functions that give a passport tree node its pictures, key and tag, with no tree
 * widget and no database. The first test feeds levels and kinds to ChildLook and TopLook and
 * compares the looks with fixed texts. The second builds a real node from such a look and follows
 * it from unloaded, with its placeholder child, to loaded.
 */
#include "KVR/windowparts/cPasportTreeNodes.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

// One table row: level and type go in, the four texts must come out. An invalid QVariant stands
// for a missing value.
struct LookCase {
    QVariant level;
    QVariant type;
    const char* image;
    const char* expanded;
    const char* tag;
    const char* placeholder;
};

TEST(cPasportTreeNodes, ChildrenLookByLevelAndKind)
{
    const LookCase cases[] = {
        {5, 2, "Byt", "", "Level=5;Load=OK;PasportType=2;", ""},
        {5, 3, "NeByt", "", "Level=5;Load=OK;PasportType=3;", ""},
        // A unit without a kind: a space's picture and no PasportType item.
        {5, QVariant(), "NeByt", "", "Level=5;Load=OK;", ""},
        {4, 4, "OtherClose", "OtherOpen", "Level=4;", "OtherOpen"},
        {3, 1, "HouseClose", "HouseOpen", "Level=3;", "OtherOpen"},
        {2, 0, "HouseClose", "HouseOpen", "Level=2;", "OtherOpen"},
        // No level: a floor's pictures, a placeholder and no Level item.
        {QVariant(), 4, "OtherClose", "OtherOpen", "", "OtherOpen"},
    };
    for (const LookCase& c : cases) {
        const auto look = cPasportTreeNodes::ChildLook(c.level, c.type);
        EXPECT_EQ(look.Image, QLatin1String(c.image)) << c.tag;
        EXPECT_EQ(look.ExpandedImage, QLatin1String(c.expanded)) << c.tag;
        EXPECT_EQ(look.Tag, QLatin1String(c.tag));
        EXPECT_EQ(look.PlaceholderImage, QLatin1String(c.placeholder)) << c.tag;
    }
    // The top level shows houses whatever it holds, a unit too.
    const auto top = cPasportTreeNodes::TopLook(5);
    EXPECT_EQ(top.Image, QLatin1String("HouseClose"));
    EXPECT_EQ(top.Tag, QLatin1String("Level=5;"));
    EXPECT_EQ(top.PlaceholderImage, QLatin1String("OtherClose"));
}

TEST(cPasportTreeNodes, PlaceholderAndLoadedMark)
{
    std::unique_ptr<QTreeWidgetItem> node(
        cPasportTreeNodes::Make(QStringLiteral("ID12"), QStringLiteral("Dům"), cPasportTreeNodes::TopLook(3), nullptr));
    // The placeholder's key is the node's own key plus X, so it cannot collide with that of a real
    // node.
    ASSERT_EQ(node->childCount(), 1);
    EXPECT_EQ(cPasportTreeNodes::Key(node->child(0)), QLatin1String("ID12X"));
    EXPECT_EQ(node->child(0)->text(0), QLatin1String("X"));
    EXPECT_FALSE(cPasportTreeNodes::IsLoaded(node.get()));
    EXPECT_TRUE(cPasportTreeNodes::RemovePlaceholder(node.get()));
    // With no placeholder left the call reports false and changes nothing.
    EXPECT_FALSE(cPasportTreeNodes::RemovePlaceholder(node.get()));
    cPasportTreeNodes::MarkLoaded(node.get());
    EXPECT_EQ(cPasportTreeNodes::Tag(node.get()), QLatin1String("Level=3;Load=OK;"));
    // Tag names match in either case; a name that the tag lacks gives the default passed in, as 2
    // below.
    EXPECT_EQ(cPasportTreeNodes::TagNumber(node.get(), QStringLiteral("level"), 0), 3);
    EXPECT_EQ(cPasportTreeNodes::TagNumber(node.get(), QStringLiteral("PasportType"), 2), 2);
    EXPECT_EQ(cPasportTreeNodes::ID(QStringLiteral("ID12")), 12);
    EXPECT_FALSE(cPasportTreeNodes::ID(QStringLiteral("ID12X")));
}

} // namespace
