#pragma once
// The equipment types of the inspection register, by name. A cache: it reads the table only
// while empty.
#include "KVRVystupy/inspections/cRevizeTypyItem.h"
#include "KVRVystupy/inspections/cVystupyCollectionBase.h"

class cRevizeTypy : public cVystupyCollectionBase {
public:
    using TypedPtr = std::shared_ptr<cRevizeTypyItem>;

    cRevizeTypy() : cVystupyCollectionBase(cRevizeTypyItem::Shape()) { }

    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    TypedPtr FindItem(int ID) const { return Typed(cEntityCollectionBase::FindItem(ID)); }
    // A new type; an empty RowGUID keeps its own new one (an import gives its own). Not added.
    TypedPtr CreateItem(const QString& RowGUID = QString()) const;
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<cRevizeTypyItem>(item); }

protected:
    ItemPtr NewItem() const override { return std::make_shared<cRevizeTypyItem>(); }
};
