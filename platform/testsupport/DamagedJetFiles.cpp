#include "platform/testsupport/DamagedJetFiles.h"

#include "platform/testsupport/TestHome.h"

#include <QFile>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace kvrtest {

namespace {

// `keep` bytes of a fixture, then `zeros` bytes at `at` set to 0.
QString damagedCopy(const char* fixture, const QString& as, qsizetype keep, qsizetype at = 0, qsizetype zeros = 0)
{
    QFile source(QStringLiteral(KVR_MDB_TESTDATA "/") + QLatin1String(fixture));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << fixture;
    QByteArray bytes = source.readAll().left(keep);
    bytes.replace(at, zeros, QByteArray(zeros, '\0'));
    QFile copy(path(as));
    EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(bytes);
    return copy.fileName();
}

} // namespace

std::vector<DamagedJetFile> damagedJetFiles(const QString& stem)
{
    return {
        // Jet 4, an interrupted copy: the file ends half way.
        {damagedCopy("test2V2000.mdb", stem + QStringLiteral("-1.mdb"), 131072), true},
        // Jet 3: a property record of an entry of the catalog has the length 0.
        {damagedCopy("testV1997.mdb", stem + QStringLiteral("-2.mdb"), 118784, 41676, 4), false},
    };
}

bool endsWithin(int seconds, std::function<void()> work)
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return ended.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
}

} // namespace kvrtest
