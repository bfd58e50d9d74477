/*
 * Ties a transaction to an object's lifetime, with m_Open telling whether it is still to be ended.
 */
#include "KVRdata/access/cWriteScope.h"

#include "KVRdata/access/cConnection.h"

cWriteScope::cWriteScope(std::shared_ptr<cConnection> connection)
    : m_Connection(std::move(connection))
    , m_Open(m_Connection && m_Connection->BeginTrans())
{
}

cWriteScope::~cWriteScope()
{
    if (m_Open)
        m_Connection->RollbackTrans();
}

bool cWriteScope::Commit()
{
    if (!m_Open)
        return false;
    // Cleared first, so the destructor does not roll back even when CommitTrans fails.
    m_Open = false;
    return m_Connection->CommitTrans();
}
