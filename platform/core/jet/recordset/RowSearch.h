#pragma once
// Finds the next row of a cursor that meets a criteria text (ADO Find, DAO FindFirst...).
// A criterion "Column = literal" (or Like without wildcards) on one column asks the store's
// hash index for the rows holding the value, so the save pattern "requery, find by RowGUID"
// does not walk the whole set; everything else is tested row by row.
#include "platform/core/jet/recordset/RecordsetView.h"
#include "platform/core/jet/recordset/RowStore.h"
#include "platform/core/jet/sql/Criteria.h"

#include <optional>

namespace jet {

class RowSearch {
public:
    RowSearch(RowStore& store, const RecordsetView& view, Dialect dialect)
        : store_(store), view_(view), dialect_(dialect) {}

    bool prepare(const QString& criteria, Error& error);
    // Rows whose `column` equals `value`.
    bool prepareKey(const QString& column, const QVariant& value, Error& error);
    // The first index from `from` on, in steps of `step` (1 or -1), whose row matches:
    // -1 when none does, -2 on an error.
    int next(int from, int step, Error& error);

private:
    struct Equality {
        int column = -1;
        QVariant value;
    };
    std::optional<Equality> equality(const QString& criteria) const;
    bool matches(int id, Error& error) const;
    int nextIndexed(int from, int step, Error& error);

    RowStore& store_;
    const RecordsetView& view_;
    Dialect dialect_;
    sql::Criteria criteria_;
    std::optional<Equality> equality_;
};

} // namespace jet
