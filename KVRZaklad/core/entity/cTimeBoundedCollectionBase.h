#pragma once
// A collection of items with a validity period: the item valid on a date, the latest item,
// and the ending of older open items when a new one starts. Items are cTimeBoundedItem.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include <QDate>
#include <functional>

class cTimeBoundedCollectionBase : public cEntityCollectionBase {
public:
    using cEntityCollectionBase::cEntityCollectionBase;

    // The last item (in order) starting on or before Datum, unless it ended before Datum.
    ItemPtr GetValid(const QDate& Datum);
    // The latest item: the last one held; null when none.
    ItemPtr ActiveItem() const;
    // Asks once whether the older open items end; on Yes each ends the day before
    // NovaPolozka starts and is saved. Without PotvrditUkonceni nothing is asked: Yes.
    void CommitOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni = true);
    // The latest item's caption with its validity, "Caption (from - to)"; "není uvedeno"
    // while none is held.
    QString CaptionForPasport() const;

protected:
    // Stores a record and then what Children writes of its own rows, in one transaction. A new
    // record joins the collection and, once stored, may end the older open ones after the
    // question; a new one whose store failed leaves the collection again. False after a failure.
    bool SaveWithChildren(const ItemPtr& Zaznam, bool Novy, const std::function<bool()>& Children);

private:
    void EndOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni);
    static cTimeBoundedItem& Bounded(const ItemPtr& item);
};
