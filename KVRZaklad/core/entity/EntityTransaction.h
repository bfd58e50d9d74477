#pragma once
// A transaction on a connection for the life of a scope: rolled back unless committed. When
// the connection cannot begin one, the work runs without it.
#include <memory>

class cConnection;

class EntityTransaction {
public:
    explicit EntityTransaction(std::shared_ptr<cConnection> connection);
    ~EntityTransaction();
    EntityTransaction(const EntityTransaction&) = delete;
    EntityTransaction& operator=(const EntityTransaction&) = delete;

    bool Commit();

private:
    std::shared_ptr<cConnection> m_Connection;
    bool m_Open = false;
};
