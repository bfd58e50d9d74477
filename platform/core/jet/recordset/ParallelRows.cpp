/*
 * Splits the reading of a long result between a thread that steps SQLite and the caller, which
 * builds the QVariant rows. The reader fills flat batches of raw values and pushes them into a
 * bounded queue; the caller takes them out, turns them into rows and appends them. When no thread
 * starts, the caller does both jobs itself.
 */
#include "platform/core/jet/recordset/ParallelRows.h"

#include "platform/core/jet/QueuedReader.h"
#include "platform/core/jet/Statement.h"
#include "platform/core/jet/recordset/SharedValues.h"

#include <memory>
#include <sqlite3.h>
#include <string>

namespace jet {

namespace {

// With the limit below, up to 16 * 1024 = 16384 rows wait in the queue.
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

using ParallelQueue = BatchQueue<std::unique_ptr<ParallelBatch>>;

// SQLite's text and blob memory lasts only until the next step, so the bytes are copied. An offset
// is kept because `bytes` may move as it grows: with 10 bytes held, a text of 5 gets offset 10 and
// the next one 15.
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
    for (bool more = true; more;) {
        auto batch = std::make_unique<ParallelBatch>();
        batch->values.reserve(std::size_t(ParallelBatchRows) * std::size_t(columns));
        while (batch->rows < ParallelBatchRows && statement.next()) {
            for (int c = 0; c < columns; ++c)
                keepInBatch(*batch, StoredValue::of(sqlite3_column_value(statement.handle(), c)));
            ++batch->rows;
        }
        // A short batch means the statement has ended or failed. After exactly 2048 rows a third,
        // empty batch is made and not pushed. A refused push ends the reading as well.
        more = batch->rows == ParallelBatchRows;
        if (batch->rows > 0 && !queue.push(std::move(batch)))
            break;
    }
}

void convertParallelBatch(const ParallelBatch& batch, SharedValues& shared, int columns, std::vector<QVariantList>& rows)
{
    const StoredValue* values = batch.values.data();
    for (int r = 0; r < batch.rows; ++r, values += columns) {
        QVariantList row(columns);
        QVariant* cells = row.data();
        for (int c = 0; c < columns; ++c) {
            StoredValue value = values[c];
            // The batch is complete by now and `bytes` no longer grows, so offsets can become
            // pointers again.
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
    const bool beside = QueuedReader<std::unique_ptr<ParallelBatch>>::run(
        ParallelBatchesAhead, [&](ParallelQueue& queue) { readParallelBatches(statement, columns, queue); },
        [&](const std::unique_ptr<ParallelBatch>& batch) {
            convertParallelBatch(*batch, shared, columns, rows);
            return true;
        });
    if (beside)
        return;
    // No thread to be had: the rest on this one.
    while (statement.next()) {
        QVariantList row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = shared.value(statement.handle(), c);
        rows.push_back(std::move(row));
    }
}

} // namespace jet
