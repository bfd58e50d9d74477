/*
 * Describes a link row to the shared entity code and hands the building of its INSERT to
 * cPredpisyPlatbyZapis. The statement, its columns and its values thus come from one place, which
 * keeps their order in step for single saves and bulk runs alike.
 */
#include "KVRZaklad/payments/cPredpisyPlatbyItem.h"

#include "KVRZaklad/core/cPredpisyPlatbyZapis.h"

const EntityShape& cPredpisyPlatbyItem::Shape()
{
    // Built on the first call and shared by reference afterwards. The default of Uhrada is a zero
    // of the currency type, not a plain 0, so that an untouched amount has the column's type.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cPredpisyPlatbyItem"),
        .CollectionClass = QStringLiteral("cPredpisyPlatby"),
        .Table = QStringLiteral("PredpisyPlatby"),
        .ParentColumn = QString(),
        .Columns = {{Col::Predpis, EntityType::Long, 0},
                    {Col::Platba, EntityType::Long, 0},
                    {Col::Uhrada, EntityType::Currency, QVariant::fromValue(vb::Currency())},
                    {Col::Poznamka, EntityType::TextNull}},
        .OrderColumn = QString(),
    };
    return shape;
}

QStringList cPredpisyPlatbyItem::InsertColumns()
{
    return cPredpisyPlatbyZapis::InsertColumns();
}

QString cPredpisyPlatbyItem::InsertSQL()
{
    return cPredpisyPlatbyZapis::InsertSQL();
}

QVariantList cPredpisyPlatbyItem::InsertValues() const
{
    return InsertValues(RowGUID(), Predpis(), Platba(), Uhrada(), Poznamka());
}

QVariantList cPredpisyPlatbyItem::InsertValues(const QString& RowGUID, int Predpis, int Platba, vb::Currency Uhrada,
                                               const QString& Poznamka)
{
    return cPredpisyPlatbyZapis::InsertValues(RowGUID, Predpis, Platba, Uhrada, Poznamka);
}
