/*
 * Runs DAO work on one database: a workspace opens the file, and statements, schema calls and
 * table links then go through m_Database. Most members call ensureOpen(), so the file named by
 * Init is opened on first need; CreateTableDef and CreateQueryDef instead require a database that
 * is already open. Transactions belong to the workspace, which CreateWorkspace or the first
 * OpenDatabase makes. Statement failures go to m_LastError and m_ErrorDescription, and most others
 * to m_CallError.
 */
#include "KVRdata/access/cDAODBServices.h"

#include "KVRdata/access/modMain.h"
#include "platform/core/jet/Database.h"
#include "platform/core/stringitems/modStringItems.h"
#include "platform/core/registry/Workgroup.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The text ends in "DATABASE=" so that joinFile can append the folder directly.
const QString& dBaseConnect()
{
    static const QString prefix = QStringLiteral("dBase 5.0;HDR=NO;IMEX=2;DATABASE=");
    return prefix;
}

const QString& foxProConnect()
{
    static const QString prefix = QStringLiteral("FoxPro 2.0;HDR=NO;IMEX=2;DATABASE=");
    return prefix;
}

// The DAO service object writes its error lines under this name, not its class name.
QString sourceOf(const QString& member)
{
    return QStringLiteral("objDBServices.") + member;
}

} // namespace

cDAODBServices::cDAODBServices()
    : m_UserName(registry::workgroupUser())
    , m_Password(registry::workgroupPassword())
{
    // The workgroup file (system.mdw) has no effect on the engine, so nothing is set here.
    kvrdata::Main();
}

cDAODBServices::~cDAODBServices()
{
    // The database reference is released before the workspace that opened it.
    CloseDatabase();
    m_Workspace.reset();
}

bool cDAODBServices::failWith(const jet::Error& error)
{
    m_CallError = error;
    return false;
}

int cDAODBServices::LastError()
{
    return std::exchange(m_LastError, 0);
}

QString cDAODBServices::ErrorDescription()
{
    return std::exchange(m_ErrorDescription, QString());
}

bool cDAODBServices::ensureOpen()
{
    // A database already open stays in use even if Init has since named another file; the new name
    // counts from the next OpenDatabase.
    return m_Database || OpenDatabase();
}

jet::TableDefs* cDAODBServices::TableDefs()
{
    return ensureOpen() ? &m_Database->tableDefs() : nullptr;
}

jet::QueryDefs* cDAODBServices::QueryDefs()
{
    return ensureOpen() ? &m_Database->queryDefs() : nullptr;
}

jet::Relations* cDAODBServices::Relations()
{
    return ensureOpen() ? &m_Database->relations() : nullptr;
}

std::shared_ptr<jet::Relation> cDAODBServices::CreateRelation(const QString& Name, const QString& Table,
                                                              const QString& ForeignTable)
{
    if (!ensureOpen())
        return nullptr;
    return m_Database->createRelation(Name, Table, ForeignTable, 0);
}

qint64 cDAODBServices::RecordsAffected() const
{
    // After CloseDatabase the count reads 0, although the member keeps its old value until the
    // next open or create.
    return m_Database ? m_RecordsAffected : 0;
}

bool cDAODBServices::CreateDatabase(const QString& Name)
{
    if (!m_Workspace)
        return false;
    auto db = m_Workspace->CreateDatabase(Name);
    if (!db)
        return false;
    m_Database = std::move(db);
    m_RecordsAffected = 0;
    return true;
}

std::shared_ptr<jet::TableDef> cDAODBServices::CreateTableDef(const QString& Name)
{
    if (!m_Database) {
        failWith({jet::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set")});
        return nullptr;
    }
    auto table = m_Database->createTableDef(Name);
    if (!table)
        failWith(m_Database->lastError());
    return table;
}

std::shared_ptr<jet::QueryDef> cDAODBServices::CreateQueryDef(const QVariant& Name, const QVariant& SQLText)
{
    if (!m_Database) {
        failWith({jet::err::ObjectNotSet, QStringLiteral("Object variable or With block variable not set")});
        return nullptr;
    }
    // The error is tested below even when a query comes back, so one left by an earlier call would
    // make a good query look failed.
    m_Database->clearError();
    // An invalid QVariant becomes a null string, which stands for an argument left out.
    auto query = m_Database->createQueryDef(Name.isValid() ? Name.toString() : QString(),
                                            SQLText.isValid() ? SQLText.toString() : QString());
    if (!query || m_Database->lastError()) {
        failWith(m_Database->lastError());
        return nullptr;
    }
    return query;
}

bool cDAODBServices::CreateWorkspace(const QString& Name, const QString& UserName, const QString& Password)
{
    // An empty argument keeps the value already held, so CreateWorkspace("", "", "") builds a new
    // workspace with the current name and user.
    if (!Name.isEmpty())
        m_SpaceName = Name;
    if (!UserName.isEmpty())
        m_UserName = UserName;
    if (!Password.isEmpty())
        m_Password = Password;
    // The earlier workspace goes without a close; its databases stay as they are.
    m_Workspace = std::make_unique<DaoWorkspace>(m_SpaceName, m_UserName);
    return true;
}

bool cDAODBServices::Init(const QString& DBPath)
{
    m_DatabaseName = DBPath;
    return kvrdata::FileExists(DBPath);
}

bool cDAODBServices::OpenDatabase()
{
    // Only a missing workspace is built here. One made earlier is reused, so a later setUserName
    // has no effect on it.
    if (!m_Workspace)
        CreateWorkspace(m_SpaceName, m_UserName, m_Password);
    auto db = m_Workspace->OpenDatabase(m_DatabaseName);
    if (!db)
        return failWith(m_Workspace->error());
    // Replaced only after a successful open: on failure an earlier database stays in use with its
    // count.
    m_Database = std::move(db);
    m_RecordsAffected = 0;
    return true;
}

void cDAODBServices::CloseDatabase()
{
    // Drops only this object's reference; a caller still holding the pointer from Database() keeps
    // the database alive.
    m_Database.reset();
}

// Takes the statement text but no parameter values, so callers must not build bound values into
// the text they pass.
void cDAODBServices::logStatementError(const QString& member, const QString& statement, const jet::Error& error)
{
    m_LastError = error.number;
    m_ErrorDescription = error.description;
    kvrdata::LogError(sourceOf(member), error.number, error.description, true);
    kvrdata::WriteLog(QStringLiteral("SQL: ") + statement, false);
}

std::shared_ptr<jet::Recordset> cDAODBServices::OpenRecordset(const QString& SQLString, int dbType)
{
    return OpenRecordset(SQLString, dbType, {});
}

std::shared_ptr<jet::Recordset> cDAODBServices::OpenRecordset(const QString& SQLString, int dbType,
                                                              const QVariantList& Parameters)
{
    if (!ensureOpen())
        return nullptr;
    jet::Error error;
    // The error comes back through its own argument, since a failed open yields no recordset to
    // ask.
    auto recordset = jet::Recordset::open(m_Database, SQLString,
                                          jet::RecordsetOptions::dao(jet::RecordsetTypeEnum(dbType)), Parameters,
                                          &error);
    if (!recordset) {
        logStatementError(QStringLiteral("OpenRecordset"), SQLString, error);
        return nullptr;
    }
    // Success resets the number, so LastError() after a good open returns 0 even if an earlier
    // failure was never read.
    m_LastError = 0;
    return recordset;
}

bool cDAODBServices::Execute(const QString& SQLString)
{
    return Execute(SQLString, QVariantList());
}

bool cDAODBServices::Execute(const QString& SQLString, const QVariantList& Parameters)
{
    if (!ensureOpen())
        return false;
    qint64 affected = 0;
    if (!m_Database->execute(SQLString, Parameters, jet::Dialect::Dao, &affected)) {
        logStatementError(QStringLiteral("Execute"), SQLString, m_Database->lastError());
        return false;
    }
    // Set only on success: a failed statement leaves the count of the last one that worked.
    m_RecordsAffected = affected;
    return true;
}

// Needs an existing workspace and does not make one, so on a new object OpenDatabase or
// CreateWorkspace has to come first.
bool cDAODBServices::BeginTrans()
{
    if (!m_Workspace)
        return false;
    // A file another workstation is writing refuses the transaction: the caller tells why.
    if (!m_Workspace->BeginTrans())
        return failWith(m_Workspace->error());
    m_TransWork = true;
    return true;
}

bool cDAODBServices::CommitTrans(bool ForceOSFlush)
{
    Q_UNUSED(ForceOSFlush);   // every commit reaches the disk
    if (!m_Workspace)
        return failWith({jet::err::NoTransaction, QStringLiteral("Commit or Rollback without BeginTrans.")});
    if (!m_Workspace->CommitTrans())
        return failWith(m_Workspace->error());
    // Cleared only when the commit succeeds; after a refusal TransWork() still reports the
    // transaction, and RollBack can be tried.
    m_TransWork = false;
    return true;
}

bool cDAODBServices::RollBack()
{
    if (!m_Workspace)
        return failWith({jet::err::NoTransaction, QStringLiteral("Commit or Rollback without BeginTrans.")});
    if (!m_Workspace->Rollback())
        return failWith(m_Workspace->error());
    m_TransWork = false;
    return true;
}

void cDAODBServices::RefreshCache()
{
    // The engine reads the file afresh at each statement; nothing is cached to refresh.
}

// Reads the database's last error, so it must directly follow the failed call, with m_Database
// set. It returns false so that it can end an || chain.
bool cDAODBServices::logJoinError(const QString& member)
{
    const jet::Error& error = m_Database->lastError();
    kvrdata::LogError(sourceOf(member), error.number, error.description, false);
    return false;
}

// Creates an attached table. The connect string and source name are set before Append, because
// appending is what adds the definition to the database.
bool cDAODBServices::appendLink(const QString& name, const QString& connect, const QString& sourceTable)
{
    auto table = m_Database->createTableDef(name);
    if (!table)
        return false;
    table->setConnect(connect);
    table->setSourceTableName(sourceTable);
    return m_Database->tableDefs().Append(table);
}

bool cDAODBServices::JoinTable(const QString& TableName, const QString& Path)
{
    if (!ensureOpen())
        return false;
    const QString connect = QStringLiteral(";DATABASE=") + Path;
    jet::TableDefs& tables = m_Database->tableDefs();
    if (!tables.contains(TableName))
        return appendLink(TableName, connect, TableName) || logJoinError(QStringLiteral("JoinTable"));
    const auto table = tables.Item(TableName);
    // An empty connect string means a local table, not a link. It is left untouched and counts as
    // success, so real data is never replaced by a link.
    if (table->Connect().isEmpty())
        return true;
    // An existing link is pointed at Path and refreshed on each call, even if it already led
    // there; joinFile skips that case.
    table->setConnect(connect);
    return table->RefreshLink() || logJoinError(QStringLiteral("JoinTable"));
}

// Shared by the dBase and FoxPro joins. The folder acts as the database and the file as the table:
// for a file AB.dbf in folder D, the link AB has source table AB.dbf and a connect string ending
// in "DATABASE=" plus D.
bool cDAODBServices::joinFile(const QString& fullFileName, const QString& connectPrefix, const QString& member)
{
    const QString folder = kvrdata::ParseFileName(fullFileName, kvrdata::PFN_PATH);
    const QString baseName = kvrdata::ParseFileName(fullFileName, kvrdata::PFN_FILENAME);
    const QString fileName = kvrdata::ParseFileName(fullFileName, kvrdata::PFN_NAMEANDEXT);
    if (!ensureOpen())
        return false;
    jet::TableDefs& tables = m_Database->tableDefs();
    if (!tables.contains(baseName))
        return appendLink(baseName, connectPrefix + folder, fileName) || logJoinError(member);
    const auto table = tables.Item(baseName);
    if (table->Connect().isEmpty())
        return true;
    // A link that already leads to this folder needs no refresh. The comparison is exact, so a
    // folder differing only in letter case is linked again.
    if (GetStringItem(table->Connect(), QStringLiteral("DATABASE"), QString()).toString() == folder)
        return true;
    // Only the folder is changed; the source table name stays as it was when the link was
    // appended.
    table->setConnect(connectPrefix + folder);
    return table->RefreshLink() || logJoinError(member);
}

bool cDAODBServices::JoinTable_dBase(const QString& FullFileName)
{
    return joinFile(FullFileName, dBaseConnect(), QStringLiteral("JoinTable_dBase"));
}

bool cDAODBServices::JoinTable_FoxPro(const QString& FullFileName)
{
    return joinFile(FullFileName, foxProConnect(), QStringLiteral("JoinTable_FoxPro"));
}
