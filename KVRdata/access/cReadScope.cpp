/*
 * Brackets its lifetime with beginRead and endRead, holding the database itself so that both calls
 * reach the same one.
 */
#include "KVRdata/access/cReadScope.h"

#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/Database.h"

cReadScope::cReadScope(const std::shared_ptr<cConnection>& connection)
{
    const auto ado = connection && connection->State() == vsStateOpen ? connection->Connection() : nullptr;
    m_Database = ado ? ado->database() : nullptr;
    if (m_Database)
        m_Database->beginRead();
}

cReadScope::~cReadScope()
{
    if (m_Database)
        m_Database->endRead();
}
