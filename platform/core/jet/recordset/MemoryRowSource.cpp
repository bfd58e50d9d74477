/*
 * Keeps rows in a vector and lets a recordset read and change them as if they were tables. Updates
 * and deletes go through findUnchanged, which locates the row and refuses it when its values have
 * moved on; readRow uses the plain search, since there a difference is what the caller wants to
 * see.
 */
#include "platform/core/jet/recordset/MemoryRowSource.h"

#include "platform/core/jet/WriteConflict.h"
#include "platform/core/jet/recordset/RowStore.h"

#include <algorithm>

namespace jet {

MemoryRowSource::MemoryRowSource(std::vector<FieldInfo> fields, std::vector<QVariantList> rows)
    : fields_(std::move(fields))
    , rows_(std::move(rows))
{
    for (int c = 0; c < int(fields_.size()); ++c) {
        if (!fields_[c].autoIncrement)
            continue;
        // Numbering goes on above the highest value loaded, so 3 and 7 make the next number 8. One
        // counter serves all autonumber columns.
        for (const auto& r : rows_)
            nextAutoNumber_ = std::max(nextAutoNumber_, r.value(c).toInt() + 1);
    }
}

bool MemoryRowSource::load(std::vector<FieldInfo>& fields, std::vector<QVariantList>& rows, Error&)
{
    fields = fields_;
    rows = rows_;
    return true;
}

int MemoryRowSource::find(const QVariantList& original) const
{
    // By the key columns where there are any, as the tables are searched.
    std::vector<int> where;
    for (int c = 0; c < int(fields_.size()); ++c) {
        if (fields_[c].key)
            where.push_back(c);
    }
    // Without a key the whole row has to match, and among identical rows the first is taken.
    if (where.empty()) {
        for (int c = 0; c < original.size(); ++c)
            where.push_back(c);
    }
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (std::all_of(where.begin(), where.end(),
                        [&](int c) { return sameValue(rows_[i].value(c), original.value(c)); }))
            return i;
    }
    return -1;
}

int MemoryRowSource::findUnchanged(const QVariantList& original, Error& error) const
{
    const int i = find(original);
    // A match by key says nothing of the other columns, so the full row is compared here. A
    // vanished row gets the same error as a changed one.
    for (int c = 0; i >= 0 && c < original.size(); ++c) {
        if (!sameValue(rows_[i].value(c), original[c])) {
            error = writeConflict();
            return -1;
        }
    }
    if (i < 0)
        error = writeConflict();
    return i;
}

bool MemoryRowSource::insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString&, Error&)
{
    for (int c = 0; c < int(fields.size()); ++c) {
        // The number goes into the caller's row too, which is how the recordset learns it.
        if (fields[c].autoIncrement)
            row.values[c] = nextAutoNumber_++;
    }
    rows_.push_back(row.values);
    return true;
}

bool MemoryRowSource::updateRow(const std::vector<FieldInfo>&, RowChange& row, const QString&, Error& error)
{
    const int i = findUnchanged(row.original, error);
    if (i < 0)
        return false;
    rows_[i] = row.values;
    return true;
}

bool MemoryRowSource::deleteRow(const std::vector<FieldInfo>&, const RowChange& row, const QString&, Error& error)
{
    const int i = findUnchanged(row.original, error);
    if (i < 0)
        return false;
    rows_.erase(rows_.begin() + i);
    return true;
}

bool MemoryRowSource::readRow(const std::vector<FieldInfo>&, RowChange& row, Error&)
{
    const int i = find(row.original);
    // False with no error set means the row is gone.
    if (i < 0)
        return false;
    row.values = rows_[i];
    return true;
}

} // namespace jet
