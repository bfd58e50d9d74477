#pragma once
// The names the rent components of the data file already use, offered when an item is named.
// Read once through the data file's DAO object; names added by CheckItem are not stored.
#include "KVR/rent/cNajemneNazvyItem.h"

#include <QList>
#include <memory>

class cDAODBServices;

class cNajemneNazvy {
public:
    void setDAODB(std::shared_ptr<cDAODBServices> value) { m_DAODB = std::move(value); }
    // The distinct names of NajemneSlozky in name order, empty names left out; a failed read
    // is logged and shown and leaves the list empty.
    void LoadData();
    void Clear() { m_Items.clear(); }
    int Count() const { return int(m_Items.size()); }
    const QList<cNajemneNazvyItem>& Items() const { return m_Items; }
    // Adds the name when no item bears it (case ignored), with an ID made from the time.
    void CheckItem(const QString& Name);

private:
    std::shared_ptr<cDAODBServices> m_DAODB;
    QList<cNajemneNazvyItem> m_Items;
};
