/*
 * Keeps the list of row ids that pass the current filter, in sort order, and tells where a given
 * row stands in it. The setters for filter and sort store only the choice; the list follows when
 * rebuild() runs over the store. append(), insertAt() and remove() change the list directly and
 * test neither filter nor sort. None of these methods moves position. indexOf() uses a reverse map
 * built on demand, which every change of the list must update or invalidate.
 */
#include "platform/core/jet/recordset/RecordsetView.h"

#include "platform/core/jet/recordset/RecordsetCriteria.h"
#include "platform/core/jet/recordset/StoreRowAccessor.h"

#include <algorithm>
#include <exception>

namespace jet {

QVariant RecordsetView::filter() const
{
    switch (kind_) {
    case Kind::Criteria:
        return criteriaText_;
    case Kind::Bookmarks: {
        QVariantList list;
        // A bookmark is the row id plus one, as a double: id 0 reads back as 1.0.
        for (int id : bookmarks_)
            list << double(id + 1);
        return list;
    }
    case Kind::Group:
        return int(group_);
    case Kind::None:
        break;
    }
    return int(FilterGroupEnum::None);
}

bool RecordsetView::setCriteria(const QString& criteria, Dialect dialect, Error& error)
{
    if (criteria.trimmed().isEmpty()) {
        setGroup(FilterGroupEnum::None);
        return true;
    }
    // Parsed into a local first, so a bad expression leaves the previous filter in force.
    auto parsed = parseRecordsetCriteria(criteria, dialect, *store_);
    if (!parsed.isValid()) {
        error = parsed.error();
        return false;
    }
    criteria_ = std::move(parsed);
    criteriaText_ = criteria;
    kind_ = Kind::Criteria;
    return true;
}

void RecordsetView::setBookmarks(const QSet<int>& ids)
{
    bookmarks_ = ids;
    kind_ = Kind::Bookmarks;
}

void RecordsetView::setGroup(FilterGroupEnum group)
{
    group_ = group;
    kind_ = group == FilterGroupEnum::None ? Kind::None : Kind::Group;
    criteriaText_.clear();
}

bool RecordsetView::setSort(const QString& text, Error& error)
{
    SortOrder order;
    if (!SortOrder::parse(text, *store_, order, error))
        return false;
    sort_ = order;
    sortText_ = text;
    return true;
}

bool RecordsetView::accepts(int id, Error& error) const
{
    const StoredRow& row = store_->row(id);
    switch (kind_) {
    case Kind::None:
        return true;
    case Kind::Bookmarks:
        return bookmarks_.contains(id);
    case Kind::Criteria:
        try {
            return criteria_.matches(StoreRowAccessor(*store_, row.values));
        } catch (const std::exception& e) {
            error = {err::SyntaxError, QString::fromUtf8(e.what())};
            return false;
        }
    case Kind::Group:
        break;
    }
    switch (group_) {
    case FilterGroupEnum::PendingRecords:
        return row.pending != RowStatus::Unchanged;
    case FilterGroupEnum::AffectedRecords:
        return row.affected;
    case FilterGroupEnum::ConflictingRecords:
        return row.conflict;
    default:
        return true;
    }
}

bool RecordsetView::rebuild(Error& error)
{
    // Sort fields may have changed with a new load; parse again against the store.
    if (!sortText_.isEmpty() && !SortOrder::parse(sortText_, *store_, sort_, error))
        return false;
    // A row whose criteria test throws does not stop the loop: it is left out, the others are
    // still listed and sorted, and the last such error is returned with false at the end.
    Error matchError;
    ids_.clear();
    ids_.reserve(store_->rowCount());
    for (int id : store_->order()) {
        if (!store_->row(id).deleted && accepts(id, matchError))
            ids_.push_back(id);
    }
    sort_.apply(*store_, ids_);
    invalidatePositions();
    if (matchError) {
        error = matchError;
        return false;
    }
    return true;
}

int RecordsetView::indexOf(int id) const
{
    if (!positionsValid_) {
        // Indexed by row id, with -1 for a row not shown: ids_ {4, 0} in a store of five rows
        // gives {1, -1, -1, -1, 0}.
        positions_.assign(store_->rowCount(), -1);
        for (int i = 0; i < count(); ++i)
            positions_[ids_[i]] = i;
        positionsValid_ = true;
    }
    return id >= 0 && id < int(positions_.size()) ? positions_[id] : -1;
}

void RecordsetView::append(int id)
{
    ids_.push_back(id);
    if (positionsValid_) {
        // The store may have grown since the map was built; ids between its old end and this one
        // get -1.
        positions_.resize(std::max<int>(int(positions_.size()), id + 1), -1);
        positions_[id] = count() - 1;
    }
}

void RecordsetView::insertAt(int index, int id)
{
    // An index below 0 inserts at the front, one beyond count() at the end.
    ids_.insert(ids_.begin() + std::clamp(index, 0, count()), id);
    invalidatePositions();
}

int RecordsetView::remove(int id)
{
    const int index = indexOf(id);
    if (index < 0)
        return -1;
    ids_.erase(ids_.begin() + index);
    invalidatePositions();
    return index;
}

} // namespace jet
