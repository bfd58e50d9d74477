#pragma once
// A named pipe for code that must never open one: a reader that opens it all the same waits for
// a writer, so after `bound` the watch opens the writing end and frees it. The test then fails
// on Release() instead of hanging; the watch ends with the test.
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace kvrtest {

class WatchedPipe {
public:
    explicit WatchedPipe(const QString& path, std::chrono::milliseconds bound = std::chrono::seconds(20));
    ~WatchedPipe();
    WatchedPipe(const WatchedPipe&) = delete;
    WatchedPipe& operator=(const WatchedPipe&) = delete;

    // Whether the pipe was made.
    bool made() const { return made_; }
    // Ends the watch: true when a reader was found waiting on the pipe and had to be freed.
    bool Release();

private:
    void Watch(std::chrono::milliseconds bound);

    QString path_;
    bool made_ = false;
    std::mutex guard_;
    std::condition_variable ended_;
    bool released_ = false;
    bool freed_ = false;
    std::thread watch_;
};

} // namespace kvrtest
