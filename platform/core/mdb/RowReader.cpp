#include "platform/core/mdb/RowReader.h"

#include <thread>

namespace jet {

namespace {

constexpr std::size_t BatchRows = 256;
constexpr std::size_t QueuedBatches = 16;

} // namespace

// Waits while the queue is full; false once the writer has stopped.
bool RowReader::put(Batch batch)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stopped_ || batches_.size() < QueuedBatches; });
    if (stopped_)
        return false;
    batches_.push_back(std::move(batch));
    changed_.notify_all();
    return true;
}

// Waits for the next batch; false when the reader has given all it will.
bool RowReader::take(Batch* batch)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ || !batches_.empty(); });
    if (batches_.empty())
        return false;
    *batch = std::move(batches_.front());
    batches_.pop_front();
    changed_.notify_all();
    return true;
}

void RowReader::finish(bool complete)
{
    std::lock_guard lock(mutex_);
    finished_ = true;
    complete_ = complete;
    changed_.notify_all();
}

void RowReader::stop()
{
    std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
}

bool RowReader::readRows(TableSource& source, const QString& table, const std::function<bool(const QVariantList&)>& row)
{
    RowReader pipe;
    std::thread reader([&] {
        Batch batch;
        batch.reserve(BatchRows);
        bool handed = true;
        const bool complete = source.readRows(table, [&](const QVariantList& values) {
            batch.push_back(values);
            if (batch.size() < BatchRows)
                return true;
            handed = pipe.put(std::move(batch));
            batch = Batch();
            batch.reserve(BatchRows);
            return handed;
        });
        if (handed && !batch.empty())
            pipe.put(std::move(batch));
        pipe.finish(complete);
    });
    bool writing = true;
    Batch batch;
    while (writing && pipe.take(&batch)) {
        for (const QVariantList& values : batch)
            if (!(writing = row(values)))
                break;
    }
    pipe.stop();
    reader.join();
    // A source stopped by the writer has not failed.
    return !writing || pipe.complete_;
}

} // namespace jet
