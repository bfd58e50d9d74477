#pragma once
// The construction types of one object kind: its groups, then the types of each group. The
// open agenda keeps one shared collection per kind.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/units/cKonstrukceTypyItem.h"

class cKonstrukceTypy : public cEntityCollection<cKonstrukceTypyItem> {
public:
    // Reads the groups and the types of the kind into an empty collection and keeps the kind
    // for CreateItem; a loaded collection reads nothing and keeps its kind.
    bool LoadData(int Objekt_typ);
    // Saves without a batch, so every new row reads its ID back at once.
    bool SaveData(const QString& Key = QString(), const TypedPtr& NovaPolozka = nullptr)
    {
        return cEntityCollection<cKonstrukceTypyItem>::SaveData(Key, NovaPolozka, false);
    }
    // A new row of the collection's kind; neither added nor saved.
    TypedPtr CreateItem() const;

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_Objekt_typ = kvrKonstrukceTyp_Budova;
};
