#pragma once
// The handlers a listener (a window) keeps on the events of shared collections that outlive
// it: all are taken off when it goes, or by DisconnectAll when it turns to another collection.
#include "KVRZaklad/core/entity/EntityConnection.h"

#include <vector>

class EntityConnections {
public:
    EntityConnections() = default;
    ~EntityConnections();
    EntityConnections(const EntityConnections&) = delete;
    EntityConnections& operator=(const EntityConnections&) = delete;

    void Add(EntityConnection connection);
    void DisconnectAll();

private:
    std::vector<EntityConnection> m_Connections;
};
