#include "KVRZaklad/core/entity/EntityConnection.h"

void EntityConnection::Disconnect()
{
    // Moved out first: the call may end the handler that owns this handle.
    const auto disconnect = std::move(m_Disconnect);
    m_Disconnect = nullptr;
    if (disconnect)
        disconnect();
}
