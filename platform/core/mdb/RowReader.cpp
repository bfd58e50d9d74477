#include "platform/core/mdb/RowReader.h"

#include "platform/core/jet/BatchQueue.h"

#include <thread>
#include <vector>

namespace jet {

namespace {

using RowBatch = std::vector<QVariantList>;

constexpr std::size_t BatchRows = 256;
constexpr std::size_t QueuedBatches = 16;

} // namespace

bool RowReader::readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    BatchQueue<RowBatch> pipe(QueuedBatches);
    bool complete = false;
    std::thread reader([&] {
        RowBatch batch;
        batch.reserve(BatchRows);
        bool handed = true;
        complete = source.readRows(table, [&](const QVariantList& values) {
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
        pipe.finish();
    });
    bool writing = true;
    RowBatch batch;
    while (writing && pipe.take(&batch)) {
        for (const QVariantList& values : batch)
            if (!(writing = row(values)))
                break;
    }
    pipe.stop();
    reader.join();
    // A source stopped by the writer has not failed.
    return !writing || complete;
}

} // namespace jet
