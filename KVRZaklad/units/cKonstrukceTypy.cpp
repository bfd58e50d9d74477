/*
 * Loads the construction types of one object kind and gives new rows the same kind. The kind
 * travels through m_Objekt_typ: LoadData stores it, the base load calls LoadRows, which filters by
 * it, and CreateItem copies it.
 */
#include "KVRZaklad/units/cKonstrukceTypy.h"

#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

bool cKonstrukceTypy::LoadData(int Objekt_typ)
{
    // The kind changes only when a load can take place; otherwise CreateItem would stamp new rows
    // with a kind other than that of the rows held.
    if (Connection() && Count() == 0)
        m_Objekt_typ = Objekt_typ;
    // The 0 is only the base's parent argument; LoadRows selects by m_Objekt_typ instead.
    return cEntityCollection<cKonstrukceTypyItem>::LoadData(0);
}

void cKonstrukceTypy::LoadRows(cADODBRecordset& rs)
{
    const QString kind = modMain::Utils().SQLNumber(m_Objekt_typ);
    // The groups first, then the types ordered by their group's ID.
    ReadRows(rs, QStringLiteral("SELECT KonstrukceTypy.* FROM KonstrukceTypy WHERE ((KonstrukceTypy.Parent) Is Null) "
                                "AND ((KonstrukceTypy.Objekt_typ)=%1) ORDER BY KonstrukceTypy.Poradi;")
                     .arg(kind));
    ReadRows(rs, QStringLiteral("SELECT KonstrukceTypy.* FROM KonstrukceTypy WHERE (Not ((KonstrukceTypy.Parent) Is Null)) "
                                "AND ((KonstrukceTypy.Objekt_typ)=%1) ORDER BY KonstrukceTypy.Parent, KonstrukceTypy.Poradi;")
                     .arg(kind));
}

cKonstrukceTypy::TypedPtr cKonstrukceTypy::CreateItem() const
{
    TypedPtr item = cEntityCollection<cKonstrukceTypyItem>::CreateItem();
    item->setObjekt_typ(m_Objekt_typ);
    return item;
}
