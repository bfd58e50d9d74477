#pragma once
// The items of one settlement, one per flat or space, in the order of Poradi once read.
#include "KVRVystupy/settlement/cSettlementCollection.h"
#include "KVRVystupy/settlement/cVyuctovaniPolozkyItem.h"

class cVyuctovaniPolozky : public cSettlementCollection<cVyuctovaniPolozkyItem> {
public:
    cVyuctovaniPolozky();

    int Vyuctovani() const { return ParentID(); }
    void setVyuctovani(int value) { setParentOfAll(value); }
    void setMerna_jednotka(const QString& value);
    void setNaJednotku(vb::Currency value);

    // LoadObdobi: each item's months are read right after the item.
    bool LoadData(int VyuctovaniID = 0, bool LoadObdobi = false);
    // The items without months get theirs by one read of the settlement's months (ordered by
    // Obdobi), instead of a read per item; the others keep what they hold.
    void NactiChybejiciObdobi(const std::shared_ptr<cConnection>& connection);
    // The same for the meter readings (ordered by ID).
    void NactiChybejiciMeridla(const std::shared_ptr<cConnection>& connection);
    // The first item of that unit; null when none.
    TypedPtr FindPasport(int Pasport) const;
    void ChangeItem(const ItemPtr& Item) { ItemChanged.Raise(Item); }
    // Every item's months and meter readings in one transaction (joining the caller's): the new
    // rows of each table by many-row inserts that give them their IDs, a stored one by its
    // UPDATE text. A failure rolls back, leaves the new rows new and raises to the caller.
    void QuickInsertZaznamy(const std::shared_ptr<cConnection>& connection);
    // The measured total of the items computed (a 32-bit float sum); an empty Mereno counts 0,
    // a Null one raises.
    float SumMereno() const;
    // Money summed exactly over every item; Mereno with Null as 0, as a 32-bit float sum.
    void SumHodnoty(vb::Currency& Predepsano, vb::Currency& Naklady, vb::Currency& Zaplaceno, float& Mereno) const;

protected:
    void RowRead(cSettlementItem& Item, cADODBRecordset& rs) override;

private:
    // Updates the stored rows and gathers the new ones into `nove`.
    static void UlozZaznamy(cConnection& connection, const QList<ItemPtr>& rows, QList<ItemPtr>& nove);

    bool m_LoadObdobi = false;
};
