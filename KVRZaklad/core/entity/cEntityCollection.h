#pragma once
// The collection of one entity: cEntityCollectionBase (or the time-bounded layer) with the
// entity's item class. An entity writes
//     class cKategorie : public cTimeBoundedCollection<cKategorieItem> { ... };
// and ItemT gives `static const EntityShape& Shape()` and a default constructor.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

#include <memory>

template <class ItemT, class Base = cEntityCollectionBase>
class cEntityCollection : public Base {
public:
    using TypedPtr = std::shared_ptr<ItemT>;

    cEntityCollection() : Base(ItemT::Shape()) {}

    TypedPtr Item(const QVariant& Index) const { return Typed(Base::ItemAt(Index)); }
    TypedPtr FindItem(int ID) const { return Typed(Base::FindItem(ID)); }
    TypedPtr CreateItem() const { return Typed(Base::CreateItemBase()); }

    static TypedPtr Typed(const typename Base::ItemPtr& item) { return std::static_pointer_cast<ItemT>(item); }

protected:
    typename Base::ItemPtr NewItem() const override { return std::make_shared<ItemT>(); }
};
