#pragma once
// A run that reads and then writes on the strength of what it read (the matching of payments,
// the monthly run) does both in one transaction that takes the data file's write lock before
// its first read. A run at another workstation waits until this one has stored its work and
// then reads it, so nothing is stored twice. Rolled back unless committed; a scope that could
// not begin (another workstation wrote longer than the engine waits) says so by IsOpen, and the
// connection's CallError tells why.
#include <memory>

class cConnection;

class cWriteScope {
public:
    explicit cWriteScope(std::shared_ptr<cConnection> connection);
    ~cWriteScope();
    cWriteScope(const cWriteScope&) = delete;
    cWriteScope& operator=(const cWriteScope&) = delete;

    bool IsOpen() const { return m_Open; }
    bool Commit();

private:
    std::shared_ptr<cConnection> m_Connection;
    bool m_Open = false;
};
