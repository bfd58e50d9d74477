#pragma once
// The DAO service object: one workspace under a workgroup account and at most one open
// database, opened on first need after Init named it. Statements and recordsets with logged
// failures, workspace transactions, the schema collections and factories, attached tables.
//
// Errors: OpenRecordset and Execute log a failed statement twice (the error line, shown in a
// box "Chyba", then "SQL: " and the statement) and keep it for LastError / ErrorDescription,
// which each read once. The three JoinTable members log without a box. OpenDatabase, CreateWorkspace, Init,
// CommitTrans, RollBack, CreateTableDef and CreateQueryDef have no handler: they return
// false (or null) and leave the engine's error in CallError(). The rest fail silently.
#include "KVRdata/access/DaoWorkspace.h"
#include "platform/core/jet/QueryDefs.h"
#include "platform/core/jet/Relations.h"
#include "platform/core/jet/TableDefs.h"
#include "platform/core/jet/recordset/Recordset.h"

#include <QString>
#include <QVariant>
#include <memory>

class cDAODBServices {
public:
    cDAODBServices();
    ~cDAODBServices();
    cDAODBServices(const cDAODBServices&) = delete;
    cDAODBServices& operator=(const cDAODBServices&) = delete;

    QString UserName() const { return m_UserName; }
    void setUserName(const QString& value) { m_UserName = value; }
    // The account's password is for the workspace alone: never log or show it.
    QString Password() const { return m_Password; }
    void setPassword(const QString& value) { m_Password = value; }
    QString SpaceName() const { return m_SpaceName; }
    void setSpaceName(const QString& value) { m_SpaceName = value; }
    QString DatabaseName() const { return m_DatabaseName; }
    // Each returns the value of the last failed statement and then clears it.
    int LastError();
    QString ErrorDescription();
    bool TransWork() const { return m_TransWork; }

    jet::TableDefs* TableDefs();
    jet::QueryDefs* QueryDefs();
    jet::Relations* Relations();
    std::shared_ptr<jet::Relation> CreateRelation(const QString& Name, const QString& Table, const QString& ForeignTable);
    qint64 RecordsAffected() const;
    bool CreateDatabase(const QString& Name);
    std::shared_ptr<jet::TableDef> CreateTableDef(const QString& Name);
    // A null Name or SQLText is left out; a query with a name is stored at once.
    std::shared_ptr<jet::QueryDef> CreateQueryDef(const QVariant& Name = QVariant(), const QVariant& SQLText = QVariant());
    bool CreateWorkspace(const QString& Name, const QString& UserName, const QString& Password);
    // Names the database; true when the file exists. Opens and closes nothing.
    bool Init(const QString& DBPath);
    bool OpenDatabase();
    void CloseDatabase();
    // DAO's recordset kinds the callers name most.
    static constexpr int dbOpenDynaset = int(jet::RecordsetTypeEnum::Dynaset);
    static constexpr int dbOpenSnapshot = int(jet::RecordsetTypeEnum::Snapshot);

    // dbType as DAO's RecordsetTypeEnum: 1 table, 2 dynaset, 4 snapshot, 8 forward-only, 16 dynamic.
    std::shared_ptr<jet::Recordset> OpenRecordset(const QString& SQLString, int dbType = 2);
    bool Execute(const QString& SQLString);
    // The same with values for the statement's `?` parameters. A failure logs the statement with
    // its `?` marks only, so a bound value (a password) never reaches the log.
    std::shared_ptr<jet::Recordset> OpenRecordset(const QString& SQLString, int dbType, const QVariantList& Parameters);
    bool Execute(const QString& SQLString, const QVariantList& Parameters);
    bool BeginTrans();
    bool CommitTrans(bool ForceOSFlush = false);
    bool RollBack();
    void RefreshCache();
    bool JoinTable(const QString& TableName, const QString& Path);
    bool JoinTable_dBase(const QString& FullFileName);
    bool JoinTable_FoxPro(const QString& FullFileName);

    // The open database (null when none), for the engine's own calls.
    std::shared_ptr<jet::Database> Database() const { return m_Database; }
    const jet::Error& CallError() const { return m_CallError; }

private:
    bool ensureOpen();
    bool failWith(const jet::Error& error);
    void logStatementError(const QString& member, const QString& statement, const jet::Error& error);
    bool joinFile(const QString& fullFileName, const QString& connectPrefix, const QString& member);
    bool logJoinError(const QString& member);
    bool appendLink(const QString& name, const QString& connect, const QString& sourceTable);

    QString m_DatabaseName;
    std::unique_ptr<DaoWorkspace> m_Workspace;
    std::shared_ptr<jet::Database> m_Database;
    int m_LastError = 0;
    QString m_ErrorDescription;
    bool m_TransWork = false;
    QString m_UserName;
    QString m_Password;
    QString m_SpaceName = QStringLiteral("KVR_data");
    qint64 m_RecordsAffected = 0;
    jet::Error m_CallError;
};
