/*
 * Holds the ordered component rows of a template or of a rent record and keeps the numbers of the
 * rows in use running without gaps as rows are marked, copied in or moved. Deletion has two
 * stages: MarkDeleted only flags a row and renumbers the others, and the row leaves the collection
 * and its table when the whole collection is saved. Counting, searching by number and moving
 * therefore skip marked rows.
 */
#include "KVRZaklad/rent/cNajemnePolozky.h"

namespace {

// The number a row marked deleted gets, after every row in use.
constexpr int kPoradiSmazane = 999;

// The cast is unchecked and relies on the collection holding only cNajemnePolozkaItem objects, as
// NewItem makes them.
const cNajemnePolozkaItem& Row(const cEntityItem& item)
{
    return static_cast<const cNajemnePolozkaItem&>(item);
}

} // namespace

cNajemnePolozky::cNajemnePolozky(int TableType)
    : cEntityCollectionBase(cNajemnePolozkaItem::ShapeOf(TableType))
    , m_TableType(TableType)
{
}

cEntityCollectionBase::ItemPtr cNajemnePolozky::NewItem() const
{
    auto item = std::make_shared<cNajemnePolozkaItem>();
    item->setTableType(m_TableType);
    return item;
}

bool cNajemnePolozky::HeldSortsAfter(const cEntityItem& held, const cEntityItem& item) const
{
    // A marked row has number 999 but must not decide where another row is put, so it never counts
    // as sorting after it.
    return !Row(held).Deleted() && cEntityCollectionBase::HeldSortsAfter(held, item);
}

cNajemnePolozky::TypedPtr cNajemnePolozky::CreateItem(const QString& SIPO, bool Jednotkove) const
{
    const TypedPtr item = Typed(CreateItemBase());
    item->setKodSIPO(SIPO);
    if (m_TableType == kvrNajemneTable_Slozky)
        item->setJednotkove(Jednotkove);
    return item;
}

void cNajemnePolozky::MarkDeleted(const QVariant& Index)
{
    const TypedPtr marked = Item(Index);
    if (!marked)
        return;
    marked->setDeleted(true);
    // Rows in use above the marked one close the gap: with 1, 2, 3, 4 and row 2 marked, 3 becomes
    // 2 and 4 becomes 3. The marked row gets its own new number only after the loop, which still
    // compares with the old one.
    for (const ItemPtr& held : Items()) {
        const TypedPtr row = Typed(held);
        if (row == marked || row->Deleted() || row->Poradi() <= marked->Poradi())
            continue;
        row->setPoradi(row->Poradi() - 1);
        if (EnableEvents())
            ItemChanged.Raise(row);
    }
    marked->setPoradi(kPoradiSmazane);
    if (EnableEvents())
        ItemChanged.Raise(marked);
}

bool cNajemnePolozky::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch)
{
    // Marked rows are dropped only when the whole collection is saved, not when a key or an item
    // picks out one row.
    if (!NovaPolozka && Key.isEmpty())
        DropMarked();
    return cEntityCollectionBase::SaveData(Key, NovaPolozka, UpdateBatch);
}

void cNajemnePolozky::DropMarked()
{
    // The marked rows are gathered first because dropping them changes the list being walked.
    QList<ItemPtr> marked;
    for (const ItemPtr& held : Items()) {
        if (Typed(held)->Deleted())
            marked << held;
    }
    for (const ItemPtr& row : marked) {
        // A row with ID 0 was never stored, so it is only taken out of the collection.
        if (row->ID() != 0)
            DeleteRecord(row->Key());
        else
            Remove(row->Key());
    }
}

void cNajemnePolozky::CloneInto(cNajemnePolozky& target) const
{
    for (const ItemPtr& held : Items()) {
        const TypedPtr copy = Typed(held)->Clone();
        target.Add(copy, copy->Key(), false);
    }
}

int cNajemnePolozky::PocetPlatnych() const
{
    int count = 0;
    for (const ItemPtr& held : Items())
        count += Typed(held)->Deleted() ? 0 : 1;
    return count;
}

int cNajemnePolozky::PridejKopie(const cNajemnePolozky& Zdroj)
{
    int added = 0;
    // The list is copied before the loop, so the rows added below are not walked even if Zdroj is
    // this collection.
    const QList<ItemPtr> rows = Zdroj.Items();
    for (const ItemPtr& held : rows) {
        const TypedPtr row = Typed(held);
        if (row->Deleted())
            continue;
        const TypedPtr copy = row->Clone();
        // The copy moves to this collection's table, which is how a template's row becomes a rent
        // component. It is numbered after the rows in use: with three of them, the first copy gets
        // 4 and the next 5.
        copy->setTableType(m_TableType);
        copy->setPoradi(PocetPlatnych() + 1);
        Add(copy, copy->Key(), true);
        ++added;
    }
    return added;
}

cNajemnePolozky::TypedPtr cNajemnePolozky::ItemByPoradi(int Poradi) const
{
    for (const ItemPtr& held : Items()) {
        const TypedPtr row = Typed(held);
        if (!row->Deleted() && row->Poradi() == Poradi)
            return row;
    }
    return nullptr;
}

void cNajemnePolozky::RaiseChange(const ItemPtr& Item)
{
    if (Item && EnableEvents())
        ItemChanged.Raise(Item);
}

bool cNajemnePolozky::Posun(const QString& Key, int Smer)
{
    const TypedPtr row = Item(Key);
    // A neighbour is missing at either end of the rows in use, and then nothing is changed.
    const TypedPtr soused = row && !row->Deleted() ? ItemByPoradi(row->Poradi() + Smer) : nullptr;
    if (!soused)
        return false;
    // Both rows are taken out before their numbers are swapped, since a row finds its place when
    // it is added. Moving B down in A1, B2, C3 removes C and B, swaps their numbers, then adds C
    // as 2 and B as 3.
    Remove(Smer > 0 ? soused->Key() : row->Key());
    Remove(Smer > 0 ? row->Key() : soused->Key());
    const int poradi = row->Poradi();
    row->setPoradi(soused->Poradi());
    soused->setPoradi(poradi);
    // Each lands before the first row in use numbered higher.
    const TypedPtr nizsi = Smer > 0 ? soused : row;
    const TypedPtr vyssi = Smer > 0 ? row : soused;
    Add(nizsi, nizsi->Key(), true);
    Add(vyssi, vyssi->Key(), true);
    return true;
}
