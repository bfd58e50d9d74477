/*
 * Passes each event on to Qt's own delivery as a callback inside the guard and returns its result.
 */
#include "KVR/app/cGuardedApplication.h"

#include "KVR/shell/cCommandGuard.h"

cGuardedApplication::cGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { }

bool cGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return cCommandGuard::Deliver(receiver, [&] { return QApplication::notify(receiver, event); });
}
