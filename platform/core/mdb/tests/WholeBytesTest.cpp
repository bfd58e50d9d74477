/*
 * Sends a buffer through a pipe and then through a socket pair and checks that it arrives
 * complete, then checks a send whose receiving end is closed.
 */
#include "platform/core/mdb/WholeBytes.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Far more than a pipe or a socket holds: the writes go through in parts.
QByteArray largeBuffer()
{
    // The pattern repeats every 251 bytes and 4096 leaves a remainder of 80 by 251, so a 4096-byte
    // block lost or swapped with its neighbour shows in the comparison.
    QByteArray bytes(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 % 251);
    return bytes;
}

TEST(WholeBytes, MovesAWholeBufferThroughAPipeAndASocket)
{
    const QByteArray bytes = largeBuffer();
    for (const bool socket : {false, true}) {
        int ends[2];
        ASSERT_EQ(socket ? ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) : ::pipe(ends), 0);
        bool written = false;
        // The write needs its own thread: the buffer does not fit into the pipe, so writing before
        // reading on one thread would wait forever.
        std::thread writer([&] {
            written = socket ? jet::WholeBytes::send(ends[1], bytes) : jet::WholeBytes::write(ends[1], bytes);
            ::close(ends[1]);
        });
        QByteArray got(bytes.size(), Qt::Uninitialized);
        EXPECT_TRUE(jet::WholeBytes::read(ends[0], got.data(), got.size())) << socket;
        char more = 0;
        EXPECT_FALSE(jet::WholeBytes::read(ends[0], &more, 1)) << socket;   // its end, nothing after
        writer.join();
        ::close(ends[0]);
        EXPECT_TRUE(written) << socket;
        EXPECT_TRUE(got == bytes) << socket;
    }
}

TEST(WholeBytes, ASendToAGoneEndFailsWithoutASignal)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    ::close(ends[0]);
    EXPECT_FALSE(jet::WholeBytes::send(ends[1], QByteArrayLiteral("příkaz")));
    ::close(ends[1]);
}

} // namespace
