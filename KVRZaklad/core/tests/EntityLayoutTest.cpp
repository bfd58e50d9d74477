/*
 * Checks how an item finds its values by column name when its shape is copied or exchanged. A
 * shape hands out a layout that maps names to positions in Columns, and an item reads and writes
 * through it. The test class starts on one shape and moves to another in which a shared column has
 * a different position, so a value carried over by position would turn up under the wrong name.
 */
#include "KVRZaklad/core/entity/cEntityItem.h"

#include <gtest/gtest.h>

namespace {

// One class over two tables whose columns differ, moved from the first to the second.
class cDvojiItem : public cEntityItem {
public:
    cDvojiItem() : cEntityItem(Prvni()) { }
    // Replaces the shape of a living item; the values already set have to follow by name.
    void NaDruhou() { setShape(Druha()); }
    static const EntityShape& Prvni()
    {
        static const EntityShape shape{.ItemClass = QStringLiteral("cDvojiItem"),
                                       .Table = QStringLiteral("Prvni"),
                                       .Columns = {{QStringLiteral("Nazev"), EntityType::TextNull},
                                                   {QStringLiteral("Poradi"), EntityType::Long, 0}}};
        return shape;
    }
    static const EntityShape& Druha()
    {
        static const EntityShape shape{.ItemClass = QStringLiteral("cDvojiItem"),
                                       .Table = QStringLiteral("Druha"),
                                       .Columns = {{QStringLiteral("Poradi"), EntityType::Long, 0},
                                                   {QStringLiteral("Jine"), EntityType::Long, 0},
                                                   {QStringLiteral("Cena"), EntityType::Currency, 0}}};
        return shape;
    }
};

} // namespace

TEST(EntityLayoutTest, ItemsOfAnEntityShareOneLayoutAndACopiedShapeMakesItsOwn)
{
    const EntityShape& shape = cDvojiItem::Prvni();
    // Both calls return the same layout, so it is not built anew for each item.
    EXPECT_EQ(shape.Layout(), shape.Layout());
    // Names are found regardless of case, and positions count from 0: Nazev is 0, Poradi is 1.
    EXPECT_EQ(shape.Layout()->IndexOf(QStringLiteral("PORADI")), 1);
    EXPECT_EQ(shape.Layout()->IndexOf(QStringLiteral("Chybi")), -1);
    EntityShape copy = shape;
    // With Kod in front, Poradi moves from 1 to 2 in the copy. A layout taken over from the
    // original would still answer 1.
    copy.Columns.prepend({QStringLiteral("Kod"), EntityType::Text});
    EXPECT_EQ(copy.Layout()->IndexOf(QStringLiteral("Poradi")), 2);
    EXPECT_EQ(shape.Layout()->IndexOf(QStringLiteral("Poradi")), 1);
}

TEST(EntityLayoutTest, AnItemMovedToAnotherShapeKeepsWhatItHeld)
{
    cDvojiItem item;
    EXPECT_EQ(item.Value(QStringLiteral("Poradi")).toInt(), 0);   // a new item's start value
    item.SetValue(QStringLiteral("Nazev"), QStringLiteral("Sklep"));
    item.SetValue(QStringLiteral("poradi"), 3);
    item.SetValue(QStringLiteral("JINE"), 9);   // not a column of the first table
    item.NaDruhou();
    // Poradi goes from position 1 to position 0 here.
    EXPECT_EQ(item.Value(QStringLiteral("Poradi")).toInt(), 3);
    EXPECT_EQ(item.Value(QStringLiteral("Jine")).toInt(), 9);
    // The second table has no Nazev, yet the value stays readable under its name.
    EXPECT_EQ(item.Value(QStringLiteral("nazev")).toString(), QStringLiteral("Sklep"));
    // Cena has the start value 0 in the second shape, but the move does not fill it in.
    EXPECT_FALSE(item.Value(QStringLiteral("Cena")).isValid());   // never held
    item.SetValue(QStringLiteral("Cena"), 12);
    EXPECT_EQ(item.Value(QStringLiteral("CENA")).toInt(), 12);
}
