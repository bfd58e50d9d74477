#pragma once
// A settlement record collection with its item class: the shared mechanics of
// cSettlementCollectionBase and typed access to the items.
#include "KVRVystupy/settlement/cSettlementCollectionBase.h"

#include <memory>

template <class ItemT>
class cSettlementCollection : public cSettlementCollectionBase {
public:
    using TypedPtr = std::shared_ptr<ItemT>;

    explicit cSettlementCollection(SettlementTraits traits) : cSettlementCollectionBase(ItemT::Shape(), traits) { }

    // By key or by position from 1; null when there is none.
    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<ItemT>(item); }

protected:
    ItemPtr NewItem() const override { return std::make_shared<ItemT>(); }
};
