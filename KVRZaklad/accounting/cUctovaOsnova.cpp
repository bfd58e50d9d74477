/*
 * Keeps the accounts in one keyed collection and tells listeners of each one added; removing or
 * clearing raises no signal.
 */
#include "KVRZaklad/accounting/cUctovaOsnova.h"

#include "KVRZaklad/core/modMain.h"

cUctovaOsnova::cUctovaOsnova()
    : m_ErrObject(modMain::ErrObject())
{
}

cUctovaOsnova::~cUctovaOsnova() = default;

void cUctovaOsnova::Add(const std::shared_ptr<cUctovaOsnovaItem>& Item, const QString& Key)
{
    const bool added = modMain::Trap(QStringLiteral("cUctovaOsnova.Add"), [&]() { m_Items.Add(Item, Key); });
    if (added)
        emit NewRecord(Item);
}

void cUctovaOsnova::Clear()
{
    // Positions start at 1 and close up after a removal, so taking the first until none is left
    // empties the collection.
    while (m_Items.Count() > 0)
        m_Items.Remove(1);
}

int cUctovaOsnova::Count() const
{
    return m_Items.Count();
}

std::shared_ptr<cUctovaOsnovaItem> cUctovaOsnova::Item(const QVariant& Index) const
{
    return m_Items.Find(Index);
}

void cUctovaOsnova::Remove(const QVariant& Index)
{
    if (m_Items.Find(Index))
        m_Items.Remove(Index);
}
