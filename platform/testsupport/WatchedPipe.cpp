#include "platform/testsupport/WatchedPipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvrtest {

WatchedPipe::WatchedPipe(const QString& path, std::chrono::milliseconds bound) : path_(path)
{
    made_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (made_)
        watch_ = std::thread([this, bound] { Watch(bound); });
}

WatchedPipe::~WatchedPipe()
{
    Release();
}

bool WatchedPipe::Release()
{
    {
        const std::lock_guard lock(guard_);
        released_ = true;
    }
    ended_.notify_all();
    if (watch_.joinable())
        watch_.join();
    return freed_;
}

void WatchedPipe::Watch(std::chrono::milliseconds bound)
{
    std::unique_lock lock(guard_);
    if (ended_.wait_for(lock, bound, [this] { return released_; }))
        return;
    // A reader may come after the bound: each one is freed until the test ends the watch.
    const QByteArray name = QFile::encodeName(path_);
    do {
        // Without a reader the writing end does not open (ENXIO).
        if (const int end = ::open(name.constData(), O_WRONLY | O_NONBLOCK); end >= 0) {
            freed_ = true;
            ::close(end);
        }
    } while (!ended_.wait_for(lock, std::chrono::milliseconds(50), [this] { return released_; }));
}

} // namespace kvrtest
