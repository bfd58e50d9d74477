#pragma once
// Reads the rows of a table on a second thread while the caller writes them elsewhere: reading
// the old file and writing the new one then overlap. The rows travel in batches through a short
// queue, so only a few batches are ever held, however large the table.
#include "platform/core/mdb/TableSource.h"

namespace jet {

class RowReader {
public:
    // As TableSource::readRows, with `row` called on the caller's thread in the source's order.
    // The source is used by one thread at a time: only the reader's while this runs. With no
    // thread to be had the rows are read on the caller's; what the reading throws (memory run
    // out) is thrown again on the caller's thread once the reader has ended.
    static bool readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row);
};

} // namespace jet
