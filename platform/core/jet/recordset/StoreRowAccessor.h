/*
 * Answers the evaluator's questions by column name: the store gives the column's index, the
 * separate list gives the value.
 */
#pragma once
// One stored row seen by the criteria evaluator.
#include "platform/core/jet/recordset/RowStore.h"
#include "platform/core/jet/sql/RowAccessor.h"

namespace jet {

class StoreRowAccessor : public sql::RowAccessor {
public:
    StoreRowAccessor(const RowStore& store, const QVariantList& values) : store_(store), values_(values) {}
    bool hasColumn(const QString& name) const override { return store_.fieldIndex(name) >= 0; }
    // An unknown name gives index -1, for which the list returns an invalid QVariant.
    QVariant value(const QString& name) const override { return values_.value(store_.fieldIndex(name)); }

private:
    // Both are references, so store and list must outlive the accessor.
    const RowStore& store_;
    const QVariantList& values_;
};

} // namespace jet
