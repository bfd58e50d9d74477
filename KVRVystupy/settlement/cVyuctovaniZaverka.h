#pragma once
// The closings of settlements: listed by building and range, saved and deleted, built over the
// settlements of a building (rows per unit and tenant, links, locks) and removed again, each
// build and each removal one transaction.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniZaverkaItem.h"

class cVyuctovaniZaverka : public cSettlementCollection<cVyuctovaniZaverkaItem> {
public:
    cVyuctovaniZaverka();

    // Into an empty collection: every closing (Pasport 0) or the building's closings of
    // exactly that range, by the building's caption and the start.
    bool LoadData(int Pasport = 0, const QString& ObdobiOd = QString(), const QString& ObdobiDo = QString());
    // Deletes the closing with its rows and links (the settlements stay locked, the
    // prescriptions made from it stay). False for a key not held.
    bool DeleteRecord(const QString& Key);
    // The removal of a closing in one transaction: DeleteRecord and the header's ZrusitZaverku
    // (the covered settlements, read by the closing's links when the header holds none, stored
    // unlocked). A failure leaves the file and the header as they were.
    bool OdstranitZaverku(const QString& Key);
    // Builds and stores the closing of a new header (building, range, processor, settlements
    // set): the settlements' per-tenant rows rebuilt, one row per unit and tenant of the
    // building with the prescriptions and payments of the unit and tenant, the header, the
    // rows, the links and the locks, all in one transaction. A stored header is refused; a
    // failure leaves nothing of the closing stored and no settlement locked.
    bool VytvorZaverku(const std::shared_ptr<cVyuctovaniZaverkaItem>& ZaverkaItem);
    // Gives each row of the closing what was paid on the unit and tenant's prescriptions of the
    // closing's range (PlatbyObdobi), one read; false after a failure (reported).
    bool NactiPlatbyObdobi(cVyuctovaniZaverkaItem& Zaverka) const;

protected:
    void Adopt(cEntityItem& Item) override;

private:
    void Zavri(const TypedPtr& ZaverkaItem);
};
