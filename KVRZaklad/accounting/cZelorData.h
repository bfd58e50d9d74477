#pragma once
// The connector to the Zelor accounting database: its base path and the path per accounting
// year, one connection shared by the windows that registered, and Zelor's chart of accounts
// (table UcetniOsnova, blocked accounts left out).
#include "KVRZaklad/accounting/cAccountingLink.h"

class cZelorData : public cAccountingLink {
public:
    cZelorData();
    ~cZelorData() override;

protected:
    // The connection is only named here; the data access layer opens it on first use.
    void PrepareConnection(cConnection& connection) override;
};
