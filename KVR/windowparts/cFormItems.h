#pragma once
// A keyed list of windows. Item and Remove raise for a key or position that is not there, Add
// for a key already held.
#include "KVR/windowparts/cFormItem.h"
#include "KVRZaklad/core/KeyedCollection.h"

class cFormItems {
public:
    using Ptr = std::shared_ptr<cFormItem>;

    int Count() const { return m_Items.Count(); }
    Ptr Item(const QVariant& Index) const { return m_Items.Item(Index); }
    void Remove(const QVariant& Index) { m_Items.Remove(Index); }
    // The window may be none.
    Ptr Add(const QString& Key, QWidget* Form);
    const QList<Ptr>& Items() const { return m_Items.Items(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    KeyedCollection<cFormItem> m_Items;
};
