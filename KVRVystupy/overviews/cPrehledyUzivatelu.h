#pragma once
// The persons-in-units overview: for the units under a node of the passport tree and a range of
// days, a row per unit, tenancy and residents record overlapping the range (a unit with none
// gets one row of its own), in the tree's order. Every tenancy record starts a row of its own,
// also when it names the tenant of the record before. It only reads.
#include "KVRVystupy/overviews/cPrehledyUzivateluItem.h"
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"

#include <QDate>
#include <memory>

class cConnection;
class cPasportItem;
class cPasportItems;

class cPrehledyUzivatelu {
public:
    using Ptr = std::shared_ptr<cPrehledyUzivateluItem>;

    cPrehledyUzivatelu();
    ~cPrehledyUzivatelu();

    void setConnection(std::shared_ptr<cConnection> value) { m_Connection = std::move(value); }
    // Lets go of the tree (the next build loads it again) and of the rows.
    void CloseObject();

    void Add(const Ptr& Item, const QString& Key);
    void Clear();
    int Count() const { return m_Items.Count(); }
    Ptr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    void Remove(const QVariant& Index);
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    QDate ObdobiOd() const { return m_Od; }
    QDate ObdobiDo() const { return m_Do; }

    // Builds the overview anew for the node under its key ("ID" and the passport's ID). An
    // error is reported; the rows made before it stay.
    void VytvodDataPrehledu(const QString& NodeKey, const QDate& ObdobiOd, const QDate& ObdobiDo);

    EntityEvent<> Cleared;
    EntityEvent<const Ptr&> NewRecord;

private:
    void NactiPotomkyPasport(const std::shared_ptr<cPasportItem>& Node);
    void NactiPrehledPasportu(const std::shared_ptr<cPasportItem>& Node);
    void NactiJednotku(cPrehledyUzivateluItem& Row, int Typ, int Zdroj);
    Ptr Dalsi(const Ptr& Row);

    std::shared_ptr<cConnection> m_Connection;
    std::unique_ptr<cPasportItems> m_Tree;
    KeyedCollection<cPrehledyUzivateluItem> m_Items;
    int m_Pocitadlo = 0;
    QDate m_Od;
    QDate m_Do;
};
