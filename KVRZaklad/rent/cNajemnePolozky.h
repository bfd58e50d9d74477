#pragma once
// The component rows of one owner (a template or a unit's rent record) in their order: rows
// marked deleted stay held, numbered 999, until the next save of all rows deletes them.
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"
#include "KVRZaklad/rent/cNajemnePolozkaItem.h"

#include <optional>

class cNajemnePolozky : public cEntityCollectionBase {
public:
    using TypedPtr = std::shared_ptr<cNajemnePolozkaItem>;

    explicit cNajemnePolozky(int TableType);

    int TableType() const { return m_TableType; }
    TypedPtr Item(const QVariant& Index) const { return Typed(ItemAt(Index)); }
    TypedPtr FindItem(int ID) const { return Typed(cEntityCollectionBase::FindItem(ID)); }
    static TypedPtr Typed(const ItemPtr& item) { return std::static_pointer_cast<cNajemnePolozkaItem>(item); }

    // A new row of the owner with the SIPO code (and, for a rent, per person); not added.
    TypedPtr CreateItem(const QString& SIPO = QString(), bool Jednotkove = false) const;
    // Marks the row deleted, closes the gap in the numbers of the others and gives it 999;
    // ItemChanged for every row touched.
    void MarkDeleted(const QVariant& Index);
    // A new row or the row under Key as the template saves them; all rows: the marked ones
    // are deleted (those never stored are dropped) and the others written.
    bool SaveData(const QString& Key = QString(), const ItemPtr& NovaPolozka = nullptr, bool UpdateBatch = false);
    // Clones of every row into `target`, in order.
    void CloneInto(cNajemnePolozky& target) const;
    // Copies of the rows of Zdroj not marked deleted, made rows of this owner and numbered
    // after the rows in use here (n+1, ...), appended with NewRecord; the number appended.
    int PridejKopie(const cNajemnePolozky& Zdroj);
    // The row in use numbered Poradi; null when none is.
    TypedPtr ItemByPoradi(int Poradi) const;
    // ItemChanged for a row changed outside (its dialog).
    void RaiseChange(const ItemPtr& Item);
    // Swaps the row under Key with its neighbour in use (+1 the next, -1 the previous); the pair
    // keeps its place, with ItemRemoved and NewRecord for both. False when there is none.
    bool Posun(const QString& Key, int Smer);
    // The rows not marked deleted.
    int PocetPlatnych() const;

protected:
    ItemPtr NewItem() const override;
    // A row marked deleted never decides where a new one goes.
    bool HeldSortsAfter(const cEntityItem& held, const cEntityItem& item) const override;

private:
    void DropMarked();

    int m_TableType;
};
