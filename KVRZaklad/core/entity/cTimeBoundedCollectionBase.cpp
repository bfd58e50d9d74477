#include "KVRZaklad/core/entity/cTimeBoundedCollectionBase.h"

#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vb/VbError.h"
#include "platform/core/vb/VbFormat.h"

#include <optional>

namespace {

QDate DateOf(const QVariant& value)
{
    if (!cTimeBoundedItem::IsDate(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CDate(value).date();
}

} // namespace

cTimeBoundedItem& cTimeBoundedCollectionBase::Bounded(const ItemPtr& item)
{
    return static_cast<cTimeBoundedItem&>(*item);
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::GetValid(const QDate& Datum)
{
    return modMain::Trap(Where(QStringLiteral("GetValid")), ItemPtr(), [&] {
        ItemPtr candidate;
        for (const ItemPtr& item : Items()) {
            const QVariant start = Bounded(item).PlatiOd();
            if (!cTimeBoundedItem::IsDate(start))
                continue;
            if (DateOf(start) > Datum)
                break;
            candidate = item;
        }
        if (candidate && cTimeBoundedItem::IsDate(Bounded(candidate).PlatiDo())
            && DateOf(Bounded(candidate).PlatiDo()) < Datum)
            return ItemPtr();
        return candidate;
    });
}

cEntityCollectionBase::ItemPtr cTimeBoundedCollectionBase::ActiveItem() const
{
    return Items().isEmpty() ? nullptr : Items().last();
}

void cTimeBoundedCollectionBase::CommitOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni)
{
    // Trapped like the other members, so that no error leaves the library.
    modMain::Trap(Where(QStringLiteral("CommitOlder")), [&] { EndOlder(NovaPolozka, PotvrditUkonceni); });
}

void cTimeBoundedCollectionBase::EndOlder(const ItemPtr& NovaPolozka, bool PotvrditUkonceni)
{
    std::optional<prompt::Answer> answer;
    if (!PotvrditUkonceni)
        answer = prompt::Answer::Yes;
    // A copy: the saves below raise events whose handlers may touch the collection.
    const QList<ItemPtr> items = Items();
    for (const ItemPtr& item : items) {
        if (item == NovaPolozka)
            continue;
        cTimeBoundedItem& older = Bounded(item);
        const QVariant start = Bounded(NovaPolozka).PlatiOd();
        if (!(DateOf(start) > DateOf(older.PlatiOd())) || cTimeBoundedItem::IsDate(older.PlatiDo()))
            continue;
        if (!answer)
            answer = prompt::msgBox(QStringLiteral("Ukončit platnost předchozích záznamů ?"), prompt::Buttons::YesNoCancel,
                                    prompt::Icon::Question, Shape().CommitOlderTitle, 1);
        if (*answer == prompt::Answer::Cancel)
            return;
        if (*answer != prompt::Answer::Yes)
            continue;
        // The day before, with the time of day of the new start carried over.
        older.setPlatiDo(vb::CDate(start).addDays(-1));
        SaveData(item->Key());
    }
}

QString cTimeBoundedCollectionBase::CaptionForPasport() const
{
    if (Items().isEmpty())
        return QStringLiteral("není uvedeno");
    const cTimeBoundedItem& last = Bounded(Items().last());
    QString caption = last.Caption();
    if (!cTimeBoundedItem::IsDate(last.PlatiOd()))
        return caption;
    caption += QStringLiteral(" (") + vb::Format(last.PlatiOd(), QStringLiteral("Short Date"));
    if (cTimeBoundedItem::IsDate(last.PlatiDo()))
        caption += QStringLiteral(" - ") + vb::Format(last.PlatiDo(), QStringLiteral("Short Date"));
    return caption + u')';
}

bool cTimeBoundedCollectionBase::SaveWithChildren(const ItemPtr& Zaznam, bool Novy, const std::function<bool()>& Children)
{
    if (!Zaznam)
        return false;
    bool ok = false;
    {
        EntityTransaction transaction(Connection());
        ok = (Novy ? SaveData(QString(), Zaznam) : SaveData(Zaznam->Key())) && Children() && transaction.Commit();
    }
    if (!ok) {
        if (Novy && ItemAt(Zaznam->Key()) == Zaznam)
            Remove(Zaznam->Key());
        return false;
    }
    if (Novy)
        CommitOlder(Zaznam, true);
    return true;
}
