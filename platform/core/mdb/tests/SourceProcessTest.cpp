#include "platform/core/mdb/SourceProcess.h"

#include <gtest/gtest.h>

namespace {

// Helpers that fail in every way a reading can: each ends in the caller's failure, with the
// reason and what it wrote to stderr reported once.
TEST(SourceProcess, AHelperThatFailsInAnyWayEndsInTheFailure)
{
    const struct {
        const char* script;
        const char* reason;
        const char* noise;
        int silenceMs = 2000;
        bool needsMemoryLimit = false;
    } cases[] = {
        {"sleep 60", "neodpověděl", nullptr},
        {"exit 3", "skončil předčasně (kód 3)", nullptr},
        {"printf 'Xnonsense'; sleep 60", "nesmyslná data", nullptr},
        // Memory runs out well before the limit of silence.
        {"printf -v a '%*s' 800000000 ''; sleep 60", "skončil předčasně (kód 2)", "cannot allocate", 15000, true},
        {"for i in $(seq 5000); do echo 'Warning: unsupported data type 0.' >&2; done; sleep 60", "neodpověděl",
         "hlášení knihovny (5000 řádků): Warning: unsupported data type 0."},
    };
    for (const auto& c : cases) {
        // Sanitizer builds set no memory limit: there the allocation succeeds.
        if (c.needsMemoryLimit && !jet::SourceProcess::limitsMemory())
            continue;
        QStringList reports;
        jet::SourceProcess::Options options;
        options.silenceMs = c.silenceMs;
        options.memoryBytes = qint64(256) << 20;
        options.failure = jet::Error{jet::err::Corrupt, QStringLiteral("nelze přečíst")};
        options.report = [&](const QString& text) { reports << text; };
        jet::Error error;
        const auto source = jet::SourceProcess::start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), QLatin1String(c.script)},
                                                      options, &error);
        EXPECT_FALSE(source) << c.script;
        EXPECT_EQ(error.number, jet::err::Corrupt) << c.script;
        EXPECT_EQ(error.description, QStringLiteral("nelze přečíst")) << c.script;
        ASSERT_EQ(reports.size(), 1) << c.script;
        EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.reason))) << c.script << ": " << reports[0].toStdString();
        if (c.noise)
            EXPECT_TRUE(reports[0].contains(QString::fromUtf8(c.noise))) << reports[0].toStdString();
        else
            EXPECT_FALSE(reports[0].contains(QStringLiteral("hlášení"))) << reports[0].toStdString();
    }
}

} // namespace
