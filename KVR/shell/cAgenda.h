#pragma once
// The open data set: one object per opened data file. Handing it the data file's DAO object
// brings the file to the current revision and wires the services over its connection;
// handing it null closes the data set. A second data file always gets a new cAgenda.
#include "KVR/shell/IAgenda.h"

#include <QString>
#include <memory>

class cAgendaTools;
class cConnection;
class cDAODBServices;
class cPropertyFields;

class cAgenda : public IAgenda {
public:
    cAgenda();
    ~cAgenda() override;
    cAgenda(const cAgenda&) = delete;
    cAgenda& operator=(const cAgenda&) = delete;

    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DAODataDB; }
    // Opens the data set (false when the file cannot be used: not a data file, its revision
    // unreadable, or its upgrade not complete); null closes it.
    bool setDAODataDB(std::shared_ptr<cDAODBServices> db) override;
    void Close() override;
    // Opens the same file again in this agenda after it was replaced (restore): the revision
    // check runs again on the new content.
    bool Reopen();

    // Null without an open data file; made on first read.
    std::shared_ptr<cConnection> DataDBConnection();
    void setDataDBConnection(std::shared_ptr<cConnection> value) { m_DataDBConnection = std::move(value); }
    QString DataDBName() const override;
    // Null without an open data file; made on first read, read at once.
    cPropertyFields* DataProperties();
    QString NazevKVR() const override;
    // Made on first read.
    cAgendaTools& Tools();

    // The revision the opening ended with; -1 before an opening.
    int Revize() const { return m_Revize; }

private:
    bool VersionChecker();
    bool storeRevision(int revision);

    std::shared_ptr<cDAODBServices> m_DAODataDB;
    std::shared_ptr<cConnection> m_DataDBConnection;
    std::unique_ptr<cPropertyFields> m_DataProperties;
    std::unique_ptr<cAgendaTools> m_Tools;
    int m_Revize = -1;
};
