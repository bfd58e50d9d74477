#include "KVRVystupy/outputs/cHlasovaniUcastnici.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "platform/core/vberror/VbError.h"

bool cHlasovaniUcastnici::LoadData(int Skupina)
{
    const auto reporting = modVystupy::Reporting();
    if (Skupina != 0)
        m_Skupina = Skupina;
    if (!Connection())
        return false;
    cADODBRecordset rs;
    const bool loaded = modVystupy::Trap(QStringLiteral("cHlasovaniUcastnici.LoadData"), false, [&] {
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT * FROM HlasovaniUcastnici WHERE (((Skupina)=%1)) ORDER BY Smazano, PlatiOd, ID;")
                             .arg(m_Skupina));
        while (!rs.isEOF()) {
            const ItemPtr item = NewItem();
            if (item->LoadData(rs)) {
                if (ItemAt(item->Key()))
                    throw vb::VbError(vb::err::KeyAlreadyAssociated);
                Add(item);
            }
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    if (!loaded)
        return false;
    Fire(DataLoad);
    m_Loaded = true;
    return true;
}
