#include "KVRZaklad/core/grid/cDataGridCol.h"

#include "platform/core/vb/VbConvert.h"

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
        .ItemClass = QStringLiteral("cDataGridCol"),
        .CollectionClass = QStringLiteral("cDataGridCols"),
        .Table = QStringLiteral("DataGrids"),
        .Columns = {
            {Col::GridName, EntityType::Text},
            {Col::User, EntityType::Long, 0},
            {Col::ColName, EntityType::TextNull},
            {Col::ColOrder, EntityType::Long, 0},
            {Col::DataField, EntityType::TextNull},
            {Col::ColCaption, EntityType::TextNull},
            {Col::ColAllign, EntityType::Long, 0},
            {Col::ColFormat, EntityType::TextNull},
            {Col::ColVisible, EntityType::Boolean, true},
            {Col::ColWidth, EntityType::Double, 0.0},
            {Col::MustShow, EntityType::Boolean, true},
            {Col::ItemID, EntityType::Long},
        },
        .OrderColumn = Col::ColOrder,
        .CancelFailedBatch = true,
    };
    return shape;
}

float cDataGridCol::ColWidth() const
{
    return vb::CSng(Value(Col::ColWidth));
}
