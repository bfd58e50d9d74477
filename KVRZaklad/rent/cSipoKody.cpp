/*
 * Finds out whether a code may be deleted by looking for its use in the open agenda's data.
 */
#include "KVRZaklad/rent/cSipoKody.h"

#include "KVRZaklad/core/bulk/BulkDatabase.h"
#include "KVRZaklad/core/cCiselnikPouziti.h"

QString cSipoKody::BlokaceItem(const cEntityItem& Item) const
{
    // The connection is asked for at each call, since the agenda can change while the codes stay
    // held.
    const std::shared_ptr<cConnection> data = m_DataConnection ? m_DataConnection() : nullptr;
    if (!data)
        return QStringLiteral("Kód nelze odstranit: bez otevřené agendy nelze ověřit, zda není použit.");
    return cCiselnikPouziti::Blokace(BulkDatabase::Of(data), QStringLiteral("SIPOKody"),
                                     static_cast<const cSipoKodyItem&>(Item).Kod());
}
