/*
 * Sets up the collection of tenant rows and deletes a settlement's rows in the table and in memory
 * together, raising its event only after the commit.
 */
#include "KVRVystupy/settlement/cVyuctovaniOsoby.h"

#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRVystupy/core/modVystupy.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/vberror/VbError.h"

cVyuctovaniOsoby::cVyuctovaniOsoby()
    : cSettlementCollection(SettlementTraits{})
{
}

bool cVyuctovaniOsoby::DeleteAll()
{
    const bool deleted = modVystupy::Trap(QStringLiteral("cVyuctovaniOsoby.DeleteAll"), false, [&] {
        const auto connection = Connection();
        if (!connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        SettlementTransaction transaction(connection);
        transaction.Begin();
        EntityCheck::Require(
            connection->Execute(QStringLiteral("DELETE * FROM VyuctovaniOsoby WHERE Vyuctovani=%1;").arg(Vyuctovani())),
            connection->CallError());
        Clear();
        transaction.Commit();
        return true;
    });
    // Raised outside the trapped block, so handlers start after the transaction object is gone and
    // a failed deletion raises no event.
    if (deleted)
        DeletedAll.Raise();
    return deleted;
}
