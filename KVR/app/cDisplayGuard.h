#pragma once
// Qt ends the program with its own English text and a core dump when the graphical session it is
// told of (DISPLAY, WAYLAND_DISPLAY, -display) cannot be reached, or it has no plug-in for the
// platform (QT_QPA_PLATFORM, -platform, a Wayland desktop without Qt's Wayland plug-in). While the
// application object is made, the guard takes that end over: it says in Czech which session could
// not be reached or which plug-in is missing and ends with 1, as a start without any session
// does, and nothing else: what Qt and the display's own libraries say meanwhile (the X library's
// line on a display that refuses the connection) is held back, and passed on once the session is
// reached, but for Qt's words on a platform it tried and left for another (a stale Wayland
// socket, X taken instead).
#include "KVR/app/cCommandLine.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

class cDisplayGuard {
public:
    cDisplayGuard(int argc, char** argv);
    ~cDisplayGuard();
    cDisplayGuard(const cDisplayGuard&) = delete;
    cDisplayGuard& operator=(const cDisplayGuard&) = delete;
    // The session was reached: Qt's messages go their usual way again.
    void Reached();
    // What the program says when Qt gives up with `fatal` after the messages `held`:
    // `unreachable` unless Qt could not find a platform's plug-in, which is named then (with
    // `unreachable` after it where an X display named was not reached either).
    static QString FatalText(const QStringList& held, const QString& fatal, const QString& unreachable);
    // The sessions Qt's messages `held` say it did not reach; both when they say of neither.
    static cCommandLine::Failed FailedSessions(const QStringList& held);
    // A message of Qt's about a platform it tried on the way to the one it reached: not passed on.
    static bool OfPlatformLeft(const QByteArray& category, const QString& message);

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The standard error goes to a scratch file while Qt reaches the session, and back after it,
    // with what was written there or without it.
    static void CaptureError();
    static void RestoreError(bool passOn);

    QtMessageHandler m_Previous = nullptr;
    bool m_Active = false;
};
