/*
 * Gives the base's date lookups the entity's own item type, with no logic of its own.
 */
#pragma once
// The collection of a time-bounded entity with its item class (derived from cTimeBoundedItem).
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/core/entity/cTimeBoundedCollectionBase.h"

template <class ItemT>
class cTimeBoundedCollection : public cEntityCollection<ItemT, cTimeBoundedCollectionBase> {
    using Collection = cEntityCollection<ItemT, cTimeBoundedCollectionBase>;

public:
    // The base is named explicitly because this method hides the one it wraps; an unqualified call
    // would recurse without end.
    typename Collection::TypedPtr GetValid(const QDate& Datum) { return Collection::Typed(cTimeBoundedCollectionBase::GetValid(Datum)); }
    typename Collection::TypedPtr NazvanyKeDni(const QDate& Datum) { return Collection::Typed(cTimeBoundedCollectionBase::NazvanyKeDni(Datum)); }
    typename Collection::TypedPtr ActiveItem() const { return Collection::Typed(cTimeBoundedCollectionBase::ActiveItem()); }
};
