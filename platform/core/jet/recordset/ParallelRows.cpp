#include "platform/core/jet/recordset/ParallelRows.h"

#include "platform/core/jet/Statement.h"
#include "platform/core/jet/recordset/SharedValues.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <thread>

namespace jet {

namespace {

constexpr int ParallelBatchRows = 1024;
// Batches waiting at most: the reader stops ahead of a slower converter.
constexpr std::size_t ParallelBatchesAhead = 16;

// Rows as SQLite held them: the values row after row, texts and blobs copied into `bytes` (their
// `integer` is the place there, -1 for a blob without bytes).
struct ParallelBatch {
    std::vector<StoredValue> values;
    std::string bytes;
    int rows = 0;
};

class ParallelQueue {
public:
    // False once the taker gave up.
    bool push(std::unique_ptr<ParallelBatch> batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return batches_.size() < ParallelBatchesAhead || stopped_; });
        if (stopped_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }
    // Null when the reader is done and every batch was taken.
    std::unique_ptr<ParallelBatch> take()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !batches_.empty() || finished_; });
        if (batches_.empty())
            return nullptr;
        auto batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return batch;
    }
    void finish(std::exception_ptr failure)
    {
        const std::lock_guard lock(mutex_);
        finished_ = true;
        failure_ = failure;
        changed_.notify_all();
    }
    void stop()
    {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }
    std::exception_ptr failure() const { return failure_; }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<ParallelBatch>> batches_;
    bool finished_ = false;
    bool stopped_ = false;
    std::exception_ptr failure_;
};

void keepInBatch(ParallelBatch& batch, StoredValue value)
{
    if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB) {
        value.integer = value.data ? qint64(batch.bytes.size()) : -1;
        if (value.data)
            batch.bytes.append(value.data, std::size_t(value.size));
        value.data = nullptr;
    }
    batch.values.push_back(value);
}

void readParallelBatches(Statement& statement, int columns, ParallelQueue& queue)
{
    std::exception_ptr failure;
    try {
        for (bool more = true; more;) {
            auto batch = std::make_unique<ParallelBatch>();
            batch->values.reserve(std::size_t(ParallelBatchRows) * std::size_t(columns));
            while (batch->rows < ParallelBatchRows && statement.next()) {
                for (int c = 0; c < columns; ++c)
                    keepInBatch(*batch, StoredValue::of(sqlite3_column_value(statement.handle(), c)));
                ++batch->rows;
            }
            more = batch->rows == ParallelBatchRows;
            if (batch->rows > 0 && !queue.push(std::move(batch)))
                break;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    queue.finish(failure);
}

void convertParallelBatch(const ParallelBatch& batch, SharedValues& shared, int columns, std::vector<QVariantList>& rows)
{
    const StoredValue* values = batch.values.data();
    for (int r = 0; r < batch.rows; ++r, values += columns) {
        QVariantList row(columns);
        QVariant* cells = row.data();
        for (int c = 0; c < columns; ++c) {
            StoredValue value = values[c];
            if (value.type == SQLITE_TEXT || value.type == SQLITE_BLOB)
                value.data = value.integer >= 0 ? batch.bytes.data() + value.integer : nullptr;
            cells[c] = shared.value(value, c);
        }
        rows.push_back(std::move(row));
    }
}

} // namespace

void ParallelRows::readRest(Statement& statement, SharedValues& shared, int columns, std::vector<QVariantList>& rows)
{
    ParallelQueue queue;
    std::thread reader;
    try {
        reader = std::thread(readParallelBatches, std::ref(statement), columns, std::ref(queue));
    } catch (const std::system_error&) {
        // No thread to be had: the rest on this one.
        while (statement.next()) {
            QVariantList row(columns);
            for (int c = 0; c < columns; ++c)
                row[c] = shared.value(statement.handle(), c);
            rows.push_back(std::move(row));
        }
        return;
    }
    // The reader is stopped and waited for however this ends.
    struct Joined {
        ParallelQueue& queue;
        std::thread& reader;
        ~Joined()
        {
            queue.stop();
            reader.join();
        }
    };
    {
        const Joined joined{queue, reader};
        while (const auto batch = queue.take())
            convertParallelBatch(*batch, shared, columns, rows);
    }
    if (queue.failure())
        std::rethrow_exception(queue.failure());
}

} // namespace jet
