#pragma once
// The Jet workspace of a cDAODBServices: a named session under an account that opens and
// creates databases, and whose transactions cover every database it has open.
// The engine has no accounts; the name and the user are kept, the password is not.
#include "platform/core/jet/JetTypes.h"

#include <QString>
#include <memory>
#include <vector>

namespace jet {
class Database;
}

class DaoWorkspace {
public:
    DaoWorkspace(const QString& name, const QString& userName);
    // Closing the workspace rolls back what it left pending.
    ~DaoWorkspace();
    DaoWorkspace(const DaoWorkspace&) = delete;
    DaoWorkspace& operator=(const DaoWorkspace&) = delete;

    QString Name() const { return m_Name; }
    QString UserName() const { return m_UserName; }

    // Shared, read and write. Null with error() on failure.
    std::shared_ptr<jet::Database> OpenDatabase(const QString& fileName);
    // A new, empty file with the Czech sort order; refused when the file exists.
    std::shared_ptr<jet::Database> CreateDatabase(const QString& fileName);

    bool BeginTrans();
    // 3034 when no transaction is pending.
    bool CommitTrans();
    bool Rollback();
    int transactionDepth() const { return m_Depth; }

    const jet::Error& error() const { return m_Error; }

private:
    std::shared_ptr<jet::Database> adopt(std::shared_ptr<jet::Database> db, const jet::Error& error);
    // Runs `step` on every open database of the workspace; false at the first that fails.
    template <class Step>
    bool onEachDatabase(Step&& step);
    bool endTransaction(bool (jet::Database::*end)());

    QString m_Name;
    QString m_UserName;
    std::vector<std::weak_ptr<jet::Database>> m_Databases;
    int m_Depth = 0;
    jet::Error m_Error;
};
