#include "KVR/app/cGuardedApplication.h"

#include "KVR/shell/cCommandGuard.h"

cGuardedApplication::cGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) { }

bool cGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        cCommandGuard::Abandoned(receiver, std::current_exception());
    }
    return false;
}
