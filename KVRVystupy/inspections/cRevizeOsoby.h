#pragma once
// The names of the persons responsible for inspections, sorted case-blind, each name once
// (names compare exactly, so "Novák" and "novák" are two names). Only grows.
#include "KVRVystupy/inspections/cRevizeOsobyItem.h"
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QVariant>
#include <memory>

class cRevizeOsoby {
public:
    using ItemPtr = std::shared_ptr<cRevizeOsobyItem>;

    bool EnableEvents() const { return m_EnableEvents; }
    void setEnableEvents(bool value) { m_EnableEvents = value; }

    void Add(const ItemPtr& Item, const QString& Key, bool Reorder);
    void Clear();
    int Count() const { return m_Items.Count(); }
    // By key or by position from 1; null when there is none.
    ItemPtr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    void Remove(const QVariant& Index);
    const QList<ItemPtr>& Items() const { return m_Items.Items(); }
    QList<ItemPtr>::const_iterator begin() const { return m_Items.begin(); }
    QList<ItemPtr>::const_iterator end() const { return m_Items.end(); }
    // The item of exactly that name; null when none.
    ItemPtr FindItem(const QString& Osoba) const;
    // Adds the name, sorted, unless it is held.
    void PridejOsobu(const QString& Osoba);
    // Reads nothing: raises DataLoad (whatever EnableEvents says), so a listener fills itself.
    void LoadData() { DataLoad.Raise(); }

    EntityEvent<> DataLoad;
    EntityEvent<const ItemPtr&, const ItemPtr&> NewRecord;   // Item, BeforeItem (or null)
    EntityEvent<> Cleared;

private:
    KeyedCollection<cRevizeOsobyItem> m_Items;
    bool m_EnableEvents = true;
};
