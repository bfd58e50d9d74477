/*
 * Holds one read scope on the connection while it builds a preload per shape, in the order listed.
 */
#include "KVRZaklad/core/entity/cEntityPreloads.h"

#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRdata/access/cReadScope.h"

cEntityPreloads::cEntityPreloads(const std::shared_ptr<cConnection>& connection,
                                 std::initializer_list<const EntityShape*> shapes)
{
    const cReadScope scope(connection);
    for (const EntityShape* shape : shapes)
        m_Preloads.push_back(std::make_unique<cEntityPreload>(connection, *shape));
}

// Defaulted here because unique_ptr needs the complete cEntityPreload to delete it.
cEntityPreloads::~cEntityPreloads() = default;
