#pragma once
// The open data file as the shell sees it.
#include <QString>
#include <memory>

class cDAODBServices;

class IAgenda {
public:
    virtual ~IAgenda() = default;
    // Checks and upgrades the data file and wires its services; false when it cannot be used.
    virtual bool setDAODataDB(std::shared_ptr<cDAODBServices> db) = 0;
    // Closes the data file.
    virtual void Close() = 0;
    virtual QString DataDBName() const = 0;
    // The data property NazevKVR as text; empty when Null.
    virtual QString NazevKVR() const = 0;
    // Why the data file can only be read; empty when it can be written.
    virtual QString ReadOnlyReason() const { return QString(); }
    // Why the last setDAODataDB refused the file, as the clerk was told it (the file named);
    // empty when it opened or nothing was told.
    virtual QString Refusal() const { return QString(); }
};
