/*
 * Holds the register's documents of a single kind. The kind taken by LoadData filters the query in
 * LoadRows and is stamped on each item from CreateItem.
 */
#include "KVRZaklad/persons/cDokumenty.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

bool cDokumenty::LoadData(int TypDokumentu)
{
    // The kind changes only while nothing is held, so it keeps matching the items already loaded.
    if (Connection() && Count() == 0)
        m_TypDokumentu = TypDokumentu;
    return cEntityCollection::LoadData();
}

void cDokumenty::LoadRows(cADODBRecordset& rs)
{
    ReadRows(rs, QStringLiteral("SELECT Dokumenty.* FROM Dokumenty WHERE ((TypDokumentu)=%1) ORDER BY "
                                "Dokumenty.InsertDate DESC, Dokumenty.Popis;")
                     .arg(modMain::Utils().SQLNumber(m_TypDokumentu)));
}

cDokumenty::TypedPtr cDokumenty::FindItem(int ID, const QString& FileName) const
{
    for (const ItemPtr& item : Items()) {
        const TypedPtr dokument = Typed(item);
        // The name is compared without its folder, so of two files named alike in different
        // folders the first held wins.
        if (dokument->FileNameAndExt() == FileName || dokument->ID() == ID)
            return dokument;
    }
    return nullptr;
}

cDokumenty::TypedPtr cDokumenty::CreateItem() const
{
    const TypedPtr dokument = cEntityCollection::CreateItem();
    dokument->setTypDokumentu(m_TypDokumentu);
    return dokument;
}
