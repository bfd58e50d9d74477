#pragma once
// The loads of one window or one run read under one shared lock of the data file: while a
// scope lives, reads on its connection take the file's lock once instead of once a statement.
// The lock is given up after a short hold and before the connection writes, so a writer at
// another workstation waits only briefly and this connection's writes are committed at once.
// A connection that is not open yet is left so; the scope then holds nothing.
#include <memory>

class cConnection;
namespace jet {
class Database;
}

class cReadScope {
public:
    explicit cReadScope(const std::shared_ptr<cConnection>& connection);
    ~cReadScope();
    cReadScope(const cReadScope&) = delete;
    cReadScope& operator=(const cReadScope&) = delete;

private:
    std::shared_ptr<jet::Database> m_Database;
};
