#pragma once
// The rows of an overview in the order they were added, under their keys, with the totals of
// what was prescribed, paid and left (by tenants: not of a unit that stood empty) over the rows
// added since the last clearing, and the
// events a window draws its grid from (raised at once, on the caller's thread).
#include "KVRZaklad/core/KeyedCollection.h"
#include "KVRZaklad/core/entity/EntityEvent.h"
#include "platform/core/currency/Currency.h"

#include <memory>

template <class Row>
class cPrehledKolekce {
public:
    using Ptr = std::shared_ptr<Row>;

    // A key already held raises the collection's error.
    void Add(const Ptr& Item, const QString& Key)
    {
        m_Items.Add(Item, Key);
        m_Predepsano += Item->Predepsano();
        m_Zaplaceno += Item->Zaplaceno();
        // What is left is owed by tenants: an empty unit's prescription is nobody's.
        if (!Item->Neobsazeno())
            m_Rozdil += Item->Rozdil();
        NewRecord.Raise(Item);
    }
    void Clear()
    {
        m_Items.Clear();
        m_Pocitadlo = 0;
        m_Predepsano = m_Zaplaceno = m_Rozdil = vb::Currency();
        Cleared.Raise();
    }
    int Count() const { return m_Items.Count(); }
    // By key or position from 1; null when there is none.
    Ptr Item(const QVariant& Index) const { return m_Items.Find(Index); }
    // Nothing happens for what is not held; the totals stay.
    void Remove(const QVariant& Index)
    {
        if (m_Items.Contains(Index))
            m_Items.Remove(Index);
    }
    const QList<Ptr>& Items() const { return m_Items.Items(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

    vb::Currency Predepsano() const { return m_Predepsano; }
    vb::Currency Zaplaceno() const { return m_Zaplaceno; }
    vb::Currency Rozdil() const { return m_Rozdil; }

    EntityEvent<> DataLoad;
    EntityEvent<const Ptr&> NewRecord;
    EntityEvent<> Cleared;

protected:
    // A new row with the next number of the build.
    Ptr NovyRadek()
    {
        auto row = std::make_shared<Row>();
        Ocisluj(*row);
        return row;
    }
    // Gives a row read ahead the next number of the build.
    void Ocisluj(Row& Radek) { Radek.setGridID(++m_Pocitadlo); }

private:
    KeyedCollection<Row> m_Items;
    int m_Pocitadlo = 0;
    vb::Currency m_Predepsano;
    vb::Currency m_Zaplaceno;
    vb::Currency m_Rozdil;
};
