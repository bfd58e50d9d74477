#pragma once
// The transaction of a bulk write: it joins the one its caller holds on the connection and
// begins its own only when none is open (then rolled back unless committed).
#include <memory>

class cConnection;

class SettlementTransaction {
public:
    explicit SettlementTransaction(std::shared_ptr<cConnection> connection);
    ~SettlementTransaction();
    SettlementTransaction(const SettlementTransaction&) = delete;
    SettlementTransaction& operator=(const SettlementTransaction&) = delete;

    // Raises the connection's error when its own transaction cannot begin or commit.
    void Begin();
    // A transaction of its own even inside the caller's (a nested level), so that its
    // rollback undoes its own work only.
    void BeginNested();
    void Commit();
    void Rollback();

private:
    std::shared_ptr<cConnection> m_Connection;
    bool m_Own = false;
};
