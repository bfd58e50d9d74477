#pragma once
// The one ADO connection to a data file that the program hands to every business object and
// recordset wrapper of that file. Usual way: set FileName and use Connection(), which builds
// and opens the connection on first use. Manual way: set CursorLocation and Provider, provider
// Properties, then OpenConnection.
//
// Errors: only the builder (cADODBRecordset::NewConnection) logs and shows its failure (see
// OpenErrorShown). Every
// other member that can fail returns false (or null) and leaves the provider's error in
// CallError(); nothing is thrown.
#include "KVRdata/access/AdoConnection.h"
#include "KVRdata/access/cDataEnums.h"

#include <QString>
#include <QVariant>
#include <memory>

class cConnection {
public:
    cConnection();
    ~cConnection();
    cConnection(const cConnection&) = delete;
    cConnection& operator=(const cConnection&) = delete;

    QString FileName() const { return m_FileName; }
    // A different name (letter case counts) closes and drops the connection first.
    bool setFileName(const QString& value);
    QString SystemMDW() const { return m_SystemMDW; }
    void setSystemMDW(const QString& value) { m_SystemMDW = value; }
    void setUserID(const QString& value) { m_UserID = value; }
    void setPassword(const QString& value) { m_Password = value; }
    // False while a caller says in its own words why the file cannot be opened: the engine's
    // words then go to the log only.
    bool OpenErrorShown() const { return m_OpenErrorShown; }
    void setOpenErrorShown(bool value) { m_OpenErrorShown = value; }

    // The connection, built and opened on first use; null when it cannot be had.
    std::shared_ptr<AdoConnection> Connection();
    void CloseConnection();
    enmVestoraConnectionState State() const;

    // Runs an action statement on the existing connection; never builds one. RecordsAffected,
    // when given, receives the number of rows changed. Options is accepted for ADO's sake.
    bool Execute(const QString& CommandText, QVariant* RecordsAffected = nullptr, int Options = -1);
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();

    CursorLocationEnum CursorLocation() const;
    void setCursorLocation(CursorLocationEnum value);
    QString Provider() const;
    bool setProvider(const QString& value);
    bool setProperties(const QVariant& Index, const QVariant& value);
    bool OpenConnection(const QString& ConnectionString = QString());

    // The error of the last failed member without a handler.
    const jet::Error& CallError() const { return m_CallError; }

private:
    AdoConnection& ensureConnection();
    bool requireConnection();
    bool failWith(const jet::Error& error);
    bool forward(bool (AdoConnection::*member)());

    QString m_FileName;
    QString m_SystemMDW;
    QString m_UserID;
    QString m_Password;
    bool m_OpenErrorShown = true;
    std::shared_ptr<AdoConnection> m_Connection;
    jet::Error m_CallError;
};
