/*
 * Keeps the rows of one parent as keyed items and carries them between the table and memory,
 * steered by the entity's shape. A load takes rows from a preload or from one SELECT and adds them
 * in the order they arrive; a save opens its own recordset, lets the items write themselves and
 * commits through an EntityTransaction. Both go through the same Add, which stamps the parent,
 * refuses duplicate keys and raises NewRecord. The parent ID and the connection must be in place
 * before loading or saving, since the SQL is built from the first and run on the second.
 */
#include "KVRZaklad/core/entity/cEntityCollectionBase.h"

#include "KVRdata/access/cADODBRecordset.h"
#include "KVRdata/access/cConnection.h"
#include "KVRZaklad/core/cUtils.h"
#include "KVRZaklad/core/entity/EntityCheck.h"
#include "KVRZaklad/core/entity/cEntityPreload.h"
#include "KVRZaklad/core/entity/EntityTransaction.h"
#include "KVRZaklad/core/modMain.h"
#include "platform/core/prompt/Prompt.h"
#include "platform/core/vb/VbConvert.h"
#include "platform/core/vberror/VbError.h"
#include "platform/core/vb/VbVariant.h"

#include <optional>

namespace {

// Day 0 of the date scale, which a start never given counts as where the entity allows it.
const QDateTime kDayZero(QDate(1899, 12, 30), QTime(0, 0));

// Empty (never given) and Null differ here: Empty becomes day zero if the shape allows it, while
// Null raises InvalidUseOfNull in either case.
QDateTime OrderDate(const QVariant& value, bool unsetIsDayZero)
{
    if (vb::isEmpty(value) && unsetIsDayZero)
        return kDayZero;
    if (vb::isNullOrEmpty(value))
        throw vb::VbError(vb::err::InvalidUseOfNull);
    return vb::CDate(value);
}

} // namespace

// Only a reference to the shape is kept, so the shape must outlive the collection.
cEntityCollectionBase::cEntityCollectionBase(const EntityShape& shape)
    : m_Shape(shape)
{
    modMain::Started();
}

cEntityCollectionBase::~cEntityCollectionBase() = default;

QString cEntityCollectionBase::Where(const QString& procedure) const
{
    return m_Shape.CollectionClass + u'.' + procedure;
}

void cEntityCollectionBase::setParentID(int value)
{
    if (m_ParentID != 0)
        return;
    m_ParentID = value;
    for (const ItemPtr& item : m_Items)
        item->setParentID(value);
}

// With 5 stored first and 7 later, the collection ends with 7 while the items stamped with 5 keep
// it.
void cEntityCollectionBase::StoreParentID(int value)
{
    const bool first = m_ParentID == 0;
    m_ParentID = 0;
    if (first)
        setParentID(value);
    m_ParentID = value;
}

int cEntityCollectionBase::IndexOf(const QString& Key) const
{
    return m_Items.PositionOf(Key);
}

// Decides whether the new item goes before the held one. Items of another group answer false and
// are passed over, with a Null group counting as 0. Ties depend on the order: Date uses a strict
// comparison, so a new item lands behind held ones of the same day, whereas DateDescending uses <=
// and puts it in front of them.
bool cEntityCollectionBase::SortsAfter(const cEntityItem& held, const cEntityItem& item) const
{
    const QVariant heldValue = held.Value(m_Shape.OrderColumn);
    const QVariant itemValue = item.Value(m_Shape.OrderColumn);
    if (!m_Shape.GroupColumn.isEmpty()
        && vb::CDbl(vb::Nz(held.Value(m_Shape.GroupColumn), 0)) != vb::CDbl(vb::Nz(item.Value(m_Shape.GroupColumn), 0)))
        return false;
    switch (m_Shape.Order) {
    case EntityOrder::None:
        return false;
    case EntityOrder::Date:
        return OrderDate(heldValue, m_Shape.UnsetDateIsDayZero) > OrderDate(itemValue, m_Shape.UnsetDateIsDayZero);
    case EntityOrder::DateDescending:
        return OrderDate(heldValue, m_Shape.UnsetDateIsDayZero) <= OrderDate(itemValue, m_Shape.UnsetDateIsDayZero);
    case EntityOrder::TextNoCase:
        return QString::localeAwareCompare(vb::CStr(vb::Nz(itemValue, QString())).toLower(),
                                           vb::CStr(vb::Nz(heldValue, QString())).toLower()) < 0;
    case EntityOrder::TextBinary:
        return vb::CStr(vb::Nz(itemValue, QString())) < vb::CStr(vb::Nz(heldValue, QString()));
    case EntityOrder::Number:
        return vb::CDbl(itemValue) < vb::CDbl(heldValue);
    }
    return false;
}

// Takes the place of the first held item that sorts after the new one, which gives a sorted result
// only if the held items are already in order. With Date order and held days 1, 5, 9, a new 5 gets
// index 2, before the 9.
int cEntityCollectionBase::InsertPosition(const cEntityItem& Item) const
{
    const QList<ItemPtr>& items = m_Items.Items();
    if (m_Shape.Order == EntityOrder::None)
        return int(items.size());   // appended without looking at the held items
    for (int i = 0; i < items.size(); ++i) {
        if (HeldSortsAfter(*items.at(i), Item))
            return i;
    }
    return int(items.size());
}

// WhenDiffers overwrites another parent but leaves the item alone while the collection has none;
// WhenItemHasNone keeps whatever parent the item brought.
void cEntityCollectionBase::StampParent(cEntityItem& Item) const
{
    switch (m_Shape.ParentStamp) {
    case EntityParentStamp::WhenDiffers:
        if (m_ParentID != 0 && Item.ParentID() != m_ParentID)
            Item.setParentID(m_ParentID);
        break;
    case EntityParentStamp::WhenItemHasNone:
        if (Item.ParentID() == 0)
            Item.setParentID(m_ParentID);
        break;
    }
}

void cEntityCollectionBase::Add(const ItemPtr& Item, const QString& Key, bool Reorder)
{
    ItemPtr before;
    // Add records no procedure of its own on the error object.
    const bool added = modMain::Log().Frame(Where(QStringLiteral("Add")), [&] {
        if (!Item)
            throw vb::VbError(vb::err::ObjectNotSet);
        StampParent(*Item);
        // An item given without a key is held under its own, so that it is never held twice.
        const QString key = Key.isEmpty() ? Item->Key() : Key;
        // Both keys are checked, because an item passed under a different key could already be
        // held under its own.
        if (m_Items.Contains(key) || m_Items.Contains(Item->Key()))
            throw vb::VbError(vb::err::KeyAlreadyAssociated);
        // An index equal to the count means appending; then before stays null and NewRecord names
        // no following item.
        const int at = Reorder ? InsertPosition(*Item) : m_Items.Count();
        if (at < m_Items.Count())
            before = m_Items.Items().at(at);
        m_Items.Insert(at, Item, key);
    });
    if (!added)
        return;
    // Adopt runs ahead of the event, so that listeners meet an item whose children have already
    // been set up.
    Adopt(*Item);
    Fire(NewRecord, Item, before);
}

void cEntityCollectionBase::Clear()
{
    // Without ItemRemoved events the list is emptied at once and the loop below finds nothing to
    // do. Otherwise the items go one by one from the front, each raising its event. Cleared
    // follows in both cases.
    if (!m_Shape.ClearRaisesItemRemoved)
        m_Items.Clear();
    while (m_Items.Count() > 0)
        Remove(1);
    Fire(Cleared);
}

cEntityCollectionBase::ItemPtr cEntityCollectionBase::ItemAt(const QVariant& Index) const
{
    return m_Items.Find(Index);
}

void cEntityCollectionBase::Remove(const QVariant& Index)
{
    const int at = m_Items.PositionOf(Index);
    if (at < 0)
        return;
    // This copy keeps the item alive for the listeners after the collection lets go of it.
    const ItemPtr item = m_Items.Items().at(at);
    // PositionOf counts from 0, Remove from 1.
    m_Items.Remove(at + 1);
    Fire(ItemRemoved, item);
}

cEntityCollectionBase::ItemPtr cEntityCollectionBase::FindItem(int ID) const
{
    for (const ItemPtr& item : m_Items) {
        if (item->ID() == ID)
            return item;
    }
    return nullptr;
}

cEntityCollectionBase::ItemPtr cEntityCollectionBase::CreateItemBase() const
{
    ItemPtr item = NewItem();
    item->setParentID(m_ParentID);
    return item;
}

// A statement supplied by the shape wins. Otherwise table T with parent column P and parent 5
// gives "SELECT * FROM T WHERE (((T.P)=5)) ORDER BY T.ID;", where the order column replaces ID if
// the shape names one.
QString cEntityCollectionBase::LoadSQL() const
{
    if (m_Shape.LoadSQL)
        return m_Shape.LoadSQL(m_ParentID);
    const QString order = m_Shape.OrderColumn.isEmpty() ? QStringLiteral("ID") : m_Shape.OrderColumn;
    QString sql = QStringLiteral("SELECT * FROM %1").arg(m_Shape.Table);
    if (!m_Shape.ParentColumn.isEmpty())
        sql += QStringLiteral(" WHERE (((%1.%2)=%3))").arg(m_Shape.Table, m_Shape.ParentColumn,
                                                          modMain::Utils().SQLNumber(m_ParentID));
    return sql + QStringLiteral(" ORDER BY %1.%2;").arg(m_Shape.Table, order);
}

QString cEntityCollectionBase::SaveSQL() const
{
    if (m_Shape.SaveSQL)
        return m_Shape.SaveSQL(m_ParentID);
    // The whole table is opened for an entity without a parent column, or when no parent is set
    // and the shape permits it. With parent 0 and no such permission, the condition compares with
    // 0.
    if (m_Shape.ParentColumn.isEmpty() || (m_ParentID == 0 && m_Shape.SavesWholeTableWithoutParent))
        return QStringLiteral("SELECT * FROM %1 ORDER BY ID;").arg(m_Shape.Table);
    return QStringLiteral("SELECT * FROM %1 WHERE ((%2)=%3) ORDER BY ID;")
        .arg(m_Shape.Table, m_Shape.ParentColumn, modMain::Utils().SQLNumber(m_ParentID));
}

void cEntityCollectionBase::ReadRows(cADODBRecordset& rs, const QString& sql)
{
    rs.setMainConnection(m_Connection);
    rs.OpenRecordset(sql, adoOpenForwardOnly, adoLockOptimistic);
    EntityCheck::Require(rs.State() == adoStateOpen, rs.CallError());
    while (!rs.isEOF()) {
        AddRow(rs);
        EntityCheck::Require(rs.MoveNext(true), rs.CallError());
    }
    rs.CloseMe();
}

// A row its item declines to read is skipped without failing the load. Reorder is off because the
// SQL order is to be kept.
void cEntityCollectionBase::AddRow(cADODBRecordset& rs)
{
    const ItemPtr item = NewItem();
    if (item->LoadData(rs))
        Add(item, item->Key(), false);
}

bool cEntityCollectionBase::LoadPreloaded()
{
    cEntityPreload* preload = cEntityPreload::Find(m_Connection.get(), m_Shape);
    return preload && preload->Serve(m_ParentID, [this](cADODBRecordset& rs) { AddRow(rs); });
}

void cEntityCollectionBase::LoadRows(cADODBRecordset& rs)
{
    ReadRows(rs, LoadSQL());
}

bool cEntityCollectionBase::LoadData(int ParentID)
{
    // Declared outside the trap so that it is closed below even when reading breaks off halfway.
    cADODBRecordset rs;
    bool announce = false;
    const bool loaded = modMain::Trap(Where(QStringLiteral("LoadData")), false, [&] {
        if (ParentID != 0 && m_ParentID == 0)
            m_ParentID = ParentID;
        if (!m_Connection)
            return false;
        const bool held = m_Items.Count() > 0;
        if (!held && !LoadPreloaded())
            LoadRows(rs);
        announce = true;
        return held ? m_Shape.LoadedAnswer : true;
    });
    rs.CloseMe();
    // DataLoad waits until the recordset is closed. A failed load or a missing connection leaves
    // announce false and raises nothing.
    if (announce)
        Fire(DataLoad);
    return loaded;
}

bool cEntityCollectionBase::SaveData(const QString& Key, const ItemPtr& NovaPolozka, bool UpdateBatch)
{
    if (!m_Connection)
        return false;
    cADODBRecordset rs;
    // All rows of one save go in one transaction; rows written before a failure stay written,
    // as they would one by one, so it is committed whatever the result (a transaction that
    // another station's write kept from beginning wrote nothing, and its failure is told once).
    std::optional<EntityTransaction> transaction;
    const bool saved = modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        rs.setMainConnection(m_Connection);
        rs.OpenRecordset(SaveSQL(), adoOpenDynamic,
                         UpdateBatch && m_Shape.BatchLock ? adoLockBatchOptimistic : adoLockOptimistic);
        if (rs.State() != adoStateOpen)
            return false;
        transaction.emplace(m_Connection);
        return SaveOn(rs, Key, NovaPolozka, UpdateBatch);
    });
    rs.CloseMe();
    // A failed save is still committed unless the transaction was refused, and the answer stays
    // false. A refused one is committed only if the save itself reported success, for instance
    // when no item had to be written; Commit then fails and turns the answer to false.
    if (transaction && (saved || !transaction->IsRefused()) && !CommitSave(*transaction))
        return false;
    return saved;
}

bool cEntityCollectionBase::SaveOn(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka,
                                   bool UpdateBatch)
{
    const bool result = SaveMode(rs, Key, NovaPolozka, UpdateBatch);
    // Only a shape with CancelFailedBatch discards the pending rows after a failure. For the
    // others the batch is sent even then, including the rows queued before the failing item.
    if (UpdateBatch && !result && m_Shape.CancelFailedBatch)
        EntityCheck::Require(rs.CancelBatch(adoAffectAll), rs.CallError());
    else if (UpdateBatch)
        ReadBackIDs(rs);
    return result;
}

bool cEntityCollectionBase::CommitSave(EntityTransaction& transaction) const
{
    return modMain::Trap(Where(QStringLiteral("SaveData")), false, [&] {
        EntityCheck::Require(transaction.Commit(), m_Connection->CallError());
        return true;
    });
}

// A given new item takes precedence over Key, and with neither all items are saved. The events
// differ: the new item raises NewRecord through Add, a save by key raises ItemChanged on success,
// and saving all raises no event of the collection.
bool cEntityCollectionBase::SaveMode(cADODBRecordset& rs, const QString& Key, const ItemPtr& NovaPolozka,
                                     bool UpdateBatch)
{
    if (NovaPolozka) {
        const bool result = NovaPolozka->SaveData(rs, UpdateBatch);
        Add(NovaPolozka, NovaPolozka->Key(), true);
        return result;
    }
    if (!Key.isEmpty()) {
        const ItemPtr item = ItemAt(Key);
        if (!item)
            throw vb::VbError(vb::err::ItemNotFound);
        const bool result = item->SaveData(rs, UpdateBatch);
        if (result)
            Fire(ItemChanged, item);
        return result;
    }
    return SaveAll(rs, UpdateBatch);
}

// Stops at the first item that fails, leaving later ones unsaved. Items the shape skips do not
// count as failures, and an empty collection succeeds.
bool cEntityCollectionBase::SaveAll(cADODBRecordset& rs, bool UpdateBatch)
{
    for (const ItemPtr& item : Items()) {
        if (m_Shape.SaveSkips && m_Shape.SaveSkips(*item))
            continue;
        if (!item->SaveData(rs, UpdateBatch))
            return false;
    }
    return true;
}

// Rows added in a batch get their IDs only once it is sent, so the recordset is queried again and
// each item without an ID is matched to its row by GUID. The steps must keep this order. An item
// whose GUID is not found keeps ID 0.
void cEntityCollectionBase::ReadBackIDs(cADODBRecordset& rs)
{
    EntityCheck::Require(rs.UpdateBatch(adoAffectAll), rs.CallError());
    EntityCheck::Require(rs.Requery(), rs.CallError());
    EntityCheck::Require(rs.setSort(m_Shape.GuidColumn), rs.CallError());
    for (const ItemPtr& item : Items()) {
        if (item->ID() != 0)
            continue;
        if (rs.FindKey(m_Shape.GuidColumn, item->RowGUID()))
            item->NewID(vb::CLng(rs.Fields()->Item(QStringLiteral("ID")).Value()));
    }
    EntityCheck::Require(rs.setSort(QString()), rs.CallError());
}

bool cEntityCollectionBase::DeleteRecord(const QString& Key)
{
    return modMain::Trap(Where(QStringLiteral("DeleteRecord")), false, [&] {
        const int at = IndexOf(Key);
        if (at < 0)
            return false;
        // Held here because Remove drops the collection's reference before ItemDeleted is raised.
        // Each early return below leaves the transaction uncommitted, and its destructor rolls it
        // back.
        const ItemPtr item = Items().at(at);
        // The uses are counted under the write lock, so none comes between the count and the delete.
        EntityTransaction transaction(m_Connection);
        if (const QString blokace = BlokaceItem(*item); !blokace.isEmpty()) {
            prompt::msgBox(blokace, prompt::Buttons::Ok, prompt::Icon::Exclamation, QStringLiteral("Blokace"));
            return false;
        }
        const QString sql = QStringLiteral("DELETE * FROM %1 WHERE (((%1.ID)=%2));")
                                .arg(m_Shape.Table, modMain::Utils().SQLNumber(item->ID()));
        QVariant affected;
        Execute(sql, m_Shape.DeleteNeedsRow ? &affected : nullptr);
        // No affected row means the record was no longer in the table; where the shape insists on
        // one, the item stays held and the answer is false.
        if (m_Shape.DeleteNeedsRow && vb::CLng(affected) < 1)
            return false;
        if (!transaction.Commit())
            return false;
        // Memory changes only after the commit, so a failed delete leaves the item in place.
        // Listeners get ItemRemoved first, then ItemDeleted.
        Remove(Key);
        Fire(ItemDeleted, item);
        return true;
    });
}

QString cEntityCollectionBase::Blokace(const QString& Key) const
{
    // The fallback is a refusal text rather than an empty one, because empty means the item may be
    // deleted and a failed count must not read as that.
    return modMain::Trap(Where(QStringLiteral("Blokace")), QStringLiteral("Záznam nelze odstranit !"), [&] {
        const int at = IndexOf(Key);
        return at < 0 ? QString() : BlokaceItem(*Items().at(at));
    });
}

void cEntityCollectionBase::Execute(const QString& sql, QVariant* RecordsAffected) const
{
    // A missing connection raises an error here, which the trap in DeleteRecord turns into false.
    if (!m_Connection)
        throw vb::VbError(vb::err::ObjectNotSet);
    EntityCheck::Require(m_Connection->Execute(sql, RecordsAffected, -1), m_Connection->CallError());
}
