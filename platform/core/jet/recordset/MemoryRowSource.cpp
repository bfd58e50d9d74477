#include "jet/recordset/MemoryRowSource.h"

#include "jet/recordset/RowStore.h"

#include <algorithm>

namespace jet {
namespace {

Error conflict()
{
    return {err::WriteConflict, QStringLiteral("The row was changed by another user.")};
}

} // namespace

MemoryRowSource::MemoryRowSource(std::vector<FieldInfo> fields, std::vector<QVariantList> rows)
    : fields_(std::move(fields))
    , rows_(std::move(rows))
{
    for (int c = 0; c < int(fields_.size()); ++c) {
        if (!fields_[c].autoIncrement)
            continue;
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
    for (int i = 0; i < int(rows_.size()); ++i) {
        bool same = true;
        for (int c = 0; same && c < original.size(); ++c)
            same = sameValue(rows_[i].value(c), original[c]);
        if (same)
            return i;
    }
    return -1;
}

bool MemoryRowSource::insertRow(const std::vector<FieldInfo>& fields, RowChange& row, const QString&, Error&)
{
    for (int c = 0; c < int(fields.size()); ++c) {
        if (fields[c].autoIncrement)
            row.values[c] = nextAutoNumber_++;
    }
    rows_.push_back(row.values);
    return true;
}

bool MemoryRowSource::updateRow(const std::vector<FieldInfo>&, RowChange& row, const QString&, Error& error)
{
    const int i = find(row.original);
    if (i < 0) {
        error = conflict();
        return false;
    }
    rows_[i] = row.values;
    return true;
}

bool MemoryRowSource::deleteRow(const std::vector<FieldInfo>&, const RowChange& row, const QString&, Error& error)
{
    const int i = find(row.original);
    if (i < 0) {
        error = conflict();
        return false;
    }
    rows_.erase(rows_.begin() + i);
    return true;
}

bool MemoryRowSource::readRow(const std::vector<FieldInfo>&, RowChange& row, Error&)
{
    const int i = find(row.original);
    if (i < 0)
        return false;
    row.values = rows_[i];
    return true;
}

} // namespace jet
