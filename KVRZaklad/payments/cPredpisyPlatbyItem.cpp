#include "KVRZaklad/payments/cPredpisyPlatbyItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cPredpisyPlatbyItem::Shape()
{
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
    return {QStringLiteral("RowGUID"), QStringLiteral("Predpis"), QStringLiteral("Platba"), QStringLiteral("Uhrada"),
            QStringLiteral("Poznamka")};
}

QString cPredpisyPlatbyItem::InsertSQL()
{
    return QStringLiteral("INSERT INTO PredpisyPlatby (%1) VALUES (?, ?, ?, ?, ?);")
        .arg(InsertColumns().join(QStringLiteral(", ")));
}

QVariantList cPredpisyPlatbyItem::InsertValues() const
{
    return InsertValues(RowGUID(), Predpis(), Platba(), Uhrada(), Poznamka());
}

QVariantList cPredpisyPlatbyItem::InsertValues(const QString& RowGUID, int Predpis, int Platba, vb::Currency Uhrada,
                                               const QString& Poznamka)
{
    return {RowGUID, Predpis, Platba, QVariant::fromValue(Uhrada), modMain::Utils().StringNull(Poznamka)};
}
