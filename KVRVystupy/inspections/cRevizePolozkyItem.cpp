/*
 * Describes to the entity base how a record maps to its table, and lets a new record take over a
 * GUID. The one shape, built on first use, supplies columns, placing order and SQL to the record
 * and to its collection alike.
 */
#include "KVRVystupy/inspections/cRevizePolozkyItem.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

const EntityShape& cRevizePolozkyItem::Shape()
{
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cRevizePolozkyItem"),
        .CollectionClass = QStringLiteral("cRevizePolozky"),
        .Table = QStringLiteral("RevizePolozky"),
        .ParentColumn = Col::Revize,
        .Columns = {
            {Col::DatumRevize, EntityType::Date},
            {Col::DatumPristi, EntityType::Date},
            {Col::Protokol, EntityType::TextNull},
            {Col::ProtokolFile, EntityType::TextNull},
            {Col::Poznamka, EntityType::TextNull},
        },
        .Order = EntityOrder::Date,
        .OrderColumn = Col::DatumRevize,
        .LoadSQL = [](int parent) {
            // SQL order puts undated rows first, whereas an undated record added in memory goes
            // last.
            return QStringLiteral("SELECT RevizePolozky.* FROM RevizePolozky WHERE ((RevizePolozky.Revize)=%1)"
                                  " ORDER BY RevizePolozky.DatumRevize;")
                .arg(modMain::Utils().SQLNumber(parent));
        },
        .ClearRaisesItemRemoved = false,
        .DeleteNeedsRow = true,
        .SaveSQL = [](int parent) {
            // Parent 0 opens the whole table; any other parent narrows the recordset to that
            // device's rows.
            if (parent == 0)
                return QStringLiteral("SELECT * FROM RevizePolozky ORDER BY ID;");
            return QStringLiteral("SELECT * FROM RevizePolozky WHERE ((Revize)=%1) ORDER BY ID;")
                .arg(modMain::Utils().SQLNumber(parent));
        },
    };
    return shape;
}

void cRevizePolozkyItem::NewID(int lNewID, const QString& NewGUID)
{
    cEntityItem::NewID(lNewID);
    // An empty GUID must not overwrite the one the record already has.
    if (!NewGUID.isEmpty())
        setRowGUID(NewGUID);
}
