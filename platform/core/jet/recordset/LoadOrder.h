#pragma once
// The ORDER BY of a SELECT as columns of its rows, and the order SQLite gives rows by it:
// Null first, numbers (money, dates, Yes/No as stored) by value, text by the JETCZ collation
// the translation puts on every text term. Values that SQLite would compare otherwise (text
// against a number, binary data) have no answer here.
#include <QVariantList>
#include <optional>
#include <vector>

namespace jet {

class LoadOrder {
public:
    struct Key {
        int column = -1;
        bool descending = false;
    };

    LoadOrder() = default;
    explicit LoadOrder(std::vector<Key> keys) : keys_(std::move(keys)) {}

    bool isEmpty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }
    // -1, 0 or 1 as SQLite places row `a` before, level with, or after row `b`.
    std::optional<int> compare(const QVariantList& a, const QVariantList& b) const;
    static std::optional<int> compareValues(const QVariant& a, const QVariant& b);

private:
    std::vector<Key> keys_;
};

} // namespace jet
