#include "rent/cNajemneSlevyItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cNajemneSlevyItem"),
                                   QStringLiteral("cNajemneSlevy"),
                                   QStringLiteral("NajemneSlevy"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("Popis"), EntityType::TextNull},
                                       {QStringLiteral("Procento"), EntityType::Double, 0.0},
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                       {QStringLiteral("UrceniSlevy"), EntityType::Long, 1},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Nájemce"),
                                   [](int pasport) {
                                       return PasportCollectionSQL::Rows(QStringLiteral("NajemneSlevy"), pasport,
                                                                         {QStringLiteral("PlatiOd")});
                                   }};
    return shape;
}
