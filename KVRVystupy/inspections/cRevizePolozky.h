#pragma once
// The inspection records of one device, in the order of their dates. Records of a device not
// yet stored wait with Revize 0 and take the device's ID when it gets one.
#include "KVRVystupy/inspections/cRevizePolozkyItem.h"
#include "KVRVystupy/inspections/cVystupyCollectionBase.h"

class cRevizePolozky : public cVystupyCollectionBase {
public:
    using TypedPtr = std::shared_ptr<cRevizePolozkyItem>;

    cRevizePolozky() : cVystupyCollectionBase(cRevizePolozkyItem::Shape()) { }

    // The device: taken once, handed to the records held then; later values are ignored.
    void setRevize(int value) { setParentID(value); }
    int Revize() const { return ParentID(); }

    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    TypedPtr FindItem(int ID) const { return Typed(cEntityCollectionBase::FindItem(ID)); }
    // A new record of this device; an empty RowGUID keeps its own new one. Not added.
    TypedPtr CreateItem(const QString& RowGUID = QString()) const;
    // The dated record with the latest date, whatever the order held (of equal dates the later
    // held); null when none is dated.
    TypedPtr Nejnovejsi() const;
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<cRevizePolozkyItem>(item); }

protected:
    ItemPtr NewItem() const override { return std::make_shared<cRevizePolozkyItem>(); }
    // Only dated records are placed: a record without a date is appended, and undated held
    // records are passed over.
    bool HeldSortsAfter(const cEntityItem& held, const cEntityItem& item) const override;
};
