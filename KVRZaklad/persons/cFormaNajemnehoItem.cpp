#include "KVRZaklad/persons/cFormaNajemnehoItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cFormaNajemnehoItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cFormaNajemnehoItem"),
        .CollectionClass = QStringLiteral("cFormaNajemneho"),
        .Table = QStringLiteral("FormaNajemneho"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Forma, EntityType::Long, 0},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        .CommitOlderTitle = QStringLiteral("Nájemce"),
        .LoadSQL =
            [](int pasport) {
                return UnitCollectionSQL::Rows(QStringLiteral("FormaNajemneho"), pasport, {Col::PlatiOd});
            },
    };
    return shape;
}

QString cFormaNajemnehoItem::FormaNajemnehoCaption() const
{
    switch (FormaNajemneho()) {
    case kvrFormaNajemneho_none: return QStringLiteral("neurčeno");
    case kvrFormaNajemneho_Regulovane: return QStringLiteral("regulované");
    case kvrFormaNajemneho_Usmernovane: return QStringLiteral("věcně usměrňované");
    case kvrFormaNajemneho_Smluvni: return QStringLiteral("smluvní (volné)");
    default: return QString();
    }
}
