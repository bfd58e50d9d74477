#pragma once
// Whether the rows a recordset wrote itself can be read again one by one instead of running
// its whole SELECT again, and how. That holds when every row of the result comes from at most
// one row of the written table, and no other row of the result depends on that row: the table
// stands first in FROM and once only; every other table is reached through an equality on one
// of its unique keys (so it adds at most one row and never multiplies them); no grouping,
// DISTINCT, TOP, UNION, subquery, aggregate, domain function, clock or random function or
// parameter; the SELECT carries the table's primary key; and its ORDER BY names plain columns
// of the result, so that a row read again can be put where the full query would put it.
#include "platform/core/jet/recordset/FieldInfo.h"
#include "platform/core/jet/recordset/LoadOrder.h"

#include <QString>
#include <vector>

namespace jet {

class Schema;

class RefreshPlan {
public:
    // The plan for a Jet SELECT whose result has `fields`; an invalid plan when the SELECT is
    // not of the kind above.
    static RefreshPlan analyse(const QString& jetSql, const std::vector<FieldInfo>& fields, Schema& schema);

    bool isValid() const { return !table_.isEmpty(); }
    // The table whose rows can be read again, by the columns of its primary key.
    const QString& table() const { return table_; }
    const std::vector<int>& keyColumns() const { return keyColumns_; }
    const LoadOrder& order() const { return order_; }

private:
    QString table_;
    std::vector<int> keyColumns_;
    LoadOrder order_;
};

} // namespace jet
