#pragma once
// The equipment of one flat, with the equipment rent of a period and the flat card's summary.
// Several pieces may be charged at once: nothing ends older items.
#include "KVRZaklad/core/entity/cTimeBoundedCollection.h"
#include "KVRZaklad/core/entity/UnitCollection.h"
#include "KVRZaklad/units/cVybaveniBytuItem.h"
#include "platform/core/currency/Currency.h"

class cVybaveniBytu : public UnitCollection<cTimeBoundedCollection<cVybaveniBytuItem>> {
public:
    // The rent of the items charged in the period "YYYYMM" (this month when empty): those
    // starting in or before it and not ended before it. With Prepocitat each item is
    // recomputed for the period's last day and charges the lower of that and its Najemne.
    vb::Currency GetValid(const QString& ObdobiHledani, bool Prepocitat);
    struct Uctovano {
        std::shared_ptr<cVybaveniBytuItem> Polozka;
        vb::Currency Najemne;
    };
    // The items GetValid sums, each with the rent it charges, in the collection's order.
    QList<Uctovano> Rozpis(const QString& ObdobiHledani, bool Prepocitat);
    // "<count> ks -> <rent charged today> Kč/měs", or "není uvedeno" without items.
    QString CaptionForPasport() const;

private:
    // The equipment of a flat has no Pasport get, no CommitOlder and no ActiveItem.
    using UnitCollection<cTimeBoundedCollection<cVybaveniBytuItem>>::Pasport;
    using cTimeBoundedCollectionBase::CommitOlder;
    using cTimeBoundedCollection<cVybaveniBytuItem>::ActiveItem;

    vb::Currency Charged(const cVybaveniBytuItem& item, const QString& obdobi, bool Prepocitat) const;
};
