#pragma once
// The participants of one voting group. LoadData adds the group's rows to those held (marked
// deleted first, then by start and ID); a row already held stops it.
#include "KVRVystupy/inspections/cVystupyCollectionBase.h"
#include "KVRVystupy/outputs/cHlasovaniUcastniciItem.h"

class cHlasovaniUcastnici : public cVystupyCollectionBase {
public:
    using TypedPtr = std::shared_ptr<cHlasovaniUcastniciItem>;

    cHlasovaniUcastnici() : cVystupyCollectionBase(cHlasovaniUcastniciItem::Shape()) { }
    ~cHlasovaniUcastnici() override { CloseMe(); }

    void CloseMe() { Clear(); }
    // Appends the item under its key; a key already held is refused.
    void Add(const ItemPtr& Item) { cVystupyCollectionBase::Add(Item, Item ? Item->Key() : QString()); }
    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<cHlasovaniUcastniciItem>(item); }

    int Skupina() const { return m_Skupina; }
    void setSkupina(int value) { m_Skupina = value; }
    bool Loaded() const { return m_Loaded; }
    // 0 keeps the group set before.
    bool LoadData(int Skupina);

protected:
    ItemPtr NewItem() const override { return std::make_shared<cHlasovaniUcastniciItem>(); }

private:
    int m_Skupina = 0;
    bool m_Loaded = false;
};
