#include "KVR/app/cCommandLine.h"
#include "KVR/helpers/AppVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, OnlyTheProgramsOwnSwitchesAreAnswered)
{
    const QString version = QStringLiteral("Kaveron %1.%2.%3 (").arg(AppVersion::Major()).arg(AppVersion::Minor()).arg(AppVersion::Revision());
    const struct {
        QStringList arguments;
        const char* starts;
    } cases[] = {
        {{}, ""},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, ""},
        {{QStringLiteral("--helpme")}, ""},
        {{QStringLiteral("help")}, ""},
        {{QStringLiteral("--help")}, "Použití: kvr"},
        {{QStringLiteral("-h")}, "Použití: kvr"},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}, "Použití: kvr"},
        {{QStringLiteral("--version")}, nullptr},
        {{QStringLiteral("-v")}, nullptr},
    };
    for (const auto& c : cases) {
        const QString answer = cCommandLine::Answer(c.arguments);
        const QString expected = c.starts ? QString::fromUtf8(c.starts) : version;
        if (expected.isEmpty())
            EXPECT_TRUE(answer.isEmpty()) << c.arguments.join(' ').toStdString();
        else
            EXPECT_TRUE(answer.startsWith(expected)) << c.arguments.join(' ').toStdString() << ": " << answer.toStdString();
    }
}

TEST(CommandLine, TheVersionNamesTheBuildsDate)
{
    const QString line = cCommandLine::Answer({QStringLiteral("--version")});
    EXPECT_TRUE(line.contains(AppVersion::BuildDate().toString(QStringLiteral("d.M.yyyy")))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QLatin1String(")\n"))) << line.toStdString();
    if (!AppVersion::Commit().isEmpty()) {
        EXPECT_TRUE(line.contains(QStringLiteral("revize ") + AppVersion::Commit())) << line.toStdString();
    }
}

} // namespace
