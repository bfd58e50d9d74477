#pragma once
// The chart of accounts of an accounting peer (Pohoda, Zelor), read once and kept in memory.
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/accounting/cUctovaOsnovaItem.h"
#include "platform/core/log/cErrObject.h"

#include <QObject>
#include <memory>

class cUctovaOsnova : public QObject {
    Q_OBJECT
public:
    using const_iterator = KeyedCollection<cUctovaOsnovaItem>::const_iterator;

    cUctovaOsnova();
    ~cUctovaOsnova() override;

    // Adds the item under Key and raises NewRecord; a key already present is logged and
    // shown, and the item is left out.
    void Add(const std::shared_ptr<cUctovaOsnovaItem>& Item, const QString& Key);
    void Clear();
    int Count() const;
    // A position from 1 or a key; null when there is none.
    std::shared_ptr<cUctovaOsnovaItem> Item(const QVariant& Index) const;
    // An index that matches nothing is ignored.
    void Remove(const QVariant& Index);

    // NewEnum: the items in the order they were added.
    const_iterator begin() const { return m_Items.begin(); }
    const_iterator end() const { return m_Items.end(); }

signals:
    void NewRecord(std::shared_ptr<cUctovaOsnovaItem> Item);

private:
    KeyedCollection<cUctovaOsnovaItem> m_Items;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};
