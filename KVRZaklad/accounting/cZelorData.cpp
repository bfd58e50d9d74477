#include "KVRZaklad/accounting/cZelorData.h"

#include "KVRdata/access/cConnection.h"

cZelorData::cZelorData()
    : cAccountingLink({QStringLiteral("cZelorData"), QStringLiteral("ZelorUctovaOsnova"),
                       QStringLiteral("SELECT UcetniOsnova.* FROM UcetniOsnova WHERE (((Blokovat)=FALSE)) ORDER BY Ucet;")})
{
}

cZelorData::~cZelorData() = default;

void cZelorData::PrepareConnection(cConnection& connection)
{
    connection.setFileName(BasePath());
}
