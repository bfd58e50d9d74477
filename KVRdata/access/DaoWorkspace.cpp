/*
 * Runs one set of nested transactions over several databases at once. Opening and creating both
 * end in adopt, which lists the database and brings it up to the current depth; begin, commit and
 * rollback then walk that list through onEachDatabase. A failing call returns false or null and
 * leaves its reason in m_Error.
 */
#include "KVRdata/access/DaoWorkspace.h"

#include "platform/core/jet/Database.h"

#include <algorithm>

DaoWorkspace::DaoWorkspace(const QString& name, const QString& userName)
    : m_Name(name)
    , m_UserName(userName)
{
}

DaoWorkspace::~DaoWorkspace()
{
    // Each Rollback lowers m_Depth before it touches a database, so this loop ends even when a
    // rollback fails.
    while (m_Depth > 0)
        Rollback();
}

std::shared_ptr<jet::Database> DaoWorkspace::adopt(std::shared_ptr<jet::Database> db, const jet::Error& error)
{
    if (!db) {
        m_Error = error;
        return nullptr;
    }
    // The callers own the databases; the list holds weak references and sheds the dead ones
    // whenever another is adopted.
    std::erase_if(m_Databases, [](const auto& w) { return w.expired(); });
    m_Databases.push_back(db);
    // A database joins the transactions already open in the workspace.
    for (int i = 0; i < m_Depth; ++i)
        db->beginTrans();
    m_Error = {};
    return db;
}

std::shared_ptr<jet::Database> DaoWorkspace::OpenDatabase(const QString& fileName)
{
    jet::Error error;
    auto db = jet::Database::open(QString(fileName).replace(u'\\', u'/'), &error);
    return adopt(std::move(db), error);
}

std::shared_ptr<jet::Database> DaoWorkspace::CreateDatabase(const QString& fileName)
{
    jet::Error error;
    auto db = jet::Database::create(QString(fileName).replace(u'\\', u'/'), &error);
    return adopt(std::move(db), error);
}

template <class Step>
bool DaoWorkspace::onEachDatabase(Step&& step)
{
    for (const auto& weak : m_Databases) {
        const auto db = weak.lock();
        if (db && !step(*db)) {
            m_Error = db->lastError();
            return false;
        }
    }
    return true;
}

bool DaoWorkspace::BeginTrans()
{
    if (!onEachDatabase([](jet::Database& db) { return db.beginTrans(); }))
        return false;
    ++m_Depth;
    return true;
}

bool DaoWorkspace::endTransaction(bool (jet::Database::*end)())
{
    if (m_Depth == 0) {
        m_Error = {jet::err::NoTransaction, QStringLiteral("Commit or Rollback without BeginTrans.")};
        return false;
    }
    --m_Depth;
    // A database already at depth 0 has nothing to end and counts as a success, so the walk goes
    // on to the next one.
    return onEachDatabase([end](jet::Database& db) { return db.transactionDepth() == 0 || (db.*end)(); });
}

bool DaoWorkspace::CommitTrans()
{
    return endTransaction(&jet::Database::commitTrans);
}

bool DaoWorkspace::Rollback()
{
    return endTransaction(&jet::Database::rollbackTrans);
}
