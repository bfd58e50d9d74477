#include "KVRZaklad/core/cBankovniUctyItem.h"

const EntityShape& cBankovniUctyItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cBankovniUctyItem"), QStringLiteral("cBankovniUcty"), QStringLiteral("BankovniUcty"),
        QString(),
        {{QStringLiteral("Ucet"), EntityType::TextNull},
         {QStringLiteral("SmerovyKod"), EntityType::TextNull},
         {QStringLiteral("NazevUctu"), EntityType::TextNull},
         {QStringLiteral("NazevBanky"), EntityType::TextNull},
         {QStringLiteral("SidloBanky"), EntityType::TextNull}},
        EntityOrder::None, QStringLiteral("Ucet"), true, QString(), {}};
    return shape;
}
