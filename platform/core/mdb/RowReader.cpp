#include "platform/core/mdb/RowReader.h"

#include "platform/core/jet/BatchQueue.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace jet {

namespace {

using RowBatch = std::vector<QVariantList>;

constexpr std::size_t BatchRows = 256;
constexpr std::size_t QueuedBatches = 16;

// Reads the table into the queue; what fails on the reader thread is kept in `failure` for the
// caller's thread.
bool readIntoQueue(TableSource& source, const QString& table, BatchQueue<RowBatch>& pipe, std::exception_ptr& failure)
{
    bool complete = false;
    try {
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
    } catch (...) {
        failure = std::current_exception();
    }
    pipe.finish();
    return complete;
}

} // namespace

bool RowReader::readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    BatchQueue<RowBatch> pipe(QueuedBatches);
    bool complete = false;
    std::exception_ptr failure;
    std::thread reader;
    try {
        reader = std::thread([&] { complete = readIntoQueue(source, table, pipe, failure); });
    } catch (const std::system_error&) {
        // No thread to be had: the rows are read on this one.
        return source.readRows(table, row);
    }
    bool writing = true;
    {
        // The reader is stopped and waited for however this ends.
        struct Joined {
            BatchQueue<RowBatch>& pipe;
            std::thread& reader;
            ~Joined()
            {
                pipe.stop();
                reader.join();
            }
        } const joined{pipe, reader};
        RowBatch batch;
        while (writing && pipe.take(&batch)) {
            for (const QVariantList& values : batch)
                if (!(writing = row(values)))
                    break;
        }
    }
    // Read after the join: the reader has written it by then.
    if (failure)
        std::rethrow_exception(failure);
    // A source stopped by the writer has not failed.
    return !writing || complete;
}

} // namespace jet
