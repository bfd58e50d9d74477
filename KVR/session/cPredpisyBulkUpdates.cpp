/*
 * Passes each bulk update on to one cPredpisy object, which receives the connection on
 * construction and lives as long as this adapter.
 */
#include "KVR/session/cPredpisyBulkUpdates.h"

#include "KVRZaklad/prescriptions/cPredpisy.h"
#include "KVRdata/access/cConnection.h"

cPredpisyBulkUpdates::cPredpisyBulkUpdates(std::shared_ptr<cConnection> connection)
    : m_Predpisy(std::make_unique<cPredpisy>())
{
    m_Predpisy->setConnection(std::move(connection));
}

// Defined here because unique_ptr needs the complete cPredpisy to delete it, and the header only
// declares that class.
cPredpisyBulkUpdates::~cPredpisyBulkUpdates() = default;

bool cPredpisyBulkUpdates::AktualizujUhradyVsech(int& PocetZaznamu)
{
    return m_Predpisy->AktualizujUhradyVsech(PocetZaznamu);
}

bool cPredpisyBulkUpdates::AktualizujDatumySplatnosti(int Splatnost, int& PocetZaznamu)
{
    return m_Predpisy->AktualizujDatumySplatnosti(Splatnost, PocetZaznamu);
}

bool cPredpisyBulkUpdates::AktualizujBankovniUcet(int BankovniUcet, int& PocetZaznamu)
{
    return m_Predpisy->AktualizujBankovniUcet(BankovniUcet, PocetZaznamu);
}
