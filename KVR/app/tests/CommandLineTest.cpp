#include "KVR/app/cCommandLine.h"
#include "KVR/helpers/AppVersion.h"

#include <gtest/gtest.h>

namespace {

QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return environment;
}

const QProcessEnvironment X11 = Environment({{"DISPLAY", ":0"}});

TEST(CommandLine, OnlyTheProgramsOwnSwitchesAndQtsAreTaken)
{
    const QString version = QStringLiteral("Kaveron %1.%2.%3 (").arg(AppVersion::Major()).arg(AppVersion::Minor()).arg(AppVersion::Revision());
    const struct {
        QStringList arguments;
        const char* starts;   // the reply's beginning, "" for a start, nullptr for the version
        int exitCode;
    } cases[] = {
        {{}, "", 0},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, "", 0},
        {{QStringLiteral("--platform=offscreen"), QStringLiteral("-reverse")}, "", 0},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("-qwindowgeometry"), QStringLiteral("800x600")}, "", 0},
        {{QStringLiteral("--helpme")}, "kvr: neznámý přepínač --helpme\nPoužití: kvr", 2},
        {{QStringLiteral("-x")}, "kvr: neznámý přepínač -x\nPoužití: kvr", 2},
        {{QStringLiteral("-reverse=1")}, "kvr: neznámý přepínač -reverse=1\n", 2},
        {{QStringLiteral("help")}, "kvr: nadbytečný argument help\nPoužití: kvr", 2},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("soubor.mdb")}, "kvr: nadbytečný argument soubor.mdb\n", 2},
        {{QStringLiteral("--help")}, "Použití: kvr", 0},
        {{QStringLiteral("-h")}, "Použití: kvr", 0},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}, "Použití: kvr", 0},
        {{QStringLiteral("--cosi"), QStringLiteral("--help")}, "Použití: kvr", 0},
        {{QStringLiteral("--version")}, nullptr, 0},
        {{QStringLiteral("-v")}, nullptr, 0},
    };
    for (const auto& c : cases) {
        const cCommandLine::Reply reply = cCommandLine::Answer(c.arguments, X11);
        const QString expected = c.starts ? QString::fromUtf8(c.starts) : version;
        const std::string label = c.arguments.join(' ').toStdString();
        EXPECT_EQ(reply.exitCode, c.exitCode) << label;
        if (expected.isEmpty())
            EXPECT_TRUE(reply.starts()) << label << ": " << reply.text.toStdString();
        else
            EXPECT_TRUE(reply.text.startsWith(expected)) << label << ": " << reply.text.toStdString();
    }
}

TEST(CommandLine, AStartWithoutAGraphicalSessionSaysSo)
{
    const QStringList offscreen = {QStringLiteral("-platform"), QStringLiteral("offscreen")};
    const struct {
        QProcessEnvironment environment;
        QStringList arguments;
        bool starts;
    } cases[] = {
        {Environment({}), {}, false},
        {Environment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}), {}, false},
        {Environment({{"DISPLAY", ":0"}}), {}, true},
        {Environment({{"WAYLAND_DISPLAY", "wayland-0"}}), {}, true},
        {Environment({{"QT_QPA_PLATFORM", "offscreen"}}), {}, true},
        {Environment({{"QT_QPA_PLATFORM", "vnc:size=1024x768"}}), {}, true},
        {Environment({{"QT_QPA_PLATFORM", "xcb"}}), {}, false},
        {Environment({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}), {}, false},
        {Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}), {}, true},
        {Environment({}), offscreen, true},
        {Environment({{"QT_QPA_PLATFORM", "xcb"}}), offscreen, true},
        {Environment({}), {QStringLiteral("-display"), QStringLiteral(":1")}, true},
        {Environment({}), {QStringLiteral("--version")}, true},
    };
    for (const auto& c : cases) {
        const cCommandLine::Reply reply = cCommandLine::Answer(c.arguments, c.environment);
        const std::string label = (c.environment.toStringList() + c.arguments).join(' ').toStdString();
        if (c.starts) {
            EXPECT_EQ(reply.exitCode, 0) << label << ": " << reply.text.toStdString();
        } else {
            EXPECT_EQ(reply.exitCode, 1) << label;
            EXPECT_TRUE(reply.text.startsWith(QStringLiteral("kvr: Program potřebuje grafické prostředí"))) << label;
        }
    }
}

TEST(CommandLine, TheVersionNamesTheBuildsDate)
{
    const QString line = cCommandLine::Answer({QStringLiteral("--version")}, X11).text;
    EXPECT_TRUE(line.contains(AppVersion::BuildDate().toString(QStringLiteral("d.M.yyyy")))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QLatin1String(")\n"))) << line.toStdString();
    if (!AppVersion::Commit().isEmpty()) {
        EXPECT_TRUE(line.contains(QStringLiteral("revize ") + AppVersion::Commit())) << line.toStdString();
    }
}

} // namespace
