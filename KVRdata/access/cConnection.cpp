/*
 * Keeps one shared ADO connection for a data file and passes statements, transactions and settings
 * to it. Connection() builds and opens it through a temporary cADODBRecordset. The manual path
 * starts with setCursorLocation or setProvider, which create a bare object that OpenConnection
 * then opens. Both paths fill m_Connection. Failures are kept in m_CallError, which a later
 * success does not clear, so it is read only after a member has failed.
 */
#include "KVRdata/access/cConnection.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/modMain.h"

cConnection::cConnection()
{
    kvrdata::Main();
}

cConnection::~cConnection()
{
    CloseConnection();
}

bool cConnection::failWith(const jet::Error& error)
{
    m_CallError = error;
    return false;
}

// Checks that a connection object exists, not that it is open; a null one is recorded as the
// object-not-set error.
bool cConnection::requireConnection()
{
    return m_Connection
        || failWith({jet::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"), QStringLiteral("KVRdata")});
}

bool cConnection::setFileName(const QString& value)
{
    // A provider or cursor location set by hand is lost with the dropped object, so a new file
    // name has to be set before them.
    if (value != m_FileName && m_Connection) {
        if (m_Connection->State() == 1)
            m_Connection->Close();
        m_Connection.reset();
    }
    m_FileName = value;
    return true;
}

std::shared_ptr<AdoConnection> cConnection::Connection()
{
    // An object made by setCursorLocation or setProvider is returned as it is, even while still
    // closed.
    if (m_Connection)
        return m_Connection;
    cADODBRecordset builder;
    builder.setSource(m_FileName);
    // The builder tells unset from empty: only an unset user falls back to the workgroup account,
    // so an empty name is not passed on.
    if (!m_UserID.isEmpty())
        builder.setUserID(m_UserID);
    if (!m_Password.isEmpty())
        builder.setPassword(m_Password);
    builder.setConnectionErrorShown(m_OpenErrorShown);
    auto connection = builder.NewConnection(m_SystemMDW);
    if (!connection) {
        // The builder can fail without an error number. m_Connection is null here, so
        // requireConnection() then records the object-not-set error.
        if (builder.CallError().number != 0)
            failWith(builder.CallError());
        else
            requireConnection();
        return nullptr;
    }
    if (connection->State() != 1 && !connection->Open(QString(), QString(), QString())) {
        failWith(connection->lastError());
        return nullptr;
    }
    // Stored only once open: after a failed attempt the member stays null and the next call tries
    // again.
    m_Connection = std::move(connection);
    return m_Connection;
}

void cConnection::CloseConnection()
{
    if (!m_Connection)
        return;
    if (m_Connection->State() != 0)
        m_Connection->Close();
    m_Connection.reset();
}

enmVestoraConnectionState cConnection::State() const
{
    if (!m_Connection)
        return vsStateNoExist;
    return m_Connection->State() == 1 ? vsStateOpen : vsStateClose;
}

bool cConnection::Execute(const QString& CommandText, QVariant* RecordsAffected, int Options)
{
    Q_UNUSED(Options);
    if (!requireConnection())
        return false;
    qint64 affected = 0;
    if (!m_Connection->Execute(CommandText, RecordsAffected ? &affected : nullptr))
        return failWith(m_Connection->lastError());
    if (RecordsAffected)
        *RecordsAffected = int(affected);
    return true;
}

bool cConnection::forward(bool (AdoConnection::*member)())
{
    if (!requireConnection())
        return false;
    return (m_Connection.get()->*member)() || failWith(m_Connection->lastError());
}

bool cConnection::BeginTrans()
{
    return forward(&AdoConnection::BeginTrans);
}

bool cConnection::CommitTrans()
{
    return forward(&AdoConnection::CommitTrans);
}

bool cConnection::RollbackTrans()
{
    return forward(&AdoConnection::RollbackTrans);
}

AdoConnection& cConnection::ensureConnection()
{
    if (!m_Connection)
        m_Connection = std::make_shared<AdoConnection>();
    return *m_Connection;
}

CursorLocationEnum cConnection::CursorLocation() const
{
    return m_Connection ? CursorLocationEnum(m_Connection->CursorLocation()) : adoUseNone;
}

void cConnection::setCursorLocation(CursorLocationEnum value)
{
    ensureConnection().setCursorLocation(value);
}

QString cConnection::Provider() const
{
    return m_Connection ? m_Connection->Provider() : QString();
}

bool cConnection::setProvider(const QString& value)
{
    AdoConnection& connection = ensureConnection();
    return connection.setProvider(value) || failWith(connection.lastError());
}

bool cConnection::setProperties(const QVariant& Index, const QVariant& value)
{
    if (!requireConnection())
        return false;
    return m_Connection->setProperty(Index, value) || failWith(m_Connection->lastError());
}

bool cConnection::OpenConnection(const QString& ConnectionString)
{
    if (!requireConnection())
        return false;
    return m_Connection->Open(ConnectionString, QString(), QString()) || failWith(m_Connection->lastError());
}
