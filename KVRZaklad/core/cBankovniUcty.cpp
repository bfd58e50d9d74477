/*
 * Builds an account's refusal text by counting rows that name its ID, through the collection's
 * connection.
 */
#include "KVRZaklad/core/cBankovniUcty.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"

QString cBankovniUcty::BlokaceItem(const cEntityItem& Item) const
{
    return cCiselnikPouziti::Blokace(BulkDatabase::Of(Connection()), QStringLiteral("BankovniUcty"), Item.ID());
}
