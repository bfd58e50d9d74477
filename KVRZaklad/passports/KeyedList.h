#pragma once
// The read side of a list that holds its items in a KeyedCollection: count, lookup that
// answers null for what is not held, and the items in order.
#include "KVRZaklad/core/KeyedCollection.h"

template <class T>
class KeyedList {
public:
    using Ptr = std::shared_ptr<T>;

    int Count() const { return m_Items.Count(); }
    // By key or position from 1; null when there is none.
    Ptr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    // The items in order (what NewEnum enumerates).
    const QList<Ptr>& Items() const { return m_Items.Items(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

protected:
    KeyedCollection<T> m_Items;
};
