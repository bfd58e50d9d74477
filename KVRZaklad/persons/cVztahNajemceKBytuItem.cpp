#include "persons/cVztahNajemceKBytuItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cVztahNajemceKBytuItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cVztahNajemceKBytuItem"),
                                   QStringLiteral("cVztahNajemceKBytu"),
                                   QStringLiteral("VztahNajemce"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("Vztah"), EntityType::Long, 0},
                                       {QStringLiteral("VlastnickyPodil"), EntityType::Double, 0.0},
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Nájemce"),
                                   [](int pasport) {
                                       return PasportCollectionSQL::Rows(QStringLiteral("VztahNajemce"), pasport,
                                                                         {QStringLiteral("PlatiOd")});
                                   }};
    return shape;
}
