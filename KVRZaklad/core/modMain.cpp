/*
 * Keeps the library's log, error object and utilities separately for each thread and starts them
 * on first use. Log() and ErrObject() run Started() and then prefer what a living ReportingAs has
 * set, falling back to the library's own. The Trap templates pick up both through these calls.
 */
#include "KVRZaklad/core/modMain.h"

#include "KVRZaklad/core/cUtils.h"

namespace modMain {

namespace {

struct LibraryState {
    bool started = false;
    std::shared_ptr<kvrlog::cErrObject> errObject;
    kvrlog::ComponentLog log{QStringLiteral("KVRZaklad"), QString::fromLatin1(kvrlog::ProgramLogFile)};
    std::unique_ptr<cUtils> utils;
    // Set while a ReportingAs lives.
    const kvrlog::ComponentLog* reportLog = nullptr;
    std::shared_ptr<kvrlog::cErrObject> reportErrObject;
};

LibraryState& state()
{
    // One state per thread: nothing here is shared, so no lock is needed, but start-up and
    // overrides on one thread do not reach another.
    thread_local LibraryState library;
    return library;
}

} // namespace

void Main()
{
    LibraryState& library = state();
    library.started = true;
    library.errObject = std::make_shared<kvrlog::cErrObject>();
    library.log.setDebugMode(IsDebugMode());
}

void Started()
{
    if (!state().started)
        Main();
}

bool IsDebugMode()
{
    return qEnvironmentVariableIntValue("KVR_DEBUG_MODE") == 1;
}

std::shared_ptr<kvrlog::cErrObject> ErrObject()
{
    Started();
    // A ReportingAs given an empty error object leaves the library's own in use.
    return state().reportErrObject ? state().reportErrObject : state().errObject;
}

void ReleaseErrObject()
{
    // The started flag stays set, so Started() does not make a new object afterwards.
    state().errObject.reset();
}

const kvrlog::ComponentLog& Log()
{
    Started();
    return state().reportLog ? *state().reportLog : state().log;
}

void WriteLog(const QString& Message, bool ShowMessage, int Buttons)
{
    Log().WriteLog(Message, ShowMessage, Buttons);
}

// Saves the values in force so that nested overrides unwind; they must end in reverse order. The
// log is held by address and has to outlive this object.
ReportingAs::ReportingAs(const kvrlog::ComponentLog& log, std::shared_ptr<kvrlog::cErrObject> errObject)
    : m_Log(state().reportLog)
    , m_ErrObject(state().reportErrObject)
{
    state().reportLog = &log;
    state().reportErrObject = std::move(errObject);
}

ReportingAs::~ReportingAs()
{
    state().reportLog = m_Log;
    state().reportErrObject = std::move(m_ErrObject);
}

cUtils& Utils()
{
    LibraryState& library = state();
    if (!library.utils)
        library.utils = std::make_unique<cUtils>();
    return *library.utils;
}

} // namespace modMain
