/*
 * Lets a flat type be deleted only when nothing refers to it. Odstran finds the item by its key,
 * Pouzit looks for its ID in both referring tables, and DeleteRecord runs only after a negative
 * answer.
 */
#include "KVRZaklad/units/cTypyBytuKody.h"

#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "platform/core/prompt/Prompt.h"

bool cTypyBytuKody::Pouzit(int ID) const
{
    cADODBRecordset rs;
    // The fallback False stands for "not unused", so after the negation below a failed query
    // reports the type as used.
    const bool unused = modMain::Trap(Where(QStringLiteral("Pouzit")), false, [&] {
        // The flat passport keeps its current type; the dated assignments keep the past ones.
        EntityRows::Open(rs, Connection(),
                         QStringLiteral("SELECT ID FROM TypBytu WHERE Typ=%1 UNION SELECT ID FROM PasportyByty WHERE TypBytu=%1;")
                             .arg(ID),
                         adoOpenStatic, adoLockReadOnly);
        return rs.isEOF();
    });
    rs.CloseMe();
    return !unused;
}

bool cTypyBytuKody::Odstran(const QString& Key)
{
    const TypedPtr item = Item(Key);
    if (!item)
        return false;
    // References hold the ID, while the collection works with the key, so the item is needed to
    // get from one to the other.
    if (Pouzit(item->ID())) {
        prompt::msgBox(QStringLiteral("Tento typ bytu je použit v některém z pasportů! Nelze odstranit !"), prompt::Buttons::Ok,
                       prompt::Icon::Exclamation, QStringLiteral("Odstranění záznamu"));
        return false;
    }
    return DeleteRecord(Key);
}
