#pragma once
// A code book that holds a whole table (property groups, room-position factors, ...): no
// parent, no event switch (every event is raised), LoadData without an argument, Add that
// appends, no CreateItem or FindItem of the protocol. The shape states LoadedAnswer false
// and EventSwitch false.
#include "KVRZaklad/core/entity/cEntityCollection.h"

template <class ItemT>
class CodeBookCollection : private cEntityCollection<ItemT> {
    using Base = cEntityCollection<ItemT>;

public:
    using TypedPtr = typename Base::TypedPtr;

    using Base::Clear;
    using Base::Count;
    using Base::Blokace;
    using Base::DeleteRecord;
    using Base::Item;
    using Base::Items;
    using Base::Remove;
    using Base::begin;
    using Base::end;
    using Base::Connection;
    using Base::setConnection;
    using Base::Shape;

    using Base::DataLoad;
    using Base::NewRecord;
    using Base::ItemChanged;
    using Base::ItemDeleted;
    using Base::ItemRemoved;
    using Base::Cleared;

    // With Reorder (where the shape has an order rule) at the item's place, else last.
    void Add(const TypedPtr& Item, const QString& Key, bool Reorder = false) { Base::Add(Item, Key, Reorder); }
    // Reads the table into an empty code book; a loaded one answers False and only raises
    // DataLoad again.
    bool LoadData() { return Base::LoadData(0); }
    bool SaveData(const QString& Key = QString(), const TypedPtr& NovaPolozka = nullptr, bool UpdateBatch = false)
    {
        return Base::SaveData(Key, NovaPolozka, UpdateBatch);
    }

protected:
    using Base::Where;
};
