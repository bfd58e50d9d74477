#include "persons/cNajemniciItem.h"

const EntityShape& cNajemniciItem::Shape()
{
    static const EntityShape shape{
        QStringLiteral("cNajemniciItem"), QStringLiteral("cNajemnici"), QStringLiteral("Najemnici"), QString(),
        {
            {QStringLiteral("Nazev"), EntityType::Text, QVariant(), false},
            {QStringLiteral("VariabilniSymbol"), EntityType::TextNull},
        },
        EntityOrder::TextNoCase, QStringLiteral("Nazev"), true, QString(), {}};
    return shape;
}
