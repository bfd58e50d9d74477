/*
 * Feeds cCommandLine::Answer and UnreachableDisplay with argument lists and environments built
 * here, so results do not hang on the session the tests run in. Answer returns a Reply: either
 * starts() is true and the program goes on, or there is a text with an exit code, here 0 for help
 * and version, 2 for a wrong argument and 1 for no usable display. The expected Czech sentences
 * are compared mainly by their beginnings. The Wayland tests also change the contents of a
 * temporary runtime folder between calls, since the answer depends on what lies there as well as
 * on the variables.
 */
#include "KVR/app/cCommandLine.h"
#include "KVR/helpers/AppVersion.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Starts from an empty QProcessEnvironment, not from the system's, so a variable left out of the
// list is really unset and a DISPLAY of the test machine cannot turn an expected refusal into a
// start. Names and values must be Latin-1; the temporary folder's path is therefore inserted
// separately as a QString.
QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment environment;
    for (const auto& [name, value] : variables)
        environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return environment;
}

// A session that passes the display check, so that the replies in the switch tests depend on the
// arguments alone.
const QProcessEnvironment X11 = Environment({{"DISPLAY", ":0"}});

// A Unix socket bound at the path, as a compositor leaves one.
bool MakeSocket(const QString& Path)
{
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    // Zeroed as a whole, so the copied path, which brings no terminator with it, ends with a zero
    // byte.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(Path);
    // The strict comparison keeps one byte for the terminating zero: with a sun_path of 108 bytes
    // a path of 107 is copied and one of 108 gives false. && guards the memcpy, and the comma runs
    // the copy before bind.
    const bool bound = size_t(path.size()) < sizeof(address.sun_path)
        && (std::memcpy(address.sun_path, path.constData(), size_t(path.size())),
            ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0);
    ::close(socket);
    // Closing the descriptor does not unlink the path: the socket file stays in the folder with
    // nobody listening, which is enough for a check of the file's type. Its removal is left to the
    // temporary folder.
    return bound;
}

// Near misses matter here: --helpme is not --help, and the flag -reverse takes no value. "Fusion"
// is used up as the value of -style, so the argument reported as extra is soubor.mdb. A request
// for help wins over an unknown switch, so "--cosi --help" exits with 0 and not 2.
TEST(CommandLine, OnlyTheProgramsOwnSwitchesAndQtsAreTaken)
{
    // Built from AppVersion so that a new version number needs no change here. It stops at the
    // bracket, whose contents TheVersionNamesTheBuildsDate checks.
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
        // The empty text needs its own branch: startsWith("") holds for any reply, so an unwanted
        // refusal would pass unseen.
        if (expected.isEmpty())
            EXPECT_TRUE(reply.starts()) << label << ": " << reply.text.toStdString();
        else
            EXPECT_TRUE(reply.text.startsWith(expected)) << label << ": " << reply.text.toStdString();
    }
}

// An empty DISPLAY counts as unset. The switch -platform outranks QT_QPA_PLATFORM in both
// directions, and -display stands in for DISPLAY. In a list such as "wayland;xcb" one usable
// platform is enough, and if none is usable the reason is given for each. WAYLAND_SOCKET alone
// satisfies wayland, while DISPLAY does not help it. --version is answered without any display.
TEST(CommandLine, AStartWithoutAGraphicalSessionSaysSo)
{
    const QStringList offscreen = {QStringLiteral("-platform"), QStringLiteral("offscreen")};
    const QStringList xcb = {QStringLiteral("-platform"), QStringLiteral("xcb")};
    const char* const none = "kvr: Program potřebuje grafické prostředí a žádné nenašel";
    // Ends before any remark about the socket in XDG_RUNTIME_DIR, so one text serves the rows with
    // and without that variable.
    const char* const wayland = "kvr: Grafické prostředí, které určuje proměnná QT_QPA_PLATFORM (wayland), nelze použít: "
                                "platforma „wayland“ potřebuje proměnnou WAYLAND_DISPLAY, která není nastavena";
    const struct {
        QProcessEnvironment environment;
        QStringList arguments;
        const char* says;   // the reply's beginning, nullptr for a start
    } cases[] = {
        {Environment({}), {}, none},
        {Environment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}), {}, none},
        {Environment({{"DISPLAY", ":0"}}), {}, nullptr},
        {Environment({{"WAYLAND_DISPLAY", "wayland-0"}}), {}, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "offscreen"}}), {}, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "vnc:size=1024x768"}}), {}, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "xcb"}}), {},
         "kvr: Grafické prostředí, které určuje proměnná QT_QPA_PLATFORM (xcb), nelze použít: platforma „xcb“ potřebuje "
         "proměnnou DISPLAY (nebo přepínač -display), která není nastavena. Spusťte program"},
        {Environment({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}), {}, wayland},
        {Environment({{"QT_QPA_PLATFORM", "wayland"}, {"XDG_RUNTIME_DIR", "/kvr-none"}}), {}, wayland},
        {Environment({{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "3"}}), {}, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}), {}, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "wayland;xcb"}}), {},
         "kvr: Grafické prostředí, které určuje proměnná QT_QPA_PLATFORM (wayland;xcb), nelze použít: platforma „wayland“ "
         "potřebuje proměnnou WAYLAND_DISPLAY, která není nastavena (ani v XDG_RUNTIME_DIR není soket wayland-0); "
         "platforma „xcb“ potřebuje proměnnou DISPLAY"},
        {Environment({{"WAYLAND_DISPLAY", "wayland-1"}}), xcb,
         "kvr: Grafické prostředí, které určuje přepínač -platform (xcb), nelze použít: platforma „xcb“ potřebuje proměnnou "
         "DISPLAY"},
        {Environment({}), offscreen, nullptr},
        {Environment({{"QT_QPA_PLATFORM", "xcb"}}), offscreen, nullptr},
        {Environment({}), {QStringLiteral("-display"), QStringLiteral(":1")}, nullptr},
        {Environment({}), xcb + QStringList{QStringLiteral("-display"), QStringLiteral(":1")}, nullptr},
        {Environment({}), {QStringLiteral("--version")}, nullptr},
    };
    for (const auto& c : cases) {
        const cCommandLine::Reply reply = cCommandLine::Answer(c.arguments, c.environment);
        // The environment belongs in the label, because many rows have no arguments and would
        // otherwise be indistinguishable.
        const std::string label = (c.environment.toStringList() + c.arguments).join(' ').toStdString();
        if (!c.says) {
            // Checks the exit code and not starts(), since the --version row also belongs here and
            // is answered with a text instead of a start.
            EXPECT_EQ(reply.exitCode, 0) << label << ": " << reply.text.toStdString();
        } else {
            EXPECT_EQ(reply.exitCode, 1) << label;
            EXPECT_TRUE(reply.text.startsWith(QString::fromUtf8(c.says))) << label << ": " << reply.text.toStdString();
        }
    }
}

// Without WAYLAND_DISPLAY Qt's Wayland plug-in reaches the desktop's socket wayland-0: the
// program lets Qt try it (the display guard says what follows), and refuses a folder without it.
TEST(CommandLine, AWaylandPlatformWithTheDesktopsSocketIsLeftToQt)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // DISPLAY is set on purpose: a usable X display must not rescue a platform that was explicitly
    // set to wayland.
    QProcessEnvironment environment = Environment({{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // The folder is still empty. The same environment object is used for all three calls, so the
    // differing answers come from the folder's contents alone.
    EXPECT_EQ(cCommandLine::Answer({}, environment).exitCode, 1);
    // Not a socket: Qt would not reach it either.
    QFile plain(runtime.filePath(QStringLiteral("wayland-0")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(cCommandLine::Answer({}, environment).exitCode, 1);
    // bind fails on a path that already exists, so the plain file must go before the socket can
    // take its name.
    ASSERT_TRUE(plain.remove());
    ASSERT_TRUE(MakeSocket(plain.fileName()));
    const cCommandLine::Reply reply = cCommandLine::Answer({}, environment);
    EXPECT_TRUE(reply.starts()) << reply.text.toStdString();
}

// A Wayland desktop's session type with its socket and no WAYLAND_DISPLAY starts, as Qt does;
// a session not reached names what was found: WAYLAND_SOCKET, the socket and the session type.
TEST(CommandLine, AWaylandSessionTypeWithTheDesktopsSocketStartsAndWhatWasFoundIsNamed)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    // No QT_QPA_PLATFORM here: the session type by itself has to lead to the look for the socket.
    QProcessEnvironment environment = Environment({{"XDG_SESSION_TYPE", "wayland"}});
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    EXPECT_EQ(cCommandLine::Answer({}, environment).exitCode, 1) << "no socket: nothing Qt could reach";
    const QString socket = runtime.filePath(QStringLiteral("wayland-0"));
    ASSERT_TRUE(MakeSocket(socket));
    const cCommandLine::Reply reply = cCommandLine::Answer({}, environment);
    EXPECT_TRUE(reply.starts()) << reply.text.toStdString();
    // The sentence is asked for directly, although Answer lets this environment start. It is for a
    // session that looked usable and then could not be reached, so it lists what was found, here
    // the socket's full path.
    EXPECT_TRUE(cCommandLine::UnreachableDisplay({}, environment)
                    .startsWith(QStringLiteral("kvr: Grafické prostředí, které je nastaveno (soket %1, XDG_SESSION_TYPE=wayland), "
                                               "nelze zastihnout")
                                    .arg(socket)))
        << cCommandLine::UnreachableDisplay({}, environment).toStdString();
    EXPECT_TRUE(cCommandLine::UnreachableDisplay({}, Environment({{"WAYLAND_SOCKET", "3"}}))
                    .startsWith(QStringLiteral("kvr: Grafické prostředí, které je nastaveno (WAYLAND_SOCKET=3), nelze zastihnout")))
        << cCommandLine::UnreachableDisplay({}, Environment({{"WAYLAND_SOCKET", "3"}})).toStdString();
}

// The sentence names the session that failed only: not a working X display Qt was told not to
// use, nor a Wayland session whose socket answered when only the plug-in was missing.
TEST(CommandLine, AnUnreachableSessionNamesOnlyWhatFailed)
{
    // Every source is set at once, so a name missing from the sentence was left out because of the
    // flags and not for want of a value.
    const QProcessEnvironment both =
        Environment({{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_SESSION_TYPE", "wayland"}, {"QT_QPA_PLATFORM", "wayland"}});
    const struct {
        const char* what;
        // The first flag stands for X and the second for Wayland, as the rows show.
        // XDG_SESSION_TYPE is named together with Wayland; the chosen platform is named in every
        // row.
        cCommandLine::Failed failed;
        const char* named;
    } cases[] = {
        {"Wayland failed", {false, true}, "WAYLAND_DISPLAY=wayland-1, XDG_SESSION_TYPE=wayland, platforma wayland"},
        {"X failed", {true, false}, "DISPLAY=:0, platforma wayland"},
        {"nothing told: all named", {true, true}, "DISPLAY=:0, WAYLAND_DISPLAY=wayland-1, XDG_SESSION_TYPE=wayland, platforma wayland"},
    };
    // The expected text includes the closing bracket after the names, so one name too many fails
    // as surely as a missing one.
    for (const auto& c : cases)
        EXPECT_TRUE(cCommandLine::UnreachableDisplay({}, both, c.failed)
                        .startsWith(QStringLiteral("kvr: Grafické prostředí, které je nastaveno (%1), nelze zastihnout")
                                        .arg(QString::fromUtf8(c.named))))
            << c.what << ": " << cCommandLine::UnreachableDisplay({}, both, c.failed).toStdString();
}

TEST(CommandLine, TheVersionNamesTheBuildsDate)
{
    const QString line = cCommandLine::Answer({QStringLiteral("--version")}, X11).text;
    // The format has no leading zeros: 5 March 2026 reads 5.3.2026.
    EXPECT_TRUE(line.contains(AppVersion::BuildDate().toString(QStringLiteral("d.M.yyyy")))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QLatin1String(")\n"))) << line.toStdString();
    // The commit may be empty, and then there is no revision to look for.
    if (!AppVersion::Commit().isEmpty()) {
        EXPECT_TRUE(line.contains(QStringLiteral("revize ") + AppVersion::Commit())) << line.toStdString();
    }
}

} // namespace
