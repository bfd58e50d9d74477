/*
 * Keeps the items of the FondOprav table in a keyed collection and moves them between memory and
 * the database. LoadData and SaveData open one recordset over the whole table and hand it to the
 * items, which read or write their own rows. Steps that can throw run inside fondoprav::Trap, and
 * its answer becomes the method's result. setConnection has to come before LoadData, which
 * otherwise returns false without opening a recordset.
 */
#include "KVRZaklad/units/cFondOprav.h"

#include "KVRZaklad/units/FondOpravLog.h"
#include "KVRdata/access/cConnection.h"

namespace {

const QString kFondOpravSql = QStringLiteral("SELECT * FROM FondOprav ORDER BY ID;");

} // namespace

void cFondOprav::Add(const ItemPtr& Item, const QString& Key)
{
    // NewRecord stays outside the trap and follows only a true answer, so listeners do not hear of
    // an item the collection refused.
    const bool added = fondoprav::Trap(QStringLiteral("cFondOprav.Add"), [&] {
        m_Items.Add(Item, Key);
        return true;
    });
    if (added)
        NewRecord.Raise(Item);
}

void cFondOprav::Clear()
{
    // Each pass removes the first item by its own Key(), and Remove ignores an unknown key. The
    // loop therefore ends only while items are held under that key, as LoadData and SaveData add
    // them.
    while (Count() > 0)
        Remove(m_Items.Items().first()->Key());
}

void cFondOprav::Remove(const QVariant& Index)
{
    if (m_Items.Contains(Index))
        m_Items.Remove(Index);
}

bool cFondOprav::LoadData()
{
    if (!m_Connection)
        return false;
    if (Count() > 0) {
        DataLoad.Raise();
        return false;
    }
    return fondoprav::Trap(QStringLiteral("cFondOprav.LoadData"), [&] {
        cADODBRecordset rs;
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(kFondOpravSql, adoOpenDynamic, adoLockOptimistic);
        fondoprav::RequireOpen(rs);
        while (!rs.isEOF()) {
            auto item = std::make_shared<cFondOpravItem>();
            // A row its item cannot read is skipped and the load goes on, so a true result does
            // not mean that every row was taken.
            if (item->LoadData(rs))
                Add(item, item->Key());
            rs.MoveNext(true);
        }
        rs.CloseMe();
        DataLoad.Raise();
        return true;
    });
}

bool cFondOprav::SaveData(const QString& Key, const ItemPtr& NovaPolozka)
{
    return fondoprav::Trap(QStringLiteral("cFondOprav.SaveData"), [&] {
        cADODBRecordset rs;
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(kFondOpravSql, adoOpenDynamic, adoLockOptimistic);
        bool result = true;
        if (NovaPolozka) {
            // Only a stored item joins the collection: a failed one would stay with ID 0.
            result = NovaPolozka->SaveData(rs);
            if (result)
                Add(NovaPolozka, NovaPolozka->Key());
        } else if (!Key.isEmpty()) {
            const ItemPtr item = Item(Key);
            if (!item)
                throw vb::VbError(vb::err::InvalidProcedureCall);
            result = item->SaveData(rs);
            if (result)
                ItemChanged.Raise(item);
        } else {
            // With no items held, result stays true. A failure ends the loop but does not undo the
            // items written before it.
            for (const ItemPtr& item : Items()) {
                result = item->SaveData(rs);
                if (!result)
                    break;
            }
        }
        rs.CloseMe();
        return result;
    });
}

bool cFondOprav::DeleteRecord(const QString& Key)
{
    const ItemPtr item = Item(Key);
    if (!item)
        return false;
    return fondoprav::Trap(QStringLiteral("cFondOprav.DeleteRecord"), [&] {
        if (!m_Connection || !m_Connection->Execute(QStringLiteral("DELETE * FROM FondOprav WHERE (((FondOprav.ID)=%1));")
                                                        .arg(item->ID()),
                                                    nullptr, -1))
            fondoprav::Fail(m_Connection ? m_Connection->CallError() : jet::Error{91, QStringLiteral("Object variable not set")});
        // The local shared pointer keeps the item alive after Remove, so ItemDeleted can still
        // pass it to listeners.
        Remove(Key);
        ItemDeleted.Raise(item);
        return true;
    });
}
