#pragma once
// The library's start-up, its error object and its log.
#include "platform/core/log/ComponentLog.h"

#include <QVariant>
#include <memory>

class cUtils;

namespace modMain {

// The start-up: a new global error object and the debug flag. Runs once on each thread,
// before the first object of the library initialises (Started() calls it).
void Main();
// Runs Main on the first call of the thread.
void Started();
// True only in a developer's run (KVR_DEBUG_MODE=1): errors then pass untrapped.
bool IsDebugMode();

// The global error object; empty once the root object has been released.
std::shared_ptr<kvrlog::cErrObject> ErrObject();
void ReleaseErrObject();

// The log of KVRZaklad (KVR.LOG, shared with the program).
const kvrlog::ComponentLog& Log();
void WriteLog(const QString& Message, bool ShowMessage, int Buttons);

// While one lives on a thread, the library's traps (those of the entity classes included)
// report through another component's log and error object: a library built on these classes
// names its own failures in its own log.
class ReportingAs {
public:
    ReportingAs(const kvrlog::ComponentLog& log, std::shared_ptr<kvrlog::cErrObject> errObject);
    ~ReportingAs();
    ReportingAs(const ReportingAs&) = delete;
    ReportingAs& operator=(const ReportingAs&) = delete;

private:
    const kvrlog::ComponentLog* m_Log;
    std::shared_ptr<kvrlog::cErrObject> m_ErrObject;
};

// The library's shared utility object, made on first use.
cUtils& Utils();

// The frame of a trapping procedure of the library: `where` is "class.procedure".
template <class R, class Body>
R Trap(const QString& where, R failure, Body&& body)
{
    return Log().Frame(where, std::move(failure), std::forward<Body>(body), ErrObject().get());
}

// The same for a procedure without a result: true when the body ran through.
template <class Body>
bool Trap(const QString& where, Body&& body)
{
    return Log().Frame(where, std::forward<Body>(body), ErrObject().get());
}

} // namespace modMain
