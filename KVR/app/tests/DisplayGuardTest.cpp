// What the program says when Qt gives up opening the graphical session, from what Qt said first.
#include "KVR/app/cDisplayGuard.h"

#include <gtest/gtest.h>

namespace {

const QString kFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. Reinstalling the "
    "application may fix this problem.\n\nAvailable platform plugins are: minimal, linuxfb, offscreen, xcb, eglfs, "
    "vnc, vkkhrdisplay, minimalegl.\n");
const QString kUnreachable = QStringLiteral("kvr: Grafické prostředí … nelze zastihnout …\n");
const QString kAvailable = QStringLiteral("Dostupné platformy: minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl.\n");

TEST(DisplayGuard, AMissingPlatformPlugInIsNamedAndAnUnreachableSessionSaidSo)
{
    const struct {
        const char* what;
        QStringList held;   // what Qt said before it gave up, in its order
        QString says;       // "" for the unreachable session's text
    } cases[] = {
        {"QT_QPA_PLATFORM=bogus",
         {QStringLiteral("Could not find the Qt platform plugin \"bogus\" in \"\"")},
         QStringLiteral("kvr: Knihovna Qt nemá zásuvný modul pro platformu „bogus“, a proto program nelze spustit. ") + kAvailable},
        {"a Wayland desktop without the Wayland plug-in and no X display",
         {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\""), QStringLiteral("could not connect to display "),
          QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")},
         QStringLiteral("kvr: Knihovna Qt nemá zásuvný modul pro platformu „wayland“, a proto program nelze spustit. Pro pracovní "
                        "plochu Wayland nainstalujte balík qt6-wayland. ") + kAvailable},
        {"no Wayland plug-in and DISPLAY=:77 with no server",
         {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\""), QStringLiteral("could not connect to display :77"),
          QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")},
         QStringLiteral("kvr: Knihovna Qt nemá zásuvný modul pro platformu „wayland“, a proto program nelze spustit. Pro pracovní "
                        "plochu Wayland nainstalujte balík qt6-wayland. ") + kAvailable + kUnreachable},
        {"DISPLAY=:77 with no server",
         {QStringLiteral("could not connect to display :77"),
          QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.")},
         QString()},
        {"nothing said before", {}, QString()},
    };
    for (const auto& c : cases) {
        const QString says = c.says.isEmpty() ? kUnreachable : c.says;
        EXPECT_EQ(cDisplayGuard::FatalText(c.held, kFatal, kUnreachable), says) << c.what;
    }
    // Without Qt's list of what it has, the plug-in is still named.
    EXPECT_EQ(cDisplayGuard::FatalText({QStringLiteral("Could not find the Qt platform plugin \"bogus\" in \"\"")}, QString(), kUnreachable),
              QStringLiteral("kvr: Knihovna Qt nemá zásuvný modul pro platformu „bogus“, a proto program nelze spustit.\n"));
}

// What Qt said tells which session it did not reach; nothing said of either names both.
TEST(DisplayGuard, TheSessionsNotReachedAreTakenFromWhatQtSaid)
{
    const struct {
        const char* what;
        QStringList held;
        bool x11;
        bool wayland;
    } cases[] = {
        {"the Wayland socket did not answer", {QStringLiteral("Failed to create wl_display (No such file or directory)")}, false, true},
        {"no Wayland plug-in, X not reached",
         {QStringLiteral("Could not find the Qt platform plugin \"wayland\" in \"\""), QStringLiteral("could not connect to display :77")},
         true, false},
        {"both", {QStringLiteral("Failed to create wl_display (x)"), QStringLiteral("could not connect to display :77")}, true, true},
        {"nothing said", {}, true, true},
    };
    for (const auto& c : cases) {
        const cCommandLine::Failed failed = cDisplayGuard::FailedSessions(c.held);
        EXPECT_EQ(failed.X11, c.x11) << c.what;
        EXPECT_EQ(failed.Wayland, c.wayland) << c.what;
    }
}

// A start that reached its session after Qt left a platform (a stale Wayland socket, X taken
// instead) does not pass Qt's words on that platform on; its other messages go on.
TEST(DisplayGuard, WhatQtSaidOfAPlatformItLeftIsNotPassedOn)
{
    const struct {
        const char* category;
        const char* message;
        bool left;
    } cases[] = {
        {"default", "Failed to create wl_display (No such file or directory)", true},
        {"qt.qpa.plugin", "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.", true},
        {"qt.qpa.wayland", "Wayland does not support QWindow::requestActivate()", true},
        {"qt.qpa.xcb", "could not connect to display :77", true},
        {"default", "QSocketNotifier: Can only be used with threads started with QThread", false},
        {"qt.qpa.xcb", "QXcbConnection: XCB error: 3 (BadWindow)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cDisplayGuard::OfPlatformLeft(c.category, QString::fromUtf8(c.message)), c.left) << c.message;
}

} // namespace
