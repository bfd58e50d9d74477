#include "KVRZaklad/core/cDataGridCol.h"

#include "platform/core/vb/VbConvert.h"

namespace {

QString Name(const char* column)
{
    return QString::fromLatin1(column);
}

} // namespace

cDataGridCol::cDataGridCol()
    : cEntityItem(Shape())
{
    // Both flags read as True from an empty column, but a new column starts with them off.
    setColVisible(false);
    setMustShow(false);
}

const EntityShape& cDataGridCol::Shape()
{
    // In the order in which a new row is written; ItemID last.
    static const EntityShape shape{
        Name("cDataGridCol"), Name("cDataGridCols"), Name("DataGrids"), QString(),
        {{Name("GridName"), EntityType::Text},
         {Name("User"), EntityType::Long, 0},
         {Name("ColName"), EntityType::TextNull},
         {Name("ColOrder"), EntityType::Long, 0},
         {Name("DataField"), EntityType::TextNull},
         {Name("ColCaption"), EntityType::TextNull},
         {Name("ColAllign"), EntityType::Long, 0},
         {Name("ColFormat"), EntityType::TextNull},
         {Name("ColVisible"), EntityType::Boolean, true},
         {Name("ColWidth"), EntityType::Double, 0.0},
         {Name("MustShow"), EntityType::Boolean, true},
         {Name("ItemID"), EntityType::Long}},
        EntityOrder::None, Name("ColOrder"), true, QString(), {}, true};
    return shape;
}

float cDataGridCol::ColWidth() const
{
    return vb::CSng(Value(QStringLiteral("ColWidth")));
}
