#pragma once
// The SIPO codes, kept once for all data files in the system database, in the order of
// their codes.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/rent/cSipoKodyItem.h"

#include <functional>

class cSipoKody : public cEntityCollection<cSipoKodyItem> {
public:
    // The open agenda's data connection (none while no agenda is open): the rows that name a code.
    using DataConnection = std::function<std::shared_ptr<cConnection>()>;
    void setDataConnection(DataConnection value) { m_DataConnection = std::move(value); }

    // A new code, in use; not added, not stored.
    TypedPtr CreateItem() const
    {
        const TypedPtr item = Typed(CreateItemBase());
        item->setUse(true);
        return item;
    }

protected:
    // A code the open agenda's rent, templates, prescriptions or payments name stays; with no
    // agenda open its use cannot be told, and it stays too.
    QString BlokaceItem(const cEntityItem& Item) const override;

private:
    DataConnection m_DataConnection;
};
