/*
 * Guards a write with a transaction that is either its own or its caller's. The flag m_Own decides
 * everything: Commit, Rollback and the destructor act only while it is set.
 */
#include "KVRVystupy/settlement/SettlementTransaction.h"

#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "platform/core/jet/Database.h"

namespace {

bool TransactionOpen(cConnection& connection)
{
    const auto ado = connection.Connection();
    const auto database = ado ? ado->database() : nullptr;
    return database && database->transactionDepth() > 0;
}

} // namespace

SettlementTransaction::SettlementTransaction(std::shared_ptr<cConnection> connection)
    : m_Connection(std::move(connection))
{
}

SettlementTransaction::~SettlementTransaction()
{
    if (m_Own)
        m_Connection->RollbackTrans();
}

void SettlementTransaction::Begin()
{
    // When a transaction is already open, m_Own stays false and the later Commit or Rollback does
    // nothing, leaving the outcome to the caller. The same happens without a connection.
    if (!m_Connection || TransactionOpen(*m_Connection))
        return;
    EntityCheck::Require(m_Connection->BeginTrans(), m_Connection->CallError());
    m_Own = true;
}

void SettlementTransaction::BeginNested()
{
    if (!m_Connection)
        return;
    EntityCheck::Require(m_Connection->BeginTrans(), m_Connection->CallError());
    m_Own = true;
}

void SettlementTransaction::Commit()
{
    if (!m_Own)
        return;
    // Cleared before the call, so the destructor does not roll back after a commit that was tried
    // and failed.
    m_Own = false;
    EntityCheck::Require(m_Connection->CommitTrans(), m_Connection->CallError());
}

void SettlementTransaction::Rollback()
{
    if (!m_Own)
        return;
    m_Own = false;
    m_Connection->RollbackTrans();
}
