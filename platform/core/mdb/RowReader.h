#pragma once
// Reads the rows of a table on a second thread while the caller writes them elsewhere: reading
// the old file and writing the new one then overlap. The rows travel in batches through a short
// queue, so only a few batches are ever held, however large the table.
#include "platform/core/mdb/TableSource.h"

namespace jet {

class RowReader {
public:
    // As TableSource::readRows, with `row` called on the caller's thread in the source's order.
    // The source is used by one thread at a time: only the reader's while this runs.
    static bool readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row);
};

} // namespace jet
