#include "platform/core/mdb/RowReader.h"

#include "platform/core/jet/QueuedReader.h"

#include <vector>

namespace jet {

namespace {

using RowBatch = std::vector<QVariantList>;

constexpr std::size_t BatchRows = 256;
constexpr std::size_t QueuedBatches = 16;

// Reads the table into the queue.
bool readIntoQueue(TableSource& source, const QString& table, BatchQueue<RowBatch>& pipe)
{
    RowBatch batch;
    batch.reserve(BatchRows);
    bool handed = true;
    const bool complete = source.readRows(table, [&](const QVariantList& values) {
        batch.push_back(values);
        if (batch.size() < BatchRows)
            return true;
        handed = pipe.push(std::move(batch));
        batch = RowBatch();
        batch.reserve(BatchRows);
        return handed;
    });
    if (handed && !batch.empty())
        pipe.push(std::move(batch));
    return complete;
}

} // namespace

bool RowReader::readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    bool complete = false;
    bool writing = true;
    const bool beside = QueuedReader<RowBatch>::run(
        QueuedBatches, [&](BatchQueue<RowBatch>& pipe) { complete = readIntoQueue(source, table, pipe); },
        [&](const RowBatch& batch) {
            for (const QVariantList& values : batch)
                if (!(writing = row(values)))
                    return false;
            return true;
        });
    if (!beside)
        return source.readRows(table, row);   // no thread to be had: the rows are read on this one
    // A source stopped by the writer has not failed.
    return !writing || complete;
}

} // namespace jet
