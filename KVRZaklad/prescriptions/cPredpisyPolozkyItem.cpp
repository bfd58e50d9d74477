#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

#include "platform/core/currency/Currency.h"

const EntityShape& cPredpisyPolozkyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyPolozkyItem"),
        .CollectionClass = QStringLiteral("cPredpisyPolozky"),
        .Table = QStringLiteral("PredpisyPolozky"),
        .ParentColumn = QStringLiteral("Predpis"),
        .Columns = QList<EntityColumn>{
            {Col::Popis, EntityType::TextNull},
            {Col::CastkaJednotka, EntityType::Currency, QVariant::fromValue(vb::Currency())},
        } + PaymentLineItem::Columns(),
        .OrderColumn = Col::Poradi,
    };
    return shape;
}
