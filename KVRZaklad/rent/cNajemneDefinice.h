#pragma once
// The rent templates of the data file, in the order of their names.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/rent/cNajemneDefiniceItem.h"

class cNajemneDefinice : public cEntityCollection<cNajemneDefiniceItem> {
public:
    // A new template that loads and saves its rows through the list's connection; not added.
    TypedPtr CreateItem() const;
    // Drops the template's rows and reads its row again; False for a key not held.
    bool ReLoadData(const QString& Key);
    // Stores the template with all its rows in one transaction (Novy: adds it with NewRecord);
    // a new template whose store failed is taken out of the list again (ItemRemoved).
    bool UlozSablonu(const TypedPtr& Sablona, bool Novy);
    // Deletes the template with its rows in one transaction; ItemDeleted.
    bool OdstranSablonu(const QString& Key);

protected:
    ItemPtr NewItem() const override;
};
