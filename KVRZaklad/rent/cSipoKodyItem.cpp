/*
 * Describes the code table of the system database to the entity layer.
 */
#include "KVRZaklad/rent/cSipoKodyItem.h"

const EntityShape& cSipoKodyItem::Shape()
{
    // The load ignores its owner argument because codes belong to no parent. Its ORDER BY names
    // the same column as OrderColumn, so both must change together.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cSipoKodyItem"),
        .CollectionClass = QStringLiteral("cSipoKody"),
        .Table = QStringLiteral("SIPOKody"),
        .Columns = {{Col::Kod, EntityType::Text}, {Col::Nazev, EntityType::Text}, {Col::Use, EntityType::Boolean, false}},
        .Order = EntityOrder::TextNoCase,
        .OrderColumn = Col::Kod,
        .LoadSQL = [](int) { return QStringLiteral("SELECT SIPOKody.* FROM SIPOKody ORDER BY SIPOKody.Kod;"); },
        .SystemDatabase = true,
    };
    return shape;
}
