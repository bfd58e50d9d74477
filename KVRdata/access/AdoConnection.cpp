/*
 * Puts the interface of an ADO connection over one jet::Database. Choosing a provider fills the
 * table of properties, Open finds the data file and creates the database, and commands and
 * transactions are passed on to it. A null m_Database is the closed state, which those calls check
 * first. A failure is stored in m_Error and reported as false, and as a later successful command
 * does not clear it, the error is to be read right after a false result.
 */
#include "KVRdata/access/AdoConnection.h"

#include "platform/core/jet/Database.h"
#include "platform/core/stringitems/modStringItems.h"

namespace {

// The properties of the Jet provider that callers set, with their defaults.
const QList<std::pair<QString, QVariant>>& jetProperties()
{
    static const QList<std::pair<QString, QVariant>> list = {
        {QStringLiteral("Data Source"), QString()},
        {QStringLiteral("User ID"), QString()},
        {QStringLiteral("Mode"), 0},
        {AdoConnection::systemDatabaseProperty(), QString()},
        {QStringLiteral("Jet OLEDB:Registry Path"), QString()},
        {QStringLiteral("Jet OLEDB:Database Password"), QString()},
        {AdoConnection::engineTypeProperty(), 5},
        {QStringLiteral("Jet OLEDB:Database Locking Mode"), 0},
    };
    return list;
}

} // namespace

// Returns false so that callers can fail in one return statement or at the end of an || chain.
bool AdoConnection::fail(int number, const QString& description)
{
    m_Error = {number, description, QStringLiteral("Microsoft OLE DB Provider for Jet")};
    return false;
}

bool AdoConnection::failFromDatabase()
{
    m_Error = m_Database ? m_Database->lastError() : jet::Error{};
    return false;
}

bool AdoConnection::requireOpen()
{
    return m_Database || fail(3704, QStringLiteral("Operation is not allowed when the object is closed."));
}

bool AdoConnection::setProvider(const QString& provider)
{
    if (!provider.startsWith(u"Microsoft.Jet.OLEDB", Qt::CaseInsensitive))
        return fail(3706, QStringLiteral("Provider cannot be found. It may not be properly installed."));
    if (m_Database)
        return fail(3705, QStringLiteral("Operation is not allowed when the object is open."));
    m_Provider = provider;
    // Starts again from the defaults, so properties set before are lost. Set the provider first,
    // then its properties.
    m_Properties.clear();
    for (const auto& [name, value] : jetProperties())
        m_Properties.insert(name.toLower(), value);
    return true;
}

// Text is looked up as a name even when it holds digits. A number counts from 0 in the map's
// order, which is by lower-case name and not that of jetProperties.
QMap<QString, QVariant>::iterator AdoConnection::findProperty(const QVariant& index)
{
    if (index.typeId() == QMetaType::QString)
        return m_Properties.find(index.toString().toLower());
    bool isNumber = false;
    const int position = index.toInt(&isNumber);
    if (!isNumber || position < 0 || position >= m_Properties.size())
        return m_Properties.end();
    return std::next(m_Properties.begin(), position);
}

bool AdoConnection::setProperty(const QVariant& index, const QVariant& value)
{
    const auto it = findProperty(index);
    if (it == m_Properties.end())
        return fail(jet::err::FieldNotFound, QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
    *it = value;
    return true;
}

QVariant AdoConnection::Property(const QString& name) const
{
    return m_Properties.value(name.toLower());
}

bool AdoConnection::Open(const QString& connectionString, const QString& user, const QString& password)
{
    Q_UNUSED(password);   // the engine has no accounts; the password is neither kept nor logged
    if (m_Database)
        return fail(3705, QStringLiteral("Operation is not allowed when the object is open."));
    const QString provider = GetStringItem(connectionString, QStringLiteral("Provider"), QString()).toString();
    // A provider named in the string resets the properties, so a Data Source or User ID set
    // earlier has effect only when the string names none.
    if (!provider.isEmpty() && !setProvider(provider))
        return false;
    QString file = GetStringItem(connectionString, QStringLiteral("Data Source"), QString()).toString();
    if (file.isEmpty())
        file = Property(QStringLiteral("Data Source")).toString();
    if (file.isEmpty())
        return fail(jet::err::FileNotFound, QStringLiteral("Could not find file ''."));
    jet::Error error;
    auto db = jet::Database::open(QString(file).replace(u'\\', u'/'), &error);
    if (!db) {
        m_Error = error;
        return false;
    }
    // Reached after a successful open, so a failed one leaves the connection closed and can be
    // tried again.
    m_Database = std::move(db);
    m_User = user.isEmpty() ? Property(QStringLiteral("User ID")).toString() : user;
    m_Error = {};
    return true;
}

void AdoConnection::Close()
{
    // Gives up this object's share. A caller still holding the pointer from database() keeps the
    // database alive.
    m_Database.reset();
}

bool AdoConnection::Execute(const QString& commandText, qint64* recordsAffected)
{
    if (!requireOpen())
        return false;
    // The engine's error is copied at once when the call fails, and failFromDatabase supplies the
    // false.
    return m_Database->execute(commandText, jet::Dialect::Ado, recordsAffected) || failFromDatabase();
}

bool AdoConnection::BeginTrans()
{
    return requireOpen() && (m_Database->beginTrans() || failFromDatabase());
}

bool AdoConnection::CommitTrans()
{
    return requireOpen() && (m_Database->commitTrans() || failFromDatabase());
}

bool AdoConnection::RollbackTrans()
{
    return requireOpen() && (m_Database->rollbackTrans() || failFromDatabase());
}
