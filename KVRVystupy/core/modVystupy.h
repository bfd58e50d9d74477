#pragma once
// The library's start-up module: its error object, its log ("KVRVystupy.Log" in the program
// folder) and the scope under which the business classes it builds on report as this library.
#include "KVRZaklad/core/modMain.h"
#include "platform/core/log/ComponentLog.h"

#include <memory>

namespace modVystupy {

// The library's one error object (one per thread, as the business library's).
std::shared_ptr<kvrlog::cErrObject> ErrObject();
const kvrlog::ComponentLog& Log();
void WriteLog(const QString& Message, bool ShowMessage, int Buttons);

// While the result lives, the traps of the entity classes log and show their lines as
// "KVRVystupy.<class>.<procedure>" in this library's log.
inline modMain::ReportingAs Reporting()
{
    return modMain::ReportingAs(Log(), ErrObject());
}

// The frame of a trapping procedure of the library: `where` is "class.procedure".
template <class R, class Body>
R Trap(const QString& where, R failure, Body&& body)
{
    return Log().Frame(where, std::move(failure), std::forward<Body>(body), ErrObject().get());
}

} // namespace modVystupy
