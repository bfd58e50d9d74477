#pragma once
// The shell's agenda until the full agenda object takes over: opens the data file, refuses a
// file without the data tables, brings it to the current revision and reads its name.
#include "KVR/shell/IAgenda.h"

#include <QVariant>

class cAgendaFile : public IAgenda {
public:
    ~cAgendaFile() override;

    bool setDAODataDB(std::shared_ptr<cDAODBServices> db) override;
    void Close() override;
    QString DataDBName() const override;
    QString NazevKVR() const override;
    std::shared_ptr<cDAODBServices> DAODataDB() const { return m_DB; }

private:
    // The row of ParametryKVR, Null when missing.
    QVariant parameter(const QString& name, const QString& column) const;
    bool upgrade();

    std::shared_ptr<cDAODBServices> m_DB;
};
