#pragma once
// An open payment card as a prescription card's payments tab tells it what changed: the tab
// finds the cards under their "IncomCash" keys without knowing the payments' window.
#include <QString>

class cPredpisyItem;

class IPredpisPlatbaKarta {
public:
    virtual ~IPredpisPlatbaKarta() = default;
    // The prescription of Key dropped its link to this payment.
    virtual void ZrusitVazbu(const QString& Key) = 0;
    // The prescription was changed on its card.
    virtual void AktualizujPredpis(const cPredpisyItem& Predpis) = 0;
};
