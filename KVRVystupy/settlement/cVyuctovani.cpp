/*
 * Loads, saves and deletes settlement headers of the Vyuctovani table and tells listeners through
 * events. LoadData takes its SELECT from LoadSQL and passes each row it could read to Add, which
 * raises NewRecord. SaveData writes one new header, one by key or all of them, and DeleteRecord
 * clears the dependent tables before the held item. They share m_Items and m_Connection, and the
 * connection must be set before anything is read or written. Errors inside the trapped blocks come
 * back as false.
 */
#include "KVRVystupy/settlement/cVyuctovani.h"

#include "KVRVystupy/core/modVystupy.h"
#include "KVRVystupy/settlement/SettlementTransaction.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "platform/core/jet/SqlLiteral.h"
#include "platform/core/vberror/VbError.h"

cVyuctovani::cVyuctovani() = default;

cVyuctovani::~cVyuctovani() = default;

void cVyuctovani::Add(const ItemPtr& Item, const QString& Key)
{
    const bool added = modVystupy::Trap(QStringLiteral("cVyuctovani.Add"), false, [&] {
        m_Items.Add(Item, Key);
        return true;
    });
    // Raised outside this method's trap and only after a successful add, so listeners do not hear
    // of an item the collection refused.
    if (added)
        NewRecord.Raise(Item);
}

void cVyuctovani::Remove(const QVariant& Index)
{
    // An unknown index is ignored. Only the held item goes: the stored row stays and ItemDeleted
    // is not raised.
    if (m_Items.Contains(Index))
        m_Items.Remove(Index);
}

// The first criterion that is set wins: with RecordID 5 and Zaverka 3 only the row with ID 5 is
// selected. Pasport counts when both are 0 and brings the period with it; with all three 0 every
// header is selected.
QString cVyuctovani::LoadSQL(int Zaverka, int Pasport, const QString& ObdobiOd, const QString& ObdobiDo, int RecordID) const
{
    if (RecordID != 0)
        return QStringLiteral("SELECT Vyuctovani.* FROM Vyuctovani WHERE (((ID)=%1));").arg(RecordID);
    if (Zaverka != 0)
        return QStringLiteral("SELECT Vyuctovani.* FROM Vyuctovani INNER JOIN VyuctovaniZaverkaVyuctovani ON Vyuctovani.ID = "
                              "VyuctovaniZaverkaVyuctovani.Vyuctovani WHERE (((VyuctovaniZaverkaVyuctovani.Zaverka) = %1)) "
                              "ORDER BY Vyuctovani.DruhSluzby;")
            .arg(Zaverka);
    QString sql = QStringLiteral("SELECT Vyuctovani.* FROM Vyuctovani");
    if (Pasport != 0)
        sql += QStringLiteral(" WHERE ((((Pasport)=%1) AND ((ObdobiOd)=%2) AND ((ObdobiDo)=%3)))")
                   .arg(QString::number(Pasport), jet::textLiteral(ObdobiOd), jet::textLiteral(ObdobiDo));
    return sql + QStringLiteral(" ORDER BY ObdobiOd, Pasport, DruhSluzby;");
}

bool cVyuctovani::LoadData(int Zaverka, int Pasport, const QString& ObdobiOd, const QString& ObdobiDo, int RecordID,
                           bool NoEvents, bool LoadEventOnly)
{
    if (LoadEventOnly) {
        DataLoad.Raise();
        return false;
    }
    if (!m_Connection)
        return false;
    bool filled = false;
    const bool read = modVystupy::Trap(QStringLiteral("cVyuctovani.LoadData"), false, [&] {
        // A filled collection is not read again, except that a RecordID adds its row to what is
        // held. The flag lives outside the trapped block because the event below has to tell this
        // case from a failed read.
        filled = m_Items.Count() != 0 && RecordID == 0;
        if (filled)
            return false;
        cADODBRecordset rs;
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(LoadSQL(Zaverka, Pasport, ObdobiOd, ObdobiDo, RecordID), adoOpenDynamic, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        while (!rs.isEOF()) {
            auto header = std::make_shared<cVyuctovaniItem>();
            header->setConnection(m_Connection);
            if (header->LoadData(rs))
                Add(header, header->Key());
            rs.MoveNext();
        }
        rs.CloseMe();
        return true;
    });
    // A load that found the collection filled still announces it; a failed one does not.
    if (!NoEvents && (read || filled))
        DataLoad.Raise();
    return read;
}

bool cVyuctovani::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool NoDeleteOsoby)
{
    return modVystupy::Trap(QStringLiteral("cVyuctovani.SaveData"), false, [&] {
        if (!m_Connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        cADODBRecordset rs;
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(QStringLiteral("SELECT * FROM Vyuctovani ORDER BY ID;"), adoOpenDynamic, adoLockOptimistic);
        EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
        bool saved = true;
        if (NovaPolozka) {
            saved = NovaPolozka->SaveData(rs, false, false);
            Add(NovaPolozka, NovaPolozka->Key());
        } else if (!Key.isEmpty()) {
            const ItemPtr header = m_Items.Find(Key);
            if (!header)
                throw vb::VbError(vb::err::InvalidProcedureCall);
            saved = header->SaveData(rs, false, false);
            if (saved)
                ItemChanged.Raise(header);
        } else {
            for (const ItemPtr& header : m_Items.Items()) {
                // NoDeleteOsoby reaches the headers only in this mode; the other two pass false.
                // The first failure ends the loop, when the headers before it have already been
                // announced. An empty collection gives true.
                saved = header->SaveData(rs, false, NoDeleteOsoby);
                if (!saved)
                    break;
                ItemChanged.Raise(header);
            }
        }
        rs.CloseMe();
        return saved;
    });
}

bool cVyuctovani::DeleteRecord(const QString& Key)
{
    const ItemPtr header = m_Items.Find(Key);
    if (!header)
        return false;
    const bool deleted = modVystupy::Trap(QStringLiteral("cVyuctovani.DeleteRecord"), false, [&] {
        if (!m_Connection)
            throw vb::VbError(vb::err::ObjectNotSet);
        const QString id = QString::number(header->ID());
        // Meter and period rows are matched by Polozka, so they are found through
        // VyuctovaniPolozky. Their deletes must run before the one that empties that table, or the
        // subquery would find nothing and they would stay behind. The header itself goes last.
        const QString polozky = QStringLiteral("(SELECT ID FROM VyuctovaniPolozky WHERE Vyuctovani=%1)").arg(id);
        const QStringList statements{
            QStringLiteral("DELETE * FROM VyuctovaniOsoby WHERE Vyuctovani=%1;").arg(id),
            QStringLiteral("DELETE * FROM VyuctovaniMeridla WHERE Polozka IN %1;").arg(polozky),
            QStringLiteral("DELETE * FROM VyuctovaniPolozkyObdobi WHERE Polozka IN %1;").arg(polozky),
            QStringLiteral("DELETE * FROM VyuctovaniPolozky WHERE Vyuctovani=%1;").arg(id),
            QStringLiteral("DELETE * FROM VyuctovaniPomery WHERE Vyuctovani=%1;").arg(id),
            QStringLiteral("DELETE * FROM Vyuctovani WHERE (((Vyuctovani.ID)=%1));").arg(id),
        };
        SettlementTransaction transaction(m_Connection);
        transaction.Begin();
        for (const QString& sql : statements)
            EntityCheck::Require(m_Connection->Execute(sql), m_Connection->CallError());
        transaction.Commit();
        return true;
    });
    if (!deleted)
        return false;
    // Reached only after the commit, so a failed delete keeps the header in the collection. The
    // local pointer keeps the item alive for the listeners.
    m_Items.Remove(Key);
    ItemDeleted.Raise(header);
    return true;
}
