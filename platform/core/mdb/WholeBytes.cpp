/*
 * Moves whole buffers through file descriptors and sockets. The three public methods differ in the
 * system call they pass to one shared loop, which keeps count of the bytes moved.
 */
#include "platform/core/mdb/WholeBytes.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace jet {

namespace {

// All `size` bytes, however many calls of `step` (a read or a write) they take.
template <class Step>
bool whole(qsizetype size, Step step)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t n = step(done);
        // Nothing moved before the signal came, so the same step is tried again from the same
        // offset.
        if (n < 0 && errno == EINTR)
            continue;
        // Zero ends the loop too: for a read it means the end of the data, and going on would
        // never finish.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

bool WholeBytes::write(int fd, const QByteArray& bytes)
{
    return whole(bytes.size(), [&](qsizetype done) {
        return ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
    });
}

bool WholeBytes::send(int socket, const QByteArray& bytes)
{
    return whole(bytes.size(), [&](qsizetype done) {
        return ::send(socket, bytes.constData() + done, std::size_t(bytes.size() - done), MSG_NOSIGNAL);
    });
}

bool WholeBytes::read(int fd, char* data, qsizetype size)
{
    return whole(size, [&](qsizetype done) { return ::read(fd, data + done, std::size_t(size - done)); });
}

} // namespace jet
