#include "persons/cFormaNajemnehoItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cFormaNajemnehoItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cFormaNajemnehoItem"),
                                   QStringLiteral("cFormaNajemneho"),
                                   QStringLiteral("FormaNajemneho"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("Forma"), EntityType::Long, 0},
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Nájemce"),
                                   [](int pasport) {
                                       return PasportCollectionSQL::Rows(QStringLiteral("FormaNajemneho"), pasport,
                                                                         {QStringLiteral("PlatiOd")});
                                   }};
    return shape;
}
