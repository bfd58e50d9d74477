#include "KVRVystupy/inspections/cRevizeOsoby.h"

#include "KVRVystupy/core/modVystupy.h"

void cRevizeOsoby::Add(const ItemPtr& Item, const QString& Key, bool Reorder)
{
    ItemPtr before;
    const bool added = modVystupy::Log().Frame(QStringLiteral("cRevizeOsoby.Add"), [&] {
        int at = m_Items.Count();
        if (Reorder && Item) {
            const QString name = Item->Osoba().toLower();
            for (int i = 0; i < m_Items.Count(); ++i) {
                if (QString::localeAwareCompare(name, m_Items.Items().at(i)->Osoba().toLower()) < 0) {
                    at = i;
                    break;
                }
            }
        }
        m_Items.Insert(at, Item, Key);
        if (at < m_Items.Count() - 1)
            before = m_Items.Items().at(at + 1);
    }, modVystupy::ErrObject().get());
    if (added && m_EnableEvents)
        NewRecord.Raise(Item, before);
}

void cRevizeOsoby::Clear()
{
    m_Items.Clear();
    if (m_EnableEvents)
        Cleared.Raise();
}

void cRevizeOsoby::Remove(const QVariant& Index)
{
    if (m_Items.Contains(Index))
        m_Items.Remove(Index);
}

cRevizeOsoby::ItemPtr cRevizeOsoby::FindItem(const QString& Osoba) const
{
    for (const ItemPtr& item : m_Items) {
        if (item->Osoba() == Osoba)
            return item;
    }
    return nullptr;
}

void cRevizeOsoby::PridejOsobu(const QString& Osoba)
{
    if (FindItem(Osoba))
        return;
    auto item = std::make_shared<cRevizeOsobyItem>();
    item->setOsoba(Osoba);
    Add(item, item->Key(), true);
}
