#pragma once
// Whole buffers through a pipe or a socket: one read or write may move only part of what it is
// given, or be cut short by a signal, so these go on until all of it has moved.
#include <QByteArray>

namespace jet {

class WholeBytes {
public:
    // All of `bytes` written to `fd`; false once the write fails or the other end is gone.
    static bool write(int fd, const QByteArray& bytes);
    // As write, to a socket, without a SIGPIPE when the other end is gone.
    static bool send(int socket, const QByteArray& bytes);
    // All `size` bytes from `fd` into `data`; false when it ends before them or the read fails.
    static bool read(int fd, char* data, qsizetype size);
};

} // namespace jet
