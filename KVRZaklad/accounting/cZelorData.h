#pragma once
// The connector to the Zelor accounting database: its base path and the path per accounting
// year, one connection shared by the windows that registered, and Zelor's chart of accounts
// (table UcetniOsnova, blocked accounts left out).
#include "KVRZaklad/accounting/cAccountingLink.h"

class cZelorData : public cAccountingLink {
public:
    cZelorData();
    ~cZelorData() override;

    // Raises, in the clerk's words naming the file, what keeps the Zelor file from being read
    // for Tabulky: no path, nothing there, a folder, FIFO or device in its place, no database,
    // or one of the tables missing. Judged before anything is read through the connection.
    void Over(const QStringList& Tabulky) const;

protected:
    // The connection is only named here; the data access layer opens it on first use.
    void PrepareConnection(cConnection& connection) override;
};
