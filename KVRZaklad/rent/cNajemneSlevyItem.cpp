#include "KVRZaklad/rent/cNajemneSlevyItem.h"

#include "KVRZaklad/core/entity/UnitCollection.h"

const EntityShape& cNajemneSlevyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cNajemneSlevyItem"),
        .CollectionClass = QStringLiteral("cNajemneSlevy"),
        .Table = QStringLiteral("NajemneSlevy"),
        .ParentColumn = QStringLiteral("Pasport"),
        .Columns = {{Col::Popis, EntityType::TextNull},
                    {Col::Procento, EntityType::Single, 0.0f},
                    {Col::PlatiOd, EntityType::Date},
                    {Col::PlatiDo, EntityType::Date},
                    {Col::Poznamka, EntityType::TextNull},
                    {Col::UrceniSlevy, EntityType::Long, int(kvrNajemneSlevyUrceni_SlevaZaKvalitu)}},
        .Order = EntityOrder::Date,
        .OrderColumn = Col::PlatiOd,
        // As the unit's other dated rows, though discounts are never ended by a question.
        .CommitOlderTitle = QStringLiteral("Nájemce"),
        .LoadSQL = [](int pasport) {
            return UnitCollectionSQL::Rows(QStringLiteral("NajemneSlevy"), pasport, {Col::PlatiOd});
        },
    };
    return shape;
}

QString cNajemneSlevyItem::UrceniSlevyCaption() const
{
    switch (UrceniSlevy()) {
    case kvrNajemneSlevyUrceni_SlevaZaKvalitu: return QStringLiteral("sleva za kvalitu");
    case kvrNajemneSlevyUrceni_UpravaZaPolohu: return QStringLiteral("úprava za polohu");
    case kvrNajemneSlevyUrceni_ObchodniPrirazka: return QStringLiteral("obchodní přirážka");
    default: return QString();
    }
}
