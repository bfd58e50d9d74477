#include "KVRVystupy/outputs/cHlasovaniUcastniciItem.h"

const EntityShape& cHlasovaniUcastniciItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cHlasovaniUcastniciItem"),
        .CollectionClass = QStringLiteral("cHlasovaniUcastnici"),
        .Table = QStringLiteral("HlasovaniUcastnici"),
        .ParentColumn = Col::Skupina,
        .Columns = {
            {Col::Pasport, EntityType::Long, 0},
            {Col::Najemce, EntityType::Long, 0},
            {Col::PocetHlasu, EntityType::Long, 0},
            {Col::PlatiOd, EntityType::Date},
            {Col::PlatiDo, EntityType::Date},
            {Col::Smazano, EntityType::Boolean, false},
            {Col::Poznamka, EntityType::TextNull},
        },
        // The collection keeps its group apart and never stamps it on a participant.
        .ParentStamp = EntityParentStamp::WhenItemHasNone,
        .EventSwitch = false,
        .ClearRaisesItemRemoved = false,
        .SaveSQL = [](int) { return QStringLiteral("SELECT * FROM HlasovaniUcastnici ORDER BY ID;"); },
    };
    return shape;
}
