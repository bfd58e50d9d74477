#pragma once
// The documents of one kind, newest registration first.
#include "KVRZaklad/core/entity/cEntityCollection.h"
#include "KVRZaklad/persons/cDokumentyItem.h"

class cDokumenty : public cEntityCollection<cDokumentyItem> {
public:
    // The kind last loaded; 0 before the first load.
    int TypDokumentu() const { return m_TypDokumentu; }
    // Loads the documents of the kind; with documents held it reads nothing and keeps its kind.
    bool LoadData(int TypDokumentu);
    // Saved at once, never in a batch.
    bool SaveData(const QString& Key = QString(), const TypedPtr& NovaPolozka = nullptr)
    {
        return cEntityCollection::SaveData(Key, NovaPolozka, false);
    }
    // The first document with the ID or with exactly that file name (with its extension).
    TypedPtr FindItem(int ID, const QString& FileName = QString()) const;
    // A new document of the collection's kind.
    TypedPtr CreateItem() const;

protected:
    void LoadRows(cADODBRecordset& rs) override;

private:
    int m_TypDokumentu = 0;
};
