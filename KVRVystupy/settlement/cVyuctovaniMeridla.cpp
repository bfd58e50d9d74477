/*
 * Configures the collection of meter readings and runs each reading's single-column UPDATE in
 * turn, stopping at the first that fails; an empty collection runs nothing.
 */
#include "KVRVystupy/settlement/cVyuctovaniMeridla.h"

#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"

cVyuctovaniMeridla::cVyuctovaniMeridla()
    : cSettlementCollection({.Reload = enmQuickReload::WhenNew, .SaveNeedsOpenRecordset = false})
{
}

void cVyuctovaniMeridla::UpdateOsoby(cConnection& tmpConnection) const
{
    for (const ItemPtr& item : Items())
        EntityCheck::Require(tmpConnection.Execute(Typed(item)->UpdateOsoby(), nullptr, 1), tmpConnection.CallError());
}
