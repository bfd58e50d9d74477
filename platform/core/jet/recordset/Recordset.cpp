/*
 * Gives a query result a cursor that behaves as ADO or DAO does, by options_.api. The rows live in
 * a RowStore that clones share; the recordset adds its own view (which rows, in what order),
 * position, edit buffer and last error. Assigned values collect in the buffer until Update sends
 * them to the row source or, in batch mode, marks the row pending for UpdateBatch. Changes in the
 * store come back through rowAppended, rowRemoved and rowUpdated, so a write through one cursor
 * reaches the others. Moving goes through moveTo, which settles a pending edit first.
 */
#include "platform/core/jet/recordset/Recordset.h"

#include "platform/core/jet/JetValue.h"
#include "platform/core/jet/SchemaTypes.h"
#include "platform/core/jet/recordset/DatabaseRowSource.h"
#include "platform/core/jet/recordset/RecordsetView.h"
#include "platform/core/jet/recordset/RowSearch.h"
#include "platform/core/jet/recordset/SortOrder.h"
#include "platform/core/vb/VbFormat.h"
#include "platform/core/vb/VbText.h"
#include "platform/core/vb/VbVariant.h"

#include <algorithm>
#include <ranges>

namespace jet {
namespace {

// Used by fail when the caller gives no text of its own; a number not listed here, such as 3197,
// becomes "Error 3197."
QString errorText(int number)
{
    switch (number) {
    case err::NoCurrentRecord: return QStringLiteral("No current record.");
    case err::FieldNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal.");
    case err::UpdateWithoutEdit: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case err::ReadOnly: return QStringLiteral("Cannot update. Database or object is read-only.");
    case err::InvalidBookmark: return QStringLiteral("Not a valid bookmark.");
    case err::FieldNotUpdatable: return QStringLiteral("Field cannot be updated.");
    case err::RecordDeleted: return QStringLiteral("Record is deleted.");
    case err::NotSupported: return QStringLiteral("Operation is not supported for this type of object.");
    case err::InvalidArgument: return QStringLiteral("Invalid argument.");
    case err::ObjectNotSet: return QStringLiteral("The recordset is closed.");
    default: break;
    }
    return QStringLiteral("Error %1.").arg(number);
}

// A value as text the way VB's CStr writes it in the Czech settings.
QString textOf(const QVariant& value)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QDateTime || type == QMetaType::QDate)
        return vb::Format(value, QStringLiteral("General Date"));
    return vb::CStrOrEmpty(value);
}

// A row read again through a resync command: the query's row of the unique table's key (the
// key columns bound in the order the SELECT carries them), computed columns included. False
// without an error when the query no longer yields the row.
bool resyncByCommand(RowStore& store, const QString& uniqueTable, const QString& command, RowChange& row, Error& e)
{
    auto* database = dynamic_cast<DatabaseRowSource*>(store.source());
    QVariantList keys;
    for (int c = 0; c < store.fieldCount(); ++c) {
        const FieldInfo& f = store.fields()[size_t(c)];
        // The original value is used, so a key edited locally still finds its row. Without a
        // unique table no keys are gathered and the call ends in the error below.
        if (f.key && !uniqueTable.isEmpty() && sameName(f.baseTable, uniqueTable))
            keys << row.original.value(c);
    }
    if (!database || keys.isEmpty()) {
        e = {err::InvalidOperation, QStringLiteral("Insufficient key column information for updating or refreshing.")};
        return false;
    }
    std::vector<QVariantList> rows;
    if (!database->readByCommand(store.fields(), command, keys, rows, e))
        return false;
    if (rows.size() > 1) {
        e = {err::InvalidOperation,
             QStringLiteral("Key column information is insufficient or incorrect. Too many rows were affected by update.")};
        return false;
    }
    if (rows.empty())
        return false;
    row.values = std::move(rows.front());
    return true;
}

// A bookmark is the row's id plus one, as a Double: id 0 is bookmark 1.0. A value that does not
// convert to a number gives -1, which callers treat as no row.
int bookmarkId(const QVariant& bookmark)
{
    bool ok = false;
    const double d = bookmark.toDouble(&ok);
    return ok ? int(d) - 1 : -1;
}

} // namespace

std::shared_ptr<Recordset> Recordset::open(const std::shared_ptr<Database>& db, const QString& source,
                                           const RecordsetOptions& options, const QVariantList& parameters,
                                           Error* error)
{
    return open(std::make_shared<DatabaseRowSource>(db, source, options.dialect(), parameters), options, error);
}

std::shared_ptr<Recordset> Recordset::open(std::shared_ptr<RowSource> source, const RecordsetOptions& options,
                                           Error* error)
{
    auto store = std::make_shared<RowStore>(std::move(source));
    Error e;
    // A failed load yields a null recordset, and the reason reaches the caller only through
    // `error`, which may be null.
    if (!store->load(e)) {
        if (error)
            *error = e;
        return nullptr;
    }
    std::shared_ptr<Recordset> rs(new Recordset(store, options));
    // The constructor leaves the view unbuilt; this fills it and stands on the first row, or at -1
    // when there is none.
    rs->resetView(0);
    return rs;
}

Recordset::Recordset(std::shared_ptr<RowStore> store, const RecordsetOptions& options)
    : store_(std::move(store))
    , view_(std::make_unique<RecordsetView>(store_.get()))
    , options_(options)
{
    // The store may outlive this recordset when a clone holds it too, so Close, Requery and the
    // destructor take the listener off again before letting go.
    store_->addListener(this);
}

Recordset::~Recordset()
{
    if (store_)
        store_->removeListener(this);
}

ObjectStateEnum Recordset::State() const
{
    return isOpen() ? ObjectStateEnum::Open : ObjectStateEnum::Closed;
}

void Recordset::Close()
{
    if (!isOpen())
        return;
    // A pending edit is dropped here under ADO as well, where a move would have saved it.
    finishEdit();
    store_->removeListener(this);
    store_.reset();
    // A view over no store takes the old one's place, so view_ is not null on a closed recordset.
    view_ = std::make_unique<RecordsetView>(nullptr);
    notifyRecordset(EventReasonEnum::Close);
}

// ---- errors and checks ----

bool Recordset::fail(int number, const QString& text) const
{
    // Returning false lets callers write `return fail(...)` or `condition || fail(...)`. The error
    // stays until succeed clears it or another replaces it.
    error_ = {number, text.isEmpty() ? errorText(number) : text};
    return false;
}

bool Recordset::succeed() const
{
    error_ = {};
    return true;
}

bool Recordset::requireOpen() const
{
    return isOpen() || fail(err::ObjectNotSet, {});
}

bool Recordset::requireCurrent() const
{
    if (!requireOpen())
        return false;
    // Tested before the position, because currentId also gives -1 on a deleted row and the caller
    // would get NoCurrentRecord instead of RecordDeleted.
    if (deletedHere_)
        return fail(err::RecordDeleted, {});
    return currentId() >= 0 || fail(err::NoCurrentRecord, {});
}

bool Recordset::requireUpdatable() const
{
    if (!requireOpen())
        return false;
    return !options_.readOnly() || fail(err::ReadOnly, {});
}

// The store id of the row under the cursor, or -1 when closed, on a deleted row, before the first
// row (position -1) or after the last (position equal to the count). Ids belong to the store and
// stay put; positions belong to this view and shift with filter, sort and deletions.
int Recordset::currentId() const
{
    if (!isOpen() || deletedHere_ || view_->position < 0 || view_->position >= view_->count())
        return -1;
    return view_->idAt(view_->position);
}

// ---- fields ----

int Recordset::fieldCount() const
{
    return isOpen() ? store_->fieldCount() : 0;
}

const FieldInfo& Recordset::fieldInfo(int column) const
{
    // Checks nothing itself: the recordset must be open and the column in range, as setValue makes
    // sure before it asks.
    return store_->fields().at(column);
}

int Recordset::fieldIndex(const QString& name) const
{
    return isOpen() ? store_->fieldIndex(name) : -1;
}

QVariant Recordset::value(int column) const
{
    if (!requireOpen())
        return {};
    if (column < 0 || column >= fieldCount()) {
        fail(err::FieldNotFound, {});
        return {};
    }
    // During an edit or AddNew the caller reads back its own unsaved values. The new row has no
    // place in the view yet, so the check for a current row must not come first.
    if (editMode_ != EditModeEnum::None) {
        succeed();
        return buffer_.value(column);
    }
    if (!requireCurrent())
        return {};
    succeed();
    return store_->row(currentId()).values.value(column);
}

QVariant Recordset::value(const QString& name) const
{
    return value(fieldIndex(name));
}

// Reads a row of the view without moving the cursor or touching the last error; a bad index gives
// an empty value. The row being edited shows the buffer, while the other rows, and all rows during
// AddNew, show what the store holds.
QVariant Recordset::value(int index, int column) const
{
    if (!isOpen() || index < 0 || index >= view_->count() || column < 0 || column >= fieldCount())
        return {};
    if (editMode_ == EditModeEnum::InProgress && index == view_->position && !deletedHere_)
        return buffer_.value(column);
    return store_->row(view_->idAt(index)).values.value(column);
}

bool Recordset::setValue(const QString& name, const QVariant& value)
{
    return setValue(fieldIndex(name), value);
}

bool Recordset::setValue(int column, const QVariant& value)
{
    if (!requireUpdatable())
        return false;
    if (column < 0 || column >= fieldCount())
        return fail(err::FieldNotFound, {});
    if (!fieldInfo(column).updatable())
        return fail(err::FieldNotUpdatable, {});
    if (editMode_ == EditModeEnum::None) {
        // ADO starts an edit on assignment; DAO wants Edit or AddNew first.
        if (options_.api == Api::Dao)
            return fail(err::UpdateWithoutEdit, {});
        if (!beginEdit(EditModeEnum::InProgress))
            return false;
    }
    Error e;
    const FieldInfo& f = fieldInfo(column);
    QVariant converted = value;
    if (f.typeKnown) {
        // The value goes to its stored form and back, so the buffer holds what the column would
        // keep and not what was passed in. A value that does not fit is refused before the buffer
        // changes.
        const QVariant stored = toStorage(value, f.type, f.size, &e);
        if (e)
            return fail(e.number, e.description);
        converted = fromStorage(stored, f.type);
    } else if (vb::isEmpty(value)) {
        converted = QVariant();
    }
    buffer_[column] = converted;
    // Marks an assignment, not a difference: setting a field to the value it already has still
    // makes writeEdit write the row.
    changed_[column] = true;
    return succeed();
}

QVariant Recordset::OriginalValue(int column) const
{
    if (!requireCurrent() || column < 0 || column >= fieldCount())
        return {};
    // The values as last read from or written to the source; edits waiting in batch mode do not
    // show here.
    return store_->row(currentId()).original.value(column);
}

QVariant Recordset::UnderlyingValue(int column)
{
    if (!requireCurrent() || column < 0 || column >= fieldCount())
        return {};
    // Works on a copy, so the row in the store keeps its values. When the source no longer has the
    // row, the result is empty with no new error set.
    RowChange row = changeOf(currentId());
    Error e;
    if (!store_->source()->readRow(store_->fields(), row, e)) {
        if (e)
            fail(e.number, e.description);
        return {};
    }
    return row.values.value(column);
}

// ---- position ----

bool Recordset::isBOF() const
{
    if (!isOpen())
        return true;
    // An empty recordset is at BOF and EOF at once. On a just deleted row both are false, so a
    // loop that deletes and then calls MoveNext does not stop early.
    return !deletedHere_ && (view_->count() == 0 || view_->position < 0);
}

bool Recordset::isEOF() const
{
    if (!isOpen())
        return true;
    return !deletedHere_ && (view_->count() == 0 || view_->position >= view_->count());
}

int Recordset::viewCount() const
{
    return isOpen() ? view_->count() : 0;
}

int Recordset::currentIndex() const
{
    return isOpen() ? view_->position : -1;
}

bool Recordset::setCurrentIndex(int index)
{
    if (!requireOpen())
        return false;
    if (index < 0 || index >= view_->count())
        return fail(err::InvalidArgument, {});
    return moveTo(index, EventReasonEnum::Move);
}

QVariant Recordset::bookmarkAt(int index) const
{
    if (!isOpen() || index < 0 || index >= view_->count())
        return {};
    return double(view_->idAt(index) + 1);
}

int Recordset::indexOfBookmark(const QVariant& bookmark) const
{
    // -1 also for a row that exists in the store but is not in this view, for example one filtered
    // out.
    return isValidBookmark(bookmark) ? view_->indexOf(bookmarkId(bookmark)) : -1;
}

// False means that ADO's save failed. Callers give up then, so the cursor stays on the row and the
// buffer keeps the values for another try.
bool Recordset::leaveRow()
{
    if (editMode_ == EditModeEnum::None)
        return true;
    // ADO saves a pending edit when the cursor moves on; DAO drops it.
    if (options_.api == Api::Ado)
        return Update();
    finishEdit();
    return true;
}

bool Recordset::moveTo(int index, EventReasonEnum reason)
{
    if (!requireOpen() || !leaveRow())
        return false;
    placeAt(index);
    notifyMove(reason);
    return succeed();
}

void Recordset::placeAt(int index)
{
    // With 5 rows the position runs from -1 to 5: a target of -3 ends at BOF and one of 9 at EOF.
    view_->position = std::clamp(index, -1, view_->count());
    deletedHere_ = false;
    noteReached();
}

void Recordset::noteReached()
{
    // The highest number of rows visited so far, which DAO reports as RecordCount. Position 0
    // counts 1; with 5 rows, EOF counts 5 and not 6.
    reached_ = std::max(reached_, std::min(view_->position + 1, view_->count()));
}

bool Recordset::MoveFirst()
{
    if (!requireOpen())
        return false;
    // A forward-only cursor cannot go back: ADO runs the query again, DAO refuses.
    if (options_.forwardOnly()) {
        if (options_.api == Api::Dao)
            return fail(err::NotSupported, {});
        // leaveRow has to come first: Requery drops a pending edit, where ADO must save it.
        if (!leaveRow() || !Requery())
            return false;
    }
    return moveTo(view_->count() > 0 ? 0 : -1, EventReasonEnum::MoveFirst);
}

bool Recordset::MoveLast()
{
    if (!requireOpen())
        return false;
    if (options_.forwardOnly())
        return fail(err::NotSupported, {});
    return moveTo(view_->count() > 0 ? view_->count() - 1 : -1, EventReasonEnum::MoveLast);
}

bool Recordset::MoveNext()
{
    if (!requireOpen())
        return false;
    if (isEOF())
        return fail(err::NoCurrentRecord, {});
    // After a delete the following row has already slid into the current position. With row 2 of 0
    // to 4 deleted, position 2 holds the former row 3, and adding one would skip it.
    return moveTo(deletedHere_ ? view_->position : view_->position + 1, EventReasonEnum::MoveNext);
}

bool Recordset::MovePrevious()
{
    if (!requireOpen())
        return false;
    if (options_.forwardOnly())
        return fail(err::NotSupported, {});
    if (isBOF())
        return fail(err::NoCurrentRecord, {});
    return moveTo(view_->position - 1, EventReasonEnum::MovePrevious);
}

bool Recordset::Move(int rows)
{
    if (!requireOpen())
        return false;
    // Move(0) needs no current row, and through moveTo it still settles a pending edit.
    if (rows != 0 && currentId() < 0 && !deletedHere_)
        return fail(err::NoCurrentRecord, {});
    if (rows < 0 && options_.forwardOnly())
        return fail(err::NotSupported, {});
    return moveTo(view_->position + rows, EventReasonEnum::Move);
}

bool Recordset::Move(int rows, const QVariant& start)
{
    if (!requireOpen())
        return false;
    const int from = indexOfBookmark(start);
    if (from < 0)
        return fail(err::InvalidBookmark, {});
    return moveTo(from + rows, EventReasonEnum::Move);
}

bool Recordset::Move(int rows, BookmarkEnum start)
{
    if (!requireOpen())
        return false;
    switch (start) {
    // Counted from index 0, so the offset is itself the index; from the last of 5 rows an offset
    // of -1 gives index 3.
    case BookmarkEnum::First: return moveTo(rows, EventReasonEnum::Move);
    case BookmarkEnum::Last: return moveTo(view_->count() - 1 + rows, EventReasonEnum::Move);
    case BookmarkEnum::Current: break;
    }
    return Move(rows);
}

// DAO counts from 0 and gives -1 when there is no current row. ADO counts from 1 and uses -2 for
// BOF, -3 for EOF and -1 for a deleted row. BOF is asked first, so an empty or closed ADO
// recordset gives -2.
int Recordset::AbsolutePosition() const
{
    if (options_.api == Api::Dao)
        return currentId() >= 0 ? view_->position : -1;
    if (isBOF())
        return -2;
    if (isEOF())
        return -3;
    return currentId() >= 0 ? view_->position + 1 : -1;
}

bool Recordset::setAbsolutePosition(int position)
{
    if (!requireOpen())
        return false;
    // ADO's position 1 and DAO's position 0 are the same first row.
    const int index = options_.api == Api::Dao ? position : position - 1;
    if (index < 0 || index >= view_->count())
        return fail(err::InvalidArgument, {});
    return moveTo(index, EventReasonEnum::Move);
}

int Recordset::RecordCount() const
{
    if (!isOpen())
        return -1;
    if (options_.api == Api::Ado)
        return options_.forwardOnly() ? -1 : view_->count();
    if (options_.daoType == RecordsetTypeEnum::Table)
        return view_->count();
    // Other DAO types count just the rows visited since the view was last reset: 1 after opening a
    // recordset with rows, and the full number once MoveLast has run.
    return reached_;
}

QVariant Recordset::Bookmark() const
{
    if (!requireCurrent())
        return {};
    succeed();
    return double(currentId() + 1);
}

bool Recordset::isValidBookmark(const QVariant& bookmark) const
{
    return isOpen() && bookmark.isValid() && store_->isValidRow(bookmarkId(bookmark));
}

bool Recordset::setBookmark(const QVariant& bookmark)
{
    if (!requireOpen())
        return false;
    const int index = indexOfBookmark(bookmark);
    if (index < 0)
        return fail(err::InvalidBookmark, {});
    return moveTo(index, EventReasonEnum::Move);
}

QVariant Recordset::LastModified() const
{
    // lastModified_ is -1 until a row is written, and again after Requery, whose rows may carry
    // other ids.
    if (!isOpen() || !store_->isValidRow(lastModified_)) {
        fail(err::NoCurrentRecord, {});
        return {};
    }
    return double(lastModified_ + 1);
}

// ---- views ----

void Recordset::resetView(int newIndex)
{
    Error e;
    view_->rebuild(e);
    // A failed rebuild is left in error_ and the reset goes on; a caller that wants to report it
    // must look before calling succeed.
    if (e)
        error_ = e;
    view_->position = view_->count() > 0 ? std::clamp(newIndex, 0, view_->count()) : -1;
    deletedHere_ = false;
    // Rows visited are counted afresh for the new view. Position and flags are in place before the
    // signals go out, so a slot that reads the recordset sees the new state.
    reached_ = 0;
    noteReached();
    emit viewReset();
    notifyMove(EventReasonEnum::Move);
}

QVariant Recordset::Filter() const
{
    return isOpen() ? view_->filter() : QVariant(int(FilterGroupEnum::None));
}

bool Recordset::setFilter(const QVariant& filter)
{
    if (!requireOpen() || !leaveRow())
        return false;
    Error e;
    // The type of the value decides: text is a criteria string, a list holds bookmarks, and other
    // values are taken as the number of a filter group.
    if (filter.metaType().id() == QMetaType::QString) {
        if (!view_->setCriteria(filter.toString(), options_.dialect(), e))
            return fail(e.number, e.description);
    } else if (filter.metaType().id() == QMetaType::QVariantList) {
        QSet<int> ids;
        for (const QVariant& b : filter.toList())
            ids.insert(bookmarkId(b));
        view_->setBookmarks(ids);
    } else {
        return setFilter(FilterGroupEnum(filter.toInt()));
    }
    resetView(0);
    notifyRecordset(EventReasonEnum::Move);
    // resetView may have left an error from the rebuild, which succeed would wipe out.
    return error_ ? false : succeed();
}

bool Recordset::setFilter(FilterGroupEnum group)
{
    if (!requireOpen() || !leaveRow())
        return false;
    view_->setGroup(group);
    resetView(0);
    return succeed();
}

QString Recordset::Sort() const
{
    return isOpen() ? view_->sort() : QString();
}

bool Recordset::setSort(const QString& sort)
{
    if (!requireOpen() || !leaveRow())
        return false;
    Error e;
    // A sort that is refused returns before the reset, so the cursor stays where it is.
    if (!view_->setSort(sort, e))
        return fail(e.number, e.description);
    resetView(0);
    return succeed();
}

// ---- clones and reloading ----

std::shared_ptr<Recordset> Recordset::Clone(LockTypeEnum lockType)
{
    if (!requireOpen())
        return nullptr;
    RecordsetOptions options = options_;
    if (lockType != LockTypeEnum::Unspecified)
        options.lockType = lockType;
    // Both recordsets now use one store, so a bookmark taken in one finds the same row in the
    // other and writes show in both. The clone gets a new view and starts on its own first row.
    std::shared_ptr<Recordset> clone(new Recordset(store_, options));
    clone->dynamicProperties_ = dynamicProperties_;
    clone->resetView(0);
    succeed();
    return clone;
}

bool Recordset::Requery()
{
    if (!requireOpen())
        return false;
    finishEdit();
    // Rows that nothing but this recordset has changed since they were read are kept, and the
    // rows it wrote read again alone, where that gives what a load would. Clones share the
    // store and keep its rows: a shared store is left as it is and a new one made.
    std::shared_ptr<RowStore> fresh;
    if (store_.use_count() == 1 && store_->requeryInPlace())
        fresh = store_;
    else
        fresh = store_->reloadedWithoutQuery();
    Error e;
    if (!fresh) {
        fresh = std::make_shared<RowStore>(store_->sharedSource());
        // Nothing has been exchanged yet, so after a failed load the recordset goes on with its
        // old rows.
        if (!fresh->load(e))
            return fail(e.number, e.description);
    }
    // `fresh` can be the very store in use; taking the listener off before adding it keeps it
    // registered once in that case too.
    store_->removeListener(this);
    store_ = fresh;
    store_->addListener(this);
    view_->setStore(store_.get());
    if (view_->filter().metaType().id() == QMetaType::QVariantList)
        view_->setGroup(FilterGroupEnum::None);   // bookmarks of the old rows mean nothing now
    lastModified_ = -1;
    resetView(0);
    notifyRecordset(EventReasonEnum::Requery);
    return succeed();
}

bool Recordset::Resync(AffectEnum affect)
{
    if (!requireOpen())
        return false;
    finishEdit();
    const QString command = DynamicProperty(QStringLiteral("Resync Command")).toString().trimmed();
    for (int id : rowsAffected(affect)) {
        RowChange row = changeOf(id);
        Error e;
        // Without a resync command the source reads the row by itself. Either way, false without
        // an error means the row is gone, and it leaves the store; an error ends the loop, with
        // the rows before it already refreshed.
        const bool found = command.isEmpty() ? store_->source()->readRow(store_->fields(), row, e)
                                             : resyncByCommand(*store_, options_.uniqueTable, command, row, e);
        if (!found) {
            if (e)
                return fail(e.number, e.description);
            store_->remove(id);
            continue;
        }
        // What was read becomes the new original, and the row's pending change is given up. This
        // is set before setValues, so whoever is told of the change finds the row already settled.
        store_->row(id).original = row.values;
        store_->row(id).pending = RowStatus::Unchanged;
        store_->setValues(id, row.values);
    }
    notifyRecordset(EventReasonEnum::Resynch);
    return succeed();
}

std::vector<int> Recordset::rowsAffected(AffectEnum affect) const
{
    std::vector<int> ids;
    if (affect == AffectEnum::Current) {
        if (currentId() >= 0)
            ids.push_back(currentId());
        return ids;
    }
    if (affect == AffectEnum::Group) {
        for (int i = 0; i < view_->count(); ++i)
            ids.push_back(view_->idAt(i));
        return ids;
    }
    // Rows deleted in batch mode are gone from view but still have to reach the database, so they
    // are included while their deletion is pending. Other deleted rows are left out.
    for (int id = 0; id < store_->rowCount(); ++id) {
        if (!store_->row(id).deleted || store_->row(id).pending == RowStatus::Deleted)
            ids.push_back(id);
    }
    return ids;
}

// ---- searching ----

int Recordset::searchView(const QString& criteria, int from, int step)
{
    RowSearch search(*store_, *view_, options_.dialect());
    // -2 stands for bad criteria, with the reason in error_, as opposed to -1 for no match.
    // Callers must test for it before they take a negative result as not found.
    if (!search.prepare(criteria, error_))
        return -2;
    return search.next(from, step, error_);
}

bool Recordset::Find(const QString& criteria, int skipRecords, SearchDirectionEnum direction, const QVariant& start)
{
    if (!requireOpen() || !leaveRow())
        return false;
    int from = view_->position;
    if (start.isValid()) {
        from = indexOfBookmark(start);
        if (from < 0)
            return fail(err::InvalidBookmark, {});
    } else if (currentId() < 0 && !deletedHere_) {
        return fail(err::NoCurrentRecord, {});
    }
    const int step = direction == SearchDirectionEnum::Backward ? -1 : 1;
    // From position 3, skipping 1 starts at 4 going forward and at 2 going backward; skipping 0
    // lets the current row match.
    from += step * skipRecords;
    const int found = searchView(criteria, from, step);
    if (found == -2)
        return false;
    // A search without a match ends at EOF going forward and at BOF going backward, unlike the DAO
    // searches in findFrom, which stay where they are.
    moveTo(found >= 0 ? found : (step > 0 ? view_->count() : -1), EventReasonEnum::Move);
    return succeed();
}

bool Recordset::FindKey(const QString& column, const QVariant& value)
{
    if (!requireOpen() || !leaveRow())
        return false;
    RowSearch search(*store_, *view_, options_.dialect());
    // Looks for a value in one column, from the first row down and without a criteria string. A
    // failed prepare becomes -2, as in searchView.
    const int found = search.prepareKey(column, value, error_) ? search.next(0, 1, error_) : -2;
    if (found == -2)
        return false;
    noMatch_ = found < 0;
    // No match leaves the cursor at EOF and noMatch_ set.
    moveTo(found >= 0 ? found : view_->count(), EventReasonEnum::Move);
    return succeed();
}

bool Recordset::findFrom(const QString& criteria, int from, int step)
{
    if (!requireOpen() || !leaveRow())
        return false;
    const int found = searchView(criteria, from, step);
    if (found == -2)
        return false;
    // Set only after a search that ran: with bad criteria the earlier result stands. Without a
    // match the cursor does not move, though leaveRow has already settled a pending edit.
    noMatch_ = found < 0;
    if (found >= 0)
        moveTo(found, EventReasonEnum::Move);
    return succeed();
}

bool Recordset::FindFirst(const QString& criteria)
{
    return findFrom(criteria, 0, 1);
}

bool Recordset::FindLast(const QString& criteria)
{
    return findFrom(criteria, viewCount() - 1, -1);
}

bool Recordset::FindNext(const QString& criteria)
{
    // Begins one past the current row, so that repeated calls advance and do not find the same row
    // again.
    return findFrom(criteria, currentIndex() + 1, 1);
}

bool Recordset::FindPrevious(const QString& criteria)
{
    return findFrom(criteria, currentIndex() - 1, -1);
}

bool Recordset::setIndex(const QString& indexName)
{
    if (!requireOpen() || !leaveRow())
        return false;
    QString sort;
    Error e;
    // An index is applied as a sort of the view, which is what Seek then bisects. An empty name
    // leaves `sort` empty and so removes the order.
    if (!indexName.isEmpty() && !store_->source()->indexOrder(store_->fields(), indexName, sort, e))
        return fail(e.number, e.description);
    if (!view_->setSort(sort, e))
        return fail(e.number, e.description);
    // Kept only once the sort is accepted, so a failed call leaves the former index in use.
    index_ = indexName;
    resetView(0);
    return succeed();
}

// Compares the row at `index` with the key values on the index's leading fields.
int Recordset::compareWithKeys(int index, const QVariantList& keys) const
{
    const auto& order = view_->sortOrder().keys();
    // Fewer keys than index fields compare on the leading ones alone: key 5 is level with both (5,
    // 1) and (5, 2). Surplus keys are ignored.
    for (int k = 0; k < keys.size() && k < int(order.size()); ++k) {
        const int r = compareValues(value(index, order[k].column), keys[k]);
        // Turned round for a descending field, so that results rise along the view whichever way
        // the field is sorted, as the bisection in Seek requires.
        if (r != 0)
            return order[k].descending ? -r : r;
    }
    return 0;
}

bool Recordset::Seek(const QString& comparison, const QVariantList& keys)
{
    if (!requireOpen() || !leaveRow())
        return false;
    if (index_.isEmpty())
        return fail(err::InvalidOperation, QStringLiteral("Operation invalid without a current index."));
    const QString op = comparison.trimmed();
    const bool backward = op == u"<" || op == u"<=";
    // Rows are in index order: find the boundary by bisection.
    auto before = [&](int i) {
        const int r = compareWithKeys(i, keys);
        return op == u">" || op == u"<=" ? r <= 0 : r < 0;
    };
    const auto rows = std::views::iota(0, view_->count());
    // With rows 10, 20, 20, 30 and key 20, the boundary is index 1 for "=", ">=" and "<", and
    // index 3 for ">" and "<=".
    const int boundary = int(std::ranges::partition_point(rows, before) - rows.begin());
    // The backward comparisons want the last row before the boundary: in that example "<" finds
    // index 0 and "<=" index 2, while "=" and ">=" find 1 and ">" finds 3.
    int found = backward ? boundary - 1 : boundary;
    // "=" alone needs this second look, because the boundary may be the next larger row: key 25
    // would stop at 30.
    if (found < 0 || found >= view_->count() || (op == u"=" && compareWithKeys(found, keys) != 0))
        found = -1;
    noMatch_ = found < 0;
    if (found >= 0)
        moveTo(found, EventReasonEnum::Move);
    return succeed();
}

// ---- bulk reads ----

QList<QVariantList> Recordset::GetRows(int rows, const QVariant& start, const QVariantList& fieldList)
{
    QList<QVariantList> result;
    if (!requireOpen())
        return result;
    int from = view_->position;
    if (start.isValid() && (from = indexOfBookmark(start)) < 0) {
        fail(err::InvalidBookmark, {});
        return result;
    }
    QList<int> columns;
    for (const QVariant& f : fieldList) {
        // Columns come by name or by number, and are all checked before a value is read, so a
        // wrong one leaves the cursor in place.
        const int c = f.metaType().id() == QMetaType::QString ? fieldIndex(f.toString()) : f.toInt();
        if (c < 0 || c >= fieldCount()) {
            fail(err::FieldNotFound, {});
            return result;
        }
        columns << c;
    }
    if (columns.isEmpty()) {
        for (int c = 0; c < fieldCount(); ++c)
            columns << c;
    }
    // One list per column, each holding that column's values row by row: result[1][0] is the
    // second column of the first row read.
    result.resize(columns.size());
    int index = std::max(from, 0);
    for (; index < view_->count() && (rows < 0 || index - from < rows); ++index) {
        for (int k = 0; k < columns.size(); ++k)
            result[k] << value(index, columns[k]);
    }
    // The cursor ends just past the last row read, so the next call goes on from there. Because
    // moveTo runs after the reading, a row being edited was read from the buffer.
    moveTo(index, EventReasonEnum::Move);
    return result;
}

QList<QVariantList> Recordset::RowLists()
{
    QList<QVariantList> result;
    // Reads from the current row, not from the first, and leaves the cursor at EOF. It really
    // moves, so MoveComplete is raised for the rows passed.
    for (; !isEOF(); MoveNext()) {
        QVariantList row;
        for (int c = 0; c < fieldCount(); ++c)
            row << value(c);
        result << row;
    }
    return result;
}

QString Recordset::GetString(int numRows, const QString& columnDelimiter, const QString& rowDelimiter,
                             const QString& nullExpr)
{
    QString text;
    if (!requireOpen())
        return text;
    int index = std::max(view_->position, 0);
    const int from = index;
    for (; index < view_->count() && (numRows < 0 || index - from < numRows); ++index) {
        for (int c = 0; c < fieldCount(); ++c) {
            const QVariant v = value(index, c);
            text += vb::isNull(v) ? nullExpr : textOf(v);
            // The row delimiter follows the last row too: two rows of two columns with ";" and "|"
            // give "1;2|3;4|".
            text += c + 1 < fieldCount() ? columnDelimiter : rowDelimiter;
        }
    }
    moveTo(index, EventReasonEnum::Move);
    return text;
}

// ---- editing ----

void Recordset::setLockType(LockTypeEnum lockType)
{
    options_.lockType = lockType;
}

bool Recordset::beginEdit(EditModeEnum mode)
{
    if (!requireUpdatable())
        return false;
    if (mode == EditModeEnum::InProgress) {
        if (!requireCurrent())
            return false;
        // Pessimistic locking takes the row when its edit begins. SQLite locks whole files,
        // and every user in this process shares one connection, so a held lock would stop no
        // one here and everyone elsewhere: instead the row must still be as read, so that a
        // change made meanwhile is refused now (3197), not at Update (which checks again).
        Error e;
        if (options_.lockType == LockTypeEnum::Pessimistic
            && !store_->source()->checkRow(store_->fields(), changeOf(currentId()), options_.uniqueTable, e))
            return fail(e.number, e.description);
        // The checks are behind us, so a refusal leaves no half-begun edit. editId_ keeps the row
        // by its id, since its position may shift while the edit is open.
        buffer_ = store_->row(currentId()).values;
        editId_ = currentId();
    } else {
        // A new row starts with empty values and has no id until it is written. The position is
        // remembered for CancelUpdate and for DAO, which returns to it after Update.
        buffer_ = QVariantList(fieldCount());
        editId_ = -1;
        indexBeforeAdd_ = view_->position;
    }
    changed_.assign(fieldCount(), false);
    editMode_ = mode;
    return succeed();
}

// Ends an edit without writing it or moving the cursor. It empties the buffer, so whoever still
// needs the values must copy them first.
void Recordset::finishEdit()
{
    editMode_ = EditModeEnum::None;
    editId_ = -1;
    buffer_.clear();
    changed_.clear();
}

bool Recordset::AddNew()
{
    // An edit or AddNew already under way is saved under ADO and dropped under DAO before the new
    // row starts.
    if (!requireUpdatable() || !leaveRow())
        return false;
    if (!beginEdit(EditModeEnum::Add))
        return false;
    notifyRecord(EventReasonEnum::AddNew, 1);
    return succeed();
}

bool Recordset::AddNew(const QStringList& fieldList, const QVariantList& values)
{
    if (fieldList.size() != values.size())
        return fail(err::InvalidArgument, {});
    if (!AddNew())
        return false;
    for (int i = 0; i < fieldList.size(); ++i) {
        if (!setValue(fieldList[i], values[i])) {
            // CancelUpdate ends in succeed, which clears error_, so the reason is put aside and
            // reported again.
            const Error e = error_;
            CancelUpdate();
            return fail(e.number, e.description);
        }
    }
    // If the source refuses the row, the AddNew stays open with its values, and can be corrected
    // or cancelled.
    return Update();
}

bool Recordset::Edit()
{
    if (!leaveRow())
        return false;
    return beginEdit(EditModeEnum::InProgress);
}

bool Recordset::Update(const QStringList& fieldList, const QVariantList& values)
{
    if (fieldList.size() != values.size())
        return fail(err::InvalidArgument, {});
    for (int i = 0; i < fieldList.size(); ++i) {
        // Values set before a refused one stay in the buffer and the edit stays open; the AddNew
        // with lists cancels instead.
        if (!setValue(fieldList[i], values[i]))
            return false;
    }
    return Update();
}

bool Recordset::Update()
{
    if (!requireOpen())
        return false;
    switch (editMode_) {
    case EditModeEnum::Add:
        return writeAdd();
    case EditModeEnum::InProgress:
        return writeEdit();
    default:
        break;
    }
    // ADO's Update with nothing pending is harmless; DAO refuses it.
    return options_.api == Api::Ado ? succeed() : fail(err::UpdateWithoutEdit, {});
}

RowChange Recordset::changeOf(int id) const
{
    const StoredRow& row = store_->row(id);
    RowChange change;
    change.values = row.values;
    change.original = row.original;
    change.changed.resize(row.values.size());
    // For a row not yet in the database, the columns that hold something count as changed. For
    // other rows it is a real comparison with the original: 5 set to 7 and back to 5 is no change.
    for (int c = 0; c < row.values.size(); ++c)
        change.changed[c] = row.pending == RowStatus::New ? !vb::isNull(row.values[c])
                                                          : !sameValue(row.values[c], row.original[c]);
    return change;
}

bool Recordset::writeAdd()
{
    int id = -1;
    if (options_.batch()) {
        id = store_->append(buffer_, RowStatus::New);
    } else {
        RowChange row{buffer_, QVariantList(fieldCount()), changed_};
        Error e;
        // Ids run from 0 to rowCount() - 1, so the count is the next free id, meant for the row
        // about to be appended. A refusal leaves the AddNew open.
        if (!store_->writeBack(store_->rowCount(), [&] { return store_->source()->insertRow(store_->fields(), row, options_.uniqueTable, e); }))
            return fail(e.number, e.description);
        // Uses row.values and not the buffer, because the source may have filled in columns, such
        // as an autonumber.
        id = store_->append(row.values, RowStatus::Unchanged);
    }
    lastModified_ = id;
    const int before = indexBeforeAdd_;
    finishEdit();
    // ADO stands on the new row; DAO keeps the row that was current before AddNew.
    placeAt(options_.api == Api::Ado ? view_->indexOf(id) : before);
    notifyRecord(EventReasonEnum::Update, 1);
    notifyMove(EventReasonEnum::Move);
    return succeed();
}

bool Recordset::writeEdit()
{
    const int id = editId_;
    // An edit in which no field was assigned ends without a write, an event or a change to
    // LastModified.
    if (std::none_of(changed_.begin(), changed_.end(), [](bool b) { return b; })) {
        finishEdit();
        return succeed();
    }
    StoredRow& stored = store_->row(id);
    if (options_.batch()) {
        // A row still marked New keeps that mark, since UpdateBatch has to insert it, and there is
        // no stored row to update.
        if (stored.pending != RowStatus::New)
            stored.pending = RowStatus::Modified;
    } else {
        RowChange row{buffer_, stored.original, changed_};
        Error e;
        if (!store_->writeBack(id, [&] { return store_->source()->updateRow(store_->fields(), row, options_.uniqueTable, e); }))
            return fail(e.number, e.description);
        buffer_ = row.values;
        // What was written is what the next write will be checked against; with the old original
        // kept, a second edit would be refused as someone else's change.
        stored.original = row.values;
    }
    // finishEdit empties the buffer, hence the copy. It runs before setValues so that a reader
    // told of the change gets the stored row and not an edit in progress.
    const QVariantList values = buffer_;
    finishEdit();
    store_->setValues(id, values);
    lastModified_ = id;
    notifyRecord(EventReasonEnum::Update, 1);
    return succeed();
}

bool Recordset::CancelUpdate()
{
    if (!requireOpen())
        return false;
    if (editMode_ == EditModeEnum::None)
        return options_.api == Api::Ado ? succeed() : fail(err::UpdateWithoutEdit, {});
    const bool adding = editMode_ == EditModeEnum::Add;
    finishEdit();
    // The cursor may have moved on while the new row was open, so it goes back to where AddNew
    // began.
    if (adding)
        placeAt(indexBeforeAdd_);
    notifyRecord(adding ? EventReasonEnum::UndoAddNew : EventReasonEnum::UndoUpdate, 1);
    return succeed();
}

bool Recordset::writeDelete(int id)
{
    StoredRow& stored = store_->row(id);
    if (options_.batch()) {
        // A new row that was not yet sent has nothing to delete in the database; marked Unchanged,
        // it is passed over by UpdateBatch.
        if (stored.pending != RowStatus::New)
            stored.pending = RowStatus::Deleted;
        else
            stored.pending = RowStatus::Unchanged;
    } else {
        Error e;
        // The row leaves the store only after the source has deleted it, so a refused delete keeps
        // it visible.
        if (!store_->writeBack(id, [&] { return store_->source()->deleteRow(store_->fields(), changeOf(id), options_.uniqueTable, e); }))
            return fail(e.number, e.description);
    }
    store_->remove(id);
    return true;
}

bool Recordset::Delete(AffectEnum affect)
{
    if (!requireUpdatable())
        return false;
    // Cancelling puts the cursor back on the row it stood on before AddNew, and deleting the
    // current row then means that one. An ordinary edit is simply dropped.
    if (editMode_ == EditModeEnum::Add)
        CancelUpdate();
    finishEdit();
    if (affect == AffectEnum::Current && !requireCurrent())
        return false;
    // Anything but Current means the rows in view, so rows hidden by a filter are spared. The ids
    // are collected beforehand because deleting shifts the positions.
    const std::vector<int> ids = rowsAffected(affect == AffectEnum::Current ? affect : AffectEnum::Group);
    for (int id : ids) {
        if (!writeDelete(id))
            return false;
    }
    notifyRecord(EventReasonEnum::Delete, int(ids.size()));
    return succeed();
}

bool Recordset::sendRow(int id, Error& error)
{
    StoredRow& stored = store_->row(id);
    RowChange row = changeOf(id);
    bool ok = true;
    switch (stored.pending) {
    case RowStatus::New:
        ok = store_->writeBack(id, [&] { return store_->source()->insertRow(store_->fields(), row, options_.uniqueTable, error); });
        break;
    case RowStatus::Modified:
        ok = store_->writeBack(id, [&] { return store_->source()->updateRow(store_->fields(), row, options_.uniqueTable, error); });
        break;
    case RowStatus::Deleted:
        ok = store_->writeBack(id, [&] { return store_->source()->deleteRow(store_->fields(), row, options_.uniqueTable, error); });
        break;
    case RowStatus::Unchanged:
        return true;
    }
    // A refused row is marked as a conflict and keeps its pending status, so a later UpdateBatch
    // sends it again. Success clears the mark.
    stored.conflict = !ok;
    if (!ok)
        return false;
    // Read before the status is reset, because a deleted row has no values to take over.
    const bool deleted = stored.pending == RowStatus::Deleted;
    stored.pending = RowStatus::Unchanged;
    if (!deleted) {
        // The source may have changed the values on the way, for instance by giving a number, so
        // the stored row and its original both take what came back.
        stored.original = row.values;
        store_->setValues(id, row.values);
    }
    return true;
}

bool Recordset::UpdateBatch(AffectEnum affect)
{
    if (!requireOpen() || !leaveRow())
        return false;
    Error first;
    for (int id : rowsAffected(affect)) {
        Error e;
        // A refused row does not stop the others; they are all tried, and the first error is the
        // one reported. Rows sent before or after it stay written.
        if (!sendRow(id, e) && !first)
            first = e;
    }
    notifyRecord(EventReasonEnum::Update, 0);
    return first ? fail(first.number, first.description) : succeed();
}

bool Recordset::cancelPending(int id)
{
    StoredRow& stored = store_->row(id);
    // Put aside because the row is already reset to Unchanged when the switch asks what to undo: a
    // new row goes away, a modified one gets its original values back, a deleted one returns.
    const RowStatus pending = stored.pending;
    stored.pending = RowStatus::Unchanged;
    stored.conflict = false;
    switch (pending) {
    case RowStatus::New:
        if (!stored.deleted)
            store_->remove(id);
        break;
    case RowStatus::Modified:
        store_->setValues(id, stored.original);
        break;
    case RowStatus::Deleted:
        store_->restore(id);
        break;
    case RowStatus::Unchanged:
        return false;
    }
    return true;
}

bool Recordset::CancelBatch(AffectEnum affect)
{
    if (!requireOpen())
        return false;
    finishEdit();
    for (int id : rowsAffected(affect))
        cancelPending(id);
    // Restored rows return to their places in the order.
    const int current = currentId();
    resetView(0);
    // resetView has gone to the first row, so the former one is looked up again by id. If it was a
    // new row that has just been cancelled, the cursor stays on the first.
    if (current >= 0 && view_->indexOf(current) >= 0)
        view_->position = view_->indexOf(current);
    notifyRecord(EventReasonEnum::UndoUpdate, 0);
    return succeed();
}

// ---- rows changed through any cursor of the store ----

void Recordset::rowAppended(int id)
{
    view_->append(id);
    emit viewRowInserted(view_->count() - 1);
}

void Recordset::rowRemoved(int id)
{
    const int index = view_->remove(id);
    if (index < 0)
        return;
    // Removing the current row leaves the position alone and raises deletedHere_, which
    // requireCurrent reports and MoveNext allows for. A row removed further up pulls the cursor
    // along: at position 4, removing index 1 makes it 3.
    if (index == view_->position && !deletedHere_)
        deletedHere_ = true;
    else if (index < view_->position)
        --view_->position;
    emit viewRowRemoved(index);
}

void Recordset::rowUpdated(int id)
{
    const int index = view_->indexOf(id);
    // A row this view does not show gives -1, and no signal is sent for it.
    if (index >= 0)
        emit viewRowChanged(index);
}

// ---- events ----

void Recordset::notifyMove(EventReasonEnum reason)
{
    // The slots get a pointer to a local variable that is gone once the signal returns, so they
    // must run directly and not keep it. What they write there is not read.
    EventStatusEnum status = EventStatusEnum::OK;
    emit MoveComplete(reason, &status);
}

void Recordset::notifyRecord(EventReasonEnum reason, int records)
{
    EventStatusEnum status = EventStatusEnum::OK;
    emit RecordChangeComplete(reason, records, &status);
}

void Recordset::notifyRecordset(EventReasonEnum reason)
{
    EventStatusEnum status = EventStatusEnum::OK;
    emit RecordsetChangeComplete(reason, &status);
}

} // namespace jet

namespace jet {
namespace {
// Written in lower case because it is compared with names already lowered.
const QString kUniqueTable = QStringLiteral("unique table");
}

QVariant Recordset::DynamicProperty(const QString& name) const
{
    const QString key = name.toLower();
    if (key == kUniqueTable)
        return options_.uniqueTable;
    return dynamicProperties_.value(key);
}

void Recordset::setDynamicProperty(const QString& name, const QVariant& value)
{
    const QString key = name.toLower();
    // Takes effect with the next write; a clone made earlier has its own copy of the options and
    // does not see it.
    if (key == kUniqueTable)
        options_.uniqueTable = value.toString();
    else
        dynamicProperties_.insert(key, value);
}

} // namespace jet
