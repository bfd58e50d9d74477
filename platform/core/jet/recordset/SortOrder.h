#pragma once
// An ADO Sort text ("Name ASC, [Date] DESC") and the ordering of rows by it: Null first,
// numbers and dates by value, text in Czech order without regard to letter case.
#include "platform/core/jet/recordset/RowStore.h"

#include <QString>
#include <optional>
#include <vector>

namespace jet {

class SortOrder {
public:
    struct Key {
        int column = -1;
        bool descending = false;
    };

    // Parses `text` against the store's fields; 3265 for an unknown field.
    static bool parse(const QString& text, const RowStore& store, SortOrder& out, Error& error);

    bool isEmpty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    // Sorts row ids (stable: equal rows keep their order).
    void apply(const RowStore& store, std::vector<int>& ids) const;

private:
    std::vector<Key> keys_;
};

// A value as the number it sorts by (money, dates, Yes as -1, numeric text); none otherwise.
std::optional<double> sortNumber(const QVariant& value);

// Compares two values of one column for sorting and seeking: -1, 0, 1; Null sorts first.
int compareValues(const QVariant& a, const QVariant& b);

} // namespace jet
