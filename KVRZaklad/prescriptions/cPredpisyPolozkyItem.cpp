#include "KVRZaklad/prescriptions/cPredpisyPolozkyItem.h"

#include "platform/core/currency/Currency.h"

const EntityShape& cPredpisyPolozkyItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cPredpisyPolozkyItem"),
        QStringLiteral("cPredpisyPolozky"),
        QStringLiteral("PredpisyPolozky"),
        QStringLiteral("Predpis"),
        {
            {QStringLiteral("Popis"), EntityType::TextNull},
            {QStringLiteral("Poradi"), EntityType::Long, 0},
            {QStringLiteral("Castka"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
            {QStringLiteral("KodSIPO"), EntityType::TextNull},
            {QStringLiteral("UcetZelor"), EntityType::TextNull},
            {QStringLiteral("DruhSluzby"), EntityType::Long, 0},
            {QStringLiteral("Osvobozeni"), EntityType::Long, 0},
            {QStringLiteral("Pouziti"), EntityType::Long, 0},
            {QStringLiteral("Jednotkove"), EntityType::Boolean, false},
            {QStringLiteral("CastkaJednotka"), EntityType::Currency, QVariant::fromValue(vb::Currency())},
        },
        EntityOrder::None,
        QStringLiteral("Poradi"),
        true,
        QString(),
        {}};
    return shape;
}
