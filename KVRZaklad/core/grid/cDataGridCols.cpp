/*
 * Loads a grid's columns for a user and, when he has none, turns the defaults of user 0 into rows
 * of his own. LoadData reads through SelectSQL and hands over to CreateUserDefinition, which swaps
 * the loaded items for fresh copies, gives them the new user and saves them if the set may be
 * stored. Later edits of width or visibility change the items in memory and set m_WasModify; they
 * save nothing themselves.
 */
#include "KVRZaklad/core/grid/cDataGridCols.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/modMain.h"

void cDataGridCols::setGridName(const QString& value)
{
    // The name is kept for later queries and new items, and also written into the columns already
    // held so that the two agree.
    m_GridName = value;
    for (const auto& item : *this)
        Typed(item)->setGridName(value);
}

void cDataGridCols::setUser(int value)
{
    m_User = value;
    for (const auto& item : *this)
        Typed(item)->setUser(value);
}

QString cDataGridCols::SelectSQL(int user) const
{
    const cUtils& utils = modMain::Utils();
    return QStringLiteral("SELECT * FROM DataGrids WHERE ((%1) AND ((User)=%2)) ORDER BY ColOrder;")
        .arg(utils.SQLString(cDataGridCol::Col::GridName, m_GridName), utils.SQLNumber(user));
}

bool cDataGridCols::LoadData(const QString& GridName, int UserID)
{
    // An empty name or a user of 0 means "keep the present one", so LoadData() can run on values
    // set beforehand.
    if (!GridName.isEmpty())
        m_GridName = GridName;
    if (UserID != 0)
        m_User = UserID;
    if (!Connection())
        return false;
    if (Count() > 0) {
        // Listeners are told even though nothing was read, because the set already holds its
        // columns.
        DataLoad.Raise();
        return false;
    }
    cADODBRecordset rs;
    const bool loaded = modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        ReadRows(rs, SelectSQL(m_User));
        rs.CloseMe();
        // Decides between own rows and defaults. For user 0 the first query already reads the
        // defaults, so if there are any, no copy is made.
        const bool ownRows = Count() > 0;
        if (!ownRows)
            ReadRows(rs, SelectSQL(0));
        rs.CloseMe();
        if (!ownRows)
            CreateUserDefinition(m_User);
        return true;
    });
    // Repeated outside the trap, since an error inside may have skipped the closing there.
    rs.CloseMe();
    if (loaded)
        DataLoad.Raise();
    return loaded;
}

cDataGridCols::ColPtr cDataGridCols::CreateItem() const
{
    auto item = std::make_shared<cDataGridCol>();
    item->setGridName(m_GridName);
    item->setUser(m_User);
    // Counted from 1: with three columns held, the new one gets 4. It stays 4 for a second call
    // unless the first item was added.
    item->setColOrder(Count() + 1);
    return item;
}

void cDataGridCols::ReplaceByCopies()
{
    // The copies are completed before Clear() empties the collection they are read from. The user
    // is not copied; CreateUserDefinition sets it afterwards.
    QList<ColPtr> copies;
    for (const auto& held : *this) {
        const ColPtr old = Typed(held);
        auto copy = std::make_shared<cDataGridCol>();
        copy->setGridName(old->GridName());
        copy->setColName(old->ColName());
        copy->setColOrder(old->ColOrder());
        copy->setDataField(old->DataField());
        copy->setColCaption(old->ColCaption());
        copy->setColAllign(old->ColAllign());
        copy->setColFormat(old->ColFormat());
        copy->setColVisible(old->ColVisible());
        copy->setColWidth(old->ColWidth());
        copy->setMustShow(old->MustShow());
        copy->setItemID(old->ItemID());
        copies << copy;
    }
    // The swap itself is no change of the set that listeners need to follow.
    const bool events = EnableEvents();
    setEnableEvents(false);
    Clear();
    for (const ColPtr& copy : copies)
        Add(copy, copy->Key());
    setEnableEvents(events);
}

void cDataGridCols::CreateUserDefinition(int NewUser)
{
    modMain::Trap(Where(QStringLiteral("CreateUserDefinition")), [&] {
        ReplaceByCopies();
        // Must follow the replacement, so that the new user is put on the copies and not on the
        // loaded default items.
        setUser(NewUser);
        // The save reports its own failures.
        if (m_Stored)
            SaveData(QString(), nullptr, true);
    });
}

void cDataGridCols::ClearGridIndexs()
{
    for (const auto& item : *this)
        Typed(item)->setGridColIndex(0);
}

void cDataGridCols::setColWidth(int ColIndex, float value)
{
    for (const auto& item : *this) {
        const ColPtr col = Typed(item);
        // Matches the position in the grid, not ColOrder or the place in this collection, and
        // stops at the first hit.
        if (col->GridColIndex() == ColIndex) {
            col->setColWidth(value);
            m_WasModify = true;
            return;
        }
    }
}

void cDataGridCols::setSetVisible(int Index, bool value)
{
    const ColPtr col = Item(Index);
    // An index without a column changes nothing and leaves m_WasModify alone.
    if (!col)
        return;
    col->setColVisible(value);
    m_WasModify = true;
}

cDataGridCols::ColPtr cDataGridCols::FindByItemID(int ItemID) const
{
    for (const auto& item : *this) {
        if (Typed(item)->ItemID() == ItemID)
            return Typed(item);
    }
    return nullptr;
}
