#pragma once
// New items of one entity stored by many-row INSERTs inside the caller's transaction, each
// taking the ID its row got, as Insert would store them one by one: the rows go in the order
// given and take the table's next IDs one after another. For long runs of new rows.
#include <QList>
#include <memory>

class cConnection;
class cEntityItem;

namespace EntityBulkInsert {

// Raises the engine's error when a row is refused (the items stay new then), or when the rows
// did not get the IDs that follow one another.
void Store(cConnection& Connection, const QList<std::shared_ptr<cEntityItem>>& Items);

} // namespace EntityBulkInsert
