/*
 * Holds the rows a source delivered, under ids that are positions in the row vector, and keeps the
 * reading order and per-column value indexes beside them. Deleted rows stay as tombstones, so an
 * id keeps its meaning until the next load. Edits update the indexes and then tell the listeners.
 * The source's generation number decides whether a requery can reuse the rows, read again just the
 * written ones, or must load everything.
 */
#include "platform/core/jet/recordset/RowStore.h"

#include "platform/core/currency/Currency.h"
#include "platform/core/jet/SchemaTypes.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

namespace jet {

// Null equals Null and nothing else. Values of one type compare exactly, so texts differing in
// case are different here; values of two types compare by index key, so an integer 5 equals a
// currency 5.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    if (a.metaType() == b.metaType())
        return a == b;
    return RowStore::indexKey(a) == RowStore::indexKey(b);
}

RowStore::RowStore(std::shared_ptr<RowSource> source)
    : source_(std::move(source))
{
}

bool RowStore::load(Error& error)
{
    // The source fills local lists, so a failed load leaves the rows and fields held so far
    // untouched.
    std::vector<FieldInfo> fields;
    std::vector<QVariantList> rows;
    if (!source_ || !source_->load(fields, rows, error))
        return false;
    fields_ = std::move(fields);
    fieldByName_.clear();
    // Running backwards lets the first of several columns with the same name win, because a later
    // insert replaces the earlier one.
    for (int i = int(fields_.size()) - 1; i >= 0; --i)
        fieldByName_.insert(fields_[i].name.toCaseFolded(), i);
    fieldByExactName_.clear();
    // Each exact spelling leads to that same first column: with Id, Name, ID both Id and ID give
    // 0.
    for (const FieldInfo& f : fields_)
        fieldByExactName_.insert(f.name, fieldByName_.value(f.name.toCaseFolded()));
    rows_.clear();
    rows_.reserve(rows.size());
    for (auto& values : rows) {
        StoredRow r;
        r.original = values;
        r.values = std::move(values);
        rows_.push_back(std::move(r));
    }
    order_.resize(rows_.size());
    std::iota(order_.begin(), order_.end(), 0);
    indexes_.clear();
    scanned_.clear();
    generation_ = source_->generation();
    return true;
}

// A source that cannot tell its generation leaves none stored here, so such a store is never
// current.
bool RowStore::isCurrent() const
{
    return generation_ && source_->generation() == generation_;
}

// True while the source has not moved since the last write noted here, meaning the listed written
// rows are all that can differ from the tables.
bool RowStore::canRefresh() const
{
    return refreshGeneration_ && source_->generation() == refreshGeneration_;
}

const RefreshPlan& RowStore::plan()
{
    if (!plan_)
        plan_ = source_->refreshPlan(fields_);
    return *plan_;
}

// Both flags describe the state before the write, because the write itself moves the generation.
// Afterwards the store is either current, or refreshable by reading the written rows again, or
// neither; in the last case the list is dropped and a full load is needed. A write to another
// table than the plan's, or one with side effects, ends in that last case.
void RowStore::noteWrite(int id, bool wasCurrent, bool couldRefresh)
{
    // Beyond this many rows to read again one by one, one load is the quicker way.
    constexpr size_t mostRowsReadAgain = 1000;
    const QString table = source_->lastWrittenTable();
    const auto now = source_->generation();
    generation_ = wasCurrent && !table.isEmpty() && source_->keepsOwnWrites() ? now : std::nullopt;
    if (!generation_ && couldRefresh && !table.isEmpty() && written_.size() < mostRowsReadAgain
        && sameName(plan().table(), table)) {
        refreshGeneration_ = now;
        written_.push_back(id);
    } else {
        refreshGeneration_.reset();
        written_.clear();
    }
}

// Returns false when a full load is needed. Up to the call of takeRowsReadAgain the work is done
// on local lists, so a false result leaves rows, order and indexes as they were. When the store is
// current nothing is read: deleted rows leave the order and the edit marks are cleared. Listeners
// are not told.
bool RowStore::requeryInPlace()
{
    const bool pending = std::any_of(rows_.begin(), rows_.end(),
                                     [](const StoredRow& r) { return r.pending != RowStatus::Unchanged; });
    const bool current = isCurrent();
    if (pending || (!current && (!canRefresh() || !plan().isValid())))
        return false;
    std::vector<bool> isWritten(rows_.size(), false);
    std::vector<int> written;
    // The same row may have been written several times; it is read again once.
    for (int id : written_) {
        if (!current && id < rowCount() && !isWritten[id]) {
            isWritten[id] = true;
            written.push_back(id);
        }
    }
    // The rows kept in their order; a row read again stands as -1 - its index in `fresh`.
    std::vector<int> sequence;
    sequence.reserve(order_.size() + 1);
    for (int id : order_) {
        if (!rows_[id].deleted && !isWritten[id])
            sequence.push_back(id);
    }
    std::vector<std::pair<int, QVariantList>> fresh;
    // The order of these tests matters: the check in memory comes before the reads from the
    // source, and placing needs the rows those reads deliver.
    if (!current && (!keptRowsInOrder(sequence) || !readWrittenRows(written, fresh) || !placeRows(sequence, fresh)))
        return false;
    takeRowsReadAgain(written, sequence, fresh);
    // What was written now counts as read, so the current values become the originals for later
    // change checks.
    for (StoredRow& row : rows_) {
        if (row.affected || row.conflict) {
            row.original = row.values;
            row.affected = row.conflict = false;
        }
    }
    order_ = std::move(sequence);
    written_.clear();
    refreshGeneration_.reset();
    generation_ = source_->generation();
    return true;
}

// The kept rows must stand strictly in the ORDER BY: with ties (or values compared otherwise
// than SQLite would), where a row goes among them is SQLite's choice, not provable here.
bool RowStore::keptRowsInOrder(const std::vector<int>& kept)
{
    if (orderChecked_)
        return true;
    for (size_t i = 1; i < kept.size(); ++i) {
        // Anything but -1 fails: a tie, a wrong order, or values the order cannot compare. A
        // passed check is not repeated, since placeRows inserts rows only where the strict order
        // holds.
        if (plan().order().compare(rows_[kept[i - 1]].values, rows_[kept[i]].values) != -1)
            return false;
    }
    orderChecked_ = true;
    return true;
}

// Each written row as the query shows it now (none when it no longer does).
bool RowStore::readWrittenRows(const std::vector<int>& written, std::vector<std::pair<int, QVariantList>>& rows)
{
    QSet<QString> keys;
    for (int id : written) {
        if (rows_[id].deleted)
            continue;
        QString key;
        for (int c : plan().keyColumns()) {
            // A Null in the key cannot locate a row, so the whole refresh is given up.
            const QVariant& v = rows_[id].values.at(c);
            if (!v.isValid() || v.isNull())
                return false;
            key += indexKey(v) + u'\x1f';
        }
        // Two written rows with one key would both be read as the same table row. Keys ignore
        // case, so A and a also count as equal here; that costs a full load, not a wrong result.
        if (keys.contains(key))
            return false;
        keys.insert(key);
        std::vector<QVariantList> read;
        Error error;
        // More than one row for a key cannot go back under a single id. The error stays local
        // because failing here just leads to a full load.
        if (!source_->readByKey(fields_, plan(), rows_[id].values, read, error) || read.size() > 1)
            return false;
        if (!read.empty())
            rows.emplace_back(id, std::move(read.front()));
    }
    return true;
}

// Puts each row read again between the kept rows by the ORDER BY; false on a tie.
bool RowStore::placeRows(std::vector<int>& sequence, const std::vector<std::pair<int, QVariantList>>& fresh) const
{
    // Uses plan_ directly, being const, so plan() must have been called before; requeryInPlace
    // does so on the way here.
    const LoadOrder& order = plan_->order();
    auto valuesOf = [&](int slot) -> const QVariantList& {
        // Negative slots point into the rows read again: -1 is fresh[0], -3 is fresh[2]. Id 0
        // therefore stays distinct from the first fresh row.
        return slot >= 0 ? rows_[slot].values : fresh[-1 - slot].second;
    };
    for (int f = 0; f < int(fresh.size()); ++f) {
        const QVariantList& values = fresh[f].second;
        // Finds the first slot not below the new row. Among 10, 20, 30 a 25 tests 20, then 30, and
        // lands at position 2.
        size_t lo = 0, hi = sequence.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            const auto r = order.compare(valuesOf(sequence[mid]), values);
            if (!r)
                return false;
            if (*r < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        // The bisection alone does not reject ties, so both neighbours must differ strictly. A
        // second 20 among 10, 20, 30 stops at position 1 and fails against the 20 there.
        if ((lo > 0 && order.compare(valuesOf(sequence[lo - 1]), values) != -1)
            || (lo < sequence.size() && order.compare(values, valuesOf(sequence[lo])) != -1))
            return false;
        sequence.insert(sequence.begin() + qsizetype(lo), -1 - f);
    }
    return true;
}

// Written rows take the values read again under their own ids; those not read again go.
void RowStore::takeRowsReadAgain(const std::vector<int>& written, std::vector<int>& sequence,
                                 std::vector<std::pair<int, QVariantList>>& fresh)
{
    // All written rows are first taken out of the indexes and marked deleted; those found again
    // are then revived below. The indexes must be cleaned while the old values are still in place.
    for (int id : written) {
        if (!rows_[id].deleted) {
            unindexRow(id);
            rows_[id].deleted = true;
        }
    }
    for (auto& [id, values] : fresh) {
        StoredRow& row = rows_[id];
        row = StoredRow();
        row.values = std::move(values);
        row.original = row.values;
        indexRow(id);
    }
    // Placeholders turn back into ids, so the sequence can serve as the reading order.
    for (int& slot : sequence) {
        if (slot < 0)
            slot = fresh[-1 - slot].first;
    }
}

// Builds a second store over the same source without running the query, or returns null when
// changes are pending or the source has moved. This store is left unchanged; its listeners and
// edit marks are not carried over.
std::shared_ptr<RowStore> RowStore::reloadedWithoutQuery() const
{
    const bool pending = std::any_of(rows_.begin(), rows_.end(),
                                     [](const StoredRow& r) { return r.pending != RowStatus::Unchanged; });
    if (pending || !isCurrent())
        return nullptr;
    // The same ids (deleted ones stay tombstones), so the column indexes still hold.
    auto fresh = std::make_shared<RowStore>(source_);
    fresh->fields_ = fields_;
    fresh->fieldByName_ = fieldByName_;
    fresh->fieldByExactName_ = fieldByExactName_;
    fresh->generation_ = generation_;
    fresh->rows_.resize(rows_.size());
    for (int id = 0; id < rowCount(); ++id) {
        fresh->rows_[id].values = rows_[id].values;
        fresh->rows_[id].original = rows_[id].values;
        fresh->rows_[id].deleted = rows_[id].deleted;
    }
    std::copy_if(order_.begin(), order_.end(), std::back_inserter(fresh->order_),
                 [this](int id) { return !rows_[id].deleted; });
    fresh->indexes_ = indexes_;
    fresh->scanned_ = scanned_;
    fresh->plan_ = plan_;
    return fresh;
}

int RowStore::fieldIndex(const QString& name) const
{
    // Callers mostly spell a column as the query does: no folding for those.
    if (const auto exact = fieldByExactName_.constFind(name); exact != fieldByExactName_.cend())
        return exact.value();
    // Other spellings are trimmed, freed of one pair of brackets and folded: " [Name] " finds
    // name. An unknown column gives -1.
    QString key = name.trimmed();
    if (key.startsWith(u'[') && key.endsWith(u']'))
        key = key.mid(1, key.size() - 2);
    return fieldByName_.value(key.toCaseFolded(), -1);
}

int RowStore::append(const QVariantList& values, RowStatus pending)
{
    StoredRow r;
    r.values = values;
    // A new row has no values as read, so its originals are empty variants, one for each column.
    r.original = pending == RowStatus::New ? QVariantList(values.size()) : values;
    r.pending = pending;
    r.affected = true;
    rows_.push_back(std::move(r));
    const int id = rowCount() - 1;
    order_.push_back(id);
    // Indexing comes before the notice, so a listener that searches the store already finds the
    // row.
    indexRow(id);
    notify([id](RowStoreListener* l) { l->rowAppended(id); });
    return id;
}

void RowStore::setValues(int id, const QVariantList& values)
{
    // Must precede the assignment: the index entry is found through the old values, and would stay
    // behind under the old key otherwise.
    unindexRow(id);
    rows_[id].values = values;
    rows_[id].affected = true;
    indexRow(id);
    notify([id](RowStoreListener* l) { l->rowUpdated(id); });
}

void RowStore::remove(int id)
{
    unindexRow(id);
    // The values remain in the tombstone and the id stays in the order, which is what lets restore
    // bring the row back.
    rows_[id].deleted = true;
    rows_[id].affected = true;
    notify([id](RowStoreListener* l) { l->rowRemoved(id); });
}

void RowStore::restore(int id)
{
    rows_[id].deleted = false;
    indexRow(id);
    // To listeners a restored row looks like an appended one, though it keeps its old id and its
    // old place in the order.
    notify([id](RowStoreListener* l) { l->rowAppended(id); });
}

template <typename Notice>
void RowStore::notify(Notice notice)
{
    // A listener may go away while told; work on a copy.
    for (auto* l : std::vector<RowStoreListener*>(listeners_))
        notice(l);
}

// The first letter keeps kinds apart: text 5 gives t5, number 5 gives n5. Text ignores case, a
// date equals the date-time at its midnight, and Null gives an empty key. Searches, sameValue and
// the duplicate check of written rows rely on these keys, so a change here alters what they take
// as equal.
QString RowStore::indexKey(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return QStringLiteral("t") + value.toString().toCaseFolded();
    case QMetaType::QDateTime:
        return QStringLiteral("d") + QString::number(value.toDateTime().toMSecsSinceEpoch());
    case QMetaType::QDate:
        return QStringLiteral("d") + QString::number(value.toDate().startOfDay().toMSecsSinceEpoch());
    case QMetaType::QByteArray:
        return QStringLiteral("b") + QString::fromLatin1(value.toByteArray().toHex());
    default:
        break;
    }
    // Currency shares the number form, with 17 digits so that different doubles keep different
    // keys: 12.50 gives n12.5.
    if (value.metaType() == QMetaType::fromType<vb::Currency>())
        return QStringLiteral("n") + QString::number(value.value<vb::Currency>().toDouble(), 'g', 17);
    // True is -1 in Jet, while the general conversion below would make it 1.
    if (value.metaType().id() == QMetaType::Bool)
        return QStringLiteral("n") + QString::number(value.toBool() ? -1 : 0);
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? QStringLiteral("n") + QString::number(d, 'g', 17) : QStringLiteral("t") + value.toString();
}

// Gives ids of rows that may hold the key, without the deleted ones; the caller still has to test
// them. The returned list belongs to the store: a later scan overwrites it and an edit can change
// it, so copy what must last.
const std::vector<int>& RowStore::candidates(int column, const QVariant& key)
{
    static const std::vector<int> none;
    // The first search of a column after a load scans it; a second one pays for an index.
    if (!indexes_.contains(column) && !scanned_.contains(column)) {
        scanned_.insert(column);
        scanResult_.clear();
        const QString wanted = indexKey(key);
        for (int id = 0; id < rowCount(); ++id) {
            if (!rows_[id].deleted && mayEqual(rows_[id].values.value(column), key, wanted))
                scanResult_.push_back(id);
        }
        return scanResult_;
    }
    if (!indexes_.contains(column)) {
        auto& index = indexes_[column];
        index.reserve(rowCount());
        for (int id = 0; id < rowCount(); ++id) {
            if (!rows_[id].deleted)
                index[indexKey(rows_[id].values.value(column))].push_back(id);
        }
    }
    const auto& index = indexes_[column];
    auto it = index.constFind(indexKey(key));
    return it == index.cend() ? none : *it;
}

// A quick test that keeps every value whose index key would equal `wanted`.
bool RowStore::mayEqual(const QVariant& value, const QVariant& key, const QString& wanted)
{
    // Two texts are compared directly, which spares building a folded key for each row scanned.
    if (value.metaType().id() == QMetaType::QString && key.metaType().id() == QMetaType::QString)
        return value.toString().compare(key.toString(), Qt::CaseInsensitive) == 0;
    return indexKey(value) == wanted;
}

// Touches just the columns that already have an index; the others read the row's values when
// theirs is built. Ids go to the end of the bucket, so an edited row can stand out of id order.
void RowStore::indexRow(int id)
{
    for (auto it = indexes_.begin(); it != indexes_.end(); ++it)
        it.value()[indexKey(rows_[id].values.value(it.key()))].push_back(id);
}

// Looks up the bucket by the row's present values, so it has to run before they change. An emptied
// bucket may remain and simply yields no candidates.
void RowStore::unindexRow(int id)
{
    for (auto it = indexes_.begin(); it != indexes_.end(); ++it) {
        auto bucket = it.value().find(indexKey(rows_[id].values.value(it.key())));
        if (bucket == it.value().end())
            continue;
        auto& ids = bucket.value();
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }
}

// The store keeps a bare pointer and does not own it, so a listener must be removed before it is
// destroyed. One added twice is told twice, and a single removal takes out both entries.
void RowStore::addListener(RowStoreListener* listener)
{
    listeners_.push_back(listener);
}

void RowStore::removeListener(RowStoreListener* listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

} // namespace jet
