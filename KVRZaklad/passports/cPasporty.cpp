/*
 * Keeps a keyed list of passports in memory, fills it from the database and maintains the order
 * number Poradi among siblings. The loading methods pass their SQL to Load, which opens the query
 * and lets ReadRows empty the list and add one passport per row through Add. Add, Remove and Clear
 * raise events while m_EnableEvents is set, so a load is announced to listeners as well. The
 * methods that reach the database share m_Connection, which has to be set first.
 */
#include "KVRZaklad/passports/cPasporty.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "KVRZaklad/core/entity/EntityRows.h"
#include "KVRZaklad/passports/cPasport.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <QSet>

using EntityRows::ColumnValue;

cPasporty::cPasporty()
{
    modMain::Started();
}

cPasporty::~cPasporty() = default;

// With Reorder the list must already be sorted by Poradi, and an equal number goes behind the
// existing ones: for 1, 2, 2, 5 a new 2 gets position 3, just before the 5. Without Reorder, the
// passport goes before Before, or to the end when that is null.
int cPasporty::InsertPosition(const cPasport& Item, bool Reorder, const Ptr& Before) const
{
    if (Reorder) {
        for (int i = 0; i < m_Items.Count(); ++i) {
            if (m_Items.Items().at(i)->Poradi() > Item.Poradi())
                return i;
        }
        return m_Items.Count();
    }
    if (!Before)
        return m_Items.Count();
    // Before is looked up by its own Key, so it must have been added under that key; if it is not
    // found, this raises.
    const int at = m_Items.PositionOf(Before->Key());
    if (at < 0)
        throw vb::VbError(vb::err::InvalidProcedureCall);
    return at;
}

void cPasporty::Add(const Ptr& Item, const QString& Key, bool Reorder, const Ptr& Before)
{
    Ptr before;
    const bool added = modMain::Trap(QStringLiteral("cPasporty.Add"), [&] {
        if (!Item)
            throw vb::VbError(vb::err::ObjectNotSet);
        const int at = InsertPosition(*Item, Reorder, Before);
        // The neighbour is taken before the insert, because afterwards position at holds the new
        // passport. It stays null when the passport goes to the end.
        if (at < m_Items.Count())
            before = m_Items.Items().at(at);
        m_Items.Insert(at, Item, Key);
    });
    // Raised outside the trap and after the insert, so listeners already find the passport in the
    // list.
    if (added && m_EnableEvents)
        NewRecord.Raise(Item, before);
}

void cPasporty::Remove(const QVariant& Index)
{
    // An index that is not in the list is ignored without an error.
    const int at = m_Items.PositionOf(Index);
    if (at < 0)
        return;
    // This pointer keeps the passport alive for the event after the list has let it go.
    const Ptr item = m_Items.Items().at(at);
    // PositionOf counts from 0 but Remove takes a position from 1, so the first passport, found at
    // 0, is removed as 1.
    m_Items.Remove(at + 1);
    if (m_EnableEvents)
        ItemRemoved.Raise(item);
}

// With events on, listeners get ItemRemoved for each passport and then Cleared once, which also
// comes for a list that was already empty.
void cPasporty::Clear()
{
    // By position, so that a passport held under another key cannot stop the loop.
    while (m_Items.Count() > 0)
        Remove(1);
    if (m_EnableEvents)
        Cleared.Raise();
}

// Joins the captions from the topmost loaded ancestor down to the passport: "Byt 3" under "Vchod
// A" under "Dum 5" gives "Dum 5 / Vchod A / Byt 3". An index that is not found gives an empty
// string.
QString cPasporty::FullPath(const QVariant& Index) const
{
    return modMain::Trap(QStringLiteral("cPasporty.FullPath"), QStringLiteral("#chyba"), [&] {
        const Ptr item = m_Items.Find(Index);
        if (!item)
            return QString();
        // A passport's own Null caption raises, and the result is then "#chyba"; a Null caption of
        // a parent below just counts as empty text.
        if (vb::isNull(item->Caption()))
            throw vb::VbError(vb::err::InvalidUseOfNull);
        QString path = vb::CStr(item->Caption());
        const QString tenant = vb::CStr(vb::Nz(item->NajemceCaption(), QString()));
        if (m_PasShowNajemce && !tenant.isEmpty())
            path += QStringLiteral(" (") + tenant + u')';
        // A cycle of parents ends the walk at the first passport met again.
        QSet<const cPasport*> seen{item.get()};
        // Parents are searched in this list only, so the path starts at the highest ancestor that
        // is loaded. The start passport is already in the set, so one that is its own parent ends
        // the walk at once.
        for (Ptr parent = item; !vb::isNullOrEmpty(parent->ParentID());) {
            parent = m_Items.Find(EntityRows::Key(parent->ParentID()));
            if (!parent || seen.contains(parent.get()))
                break;
            seen.insert(parent.get());
            path = vb::CStr(vb::Nz(parent->Caption(), QString())) + QStringLiteral(" / ") + path;
        }
        return path;
    });
}

// Compares the ID of each passport, so it works whatever key the passport was added under; null
// when none matches.
cPasporty::Ptr cPasporty::FindItem(int ID) const
{
    for (const Ptr& item : m_Items) {
        if (item->ID() == ID)
            return item;
    }
    return nullptr;
}

// When several passports share a number, the first in list order is returned.
cPasporty::Ptr cPasporty::ItemByPoradi(int Poradi) const
{
    for (const Ptr& item : m_Items) {
        if (item->Poradi() == Poradi)
            return item;
    }
    return nullptr;
}

void cPasporty::ReadRows(cADODBRecordset& rs, bool withNazev, const RowHook& beforeRow)
{
    Clear();
    for (int row = 1; !rs.isEOF(); ++row) {
        // The hook runs before GetDataRS, so a value it writes to the row is the one the passport
        // then reads. Rows are counted from 1.
        if (beforeRow)
            beforeRow(rs, row);
        const auto item = std::make_shared<cPasport>();
        item->GetDataRS(rs);
        // Nazev is read only when the caller says its query selects it; a passport without a
        // tenant gets an empty text.
        if (withNazev)
            item->setNajemceCaption(vb::CStr(vb::Nz(ColumnValue(rs, QStringLiteral("Nazev")), QString())));
        Add(item, item->Key());
        EntityRows::MoveNext(rs);
    }
}

// Returns false when opening or reading raised; passports added before the error stay in the list.
bool cPasporty::Load(const QString& procedure, const QString& sql, bool withNazev, const RowHook& beforeRow)
{
    // Lives outside the trap so that CloseMe below also runs after an error.
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(QStringLiteral("cPasporty.") + procedure, false, [&] {
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(sql, adoOpenDynamic, adoLockOptimistic);
        // The list is emptied also when the query could not be opened.
        if (rs.State() != adoStateOpen)
            Clear();
        EntityRows::Require(rs.State() == adoStateOpen, rs);
        ReadRows(rs, withNazev, beforeRow);
        return true;
    });
    rs.CloseMe();
    return loaded;
}

bool cPasporty::LoadRootLevel()
{
    return Load(QStringLiteral("LoadRootLevel"),
                QStringLiteral("SELECT * FROM Pasporty WHERE (((ParentID) Is Null)) ORDER BY Pasporty.Poradi;"), false);
}

bool cPasporty::NactiDomy()
{
    return Load(
        QStringLiteral("NactiDomy"),
        QStringLiteral("SELECT sqlPasportyDomy.FullName, Pasporty.* FROM sqlPasportyDomy INNER JOIN Pasporty ON "
                       "sqlPasportyDomy.DumID = Pasporty.ID ORDER BY sqlPasportyDomy.FullName;"),
        false);
}

// The left join keeps passports that have no tenant; their Nazev is Null.
bool cPasporty::NactiObjekty(int DumID)
{
    return Load(QStringLiteral("NactiObjekty"),
                QStringLiteral("SELECT Pasporty.*, sqlPasporFullPath.DumID, sqlNajemnici.Nazev FROM (sqlPasporFullPath "
                               "INNER JOIN Pasporty ON sqlPasporFullPath.ID = Pasporty.ID) LEFT JOIN sqlNajemnici ON "
                               "sqlPasporFullPath.Najemce = sqlNajemnici.ID Where (((sqlPasporFullPath.DumID) = %1)) "
                               "ORDER BY Pasporty.Caption;")
                    .arg(DumID),
                true);
}

// In SQL a comparison with Null matches no row, so the top level needs its own condition. LevelID
// 7 gives " Where (((Pasporty.ParentID) = 7))"; the leading space lets it follow a table name
// directly.
QString cPasporty::ParentWhere(const QVariant& LevelID) const
{
    if (vb::isNullOrEmpty(LevelID))
        return QStringLiteral(" Where (((Pasporty.ParentID) Is Null))");
    return QStringLiteral(" Where (((Pasporty.ParentID) = %1))").arg(vb::CLng(LevelID));
}

// Loads the passport with this ID together with its siblings and closes gaps and duplicates in
// their Poradi on the way. First the parent is read, then all rows under that parent.
bool cPasporty::NactiPasportyDleUrovne(int ID, QVariant& LevelID)
{
    const QString procedure = QStringLiteral("NactiPasportyDleUrovne");
    QVariant parent;
    const bool found = modMain::Trap(QStringLiteral("cPasporty.") + procedure, false, [&] {
        cADODBRecordset rs;
        EntityRows::Open(rs, m_Connection,
                          QStringLiteral("SELECT Pasporty.ParentID FROM Pasporty WHERE ((Pasporty.ID)=%1);").arg(ID));
        parent = ColumnValue(rs, QStringLiteral("ParentID"));
        rs.CloseMe();
        return true;
    });
    if (!found)
        return false;
    // Set only after the parent was read; it keeps this value even if loading the level then
    // fails.
    LevelID = parent;
    // The renumbering goes in one transaction with the reading of the level.
    EntityTransaction transaction(m_Connection);
    // Only rows whose number differs are written: Poradi 1, 3, 3 becomes 1, 2, 3 with a single
    // update, to the second row. Null counts as 0 and so never equals a row number, which starts
    // at 1.
    const auto renumber = [](cADODBRecordset& rs, int row) {
        if (vb::CLng(vb::Nz(ColumnValue(rs, QStringLiteral("Poradi")), 0)) != row)
            EntityRows::Require(rs.Update(QStringLiteral("Poradi"), row), rs);
    };
    const bool loaded =
        Load(procedure,
             QStringLiteral("SELECT Pasporty.*, sqlNajemnici.Nazev FROM Pasporty LEFT JOIN sqlNajemnici "
                            "ON Pasporty.Najemce = sqlNajemnici.ID") +
                 ParentWhere(parent) + QStringLiteral(" ORDER BY Pasporty.Poradi, Pasporty.Caption;"),
             true, renumber);
    transaction.Commit();
    return loaded;
}

// Stores the Poradi the passport has in memory, so the caller sets it first; siblings are not
// renumbered. There is no trap here: an unknown key, a missing connection or a failed statement
// raises to the caller.
void cPasporty::UpdatePoradi(const QString& Key)
{
    const Ptr item = m_Items.Item(Key);
    if (!m_Connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    EntityCheck::Require(m_Connection->Execute(QStringLiteral("UPDATE Pasporty SET Pasporty.Poradi = %1 WHERE "
                                                              "((Pasporty.ID) = %2);")
                                                   .arg(item->Poradi())
                                                   .arg(item->ID()),
                                               nullptr, -1),
                         m_Connection->CallError());
}

// Numbers the rows of one level from 1 by caption: B, A, C becomes A=1, B=2, C=3, or C=1, B=2, A=3
// when descending. Only the database changes; passports already in the list keep their order and
// Poradi until they are loaded again.
bool cPasporty::SetriditAbecedneNaUrovni(const QVariant& LevelID, bool SortAsc)
{
    cADODBRecordset rs;
    EntityTransaction transaction(m_Connection);
    const bool sorted = modMain::Trap(QStringLiteral("cPasporty.SetriditAbecedneNaUrovni"), false, [&] {
        // The ID goes along, so that each row is written back by its key.
        EntityRows::Open(rs, m_Connection,
                          QStringLiteral("SELECT Pasporty.ID, Pasporty.Caption, Pasporty.Poradi FROM Pasporty") +
                              ParentWhere(LevelID) + QStringLiteral(" ORDER BY Pasporty.Caption") +
                              (SortAsc ? QString() : QStringLiteral(" DESC")) + u';');
        for (int row = 1; !rs.isEOF(); ++row) {
            EntityRows::Require(rs.Update(QStringLiteral("Poradi"), row), rs);
            EntityRows::MoveNext(rs);
        }
        return true;
    });
    rs.CloseMe();
    transaction.Commit();
    return sorted;
}
