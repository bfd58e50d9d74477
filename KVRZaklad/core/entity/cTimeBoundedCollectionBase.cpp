/*
 * Finds the item valid on a day and ends older open items when a newer one starts. The lookups
 * pass each item's two dates to PlatnostZaznamu through DnyOf. CommitOlder and SaveWithChildren
 * follow one order: OlderToEnd picks the items and asks the user, EndsOf copies their present
 * ends, and then a transaction covers the saves. EndOlder changes items in memory as it goes, so
 * after a failure PutEndsBack restores them from those copies. EndedOverlapping and
 * OpenFromSameDay only report conflicts and change nothing.
 */
#include "KVRZaklad/core/entity/cTimeBoundedCollectionBase.h"

#include "KVRZaklad/core/entity/EntityNewItem.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/entity/PlatnostZaznamu.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vberror/VbError.h"


namespace {

// Drops the time of day, so the comparisons below work on whole days. A value that is no date
// throws, which is why callers test IsDate first.
QDate DateOf(const QVariant& value)
{
    if (!cTimeBoundedItem::IsDate(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CDate(value).date();
}

} // namespace

cTimeBoundedItem& cTimeBoundedCollectionBase::Bounded(const ItemPtr& item)
{
    // An unchecked cast: the pointer must not be null and the item must really be a
    // cTimeBoundedItem.
    return static_cast<cTimeBoundedItem&>(*item);
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::GetValid(const QDate& Datum)
{
    return modMain::Trap(Where(QStringLiteral("GetValid")), ItemPtr(), [&] {
        // The result points at an element of the list, or is null when no item fits; the shared
        // pointer is copied out before returning.
        const ItemPtr* platny = PlatnostZaznamu::PlatnyKeDni(Items(), Datum, &cTimeBoundedCollectionBase::DnyOf);
        return platny ? *platny : ItemPtr();
    });
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::NazvanyKeDni(const QDate& Datum)
{
    return modMain::Trap(Where(QStringLiteral("NazvanyKeDni")), ItemPtr(), [&] {
        const ItemPtr* nazvany = PlatnostZaznamu::NazvanyKeDni(Items(), Datum, &cTimeBoundedCollectionBase::DnyOf);
        return nazvany ? *nazvany : ItemPtr();
    });
}

PlatnostZaznamu::Dny cTimeBoundedCollectionBase::DnyOf(const ItemPtr& item)
{
    const cTimeBoundedItem& bounded = Bounded(item);
    // A missing date becomes an invalid QDate instead of the error DateOf would throw, so open
    // items can take part in the search.
    const auto den = [](const QVariant& value) { return cTimeBoundedItem::IsDate(value) ? DateOf(value) : QDate(); };
    return {den(bounded.PlatiOd()), den(bounded.PlatiDo())};
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::ActiveItem() const
{
    // "Last" means the position in the collection; no dates are compared here.
    return Items().isEmpty() ? nullptr : Items().last();
}

void cTimeBoundedCollectionBase::CommitOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni)
{
    // Trapped like the other members, so that no error leaves the library.
    modMain::Trap(Where(QStringLiteral("CommitOlder")), [&] {
        const QList<ItemPtr> older = OlderToEnd(NovaPolozka, PotvrditUkonceni);
        // The ends must be copied before EndOlder runs, since it overwrites them in the same item
        // objects.
        const QVariantList ends = EndsOf(older);
        EntityTransaction transaction(Connection());
        if (!(EndOlder(older, Bounded(NovaPolozka).PlatiOd()) && transaction.Commit()))
            PutEndsBack(older, ends);
    });
}

QList<cEntityCollectionBase::ItemPtr> cTimeBoundedCollectionBase::OlderToEnd(const ItemPtr& NovaPolozka,
                                                                             bool PotvrditUkonceni) const
{
    const QVariant start = Bounded(NovaPolozka).PlatiOd();
    QList<ItemPtr> older;
    // Without a start there is no day before it, so no item can be ended.
    if (!cTimeBoundedItem::IsDate(start))
        return older;
    for (const ItemPtr& item : Items()) {
        const cTimeBoundedItem& bounded = Bounded(item);
        // The start must be strictly later. An item that itself starts on 1 May, ended by a new
        // start on 1 May, would get 30 April as its end, before its own beginning; OpenFromSameDay
        // reports that case.
        if (item != NovaPolozka && cTimeBoundedItem::IsDate(bounded.PlatiOd()) && DateOf(start) > DateOf(bounded.PlatiOd())
            && !cTimeBoundedItem::IsDate(bounded.PlatiDo()))
            older << item;
    }
    if (older.isEmpty() || !PotvrditUkonceni)
        return older;
    // Asked before anything is written: no question waits inside the file's transaction.
    const prompt::Answer answer = prompt::msgBox(QStringLiteral("Ukončit platnost předchozích záznamů ?"),
                                                 prompt::Buttons::YesNoCancel, prompt::Icon::Question,
                                                 Shape().CommitOlderTitle, 1);
    // No and Cancel both give an empty list, so a new record can still be stored while the older
    // ones stay open.
    return answer == prompt::Answer::Yes ? older : QList<ItemPtr>();
}

bool cTimeBoundedCollectionBase::EndOlder(const QList<ItemPtr>& Older, const QVariant& Start)
{
    // For a start of 15 March 08:30 each item ends on 14 March 08:30. The loop stops at the first
    // failed save, when that item and those before it already carry the new end in memory; the
    // caller has to undo this.
    for (const ItemPtr& item : Older) {
        // The day before, with the time of day of the new start carried over.
        Bounded(item).setPlatiDo(vb::CDate(Start).addDays(-1));
        if (!SaveData(item->Key()))
            return false;
    }
    return true;
}

QVariantList cTimeBoundedCollectionBase::EndsOf(const QList<ItemPtr>& Items)
{
    QVariantList ends;
    for (const ItemPtr& item : Items)
        ends << Bounded(item).PlatiDo();
    return ends;
}

void cTimeBoundedCollectionBase::PutEndsBack(const QList<ItemPtr>& Items, const QVariantList& Ends)
{
    // Ends are matched to items by index, so both lists must keep the order EndsOf gave them. Only
    // memory is changed; nothing is saved.
    for (qsizetype i = 0; i < Items.size() && i < Ends.size(); ++i)
        Bounded(Items[i]).setPlatiDo(Ends[i]);
}

QString cTimeBoundedCollectionBase::CaptionForPasport() const
{
    if (Items().isEmpty())
        return QStringLiteral("není uvedeno");
    return CaptionWithValidity(Bounded(Items().last()));
}

QString cTimeBoundedCollectionBase::CaptionWithValidity(const cTimeBoundedItem& Item)
{
    QString caption = Item.Caption();
    // Without a start the caption stays bare, even if an end is given. With a start alone it reads
    // "Caption (from)".
    if (!cTimeBoundedItem::IsDate(Item.PlatiOd()))
        return caption;
    caption += QStringLiteral(" (") + vb::Format(Item.PlatiOd(), QStringLiteral("Short Date"));
    if (cTimeBoundedItem::IsDate(Item.PlatiDo()))
        caption += QStringLiteral(" - ") + vb::Format(Item.PlatiDo(), QStringLiteral("Short Date"));
    return caption + u')';
}

QList<cEntityCollectionBase::ItemPtr> cTimeBoundedCollectionBase::EndedOverlapping(const ItemPtr& NovaPolozka) const
{
    QList<ItemPtr> ended;
    const cTimeBoundedItem& nova = Bounded(NovaPolozka);
    if (!cTimeBoundedItem::IsDate(nova.PlatiOd()))
        return ended;
    const QDate od = DateOf(nova.PlatiOd());
    // An invalid doKdy stands for a new item without an end and switches off the upper limit in
    // the test below.
    const QDate doKdy = cTimeBoundedItem::IsDate(nova.PlatiDo()) ? DateOf(nova.PlatiDo()) : QDate();
    for (const ItemPtr& item : Items()) {
        const cTimeBoundedItem& held = Bounded(item);
        if (item == NovaPolozka || !cTimeBoundedItem::IsDate(held.PlatiOd()) || !cTimeBoundedItem::IsDate(held.PlatiDo()))
            continue;
        // Both limits are inclusive. For a new period of 10 to 20 June, a held one of 1 to 10 June
        // overlaps by sharing the 10th, while one of 21 to 30 June does not.
        if (DateOf(held.PlatiDo()) >= od && (!doKdy.isValid() || DateOf(held.PlatiOd()) <= doKdy))
            ended << item;
    }
    return ended;
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::OpenFromSameDay(const ItemPtr& NovaPolozka) const
{
    const cTimeBoundedItem& nova = Bounded(NovaPolozka);
    // A new item that has an end, or lacks a start, cannot conflict here.
    if (!cTimeBoundedItem::IsDate(nova.PlatiOd()) || cTimeBoundedItem::IsDate(nova.PlatiDo()))
        return nullptr;
    for (const ItemPtr& item : Items()) {
        const cTimeBoundedItem& held = Bounded(item);
        if (item != NovaPolozka && cTimeBoundedItem::IsDate(held.PlatiOd()) && !cTimeBoundedItem::IsDate(held.PlatiDo())
            && DateOf(held.PlatiOd()) == DateOf(nova.PlatiOd()))
            return item;
    }
    return nullptr;
}

bool cTimeBoundedCollectionBase::SaveWithChildren(const ItemPtr& Zaznam, bool Novy, const std::function<bool()>& Children)
{
    if (!Zaznam)
        return false;
    // The question is asked only for a new record. An existing one gets an empty list, so the
    // steps for older items do nothing.
    const QList<ItemPtr> older = Novy ? OlderToEnd(Zaznam, true) : QList<ItemPtr>();
    const QVariantList ends = EndsOf(older);
    // Declared outside the block so that the transaction object is gone before the items in memory
    // are put back.
    bool ok = false;
    {
        // The record, its own rows and the ends of the older records: one write or none.
        EntityTransaction transaction(Connection());
        // The chain stops at the first failure. Children runs only once the record itself has been
        // saved, and the commit is reached only when every older end was saved too.
        ok = (Novy ? SaveData(QString(), Zaznam) : SaveData(Zaznam->Key())) && Children()
            && EndOlder(older, Bounded(Zaznam).PlatiOd()) && transaction.Commit();
    }
    if (!ok) {
        PutEndsBack(older, ends);
        if (Novy)
            EntityNewItem::TakeBack(*this, Zaznam);
        return false;
    }
    return true;
}

bool cTimeBoundedCollectionBase::SaveNew(const ItemPtr& NovaPolozka)
{
    // There are no rows of its own to write, so the children step simply succeeds.
    return SaveWithChildren(NovaPolozka, true, [] { return true; });
}
