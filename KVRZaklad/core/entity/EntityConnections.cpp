#include "KVRZaklad/core/entity/EntityConnections.h"

EntityConnections::~EntityConnections()
{
    DisconnectAll();
}

void EntityConnections::Add(EntityConnection connection)
{
    m_Connections.push_back(std::move(connection));
}

void EntityConnections::DisconnectAll()
{
    // Taken out first, so that a connection added while they end stays.
    auto connections = std::move(m_Connections);
    m_Connections.clear();
    for (EntityConnection& connection : connections)
        connection.Disconnect();
}
