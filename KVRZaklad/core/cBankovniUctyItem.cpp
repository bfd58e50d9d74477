/*
 * Gives the table, columns and ordering by which the account's items and collection are stored.
 */
#include "KVRZaklad/core/cBankovniUctyItem.h"

const EntityShape& cBankovniUctyItem::Shape()
{
    // Built once at the first call and returned by reference, so it stays valid for items made
    // from it.
    static const EntityShape shape{
        .ItemClass = QStringLiteral("cBankovniUctyItem"),
        .CollectionClass = QStringLiteral("cBankovniUcty"),
        .Table = QStringLiteral("BankovniUcty"),
        .Columns = {
            {Col::Ucet, EntityType::TextNull},
            {Col::SmerovyKod, EntityType::TextNull},
            {Col::NazevUctu, EntityType::TextNull},
            {Col::NazevBanky, EntityType::TextNull},
            {Col::SidloBanky, EntityType::TextNull},
        },
        .OrderColumn = Col::Ucet,
    };
    return shape;
}
