/*
 * Decides from the arguments and the environment alone whether the program may start, and words
 * the Czech messages for a start that fails. Answered turns argv into strings, has Answer judge
 * them and prints the reply. Answer looks for help and version first, then for an unknown
 * argument, then for a graphical session that can be tried. UnreachableDisplay and MissingPlatform
 * serve the later stage, when Qt has already tried and failed. No state is kept between the calls.
 */
#include "KVR/app/cCommandLine.h"

#include "KVR/helpers/AppVersion.h"

#include <QDir>

#include <cstdio>
#include <filesystem>

namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 plug-in), written with one dash
// or two; those taking a value take it as the next argument or after "=".
const QStringList QtValueOptions = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("title"), QStringLiteral("icon"), QStringLiteral("name"),
    QStringLiteral("visual"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};
// These stand alone: the argument after one is judged by itself, and a form with "=", such as
// "-sync=1", is refused as unknown.
const QStringList QtFlagOptions = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"), QStringLiteral("sync"), QStringLiteral("cmap"), QStringLiteral("testability"),
};

// The name of a Qt option without its dashes and value ("--platform=xcb" is "platform").
QString OptionName(const QString& argument)
{
    // Expects an argument that begins with a dash, since at least one character is cut off unseen.
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without "=" indexOf gives -1, and left(-1) returns the whole name.
    return name.left(name.indexOf(QLatin1Char('=')));
}

// Compares the whole argument, so "-help" with one dash is not taken for help and ends as an
// unknown switch.
bool IsOurs(const QString& argument, const char* shortName, const char* longName)
{
    return argument == QLatin1String(shortName) || argument == QLatin1String(longName);
}

// The value of Qt's option `name` among the arguments, empty when it is not given.
QString QtOption(const QStringList& arguments, const QString& name)
{
    // The first option of that name decides; later ones are not looked at.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!argument.startsWith(QLatin1Char('-')) || OptionName(argument) != name)
            continue;
        // "--platform=xcb" gives "xcb"; "--platform=" gives an empty text, which callers treat as
        // the option not being given.
        if (const qsizetype equals = argument.indexOf(QLatin1Char('=')); equals >= 0)
            return argument.mid(equals + 1);
        // An option that comes last has no value to take; the test keeps the index within the
        // list.
        return i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
    }
    return QString();
}

// The desktop's own Wayland socket, which Qt's Wayland plug-in connects to without
// WAYLAND_DISPLAY; empty when there is none.
QString DefaultWaylandSocket(const QProcessEnvironment& environment)
{
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // With an empty folder the path would be relative, and the socket would be looked for in the
    // current directory.
    if (runtime.isEmpty())
        return QString();
    const QString socket = QDir(runtime).filePath(QStringLiteral("wayland-0"));
    std::error_code error;
    // The overload with an error code does not throw; a path that is missing or cannot be examined
    // counts as no socket.
    return std::filesystem::is_socket(std::filesystem::path(socket.toStdString()), error) ? socket : QString();
}

bool WaylandSession(const QProcessEnvironment& environment)
{
    return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

} // namespace

// Knows nothing of the program's own switches: "-h" would be returned as unknown, so Answer must
// deal with those before it calls this.
QString cCommandLine::UnknownArgument(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // A plain word or a lone "-" is no switch. The value of a Qt option does not get here, as
        // the loop has stepped over it.
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            return argument;
        const QString name = OptionName(argument);
        if (QtValueOptions.contains(name)) {
            // In "-platform xcb" the step passes over "xcb"; "-platform=xcb" carries its value and
            // nothing is skipped. When the value is missing at the end, the index runs past the
            // list, the loop ends and the complaint is left to Qt.
            if (!argument.contains(QLatin1Char('=')))
                ++i;
        } else if (!QtFlagOptions.contains(name) || argument.contains(QLatin1Char('='))) {
            return argument;
        }
    }
    return QString();
}


// Looks at variables, options and the default socket's presence without connecting, so an empty
// result does not promise that a display will answer.
QString cCommandLine::MissingSession(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // A variable set to an empty text counts as not set.
    const auto set = [&](const char* variable) { return !environment.value(QString::fromLatin1(variable)).isEmpty(); };
    const bool x11 = set("DISPLAY") || !QtOption(arguments, QStringLiteral("display")).isEmpty();
    const bool wayland = set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET");
    const bool defaultSocket = !DefaultWaylandSocket(environment).isEmpty();
    QString platforms = QtOption(arguments, QStringLiteral("platform"));
    // Remembers where the platform came from, for the message; the switch goes before the
    // variable.
    const QString source = platforms.isEmpty() ? QStringLiteral("proměnná QT_QPA_PLATFORM") : QStringLiteral("přepínač -platform");
    if (platforms.isEmpty())
        platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // A Wayland desktop's session type has Qt try Wayland, on the desktop's own socket too.
    if (platforms.isEmpty())
        return x11 || wayland || (WaylandSession(environment) && defaultSocket)
            ? QString()
            : QStringLiteral("kvr: Program potřebuje grafické prostředí a žádné nenašel (proměnné DISPLAY ani "
                             "WAYLAND_DISPLAY nejsou nastaveny). Spusťte jej na pracovní ploše: z nabídky "
                             "Kancelář nebo z terminálu na ploše.\n");
    // Qt tries the platforms named in turn; those other than X11 and Wayland (offscreen, vnc,
    // the frame buffer) need no session, or Qt says itself what they lack.
    QStringList lacking;
    // One usable platform is enough. With "wayland;xcb", DISPLAY set and no Wayland socket, the
    // first is noted as lacking, then the second returns empty and the note is dropped.
    for (const QString& platform : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Parameters after a colon are cut off: "vnc:size=800x600" is compared as "vnc".
        const QString name = platform.section(QLatin1Char(':'), 0, 0);
        if (name == QLatin1String("xcb") && !x11)
            lacking << QStringLiteral("platforma „%1“ potřebuje proměnnou DISPLAY (nebo přepínač -display), která není nastavena")
                           .arg(name);
        else if (name.startsWith(QLatin1String("wayland")) && !wayland && !defaultSocket)
            lacking << QStringLiteral("platforma „%1“ potřebuje proměnnou WAYLAND_DISPLAY, která není nastavena (ani "
                                      "v XDG_RUNTIME_DIR není soket wayland-0)")
                           .arg(name);
        else
            return QString();
    }
    // A value of semicolons alone names no platform, so there is nothing to report here.
    if (lacking.isEmpty())
        return QString();
    // The three texts are put in by one call, so a "%3" inside the platform text given by the user
    // is not taken for a placeholder.
    return QStringLiteral("kvr: Grafické prostředí, které určuje %1 (%2), nelze použít: %3. Spusťte program na "
                          "pracovní ploše: z nabídky Kancelář nebo z terminálu na ploše.\n")
        .arg(source, platforms, lacking.join(QStringLiteral("; ")));
}

// The order matters: help and version are sought among all the arguments before anything is
// refused, so "kvr abc --help" prints the help with code 0 and needs no display.
cCommandLine::Reply cCommandLine::Answer(const QStringList& arguments, const QProcessEnvironment& environment)
{
    for (const QString& argument : arguments) {
        if (IsOurs(argument, "-h", "--help"))
            return {HelpText(), 0};
        if (IsOurs(argument, "-v", "--version"))
            return {AppVersion::VersionLine() + QLatin1Char('\n'), 0};
    }
    if (const QString unknown = UnknownArgument(arguments); !unknown.isEmpty()) {
        const QString error = unknown.startsWith(QLatin1Char('-')) ? QStringLiteral("kvr: neznámý přepínač %1\n")
                                                                   : QStringLiteral("kvr: nadbytečný argument %1\n");
        return {error.arg(unknown) + HelpText(), 2};
    }
    if (const QString missing = MissingSession(arguments, environment); !missing.isEmpty())
        return {missing, 1};
    // An empty text is what starts() reads as leave to start.
    return {};
}

// Gathers in `named` whatever pointed Qt to the failed sessions, so the user can see which setting
// to correct; nothing is tried again here.
QString cCommandLine::UnreachableDisplay(const QStringList& arguments, const QProcessEnvironment& environment, Failed failed)
{
    QStringList named;
    // Adds "NAME=value" for each variable that is set, and passes over the empty ones.
    const auto variables = [&](std::initializer_list<const char*> names) {
        for (const char* variable : names) {
            const QString name = QString::fromLatin1(variable);
            if (const QString value = environment.value(name); !value.isEmpty())
                named << QStringLiteral("%1=%2").arg(name, value);
        }
    };
    if (failed.X11) {
        if (const QString display = QtOption(arguments, QStringLiteral("display")); !display.isEmpty())
            named << QStringLiteral("-display %1").arg(display);
        variables({"DISPLAY"});
    }
    if (failed.Wayland) {
        variables({"WAYLAND_DISPLAY", "WAYLAND_SOCKET"});
        // Without a Wayland variable Qt tried the desktop's own socket.
        if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() && environment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty())
            if (const QString socket = DefaultWaylandSocket(environment); !socket.isEmpty())
                named << QStringLiteral("soket %1").arg(socket);
        if (WaylandSession(environment))
            named << QStringLiteral("XDG_SESSION_TYPE=wayland");
    }
    // Same precedence as in MissingSession: the switch first, the variable only without it.
    QString platform = QtOption(arguments, QStringLiteral("platform"));
    if (platform.isEmpty())
        platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!platform.isEmpty())
        named << QStringLiteral("platforma %1").arg(platform);
    // The leading space belongs to the bracket, so the sentence reads well without it too:
    // DISPLAY=:0 alone gives " (DISPLAY=:0)".
    const QString which = named.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(named.join(QStringLiteral(", ")));
    return QStringLiteral("kvr: Grafické prostředí, které je nastaveno%1, nelze zastihnout: program se k němu "
                          "nepřipojil (neběží, nebo k němu nemáte přístup). Spusťte program na pracovní ploše: z "
                          "nabídky Kancelář nebo z terminálu na ploše.\n")
        .arg(which);
}

// Expects at least one name in `missing`. The package and the available platforms are whole
// sentences with their own leading space, or empty, so they can simply be left out.
QString cCommandLine::MissingPlatform(const QStringList& missing, const QString& available)
{
    QStringList named;
    for (const QString& platform : missing)
        named << QStringLiteral("„%1“").arg(platform);
    // Debian ships the Wayland plug-in apart from Qt itself.
    const QString package = missing.contains(QStringLiteral("wayland"))
        ? QStringLiteral(" Pro pracovní plochu Wayland nainstalujte balík qt6-wayland.")
        : QString();
    const QString others = available.isEmpty() ? QString() : QStringLiteral(" Dostupné platformy: %1.").arg(available);
    return QStringLiteral("kvr: Knihovna Qt nemá zásuvný modul pro platformu %1, a proto program nelze spustit.%2%3\n")
        .arg(named.join(QStringLiteral(", ")), package, others);
}

QString cCommandLine::HelpText()
{
    return QStringLiteral("Použití: kvr [--help | --version]\n"
                          "%1: správa domů a bytů. Bez přepínačů spustí program, který potřebuje\n"
                          "grafické prostředí (pracovní plochu).\n"
                          "\n"
                          "  -h, --help     vypíše tuto nápovědu a skončí\n"
                          "  -v, --version  vypíše verzi programu a skončí\n"
                          "\n"
                          "Přepínače knihovny Qt (-platform, -display, -style …) předá Qt.\n"
                          "Složku programu s jeho soubory určuje proměnná KVR_HOME\n"
                          "(jinak ~/.local/share/kaveron).\n")
        .arg(AppVersion::Title());
}

// Only reads argv, so Qt still finds its own options there afterwards. It uses no application
// object and can run before one exists.
int cCommandLine::Answered(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const Reply reply = Answer(arguments, QProcessEnvironment::systemEnvironment());
    // -1 cannot be confused with a reply's exit code, as those are 0, 1 and 2.
    if (reply.starts())
        return -1;
    std::fputs(reply.text.toLocal8Bit().constData(), reply.exitCode == 0 ? stdout : stderr);
    return reply.exitCode;
}
