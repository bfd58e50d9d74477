#pragma once
// Reads every row of a query once, for the settlement steps that look rows up in memory
// instead of querying per unit and month.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class cConnection;

namespace SettlementRows {

// Calls `row` with the values of each row, columns in the order of the SELECT. A failed query
// raises its error.
void Read(const std::shared_ptr<cConnection>& connection, const QString& sql,
          const std::function<void(const QVariantList& values)>& row);

} // namespace SettlementRows
