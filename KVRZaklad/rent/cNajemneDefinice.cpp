/*
 * Reloads, stores and deletes rent templates, each together with the component rows that carry its
 * ID as Parent in the same table. A store or a deletion runs inside one EntityTransaction, and
 * Commit is reached only when the steps before it returned true. Items made here get the list's
 * connection, which they pass on to their rows.
 */
#include "KVRZaklad/rent/cNajemneDefinice.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/vberror/VbError.h"

cEntityCollectionBase::ItemPtr cNajemneDefinice::NewItem() const
{
    auto item = std::make_shared<cNajemneDefiniceItem>();
    item->setConnection(Connection());
    return item;
}

cNajemneDefinice::TypedPtr cNajemneDefinice::CreateItem() const
{
    return Typed(NewItem());
}

bool cNajemneDefinice::ReLoadData(const QString& Key)
{
    cADODBRecordset rs;
    // The recordset is declared outside the trapped block so that it is closed below whether the
    // block succeeded or threw.
    const bool result = modMain::Trap(Where(QStringLiteral("ReLoadData")), false, [&] {
        const TypedPtr item = Item(Key);
        if (!item)
            throw vb::VbError(vb::err::ItemNotFound);
        // The held rows go first, so Polozky() reads them from the table when next asked. Without
        // a connection this is all a reload does.
        item->Clear();
        if (!Connection())
            return true;
        rs.setMainConnection(Connection());
        rs.OpenRecordset(QStringLiteral("SELECT NajemneDefinice.* FROM NajemneDefinice Where (((NajemneDefinice.ID) = %1));")
                             .arg(modMain::Utils().SQLNumber(item->ID())),
                         adoOpenForwardOnly, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        if (item->LoadData(rs) && EnableEvents())
            ItemChanged.Raise(item);
        return true;
    });
    rs.CloseMe();
    return result;
}

bool cNajemneDefinice::UlozSablonu(const TypedPtr& Sablona, bool Novy)
{
    if (!Sablona)
        return false;
    bool ok = false;
    {
        EntityTransaction transaction(Connection());
        // A new template is passed as an item with an empty key, a held one is named by its key
        // alone. The inner block ends the transaction before the list is corrected below.
        ok = (Novy ? SaveData(QString(), Sablona, true) : SaveData(Sablona->Key(), nullptr, true)) && transaction.Commit();
    }
    // Removal needs this very object to be held under the key, so another template there, or a
    // store that failed before the adding, leaves the list as it was.
    if (!ok && Novy && Item(Sablona->Key()) == Sablona)
        Remove(Sablona->Key());
    return ok;
}

bool cNajemneDefinice::OdstranSablonu(const QString& Key)
{
    const TypedPtr sablona = Item(Key);
    if (!sablona)
        return false;
    EntityTransaction transaction(Connection());
    const bool radky = modMain::Trap(Where(QStringLiteral("OdstranSablonu")), false, [&] {
        if (!Connection())
            throw vb::VbError(vb::err::ObjectNotSet);
        // This reaches the component rows only: the template's own row has a null Parent and is
        // left to DeleteRecord below.
        EntityCheck::Require(Connection()->Execute(QStringLiteral("DELETE * FROM NajemneDefinice WHERE (((NajemneDefinice.Parent)=%1));")
                                                       .arg(modMain::Utils().SQLNumber(sablona->ID()))),
                             Connection()->CallError());
        return true;
    });
    return radky && DeleteRecord(Key) && transaction.Commit();
}
