#pragma once
// The prescriptions' bulk updates over the open data file, as the data corrections call them.
#include "KVR/session/cAgendaDataCorrections.h"

#include <memory>

class cConnection;
class cPredpisy;

class cPredpisyBulkUpdates : public IPredpisyBulkUpdates {
public:
    explicit cPredpisyBulkUpdates(std::shared_ptr<cConnection> connection);
    ~cPredpisyBulkUpdates() override;

    bool AktualizujUhradyVsech(int& PocetZaznamu) override;
    bool AktualizujDatumySplatnosti(int Splatnost, int& PocetZaznamu) override;
    bool AktualizujBankovniUcet(int BankovniUcet, int& PocetZaznamu) override;

private:
    std::unique_ptr<cPredpisy> m_Predpisy;
};
