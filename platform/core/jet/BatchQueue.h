#pragma once
// A short queue of batches between a thread that reads and one that takes what was read: the
// reader waits while the queue is full, so only a few batches are ever held however long the
// read; either side can end it.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

namespace jet {

template <typename Batch>
class BatchQueue {
public:
    explicit BatchQueue(std::size_t ahead) : ahead_(ahead) {}

    // Waits while the queue is full; false once the taker has stopped.
    bool push(Batch batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopped_ || batches_.size() < ahead_; });
        if (stopped_)
            return false;
        batches_.push_back(std::move(batch));
        changed_.notify_all();
        return true;
    }
    // Waits for the next batch; false when the reader has finished and every batch was taken.
    bool take(Batch* batch)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_ || !batches_.empty(); });
        if (batches_.empty())
            return false;
        *batch = std::move(batches_.front());
        batches_.pop_front();
        changed_.notify_all();
        return true;
    }
    // The reader has pushed all it will.
    void finish() { set(finished_); }
    // The taker wants no more: a waiting push returns false.
    void stop() { set(stopped_); }

private:
    void set(bool& flag)
    {
        const std::lock_guard lock(mutex_);
        flag = true;
        changed_.notify_all();
    }

    const std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Batch> batches_;
    bool finished_ = false;
    bool stopped_ = false;
};

} // namespace jet
