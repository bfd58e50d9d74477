#include "passports/cKategorieItem.h"

#include "passports/PasportCollection.h"

const EntityShape& cKategorieItem::Shape()
{
    static const EntityShape shape{QStringLiteral("cKategorieItem"),
                                   QStringLiteral("cKategorie"),
                                   QStringLiteral("Kategorie"),
                                   QStringLiteral("Pasport"),
                                   {
                                       {QStringLiteral("Kategorie"), EntityType::Long, 0},
                                       {QStringLiteral("PlatiOd"), EntityType::Date},
                                       {QStringLiteral("PlatiDo"), EntityType::Date},
                                       {QStringLiteral("Poznamka"), EntityType::TextNull},
                                   },
                                   EntityOrder::Date,
                                   QStringLiteral("PlatiOd"),
                                   true,
                                   QStringLiteral("Nájemce"),
                                   [](int pasport) {
                                       return PasportCollectionSQL::Rows(QStringLiteral("Kategorie"), pasport,
                                                                         {QStringLiteral("PlatiOd")});
                                   }};
    return shape;
}
