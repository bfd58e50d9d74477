#pragma once
// A collection of items with a validity period: the item valid on a date, the latest item,
// and the ending of older open items when a new one starts. Items are cTimeBoundedItem.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"
#include "KVRZaklad/core/entity/cTimeBoundedItem.h"

#include <QDate>
#include <functional>
#include <utility>

class cTimeBoundedCollectionBase : public cEntityCollectionBase {
public:
    using cEntityCollectionBase::cEntityCollectionBase;

    // Of the items whose validity covers Datum, the last (in order) to start; null when none covers it.
    ItemPtr GetValid(const QDate& Datum);
    // The item a unit's passport names on Datum: the latest when it begins only after Datum,
    // else the one valid on Datum; null when neither is.
    ItemPtr NazvanyKeDni(const QDate& Datum);
    // The latest item: the last one held; null when none.
    ItemPtr ActiveItem() const;
    // Asks once whether the older open items end; on Yes each ends the day before
    // NovaPolozka starts and they are saved together (all or none). Without PotvrditUkonceni
    // nothing is asked: Yes.
    void CommitOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni = true);
    // Stores a new item and the ends of the older open ones (after the question) in one
    // transaction; a failure leaves the collection and the older items as they were.
    bool SaveNew(const ItemPtr& NovaPolozka);
    // The latest item's caption with its validity, "Caption (from - to)"; "není uvedeno"
    // while none is held.
    QString CaptionForPasport() const;
    // An item's caption with its validity, as CaptionForPasport gives the latest.
    static QString CaptionWithValidity(const cTimeBoundedItem& Item);
    // The ended items whose validity shares a day with the new item's (from its start to its
    // end, or on without one); a new item without a start shares none.
    QList<ItemPtr> EndedOverlapping(const ItemPtr& NovaPolozka) const;
    // When the new item is open: another open item starting on its day, which its start cannot
    // end; null otherwise.
    ItemPtr OpenFromSameDay(const ItemPtr& NovaPolozka) const;

protected:
    // Stores a record, what Children writes of its own rows and, for a new record, the ends of
    // the older open ones (asked first), in one transaction. A new record joins the collection;
    // one whose store failed leaves it again and the older ones keep their ends. False after a
    // failure.
    bool SaveWithChildren(const ItemPtr& Zaznam, bool Novy, const std::function<bool()>& Children);

private:
    // The older open items that a new one ends, after the question; none on No or Cancel.
    QList<ItemPtr> OlderToEnd(const ItemPtr& NovaPolozka, bool PotvrditUkonceni) const;
    bool EndOlder(const QList<ItemPtr>& Older, const QVariant& Start);
    static QVariantList EndsOf(const QList<ItemPtr>& Items);
    static void PutEndsBack(const QList<ItemPtr>& Items, const QVariantList& Ends);
    static cTimeBoundedItem& Bounded(const ItemPtr& item);
    static std::pair<QDate, QDate> DnyOf(const ItemPtr& item);
};
