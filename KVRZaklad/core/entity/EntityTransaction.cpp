#include "KVRZaklad/core/entity/EntityTransaction.h"

#include "KVRdata/access/cConnection.h"

EntityTransaction::EntityTransaction(std::shared_ptr<cConnection> connection)
    : m_Connection(std::move(connection))
    , m_Open(m_Connection && m_Connection->BeginTrans())
{
}

EntityTransaction::~EntityTransaction()
{
    if (m_Open)
        m_Connection->RollbackTrans();
}

bool EntityTransaction::Commit()
{
    if (!m_Open)
        return true;
    m_Open = false;
    return m_Connection->CommitTrans();
}
