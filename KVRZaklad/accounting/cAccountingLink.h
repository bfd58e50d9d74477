#pragma once
// What the connectors to the accounting peers (Pohoda, Zelor) share: the data path per
// accounting year, one connection shared by the registered windows, and the peer's chart of
// accounts read once and kept.
#include "KVRZaklad/core/addressbook/cAdresarMember.h"
#include "KVRZaklad/accounting/cFilePath.h"
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/accounting/cUctovaOsnova.h"
#include "platform/core/log/cErrObject.h"

#include <QString>
#include <QVariant>
#include <memory>

class cConnection;

class cAccountingLink {
public:
    virtual ~cAccountingLink();
    cAccountingLink(const cAccountingLink&) = delete;
    cAccountingLink& operator=(const cAccountingLink&) = delete;

    // The data path of year Rok; Rok 0 is the base path (Null while it is empty).
    QVariant Source(int Rok) const;
    void setSource(int Rok, const QVariant& value);

    // Registration of the windows that use the shared connection; failures are logged and shown.
    void AddMember(const QString& MemberName);
    void RemoveMember(const QString& MemberName);
    int MembersCount() const;
    // The shared connection; null while none is held.
    std::shared_ptr<cConnection> Connection() const { return m_Connection; }

    // The peer's chart of accounts, read on the first call and kept. A read that fails keeps
    // nothing, so the next call reads afresh; the failure is logged and shown, null returned.
    std::shared_ptr<cUctovaOsnova> UctovaOsnova();
    // Replaces the kept chart; null makes the next UctovaOsnova() read it again.
    void setUctovaOsnova(std::shared_ptr<cUctovaOsnova> value) { m_UctovaOsnova = std::move(value); }

    // The last accounting year whose yearly source the data set fills: the next year.
    static int LastSourceYear();

protected:
    // The class name in error sources, and the chart query: data member name and SQL text.
    struct Peer {
        QString className;
        QString chartDataMember;
        QString chartSql;
    };
    explicit cAccountingLink(Peer peer);

    QString BasePath() const { return m_BasePath; }
    void setBasePath(const QString& value) { m_BasePath = value; }
    // Sets up a new shared connection for the first member; raises when it cannot be had.
    virtual void PrepareConnection(cConnection& connection) = 0;
    // Closes and drops the shared connection, ignoring errors.
    void DropConnection();
    QString Where(const char* procedure) const;

private:
    void ReadChart(cUctovaOsnova& chart) const;

    Peer m_Peer;
    std::shared_ptr<cConnection> m_Connection;
    KeyedCollection<cAdresarMember> m_Members;
    QString m_BasePath;
    KeyedCollection<cFilePath> m_Sources;
    std::shared_ptr<cUctovaOsnova> m_UctovaOsnova;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
