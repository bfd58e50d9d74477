#pragma once
// The ADO connection that cConnection holds: a Jet provider with its properties on one data
// file of the engine. Library-internal; members never throw: a failure returns false and
// leaves lastError().
#include "platform/core/jet/JetTypes.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <memory>

namespace jet {
class Database;
}

class AdoConnection {
public:
    static QString jetProvider() { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }
    static QString systemDatabaseProperty() { return QStringLiteral("Jet OLEDB:System Database"); }
    static QString engineTypeProperty() { return QStringLiteral("Jet OLEDB:Engine Type"); }

    int CursorLocation() const { return m_CursorLocation; }
    void setCursorLocation(int value) { m_CursorLocation = value; }
    QString Provider() const { return m_Provider; }
    // Only the Jet providers are known; another name fails (3706) and changes nothing.
    bool setProvider(const QString& provider);
    // A provider property by name (letter case ignored) or position; they exist once Provider
    // is set. 3265 for an unknown one.
    bool setProperty(const QVariant& index, const QVariant& value);
    QVariant Property(const QString& name) const;

    // Opens the data file named by "Data Source=" of the connection string, else by the
    // property "Data Source". The workgroup file and account have no effect on the engine;
    // the user is kept, the password is not.
    bool Open(const QString& connectionString, const QString& user, const QString& password);
    // 1 when open, 0 otherwise.
    int State() const { return m_Database ? 1 : 0; }
    void Close();
    QString UserID() const { return m_User; }

    bool Execute(const QString& commandText, qint64* recordsAffected);
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();

    std::shared_ptr<jet::Database> database() const { return m_Database; }
    const jet::Error& lastError() const { return m_Error; }

private:
    bool fail(int number, const QString& description);
    bool failFromDatabase();
    bool requireOpen();
    QMap<QString, QVariant>::iterator findProperty(const QVariant& index);

    int m_CursorLocation = 2;
    QString m_Provider = QStringLiteral("MSDASQL");
    QMap<QString, QVariant> m_Properties;   // by lower-case name
    QString m_User;
    std::shared_ptr<jet::Database> m_Database;
    jet::Error m_Error;
};
