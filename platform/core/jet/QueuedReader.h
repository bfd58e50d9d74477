#pragma once
// A read on a thread beside the caller's, its batches handed over through a short BatchQueue:
// while it runs the reader alone uses what it reads from, and the caller takes the batches in
// the order they were read. What the reader throws is thrown again on the caller's thread once
// the reader has ended.
#include "platform/core/jet/BatchQueue.h"

#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>

namespace jet {

template <typename Batch>
class QueuedReader {
public:
    // Runs `read(queue)` beside, which pushes its batches, and `take(batch)` here for each in
    // turn; take's false stops the reader (its next push returns false). The reader is stopped
    // and waited for however this ends. False when no thread was to be had: nothing has run.
    template <typename Read, typename Take>
    static bool run(std::size_t ahead, Read&& read, Take&& take)
    {
        BatchQueue<Batch> queue(ahead);
        std::exception_ptr failure;
        std::thread reader;
        try {
            reader = std::thread([&] {
                try {
                    read(queue);
                } catch (...) {
                    failure = std::current_exception();
                }
                queue.finish();
            });
        } catch (const std::system_error&) {
            return false;
        }
        {
            const Joined joined{queue, reader};
            Batch batch;
            while (queue.take(&batch) && take(batch)) {
            }
        }
        // Read after the join: the reader has written it by then.
        if (failure)
            std::rethrow_exception(failure);
        return true;
    }

private:
    struct Joined {
        BatchQueue<Batch>& queue;
        std::thread& reader;
        ~Joined()
        {
            queue.stop();
            reader.join();
        }
    };
};

} // namespace jet
