#include "persons/cPocetObyvatelItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cPocetObyvatelItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cPocetObyvatelItem"),
                                   QStringLiteral("cPocetObyvatel"),
                                   QStringLiteral("PocetObyvatel"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("PocetObyvatel"), EntityType::Double, 0.0},
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                       {QStringLiteral("OsobyVytah"), EntityType::Double, 0.0},
                                       {QStringLiteral("Protokol"), EntityType::Variant},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Nájemce"),
                                   [](int pasport) {
                                       return PasportCollectionSQL::Rows(QStringLiteral("PocetObyvatel"), pasport,
                                                                         {QStringLiteral("PlatiOd")});
                                   }};
    return shape;
}
