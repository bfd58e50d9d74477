#pragma once
// The rows one cursor shows, in its order: the store's rows through the cursor's filter and
// sort, and the position among them (-1 before the first, count() after the last).
#include "platform/core/jet/recordset/RecordsetTypes.h"
#include "platform/core/jet/recordset/RowStore.h"
#include "platform/core/jet/recordset/SortOrder.h"
#include "platform/core/jet/sql/Criteria.h"

#include <QSet>
#include <vector>

namespace jet {

class RecordsetView {
public:
    explicit RecordsetView(RowStore* store) : store_(store) {}

    void setStore(RowStore* store) { store_ = store; }

    QVariant filter() const;
    bool setCriteria(const QString& criteria, Dialect dialect, Error& error);
    void setBookmarks(const QSet<int>& ids);
    void setGroup(FilterGroupEnum group);
    QString sort() const { return sortText_; }
    const SortOrder& sortOrder() const { return sort_; }
    bool setSort(const QString& text, Error& error);
    // Re-reads the store's rows through the filter and sort.
    bool rebuild(Error& error);

    int count() const { return int(ids_.size()); }
    int idAt(int index) const { return ids_[index]; }
    // The index of a row in this view, -1 when not shown.
    int indexOf(int id) const;

    int position = -1;

    void append(int id);
    // Takes a row out; returns the index it had, -1 when it was not shown.
    int remove(int id);
    void insertAt(int index, int id);

private:
    enum class Kind { None, Criteria, Bookmarks, Group };
    bool accepts(int id, Error& error) const;
    void invalidatePositions() { positionsValid_ = false; }

    RowStore* store_;
    Kind kind_ = Kind::None;
    QString criteriaText_;
    sql::Criteria criteria_;
    QSet<int> bookmarks_;
    FilterGroupEnum group_ = FilterGroupEnum::None;
    QString sortText_;
    SortOrder sort_;
    std::vector<int> ids_;
    mutable std::vector<int> positions_;
    mutable bool positionsValid_ = false;
};

} // namespace jet
