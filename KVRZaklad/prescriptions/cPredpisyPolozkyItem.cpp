#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

#include "platform/core/currency/Currency.h"

const EntityShape& cPredpisyPolozkyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyPolozkyItem"),
        .CollectionClass = QStringLiteral("cPredpisyPolozky"),
        .Table = QStringLiteral("PredpisyPolozky"),
        .ParentColumn = QStringLiteral("Predpis"),
        .Columns = {
            {Col::Popis, EntityType::TextNull},
            {Col::Poradi, EntityType::Long, 0},
            {Col::Castka, EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {Col::KodSIPO, EntityType::TextNull},
            {Col::UcetZelor, EntityType::TextNull},
            {Col::DruhSluzby, EntityType::Long, 0},
            {Col::Osvobozeni, EntityType::Long, 0},
            {Col::Pouziti, EntityType::Long, 0},
            {Col::Jednotkove, EntityType::Boolean, false},
            {Col::CastkaJednotka, EntityType::Currency, QVariant::fromValue(vb::Currency())},
        },
        .OrderColumn = Col::Poradi,
    };
    return shape;
}
